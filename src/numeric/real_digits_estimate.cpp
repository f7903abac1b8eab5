#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "numeric/real_digits.hpp"
#include "numeric/wide_product.hpp"

namespace coulomb {
namespace {

// 10^scale as significand x 2^binary_exponent, the significand (high x 2^64 + low) in
// [2^127, 2^128) and cut, never rounded up: it is at most 10^scale and above it by less than
// 2^binary_exponent.
struct BinaryPower {
  Wide significand;
  int binary_exponent;
};

// The scales that bring a single's value into [10^16, 2 x 10^17): 16 - floor(log10(2^127))
// for the largest values, 16 - floor(log10(2^-149)) for the smallest subnormal.
constexpr int smallest_scale = -22;
constexpr int largest_scale = 61;

constexpr void set_bit(Wide& number, int index) {
  if (index >= 64) {
    number.high |= std::uint64_t{1} << (index - 64);
  } else {
    number.low |= std::uint64_t{1} << index;
  }
}

// 10^scale = 5^scale x 2^scale for scale >= 0: 5^scale (up to 142 bits) exactly in 32-bit
// limbs, then its top 128 bits.
constexpr BinaryPower positive_power(int scale) {
  std::array<std::uint32_t, 5> limbs{1};
  for (int i = 0; i < scale; ++i) {
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
      carry += std::uint64_t{limb} * 5;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
  }
  auto bit = [&limbs](int index) {
    return index >= 0 && (limbs[static_cast<std::size_t>(index / 32)] >> (index % 32) & 1) != 0;
  };
  int length = 32 * static_cast<int>(limbs.size());
  while (!bit(length - 1)) --length;
  Wide significand{0, 0};
  for (int i = 0; i < 128; ++i) {
    if (bit(length - 128 + i)) set_bit(significand, i);
  }
  return {significand, scale + length - 128};
}

// 10^scale = 2^scale / 5^-scale for scale < 0 (5^22 < 2^52): the quotient 2^s / 5^-scale,
// s chosen to give it 128 bits, by long division one bit at a time.
constexpr BinaryPower negative_power(int scale) {
  std::uint64_t divisor = 1;
  for (int i = 0; i < -scale; ++i) divisor *= 5;
  const int s = 127 + static_cast<int>(std::bit_width(divisor));
  Wide quotient{0, 0};
  std::uint64_t remainder = 0;  // below the divisor
  for (int i = s; i >= 0; --i) {
    remainder = 2 * remainder + (i == s ? 1 : 0);
    if (remainder >= divisor) {
      remainder -= divisor;
      set_bit(quotient, i);
    }
  }
  return {quotient, scale - s};
}

constexpr auto powers = [] {
  std::array<BinaryPower, largest_scale - smallest_scale + 1> table{};
  for (int scale = smallest_scale; scale <= largest_scale; ++scale) {
    table[static_cast<std::size_t>(scale - smallest_scale)] =
        scale >= 0 ? positive_power(scale) : negative_power(scale);
  }
  return table;
}();

// A value m x 2^(j - 23) with 2^23 <= m < 2^24 lies in the binade [2^j, 2^(j + 1)).
constexpr int smallest_binade = -149;
constexpr int largest_binade = 127;

// floor(log10(2^j)) for every binade: 78913 / 2^18 falls short of log10(2) by less than
// 10^-6, which moves no floor for |j| < 150.
constexpr int floor_log10_of_power_of_two(int j) { return (j * 78913) >> 18; }

// What the estimate needs for the values of one binade: the scale that brings them into
// [10^16, 2 x 10^17), 10^scale's significand, and the count of bits after the point in
// m x significand / 2^64 as a multiple of z = value x 10^scale.
struct Binade {
  Wide significand;
  int scale;
  int fraction_bits;
};

constexpr auto binades = [] {
  std::array<Binade, largest_binade - smallest_binade + 1> table{};
  for (int j = smallest_binade; j <= largest_binade; ++j) {
    const int scale = 16 - floor_log10_of_power_of_two(j);
    const BinaryPower& power = powers[static_cast<std::size_t>(scale - smallest_scale)];
    // z = m x significand x 2^(binary_exponent + j - 23)
    table[static_cast<std::size_t>(j - smallest_binade)] = {power.significand, scale,
                                                            -(64 + power.binary_exponent + j - 23)};
  }
  return table;
}();

// The shifts by fraction_bits and 64 - fraction_bits below must both be shifts.
static_assert(std::ranges::all_of(binades, [](const Binade& binade) {
  return 29 <= binade.fraction_bits && binade.fraction_bits <= 34;
}));

constexpr std::uint64_t ten_to_16 = 10000000000000000;
constexpr std::uint64_t ten_to_17 = 10 * ten_to_16;

}  // namespace

std::optional<SeventeenDigits> estimated_seventeen_digits(std::uint32_t magnitude) {
  // The value m x 2^(j - 23) in the binade [2^j, 2^(j + 1)), subnormals shifted up so that
  // m has 24 bits.
  const std::uint32_t biased = magnitude >> 23;
  std::uint32_t m = (magnitude & 0x7FFFFF) | 0x800000;
  int j = static_cast<int>(biased) - 127;
  if (biased == 0) {
    const int shift = std::countl_zero(magnitude) - 8;
    m = magnitude << shift;
    j = -126 - shift;
  }

  // z = value x 10^scale lies in [10^16, 2 x 10^17).
  const Binade& binade = binades[static_cast<std::size_t>(j - smallest_binade)];
  const int scale = binade.scale;
  const Wide& power = binade.significand;
  // floor(m x significand / 2^64), below 2^88: the low half of the product only carries in.
  const Wide top = multiply_wide(m, power.high);
  const std::uint64_t carried = multiply_wide(m, power.low).high;
  const std::uint64_t low = top.low + carried;
  const std::uint64_t high = top.high + (low < carried ? 1 : 0);
  // That is z' x 2^fraction_bits, 29 to 34 bits of it after the point. z' <= z, and z falls
  // short of z' + 2^-fraction_bits x (1 + 2^-40), the cut significand's part and the cut low
  // half's together: z < z' + 2 units of the last place.
  const int fraction_bits = binade.fraction_bits;
  const std::uint64_t whole = high << (64 - fraction_bits) | low >> fraction_bits;
  const std::uint64_t one = std::uint64_t{1} << fraction_bits;
  const std::uint64_t fraction = low & (one - 1);
  const std::uint64_t half = one >> 1;

  if (whole < ten_to_17) {
    // 17 digits before the point: the digits are floor(z + 1/2), which is floor(z' + 1/2)
    // unless z + 1/2 may reach the integer that z' + 1/2 falls short of. (Were z 10^17 or
    // more, z' would round to 10^17 and carry to the same digits as 18 digits give.)
    if (fraction - (half - 2) < 2) return std::nullopt;
    const std::uint64_t digits = whole + (fraction >= half ? 1 : 0);
    if (digits == ten_to_17) return SeventeenDigits{ten_to_16, 18 - scale};
    return SeventeenDigits{digits, 17 - scale};
  }
  // 18 digits before the point: floor((floor(z) + 5) / 10), which changes only if floor(z)
  // may be whole + 1 and that passes a rounding boundary.
  if (fraction >= one - 2 && whole % 10 == 4) return std::nullopt;
  return SeventeenDigits{(whole + 5) / 10, 18 - scale};
}

}  // namespace coulomb
