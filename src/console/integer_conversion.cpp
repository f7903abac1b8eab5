#include "console/integer_conversion.hpp"

namespace coulomb {

namespace {

constexpr int error_overflow = 6100;
constexpr int error_invalid = 6101;
constexpr int error_second_radix = 6302;
constexpr int error_bad_radix = 6303;

constexpr char ctrl_z = 26;
constexpr std::uint64_t signed_max = 2147483647;
constexpr std::uint64_t unsigned_max = 4294967295;

// Digit worth of "0".."9", "a".."z" and "A".."Z"; 36 for anything else, which no radix
// admits.
unsigned digit_worth(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c - 'A' + 10);
  return 36;
}

IntegerResult signed_result(std::uint64_t magnitude, bool negative) {
  // Modulo 2^32: radix forms give all 32 bits, which then read as two's complement.
  const auto bits = static_cast<std::uint32_t>(negative ? 0 - magnitude : magnitude);
  return {static_cast<std::int32_t>(bits), 0};
}

// The digits after "#", up to the end of the text.
IntegerResult convert_radix_digits(std::string_view digits, unsigned radix, bool negative) {
  const std::uint64_t limit = radix == 10 ? signed_max : unsigned_max;
  std::uint64_t value = 0;
  for (char c : digits) {
    if (c == '#') return {0, error_second_radix};
    const unsigned worth = digit_worth(c);
    if (worth >= radix) return {0, error_invalid};
    if (value > unsigned_max / radix) return {0, error_overflow};
    value = value * radix + worth;
    if (value > limit) return {0, error_overflow};
  }
  return signed_result(value, negative);
}

}  // namespace

IntegerResult convert_integer(std::string_view text) {
  text = text.substr(0, text.find('\0'));
  // The one value whose magnitude is above the signed range.
  if (text == "-2147483648") return {-2147483647 - 1, 0};

  bool negative = false;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  std::uint64_t value = 0;
  for (; i < text.size() && text[i] != ctrl_z; ++i) {
    const char c = text[i];
    if (c == '#') {
      // The decimal digits so far were the radix.
      if (value == 1 || value > 36) return {0, error_bad_radix};
      const unsigned radix = value == 0 ? 16 : static_cast<unsigned>(value);
      return convert_radix_digits(text.substr(i + 1), radix, negative);
    }
    if (c < '0' || c > '9') return {0, error_invalid};
    if (value > signed_max / 10) return {0, error_overflow};
    value = value * 10 + static_cast<unsigned>(c - '0');
    if (value > signed_max) return {0, error_overflow};
  }
  return signed_result(value, negative);
}

}  // namespace coulomb
