#include "console/real_format.hpp"

#include <bit>
#include <cstdint>
#include <optional>
#include <string_view>

#include "console/real_digits.hpp"

namespace coulomb {
namespace {

constexpr std::uint64_t ten_to_6 = 1000000;
constexpr std::uint64_t ten_to_7 = 10 * ten_to_6;
constexpr std::uint64_t ten_to_9 = 1000000000;
constexpr std::uint64_t ten_to_10 = 10 * ten_to_9;

// The estimate decides almost every value; the exact expansion the few it leaves.
SeventeenDigits seventeen_digits(std::uint32_t magnitude) {
  const std::optional<SeventeenDigits> estimate = estimated_seventeen_digits(magnitude);
  return estimate ? *estimate : exact_seventeen_digits(magnitude);
}

// Infinities and NaNs never reach the printed form in this program; they get a plain word
// rather than a read past the power tables.
RealText non_finite_text(std::uint32_t bits) {
  std::string_view word = bits >> 31 != 0 ? "-Infinity" : "Infinity";
  if ((bits & 0x7FFFFF) != 0) word = "NaN";
  RealText text{};
  word.copy(text.chars, word.size());
  text.length = static_cast<int>(word.size());
  return text;
}

// Writes the 7 digits of a number below 10^7, zeros included.
void write_seven_digits(char* out, std::uint32_t number) {
  for (int i = 6; i >= 0; --i) {
    out[i] = static_cast<char>('0' + number % 10);
    number /= 10;
  }
}

// Writes d.dddddd and the exponent, E+dd or E-dd, of a value d.dddddd x 10^shown; returns
// the count of characters written.
int write_floating_form(char* out, const char* digits, int shown) {
  int n = 0;
  out[n++] = digits[0];
  out[n++] = '.';
  for (int i = 1; i < 7; ++i) out[n++] = digits[i];
  const int size = shown < 0 ? -shown : shown;
  out[n++] = 'E';
  out[n++] = shown < 0 ? '-' : '+';
  out[n++] = static_cast<char>('0' + size / 10);
  out[n++] = static_cast<char>('0' + size % 10);
  return n;
}

}  // namespace

RealText format_real(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t magnitude = bits & 0x7FFFFFFF;
  if (magnitude >= 0x7F800000) return non_finite_text(bits);
  RealText text{};
  int n = 0;

  std::uint32_t seven = 0;  // the 7 kept digits, 0 for zero
  int exponent = 0;         // the value is 0.ddddddd x 10^exponent
  bool fixed = false;
  if (magnitude != 0) {
    if (bits != magnitude) text.chars[n++] = '-';
    const SeventeenDigits d17 = seventeen_digits(magnitude);
    exponent = d17.exponent;
    fixed = 0 < exponent && exponent < 8;  // chosen before the rounding to 7 digits
    // Only the 8th digit of the 17 decides the rounding to 7.
    seven = static_cast<std::uint32_t>((d17.digits + 5 * ten_to_9) / ten_to_10);
    if (seven == ten_to_7) {
      seven = static_cast<std::uint32_t>(ten_to_6);
      ++exponent;
    }
  }

  char digits[7];
  write_seven_digits(digits, seven);
  if (fixed) {
    // Integer digits, the point, 6 fraction digits; positions past the 7th show 0.
    for (int position = 0; position < exponent + 6; ++position) {
      if (position == exponent) text.chars[n++] = '.';
      text.chars[n++] = position < 7 ? digits[position] : '0';
    }
  } else {
    const int shown = magnitude == 0 ? 0 : exponent - 1;  // -45 to +38
    n += write_floating_form(text.chars + n, digits, shown);
  }
  text.length = n;
  return text;
}

}  // namespace coulomb
