// The fast path's decision: the value of a reading estimated from one 64-bit product with
// a tabled power of ten, and its single-precision outcome, or none where the estimate lies
// too near a point where that outcome changes. Inline, for the same reason as the reading.
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "errors/error_numbers.hpp"
#include "numeric/conversion_results.hpp"
#include "numeric/powers_of_ten.hpp"
#include "numeric/real_fast_path_reading.hpp"
#include "numeric/wide_product.hpp"

namespace coulomb {

enum class FastPath {
  decided,    // the result is convert_real's
  undecided,  // near a point where the outcome changes: the full path decides
  not_plain,  // a text the fast path does not read (characters left over, a zero byte, no
              // mantissa digit): the summary reads it
};

struct FastResult {
  RealResult result;  // when decided
  FastPath path;
};

// 10^q as significand × 2^(exponent − 63), the significand cut to its first 64 bits; for
// q from −64 to 308, the powers the fast path scales by.
struct PowerOfTen64 {
  std::uint64_t significand;
  int exponent;
};
inline constexpr int fast_power_lowest = -64;
inline constexpr int fast_power_highest = 308;
extern const std::array<PowerOfTen64, std::size_t{fast_power_highest - fast_power_lowest + 1}>
    fast_powers_of_ten;

namespace fast_path {

// The estimate S × 2^(b − 63), S in [2^63, 2^64), is at most the value and errs by less
// than 2^-59 of it: 10^-18 for the digits past the 19th, 2^-63 each for the cut table
// entry and the cut product. The full path's double errs by less than 2^-52 of the value.
// Both together stay below 2^12.2 units of S; within `margin` of a point where the
// outcome changes, the fast path gives up.
inline constexpr std::uint64_t margin = std::uint64_t{1} << 16;
inline constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;
inline constexpr std::uint64_t all_ones = ~std::uint64_t{0};

struct Estimate {
  std::uint64_t s;
  std::int64_t b;  // the value lies in [2^b, 2^(b + 1)), give or take the margin
};

inline Estimate estimate(const DecimalReading& reading) {
  const int zeros = std::countl_zero(reading.digits);
  const PowerOfTen64 power =
      fast_powers_of_ten[static_cast<std::size_t>(reading.scale - fast_power_lowest)];
  const Wide p = multiply_wide(reading.digits << zeros, power.significand);
  // The product lies in [2^126, 2^128): below 2^127 it moves up one place. Shifts instead of
  // a jump, since on fresh texts either case comes about as often as the other.
  const auto below_top = static_cast<int>(1 - (p.high >> 63));
  return {p.high << below_top | (p.low >> 63 & static_cast<std::uint64_t>(below_top)),
          std::int64_t{power.exponent} + 64 - zeros - below_top};
}

// Whether `cut` lies within the margin of `point`: point - margin <= cut < point + margin
// in one unsigned comparison, since below point - margin the difference wraps round to
// above 2 * margin.
inline bool near(std::uint64_t cut, std::uint64_t point) {
  return cut - (point - margin) < 2 * margin;
}

// The number of decimal digits of `value` below 10^19; 0 for 0.
inline std::int64_t decimal_length(std::uint64_t value) {
  // About log10(2) × the bit length, and one more where that falls short.
  const auto guess = static_cast<std::size_t>(std::bit_width(value) * 1233 >> 12);
  return static_cast<std::int64_t>(guess) + (value >= ten_to[guess] ? 1 : 0);
}

// An outcome as integers until it leaves the conversion: see `packed`.
struct Outcome {
  std::uint32_t bits;  // of the single, when decided
  int error;
  FastPath path;
};

constexpr Outcome rejected(int error) { return {0, error, FastPath::decided}; }
inline constexpr Outcome undecided{0, 0, FastPath::undecided};

constexpr Outcome signed_single(std::uint32_t magnitude, bool negative) {
  return {magnitude | (negative ? 0x80000000u : 0u), 0, FastPath::decided};
}

// The result as the one 64-bit word it is returned in, made from its halves with integer
// operations: stored as a float and an int and read back as one word at once, it would
// wait for both stores to finish, a delay as long as the whole reading of a short text.
static_assert(sizeof(RealResult) == 8);
inline RealResult packed(const Outcome& outcome) {
  const std::uint64_t value = outcome.bits;
  const std::uint64_t number = static_cast<std::uint32_t>(outcome.error);
  return std::bit_cast<RealResult>(
      std::endian::native == std::endian::little ? number << 32 | value : value << 32 | number);
}

// A value from 2^-126 to below L as the single nearest to it, rounded as the
// double-precision rounding's ties to even would; the singles to come from 10^-46 on are
// those of subnormal_single and this together.
[[gnu::always_inline]] inline Outcome normal_single(const Estimate& e, bool negative) {
  // 24 bits are kept; the cut ones tell the way.
  const std::uint64_t cut = e.s & ((std::uint64_t{1} << 40) - 1);
  if (near(cut, std::uint64_t{1} << 39)) return undecided;
  // Not near the halfway point, the first cut bit tells the way: the 24 bits and it, plus
  // one, halved. Their leading bit adds one to the biased exponent e.b + 127 put below it,
  // and a carry out of the significand steps into the next binade, as it should.
  const auto rounded = static_cast<std::uint32_t>(((e.s >> 39) + 1) >> 1);
  return signed_single((static_cast<std::uint32_t>(e.b + 126) << 23) + rounded, negative);
}

// A value from 10^-46 to below 2^-126: a subnormal single keeps fewer bits, its unit is
// 2^-149.
[[gnu::always_inline]] inline Outcome subnormal_single(const Estimate& e, bool negative) {
  const std::int64_t shift = -86 - e.b;
  if (shift > 64) {
    // Below 2^-150, the halfway point between zero and the smallest subnormal.
    if (shift == 65 && e.s > all_ones - margin) return undecided;
    return signed_single(0, negative);
  }
  const std::uint64_t cut = shift == 64 ? e.s : e.s & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (near(cut, half)) return undecided;
  const std::uint32_t kept = shift == 64 ? 0 : static_cast<std::uint32_t>(e.s >> shift);
  return signed_single(kept + (cut > half ? 1 : 0), negative);
}

// The outcomes in the full path's order: an overflow of double precision, then characters
// left over, then the single-precision range.
[[gnu::always_inline]] inline Outcome convert(const DecimalReading& reading) {
  // Every value from 10^-46 to 10^38 has a scale from -64 to 38, its digits being 19 at
  // most: there the estimate decides. So it does for the other values of such a scale:
  // below 10^-46 they give a zero single, from 10^39 on an overflow, as their decades
  // below would. The decade itself is needed only outside, and worked out only there.
  const std::int64_t scale = reading.scale;
  if (reading.digits != 0 && scale >= fast_power_lowest && scale <= 38 && !reading.left_over) {
    const Estimate e = estimate(reading);
    // From 2^-126 to 2^127, where e.b + 126 is 0 to 252: one unsigned comparison.
    if (static_cast<std::uint64_t>(e.b + 126) <= 252) return normal_single(e, reading.negative);
    if (e.b < -126) return subnormal_single(e, reading.negative);
    // L lies 2^11 units of S above the largest single, 0xFFFFFF × 2^104.
    constexpr std::uint64_t largest_single = std::uint64_t{0xFFFFFF} << 40;
    if (e.b == 127 && near(e.s, largest_single)) return undecided;
    if (e.b == 127 && e.s < largest_single) return normal_single(e, reading.negative);
    return rejected(error_number::real_math_overflow);
  }
  // Below 10^-46 every value is a zero single; from 10^309 on it overflows double
  // precision; from 10^39 to 10^308 it lies between L and the largest double.
  // 10^decade <= |value| < 10^(decade + 1): the first significant digit is the first of
  // the digits.
  const std::int64_t decade = scale + decimal_length(reading.digits) - 1;
  const int beyond_range =
      reading.left_over ? error_number::invalid_real : error_number::real_math_overflow;
  if (reading.digits == 0 || decade + 1 <= -46) {
    if (reading.left_over) return rejected(error_number::invalid_real);
    return signed_single(0, reading.negative);
  }
  if (decade >= 309) return rejected(error_number::real_indefinite);
  if (decade != 308) return rejected(beyond_range);
  const Estimate e = estimate(reading);
  // 2^1024 is where double precision overflows.
  if ((e.b == 1023 && e.s > all_ones - margin) || (e.b == 1024 && e.s < top_bit + margin)) {
    return undecided;
  }
  return rejected(e.b >= 1024 ? error_number::real_indefinite : beyond_range);
}

inline FastResult public_result(const Outcome& outcome) { return {packed(outcome), outcome.path}; }

}  // namespace fast_path
}  // namespace coulomb
