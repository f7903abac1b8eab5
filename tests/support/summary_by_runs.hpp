// A value summary fed the way the scanner feeds it, for the tests and the fuzzer that hold
// it against the summary fed one character at a time.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "numeric/character_runs.hpp"
#include "records/value_summary.hpp"

namespace coulomb {

// Each run of digits goes in as two runs, cut `cut` digits in (or whole when it is
// shorter); every other character goes in alone.
inline ValueSummary summary_by_runs(std::string_view text, std::size_t cut) {
  ValueSummary summary;
  while (!text.empty()) {
    const std::size_t digits = leading_digits(text);
    if (digits == 0) {
      summary.add(text.front());
      text.remove_prefix(1);
      continue;
    }
    const std::size_t first = std::min(cut, digits);
    summary.add_digits(text.substr(0, first));
    summary.add_digits(text.substr(first, digits - first));
    text.remove_prefix(digits);
  }
  return summary;
}

}  // namespace coulomb
