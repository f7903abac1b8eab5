#include "numeric/real_format.hpp"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "numeric/real_digits.hpp"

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
void write_non_finite(RealText& text, std::uint32_t bits) {
  std::string_view word = bits >> 31 != 0 ? "-Infinity" : "Infinity";
  if ((bits & 0x7FFFFF) != 0) word = "NaN";
  word.copy(text.chars, word.size());
  text.length = static_cast<int>(word.size());
}

// The digits of a number below 10^8, the first in the lowest byte, as values 0 to 9: four
// in each half, then two in each quarter, then one in each byte, every lane divided at once
// (x * 5243 >> 19 is x / 100 for x < 43690, x * 103 >> 10 is x / 10 for x < 179).
std::uint64_t eight_digits(std::uint32_t number) {
  std::uint64_t lanes = number / 10000 | std::uint64_t{number % 10000} << 32;
  std::uint64_t high = (lanes * 5243 >> 19) & 0x0000007F0000007F;
  lanes = high | (lanes - 100 * high) << 16;
  high = (lanes * 103 >> 10) & 0x000F000F000F000F;
  return high | (lanes - 10 * high) << 8;
}

constexpr std::uint64_t ascii_zeros = 0x3030303030303030;

// Stores the lowest Count bytes, the lowest first, whatever the machine's byte order.
template <std::size_t Count>
void store_bytes(char* out, std::uint64_t bytes) {
  if constexpr (std::endian::native == std::endian::big) bytes = __builtin_bswap64(bytes);
  std::memcpy(out, &bytes, Count);
}

// E+dd or E-dd for |shown| < 100, as the 4 bytes of a number, the first the lowest.
std::uint64_t exponent_text(int shown) {
  const auto size = static_cast<std::uint64_t>(shown < 0 ? -shown : shown);
  const std::uint64_t sign = static_cast<unsigned char>(shown < 0 ? '-' : '+');
  return 'E' | sign << 8 | ('0' + size / 10) << 16 | ('0' + size % 10) << 24;
}

}  // namespace

RealText format_real(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::uint32_t magnitude = bits & 0x7FFFFFFF;
  RealText text{};
  if (magnitude >= 0x7F800000) {
    write_non_finite(text, bits);
    return text;
  }
  char* out = text.chars;

  std::uint32_t seven = 0;  // the 7 kept digits, 0 for zero
  int exponent = 0;         // the value is 0.ddddddd x 10^exponent
  bool fixed = false;
  if (magnitude != 0) {
    // The sign is written always and kept only for a negative value: no branch to foresee.
    *out = '-';
    out += bits != magnitude ? 1 : 0;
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

  // The floating form is d.ddddddE+dd, the fixed one the integer digits, the point and 6
  // fraction digits (positions past the 7th digit show 0). Both are written by the same
  // stores, with no branch on the form, which the processor could not foresee; each store
  // leaves of the earlier ones only what belongs: the exponent of the floating form (none
  // for the fixed one, whose later stores cover what they need of it), 8 digits, the point,
  // and the 6 digits after the point.
  const std::uint64_t digits = eight_digits(seven * 10);  // the 7 digits, then a 0
  const int point = fixed ? exponent : 1;                 // 1 to 8
  const int shown = magnitude == 0 ? 0 : exponent - 1;    // -45 to +38 when floating
  store_bytes<4>(out + 8, fixed ? 0 : exponent_text(shown));
  store_bytes<8>(out, digits + ascii_zeros);
  out[point] = '.';
  // The digits from position `point` on; a shift of 64 would not be one.
  store_bytes<6>(out + point + 1, (digits >> (8 * point - 8) >> 8) + ascii_zeros);
  out += fixed ? exponent + 7 : 12;
  text.length = static_cast<int>(out - text.chars);
  return text;
}

}  // namespace coulomb
