#include <array>
#include <cstddef>
#include <cstdint>

#include "numeric/real_digits.hpp"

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

}  // namespace

SeventeenDigits exact_seventeen_digits(std::uint32_t magnitude) {
  const LeadingDigits leading = leading_digits_of(magnitude);
  // The exact value rounded to 17 digits: its 18th digit decides.
  const std::uint64_t digits = (leading.digits + 5) / 10;
  if (digits == power_of_ten[17]) return {power_of_ten[16], leading.exponent + 1};
  return {digits, leading.exponent};
}

}  // namespace coulomb
