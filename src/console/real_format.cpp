#include "console/real_format.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace coulomb {
namespace {

// A finite single is m * 2^k with m < 2^24 and -149 <= k <= 104. Its significant digits are
// those of the integer m * 2^k (k >= 0) or m * 5^-k (k < 0, since m * 2^k = m * 5^-k / 10^-k),
// so one multiplication of a tabled power by m gives them exactly.

constexpr std::uint32_t limb_base = 1000000000;  // 10^9: a limb times m, plus a carry, is < 2^55

// A power in base 10^9, least significant limb first.
template <std::size_t MaxLimbs>
struct DecimalPower {
  std::uint32_t limbs[MaxLimbs];
  int count;
};

template <std::size_t MaxLimbs, std::size_t Count>
constexpr std::array<DecimalPower<MaxLimbs>, Count> make_powers(std::uint32_t base) {
  std::array<DecimalPower<MaxLimbs>, Count> powers{};
  DecimalPower<MaxLimbs> power{{1}, 1};
  for (std::size_t i = 0; i < Count; ++i) {
    powers[i] = power;
    if (i + 1 == Count) break;
    std::uint32_t carry = 0;
    for (int j = 0; j < power.count; ++j) {
      const std::uint64_t x = std::uint64_t{power.limbs[j]} * base + carry;
      power.limbs[j] = static_cast<std::uint32_t>(x % limb_base);
      carry = static_cast<std::uint32_t>(x / limb_base);
    }
    if (carry != 0) power.limbs[power.count++] = carry;
  }
  return powers;
}

// 2^104 has 32 digits (4 limbs), 5^149 has 105 (12 limbs).
constexpr auto powers_of_two = make_powers<4, 105>(2);
constexpr auto powers_of_five = make_powers<12, 150>(5);

constexpr std::array<std::uint64_t, 19> make_powers_of_ten() {
  std::array<std::uint64_t, 19> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}

constexpr auto power_of_ten = make_powers_of_ten();

// The first 18 significant digits of a non-zero value, cut (not rounded): the value is
// 0.d1...d18... x 10^exponent and digits = d1...d18 as an integer.
struct LeadingDigits {
  std::uint64_t digits;
  int exponent;
};

// Multiplies m by the power and keeps only the top three limbs of the product (missing ones
// are zeros), which hold at least 19 digits: only the first 18 are ever looked at.
template <std::size_t MaxLimbs>
LeadingDigits leading_digits(std::uint32_t m, const DecimalPower<MaxLimbs>& power, int scale) {
  std::uint32_t top = 0;
  std::uint32_t next = 0;
  std::uint32_t third = 0;
  std::uint32_t carry = 0;
  for (int j = 0; j < power.count; ++j) {
    const std::uint64_t x = std::uint64_t{power.limbs[j]} * m + carry;
    third = next;
    next = top;
    top = static_cast<std::uint32_t>(x % limb_base);
    carry = static_cast<std::uint32_t>(x / limb_base);
  }
  int limbs = power.count;
  if (carry != 0) {
    third = next;
    next = top;
    top = carry;
    ++limbs;
  }
  // top is non-zero: m >= 1 and the power's top limb is non-zero.
  std::size_t top_digits = 1;  // 1 to 9
  for (std::size_t i = 1; i < 9; ++i) top_digits += top >= power_of_ten[i] ? 1u : 0u;
  const std::uint64_t digits = top * power_of_ten[18 - top_digits] +
                               next * power_of_ten[9 - top_digits] +
                               third / static_cast<std::uint32_t>(power_of_ten[top_digits]);
  return {digits, 9 * (limbs - 1) + static_cast<int>(top_digits) + scale};
}

LeadingDigits leading_digits_of(std::uint32_t bits) {
  const std::uint32_t biased = bits >> 23;
  const std::uint32_t fraction = bits & 0x7FFFFF;
  const std::uint32_t m = biased == 0 ? fraction : fraction | 0x800000;
  const int k = (biased == 0 ? 1 : static_cast<int>(biased)) - 150;
  if (k >= 0) return leading_digits(m, powers_of_two[static_cast<std::size_t>(k)], 0);
  return leading_digits(m, powers_of_five[static_cast<std::size_t>(-k)], k);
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
    const LeadingDigits leading = leading_digits_of(magnitude);
    exponent = leading.exponent;
    // The exact value rounded to 17 digits: its 18th digit decides.
    std::uint64_t d17 = (leading.digits + 5) / 10;
    if (d17 == power_of_ten[17]) {
      d17 = power_of_ten[16];
      ++exponent;
    }
    fixed = 0 < exponent && exponent < 8;  // chosen before the rounding to 7 digits
    // Only the 8th digit of the 17 decides the rounding to 7.
    seven = static_cast<std::uint32_t>((d17 + 5 * power_of_ten[9]) / power_of_ten[10]);
    if (seven == power_of_ten[7]) {
      seven = static_cast<std::uint32_t>(power_of_ten[6]);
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
