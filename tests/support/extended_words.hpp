// The extended arithmetic in the word form the tests write their rows in: each one the
// conversion's own operation on the parts form, converted on the way in and out.
#pragma once

#include <array>
#include <cstdint>

#include "numeric/extended.hpp"
#include "numeric/powers_of_ten_extended.hpp"

namespace coulomb {

constexpr Extended extended_of(const ExtendedParts& x) {
  return {x.negative,
          static_cast<std::uint16_t>(x.exponent),
          {x.low, static_cast<std::uint16_t>(x.high), static_cast<std::uint16_t>(x.high >> 16),
           static_cast<std::uint16_t>(x.high >> 32), static_cast<std::uint16_t>(x.high >> 48)}};
}

// The positive integer n (below 2^80, not zero), word 0 the lowest.
inline Extended extended_from_integer(const std::array<std::uint16_t, 5>& n) {
  const std::uint64_t low =
      std::uint64_t{n[3]} << 48 | std::uint64_t{n[2]} << 32 | std::uint64_t{n[1]} << 16 | n[0];
  return extended_of(extended_from_integer(low, n[4]));
}

inline Extended multiply(const Extended& a, const Extended& b) {
  return extended_of(multiply(parts_of(a), parts_of(b)));
}

inline DoubleRounding round_to_double(const Extended& value) {
  return round_to_double(parts_of(value));
}

inline Extended scale_by_power_of_ten(const Extended& value, int p) {
  return extended_of(scale_by_power_of_ten(parts_of(value), p));
}

}  // namespace coulomb
