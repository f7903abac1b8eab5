// Value text -> 32-bit signed integer, for integer items and repeat counts.
#pragma once

#include <cstdint>
#include <string_view>

#include "numeric/conversion_results.hpp"

namespace coulomb {

// What the integer conversion needs of a value text, fed one character at a time: the
// sign, the radix and the value so far, read only up to the character that decides the
// outcome. A few bytes whatever the length of the text; a zero byte ends the text.
class IntegerSummary {
 public:
  void add(char c);
  // Digits alone, "0" to "9": the same as adding them one by one, but the digits that
  // change nothing (all of them once the outcome is decided, zeros while the value is 0)
  // are passed over as a run.
  void add_digits(std::string_view digits) {
    if (!takes_no_digit()) add_digits_that_may_count(digits);
  }

  friend bool operator==(const IntegerSummary&, const IntegerSummary&) = default;

  // A whole text fed one character at a time.
  static IntegerSummary of(std::string_view text);

 private:
  enum class Stage { Sign, Decimal, Radix, Decided };
  friend IntegerResult convert_integer(const IntegerSummary& summary);

  // The text has ended, or its outcome is decided and "-2147483648" left behind.
  bool takes_no_digit() const {
    return (stage_ == Stage::Decided && lowest_matched_ < 0) || ended_;
  }
  void add_digits_that_may_count(std::string_view digits);
  void add_decimal(char c);
  void add_radix_digit(char c);

  Stage stage_ = Stage::Sign;
  bool ended_ = false;  // a zero byte has ended the text
  bool negative_ = false;
  unsigned radix_ = 10;
  std::uint64_t value_ = 0;
  int error_ = 0;
  int lowest_matched_ = 0;  // characters of "-2147483648" the text has matched; -1: none
};

// Decimal with an optional sign, or a radix form "[r]#digits". Pure: never writes, never
// exits, never allocates.
IntegerResult convert_integer(const IntegerSummary& summary);

// The same for a whole text, fed to a summary.
IntegerResult convert_integer(std::string_view text);

}  // namespace coulomb
