// The home of the powers of ten: the exact ones that fit 64 bits, and the one builder of
// the cut binary forms that the real conversion's fast path and the printer's estimate
// tabulate. The 80-bit factors of the full path are in powers_of_ten_extended.hpp.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "numeric/wide_product.hpp"

namespace coulomb {

namespace power_builder {

constexpr std::array<std::uint64_t, 20> exact_powers_of_ten() {
  std::array<std::uint64_t, 20> powers{};
  powers[0] = 1;
  for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
  return powers;
}

}  // namespace power_builder

// 10^0 to 10^19, every power of ten below 2^64.
inline constexpr std::array<std::uint64_t, 20> ten_to = power_builder::exact_powers_of_ten();

// 10^q as significand × 2^(top_bit − 127), the significand in [2^127, 2^128) and cut,
// never rounded up; its high half is the power cut to 64 bits.
struct CutPowerOfTen {
  Wide significand;
  int top_bit;
};

namespace power_builder {

// An unsigned integer of up to 1088 bits in 32-bit limbs, lowest first: enough for 10^308
// and for 2^640, whose quotients by 10^1..10^64 give the negative powers.
struct Limbs {
  std::array<std::uint32_t, 34> limb{};
  std::size_t count = 1;

  constexpr void multiply_by_ten() {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < count; ++i) {
      carry += std::uint64_t{limb[i]} * 10;
      limb[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limb[count++] = static_cast<std::uint32_t>(carry);
  }
  // Floor division: the quotients by 10 taken one after the other are the quotient by 10^n.
  constexpr void divide_by_ten() {
    std::uint64_t remainder = 0;
    for (std::size_t i = count; i-- > 0;) {
      const std::uint64_t x = remainder << 32 | limb[i];
      limb[i] = static_cast<std::uint32_t>(x / 10);
      remainder = x % 10;
    }
    while (count > 1 && limb[count - 1] == 0) --count;
  }
  constexpr int top_bit() const {
    return static_cast<int>(32 * count) - 1 - std::countl_zero(limb[count - 1]);
  }
  constexpr bool bit(int at) const {
    return at >= 0 && (limb[static_cast<std::size_t>(at / 32)] >> (at % 32) & 1) != 0;
  }
  // The 128 bits from the top one down, cut.
  constexpr Wide top_128() const {
    const int top = top_bit();
    Wide bits{0, 0};
    for (int i = 0; i < 64; ++i) {
      bits.high = bits.high << 1 | (bit(top - i) ? 1 : 0);
      bits.low = bits.low << 1 | (bit(top - 64 - i) ? 1 : 0);
    }
    return bits;
  }
};

// 2^640 / 10^64 still has over 128 bits.
inline constexpr int negative_scale = 640;

}  // namespace power_builder

// 10^Lowest to 10^Highest, cut, from exact integers: the positive powers by multiplying by
// ten, the negative ones as floor(2^640 / 10^n), whose top bits are those of 10^-n.
template <int Lowest, int Highest>
constexpr std::array<CutPowerOfTen, std::size_t{Highest - Lowest + 1}> cut_powers_of_ten() {
  static_assert(-64 <= Lowest && Lowest <= 0 && 0 <= Highest && Highest <= 308);
  std::array<CutPowerOfTen, std::size_t{Highest - Lowest + 1}> table{};
  constexpr std::size_t zero = std::size_t{-Lowest};
  power_builder::Limbs x;
  x.limb[0] = 1;
  for (std::size_t q = 0; zero + q < table.size(); ++q, x.multiply_by_ten()) {
    table[zero + q] = {x.top_128(), x.top_bit()};
  }
  constexpr int scale = power_builder::negative_scale;
  power_builder::Limbs y;
  y.count = scale / 32 + 1;
  y.limb[scale / 32] = 1;
  for (std::size_t q = 1; q <= zero; ++q) {
    y.divide_by_ten();
    table[zero - q] = {y.top_128(), y.top_bit() - scale};
  }
  return table;
}

}  // namespace coulomb
