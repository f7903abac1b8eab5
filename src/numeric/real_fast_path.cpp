// The fast path's power table, built from exact integers, and its decision on a summary.
#include "numeric/real_fast_path.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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

FastResult convert_real_fast(const RealSummary& real) {
  const std::string_view first = real.significant_digits().substr(0, 19);
  std::uint64_t digits = 0;
  for (const char c : first) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  const auto kept = static_cast<std::int64_t>(first.size());
  return fast_path::public_result(
      fast_path::convert({real.negative(), real.left_over(), digits,
                          real.places() + real.power() - kept, real.places() + real.power() - 1}));
}

}  // namespace coulomb
