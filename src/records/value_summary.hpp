// What the conversions need of the value text that the scan collects, kept as the
// characters arrive instead of the text itself: a value of any length takes the same few
// bytes, and the summary stays after a conversion so that a repeat count can hand the
// value out again.
#pragma once

#include <string_view>

#include "numeric/integer_conversion.hpp"
#include "numeric/real_summary.hpp"

namespace coulomb {

class ValueSummary {
 public:
  void add(char c) {
    empty_ = false;
    integer_.add(c);
    real_.add(c);
  }
  // Digits alone: the same as adding them one by one.
  void add_digits(std::string_view digits) {
    if (digits.empty()) return;
    empty_ = false;
    integer_.add_digits(digits);
    real_.add_digits(digits);
  }
  // A whole text fed one character at a time.
  static ValueSummary of(std::string_view text) {
    ValueSummary summary;
    for (const char c : text) summary.add(c);
    return summary;
  }
  void clear() { *this = ValueSummary{}; }
  // No character yet: a null value.
  bool empty() const { return empty_; }
  const IntegerSummary& integer() const { return integer_; }
  const RealSummary& real() const { return real_; }

  friend bool operator==(const ValueSummary&, const ValueSummary&) = default;

 private:
  bool empty_ = true;
  IntegerSummary integer_;
  RealSummary real_;
};

}  // namespace coulomb
