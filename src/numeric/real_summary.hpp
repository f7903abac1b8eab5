// What the real conversion needs of a value text, fed one character at a time: the form
// of the text and the few facts its value depends on. A fixed size whatever the length of
// the text, so a value of any length is read in constant memory.
#pragma once

#include <cstdint>
#include <string_view>

namespace coulomb {

// Beyond a power of ten of 5200 either way every value overflows or becomes zero: the
// extended value spans about 10^±4932, and the kept digits move that by 25 decades at most.
inline constexpr std::int64_t real_power_limit = 5200;

// Where an exponent stops growing: past the limit by the number of mantissa digits, since
// each digit moves the point by one place at most. A text of any length keeps its meaning
// this way, and the counter cannot overflow. The fast path's reading and the summary must
// stop at the same place, or their outcomes part.
constexpr std::int64_t real_exponent_stop(std::int64_t mantissa_digits) {
  return real_power_limit + 1 + mantissa_digits;
}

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
  void add_digits(std::string_view digits) {
    if (counts_mantissa_digits_only()) {
      count_mantissa_digits(std::int64_t(digits.size()));
    } else {
      add_digits_by_stage(digits);
    }
  }

  friend bool operator==(const RealSummary&, const RealSummary&) = default;

  // A whole text fed one character at a time.
  static RealSummary of(std::string_view text);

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

  std::int64_t mantissa_digits() const { return leading_zeros_ + significant_; }
  void add_mantissa_digit(char c, bool after_point);
  void add_exponent_digit(char c);
  void add_digits_by_stage(std::string_view digits);
  // Takes the digits at the start of `digits` that only count, and says how many.
  std::size_t count_digits(std::string_view digits);
  // Past the kept digits of the mantissa each further digit only moves the point (before
  // it) or nothing (after it).
  bool counts_mantissa_digits_only() const {
    return significant_ >= digit_limit && (stage_ == Stage::Integer || stage_ == Stage::Fraction) &&
           !ended_;
  }
  void count_mantissa_digits(std::int64_t count) {
    significant_ += count;
    if (stage_ == Stage::Integer) places_ += count;
  }

  Stage stage_ = Stage::Start;
  bool ended_ = false;  // a zero byte has ended the text
  bool negative_ = false;
  bool has_mantissa_ = false;
  bool exponent_negative_ = false;
  std::int64_t leading_zeros_ = 0;  // mantissa digits before the first significant one
  std::int64_t significant_ = 0;    // significant digits, those beyond the limit included
  std::int64_t places_ = 0;
  std::int64_t exponent_ = 0;
  char digits_[digit_limit] = {};
};

}  // namespace coulomb
