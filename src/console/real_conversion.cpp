#include "console/real_conversion.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

#include "console/extended.hpp"
#include "console/powers_of_ten.hpp"

namespace coulomb {

namespace {

constexpr int error_overflow = 6102;
constexpr int error_invalid = 6103;
constexpr int error_out_of_range = 6104;

// Beyond a power of 5200 either way every value overflows or becomes zero.
constexpr std::int64_t power_limit = 5200;

// The next double above the largest single, 340282346638528897590636046441678635008: a
// larger magnitude cannot be stored in a single-precision item.
constexpr std::uint64_t range_limit_bits = 0x47EFFFFFE0000001;

constexpr std::uint64_t double_sign_bit = std::uint64_t{1} << 63;

// An unsigned integer below 2^80: its low 64 bits and its top 16.
struct Integer80 {
  std::uint64_t low = 0;
  std::uint16_t top = 0;
};

// n × factor + addend, factor and addend at most 10; the callers keep the result below 2^80.
void multiply_add(Integer80& n, std::uint32_t factor, std::uint32_t addend) {
  // The first 19 digits fit in the low part alone.
  constexpr std::uint64_t low_only_limit = (UINT64_MAX - 10) / 10;
  if (n.top == 0 && n.low <= low_only_limit) {
    n.low = n.low * factor + addend;
    return;
  }
  // Past them, in 32-bit halves, the carry going on into the top.
  std::uint64_t carry = (n.low & 0xFFFFFFFF) * factor + addend;
  const std::uint64_t lower_half = carry & 0xFFFFFFFF;
  carry = (n.low >> 32) * factor + (carry >> 32);
  n.low = carry << 32 | lower_half;
  n.top = static_cast<std::uint16_t>(n.top * factor + (carry >> 32));
}

// The five 16-bit words of n, word 0 the lowest.
std::array<std::uint16_t, 5> words_of(const Integer80& n) {
  return {static_cast<std::uint16_t>(n.low), static_cast<std::uint16_t>(n.low >> 16),
          static_cast<std::uint16_t>(n.low >> 32), static_cast<std::uint16_t>(n.low >> 48), n.top};
}

// The significant digits of a mantissa, taken one at a time. The first 24 form the integer
// N, the 25th only rounds it and later ones only move the point. Zeros after the last
// non-zero digit are held back, since trailing zeros are dropped in the end unless the 25th
// digit rounds N up.
class SignificantDigits {
 public:
  static constexpr int stored_limit = 25;

  void take(unsigned digit, bool after_point) {
    if (stored_ == 0 && digit == 0) {
      // Leading zeros are not significant and must not use up the 25 digits.
      if (after_point) --exponent_;
    } else if (stored_ < stored_limit) {
      ++stored_;
      if (after_point) --exponent_;
      if (stored_ == stored_limit) {
        rounding_digit_ = digit;
      } else if (digit == 0) {
        ++held_zeros_;
      } else {
        for (; held_zeros_ > 0; --held_zeros_) multiply_add(n_, 10, 0);
        multiply_add(n_, 10, digit);
      }
    } else if (!after_point) {
      ++exponent_;
    }
  }

  bool any() const { return stored_ != 0; }

  // N and the decimal exponent such that the mantissa is N × 10^exponent, at most 10^24.
  struct Value {
    Integer80 n;
    std::int64_t exponent;
  };
  Value value() const {
    Value v{n_, exponent_};
    if (stored_ == stored_limit) {
      ++v.exponent;  // the 25th digit is dropped
      if (rounding_digit_ >= 5) {
        // Half up: the held zeros belong to N now, and N may become 10^24.
        for (int i = 0; i < held_zeros_; ++i) multiply_add(v.n, 10, 0);
        multiply_add(v.n, 1, 1);
        return v;
      }
    }
    v.exponent += held_zeros_;
    return v;
  }

 private:
  Integer80 n_{};
  std::int64_t exponent_ = 0;
  int stored_ = 0;
  int held_zeros_ = 0;
  unsigned rounding_digit_ = 0;
};

// What the text holds, as far as it fits the form of a real value:
// [sign] (digits [. digits] | . digits) [(E|e|D|d) [sign] digits | sign digits].
struct RealText {
  bool negative = false;
  bool has_mantissa = false;
  SignificantDigits digits;
  std::int64_t power = 0;  // the exponent with its sign
  std::size_t length = 0;  // the characters that fit the form
};

class Cursor {
 public:
  explicit Cursor(std::string_view text) : text_(text) {}
  char peek(std::size_t ahead = 0) const {
    return position_ + ahead < text_.size() ? text_[position_ + ahead] : '\0';
  }
  bool digit_at(std::size_t ahead = 0) const { return peek(ahead) >= '0' && peek(ahead) <= '9'; }
  unsigned take_digit() { return static_cast<unsigned>(text_[position_++] - '0'); }
  void skip(std::size_t count = 1) { position_ += count; }
  std::size_t position() const { return position_; }

