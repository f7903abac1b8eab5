// The printer's 17 digits estimated from one 128-bit product, where that decides.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "numeric/powers_of_ten.hpp"
#include "numeric/real_digits.hpp"
#include "numeric/wide_product.hpp"

namespace coulomb {
namespace {

// The scales that bring a single's value into [10^16, 2 x 10^17): 16 - floor(log10(2^127))
// for the largest values, 16 - floor(log10(2^-149)) for the smallest subnormal.
constexpr int smallest_scale = -22;
constexpr int largest_scale = 61;

// 10^scale cut to 128 bits, never rounded up: at most 10^scale, and above it by less than
// 2^(top_bit - 127).
constexpr auto powers = cut_powers_of_ten<smallest_scale, largest_scale>();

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
    const CutPowerOfTen& power = powers[static_cast<std::size_t>(scale - smallest_scale)];
    const int binary_exponent = power.top_bit - 127;
    // z = m x significand x 2^(binary_exponent + j - 23)
    table[static_cast<std::size_t>(j - smallest_binade)] = {power.significand, scale,
                                                            -(64 + binary_exponent + j - 23)};
  }
  return table;
}();

// The shifts by fraction_bits and 64 - fraction_bits below must both be shifts.
static_assert(std::ranges::all_of(binades, [](const Binade& binade) {
  return 29 <= binade.fraction_bits && binade.fraction_bits <= 34;
}));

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

  if (whole < ten_to[17]) {
    // 17 digits before the point: the digits are floor(z + 1/2), which is floor(z' + 1/2)
    // unless z + 1/2 may reach the integer that z' + 1/2 falls short of. (Were z 10^17 or
    // more, z' would round to 10^17 and carry to the same digits as 18 digits give.)
    if (fraction - (half - 2) < 2) return std::nullopt;
    const std::uint64_t digits = whole + (fraction >= half ? 1 : 0);
    if (digits == ten_to[17]) return SeventeenDigits{ten_to[16], 18 - scale};
    return SeventeenDigits{digits, 17 - scale};
  }
  // 18 digits before the point: floor((floor(z) + 5) / 10), which changes only if floor(z)
  // may be whole + 1 and that passes a rounding boundary.
  if (fraction >= one - 2 && whole % 10 == 4) return std::nullopt;
  return SeventeenDigits{(whole + 5) / 10, 18 - scale};
}

}  // namespace coulomb
