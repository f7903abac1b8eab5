// The fast path's power table, built from exact integers, its outcome for an exact tie, and
// its decision on a summary.
#include "numeric/real_fast_path.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/powers_of_ten.hpp"

namespace coulomb {

namespace {

using PowerTable =
    std::array<PowerOfTen64, std::size_t{fast_power_highest - fast_power_lowest + 1}>;

// The high halves of the cut 128-bit powers: the powers cut to 64 bits.
constexpr PowerTable high_halves() {
  constexpr auto cut = cut_powers_of_ten<fast_power_lowest, fast_power_highest>();
  PowerTable table{};
  for (std::size_t i = 0; i < cut.size(); ++i) table[i] = {cut[i].significand.high, cut[i].top_bit};
  return table;
}

}  // namespace

constexpr PowerTable fast_powers_of_ten = high_halves();

FastResult convert_real_tie(std::string_view text) {
  constexpr FastResult undecided{{0.0f, 0}, FastPath::undecided};
  const std::optional<fast_path::DecimalReading> reading = fast_path::read_plain(text);
  // digits × 10^scale is m × 2^k with m odd, halfway between two singles when m is 25 bits
  // long. A reading cut to its first 19 digits has 19; 5^11 is 26 bits long. Such a value
  // lies from 2^24 to 10^28, where singles are normal.
  if (!reading || reading->digits == 0 || reading->digits >= ten_to[18] || reading->scale < 0 ||
      reading->scale > 10) {
    return undecided;
  }
  const int twos = std::countr_zero(reading->digits);
  const auto places = static_cast<std::size_t>(reading->scale);
  const std::uint64_t m = (reading->digits >> twos) * (ten_to[places] >> places);
  if (std::bit_width(m) != 25) return undecided;
  // The full path rounds it to even: each power it multiplies by and each partial product
  // divides m but for factors of two, so every step there is exact, and so is its double.
  // The single is q × 2^(k + 1), q = m / 2 rounded to even, in [2^23, 2^24]; q = 2^24 steps
  // into the next binade.
  std::uint32_t q = static_cast<std::uint32_t>(m >> 1);
  q += q & 1;
  const std::int64_t k = reading->scale + twos;
  return fast_path::public_result(
      fast_path::signed_single((static_cast<std::uint32_t>(k + 150) << 23) + q, reading->negative));
}

FastResult convert_real_fast(const RealSummary& real) {
  const std::string_view first = real.significant_digits().substr(0, 19);
  std::uint64_t digits = 0;
  for (const char c : first) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  const auto kept = static_cast<std::int64_t>(first.size());
  return fast_path::public_result(fast_path::convert(
      {real.negative(), real.left_over(), digits, real.places() + real.power() - kept}));
}

}  // namespace coulomb