 private:
  std::string_view text_;
  std::size_t position_ = 0;
};

bool is_sign(char c) { return c == '+' || c == '-'; }
bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }

// One pass, no storage beyond a few counters, whatever the length of the text.
RealText lex_real(std::string_view text) {
  RealText real;
  Cursor cursor(text);
  if (is_sign(cursor.peek())) {
    real.negative = cursor.peek() == '-';
    cursor.skip();
  }

  std::int64_t mantissa_digits = 0;
  for (; cursor.digit_at(); ++mantissa_digits) real.digits.take(cursor.take_digit(), false);
  if (cursor.peek() == '.' && (mantissa_digits > 0 || cursor.digit_at(1))) {
    cursor.skip();
    for (; cursor.digit_at(); ++mantissa_digits) real.digits.take(cursor.take_digit(), true);
  }
  real.has_mantissa = mantissa_digits > 0;
  if (!real.has_mantissa) return real;

  // The exponent: a letter and an optional sign, or a sign alone, then digits. A letter or
  // sign without a digit behind it is not taken.
  const std::size_t letter = is_exponent_letter(cursor.peek()) ? 1 : 0;
  const std::size_t sign = is_sign(cursor.peek(letter)) ? 1 : 0;
  if (letter + sign > 0 && cursor.digit_at(letter + sign)) {
    const bool negative = sign == 1 && cursor.peek(letter) == '-';
    cursor.skip(letter + sign);
    // The exponent stops growing at 5201 plus the number of mantissa digits: each digit
    // moves the point by one place at most, so past that the value overflows or vanishes
    // whatever the mantissa holds. A text of any length keeps its meaning this way, and
    // the counter cannot overflow.
    const std::int64_t stop = power_limit + 1 + mantissa_digits;
    std::int64_t exponent = 0;
    while (cursor.digit_at()) exponent = std::min(exponent * 10 + cursor.take_digit(), stop);
    real.power = negative ? -exponent : exponent;
  }
  real.length = cursor.position();
  return real;
}

// The magnitude of a real text as a double, through the extended value.
DoubleRounding magnitude_as_double(const RealText& real) {
  if (!real.digits.any()) return {0, false};
  const SignificantDigits::Value digits = real.digits.value();
  const std::int64_t power = real.power + digits.exponent;
  if (power > power_limit) return {0, true};
  if (power < -power_limit) return {0, false};
  const Extended n = extended_from_integer(words_of(digits.n));
  return round_to_double(scale_by_power_of_ten(n, static_cast<int>(power)));
}

}  // namespace

DoubleResult convert_real_to_double(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  const RealText real = lex_real(text);
  if (!real.has_mantissa) return {0, error_invalid};
  const DoubleRounding magnitude = magnitude_as_double(real);
  const std::uint64_t bits = magnitude.bits | (real.negative ? double_sign_bit : 0);
  if (magnitude.overflow) return {bits, error_overflow};
  if (real.length != text.size()) return {bits, error_invalid};
  if ((bits & ~double_sign_bit) > range_limit_bits) return {bits, error_out_of_range};
  return {bits, 0};
}

std::uint32_t round_double_to_single(std::uint64_t bits) {
  const std::uint32_t sign = static_cast<std::uint32_t>(bits >> 32) & 0x80000000;
  const int exponent = static_cast<int>(bits >> 52 & 0x7FF);
  if (exponent == 0) return sign;  // zero, or a double subnormal: far below 2^-150
  const int single_exponent = exponent - 1023 + 127;
  if (single_exponent >= 255) return sign | 0x7F800000;

  // value = significand × 2^(exponent − 1075) with a 53-bit significand. Counted in units
  // of the single's last place, the point lies `shift` bits up: 29 for a normal single,
  // more for a subnormal one, whose unit is 2^−149.
  const std::uint64_t significand = (bits & 0xFFFFFFFFFFFFF) | std::uint64_t{1} << 52;
  const int shift = single_exponent >= 1 ? 29 : 30 - single_exponent;
  if (shift > 54) return sign;  // below a quarter of the smallest subnormal
  const std::uint64_t cut = significand & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  std::uint32_t result = static_cast<std::uint32_t>(significand >> shift);
  if (single_exponent >= 1)
    result = static_cast<std::uint32_t>(single_exponent) << 23 | (result & 0x7FFFFF);
  // A carry out of the significand steps into the next binade, from the subnormals into
  // the smallest normal, and from the largest finite value to infinity, as it should.
  if (cut > half || (cut == half && (result & 1) != 0)) ++result;
  return sign | result;
}

RealResult convert_real(std::string_view text) {
  const DoubleResult result = convert_real_to_double(text);
  if (result.error != 0) return {0.0f, result.error};
  return {std::bit_cast<float>(round_double_to_single(result.bits)), 0};
}

}  // namespace coulomb
