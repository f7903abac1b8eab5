// The real conversions the benchmarks compare, each as one pass over a set of texts that
// folds every result into one word, so that none can be left out.
#pragma once

#include <cstdint>
#include <vector>

#include "sets.hpp"

namespace coulomb::bench {

struct RealConverter {
  const char* name;
  // Whether it reads the set's standard texts; ours reads the texts as typed.
  bool reads_standard_form;
  std::uint64_t (*pass)(const Texts& texts);

  const Texts& texts_of(const RealSet& set) const {
    return reads_standard_form ? set.standard_texts : set.texts;
  }
};

// Ours first, then fast_float, std::from_chars and strtof.
const std::vector<RealConverter>& real_converters();
const RealConverter* real_converter(const std::string& name);

}  // namespace coulomb::bench
