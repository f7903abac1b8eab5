// What the real conversion needs of a value text, fed one character at a time: the form
// of the text and the few facts its value depends on. A fixed size whatever the length of
// the text, so a value of any length is read in constant memory.
#pragma once

#include <cstdint>
#include <string_view>

namespace coulomb {

// Reads the form [sign] (digits [. digits] | . digits) [(E|e|D|d) [sign] digits | sign
// digits] from the left as far as the text fits it; an exponent letter or sign without a
// digit behind it is not taken. A zero byte ends the text.
class RealSummary {
 public:
  // The significant digits that can matter: the first 24 form the number, the 25th only
  // rounds it, later ones only move the point.
  static constexpr int digit_limit = 25;

  void add(char c);
  // Digits alone, "0" to "9": the same as adding them one by one, but the digits that only
  // count (zeros before the first significant digit, digits past those kept, exponent
  // digits that no longer change it) are taken as a run.
  void add_digits(std::string_view digits);

  friend bool operator==(const RealSummary&, const RealSummary&) = default;

  bool negative() const { return negative_; }
  // At least one mantissa digit: without one the text is no real value.
  bool has_mantissa() const { return has_mantissa_; }
  // Characters after those that fit the form.
  bool left_over() const;
  // The mantissa has no digit other than zeros.
  bool mantissa_is_zero() const { return significant_ == 0; }
  // The mantissa is 0.d1 d2 d3 … × 10^places, d1 its first significant digit.
  std::int64_t places() const { return places_; }
  // d1 d2 …, at most digit_limit of them, as the characters "0" to "9".
  std::string_view significant_digits() const;
  // The exponent with its sign; 0 without one.
  std::int64_t power() const { return exponent_negative_ ? -exponent_ : exponent_; }

 private:
  enum class Stage {
    Start,           // nothing yet
    Signed,          // a sign
    Point,           // a point without a digit before it
    Integer,         // mantissa digits before a point
    Fraction,        // mantissa digits after a point
    ExponentLetter,  // a letter, not yet followed by a digit
    ExponentSign,    // a sign, not yet followed by a digit
    Exponent,        // exponent digits
    NotAReal,        // no mantissa digit: the text is no real value
    LeftOver,        // something after what fits the form
  };

  void add_mantissa_digit(char c, bool after_point);
  void add_exponent_digit(char c);
  std::int64_t exponent_stop() const;
  // Takes the digits at the start of `digits` that only count, and says how many.
  std::size_t count_digits(std::string_view digits);

  Stage stage_ = Stage::Start;
  bool ended_ = false;  // a zero byte has ended the text
  bool negative_ = false;
  bool has_mantissa_ = false;
  bool exponent_negative_ = false;
  std::int64_t mantissa_digits_ = 0;  // leading zeros included
  std::int64_t significant_ = 0;      // significant digits, those beyond the limit included
  std::int64_t places_ = 0;
  std::int64_t exponent_ = 0;
  char digits_[digit_limit] = {};
};

}  // namespace coulomb
