// The 80-bit extended value the real conversion scales in, its truncated product, and its
// rounding to double precision. Integer arithmetic only: no result depends on the
// floating-point environment, and nothing here can trap.
#pragma once

#include <array>
#include <cstdint>

namespace coulomb {

// sign, a 15-bit exponent with bias 16383 and an explicit 80-bit significand, worth
// significand × 2^(exponent − 16383 − 79). Normalised values have bit 79 set; exponent 0
// with significand 0 is zero, exponent 32767 with significand 2^79 is infinity.
struct Extended {
  bool negative;
  std::uint16_t exponent;
  std::array<std::uint16_t, 5> words;  // the significand, word 0 the lowest

  friend bool operator==(const Extended&, const Extended&) = default;
};

inline constexpr int extended_bias = 16383;
inline constexpr int extended_infinite_exponent = 32767;

inline constexpr Extended extended_zero{false, 0, {0, 0, 0, 0, 0}};
inline constexpr Extended extended_infinity{
    false, extended_infinite_exponent, {0, 0, 0, 0, 0x8000}};

// The same value in the form the conversion computes with, which stays in registers from
// one step to the next: bits 79..16 of the significand, bits 15..0, exponent and sign.
struct ExtendedParts {
  std::uint64_t high;
  std::int32_t exponent;
  std::uint16_t low;
  bool negative;
};

constexpr ExtendedParts parts_of(const Extended& x) {
  const std::array<std::uint16_t, 5>& w = x.words;
  return {std::uint64_t{w[4]} << 48 | std::uint64_t{w[3]} << 32 | std::uint64_t{w[2]} << 16 | w[1],
          x.exponent, w[0], x.negative};
}

constexpr Extended extended_of(const ExtendedParts& x) {
  return {x.negative,
          static_cast<std::uint16_t>(x.exponent),
          {x.low, static_cast<std::uint16_t>(x.high), static_cast<std::uint16_t>(x.high >> 16),
           static_cast<std::uint16_t>(x.high >> 32), static_cast<std::uint16_t>(x.high >> 48)}};
}

// The positive integer n (below 2^80, not zero) as a normalised extended value; exact.
Extended extended_from_integer(const std::array<std::uint16_t, 5>& n);
// The same for n = top × 2^64 + low.
ExtendedParts extended_from_integer(std::uint64_t low, std::uint16_t top);

// The product as this conversion forms it, which its results depend on: only the word
// products Ai × Bj with i + j >= 4 are summed, and the 16 bits below the result round it up
// only when they are above 0x8000. Overflow gives infinity, a result below the extended
// range gives zero.
Extended multiply(const Extended& a, const Extended& b);
ExtendedParts multiply(ExtendedParts a, ExtendedParts b);

struct DoubleRounding {
  std::uint64_t bits;  // the binary64 pattern, sign included
  bool overflow;       // 2^1024 or more in magnitude, or an infinite extended value
};

// Cuts the significand to 53 bits, rounding up only when the first bit cut off is 1 and a
// later one is too: an exact half goes toward zero. Magnitudes below 2^−1022 become zero.
DoubleRounding round_to_double(const Extended& value);
DoubleRounding round_to_double(ExtendedParts value);

}  // namespace coulomb
