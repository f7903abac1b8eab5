// The whole product of two 64-bit numbers, which the fast paths of the real conversion and
// the printer scale by: one multiplication where the compiler has a 128-bit type, four of
// 32 × 32 bits on the 32-bit targets, which have none.
#pragma once

#include <cstdint>

namespace coulomb {

// A 128-bit number, high × 2^64 + low.
struct Wide {
  std::uint64_t high;
  std::uint64_t low;
};

constexpr Wide multiply_wide(std::uint64_t a, std::uint64_t b) {
#if defined(__SIZEOF_INT128__)
  const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
  return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
  // The middle sum of the cross products and the carry from the lowest one stays below 2^64.
  const std::uint64_t a_low = a & 0xFFFFFFFF, a_high = a >> 32;
  const std::uint64_t b_low = b & 0xFFFFFFFF, b_high = b >> 32;
  const std::uint64_t low = a_low * b_low;
  const std::uint64_t cross = (low >> 32) + (a_high * b_low & 0xFFFFFFFF) + a_low * b_high;
  return {a_high * b_high + (a_high * b_low >> 32) + (cross >> 32),
          cross << 32 | (low & 0xFFFFFFFF)};
#endif
}

}  // namespace coulomb
