#include "numeric/extended.hpp"

#include <bit>

namespace coulomb {

namespace {

constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;
constexpr std::uint64_t low_half = 0xFFFFFFFF;

constexpr ExtendedParts zero_parts(bool negative) { return {0, 0, 0, negative}; }
constexpr ExtendedParts infinity_parts(bool negative) {
  return {top_bit, extended_infinite_exponent, 0, negative};
}

}  // namespace

ExtendedParts extended_from_integer(std::uint64_t low, std::uint16_t top) {
  if (top == 0) {
    // Below 2^64: one shift brings the top bit to bit 79, and word 0 stays empty.
    const int shift = std::countl_zero(low);
    return {low << shift, extended_bias + 63 - shift, 0, false};
  }
  // Otherwise the top word has its leading bit within its 16: one shift under 16 of all 80.
  const int shift = std::countl_zero(top);
  return {std::uint64_t{top} << (48 + shift) | low >> (16 - shift), extended_bias + 79 - shift,
          static_cast<std::uint16_t>(low << shift), false};
}

Extended extended_from_integer(const std::array<std::uint16_t, 5>& n) {
  const std::uint64_t low =
      std::uint64_t{n[3]} << 48 | std::uint64_t{n[2]} << 32 | std::uint64_t{n[1]} << 16 | n[0];
  return extended_of(extended_from_integer(low, n[4]));
}

ExtendedParts multiply(ExtendedParts a, ExtendedParts b) {
  const bool negative = a.negative != b.negative;
  int exponent = a.exponent + b.exponent;
  // An exponent sum above 49149 gives the result an exponent of 32767 or more, one of 16319
  // or less an exponent far below 1: infinite or zero, whatever the significands.
  if (a.exponent == extended_infinite_exponent || b.exponent == extended_infinite_exponent ||
      exponent > 49149) {
    return infinity_parts(negative);
  }
  if (exponent <= 16319 || (a.high == 0 && a.low == 0)) return zero_parts(negative);

  // T = the sum of Ai × Bj × 2^(16 (i + j − 4)) over i + j >= 4, below 2^96, formed from
  // 32-bit pieces: words 4-3 and words 2-1 of each. The products of an upper piece with
  // either piece hold exactly the word pairs with i + j >= 4 among theirs; of the two lower
  // pieces' product only A2 × B2 counts, and words 0 count only against words 4.
  const std::uint64_t a_upper = a.high >> 32;
  const std::uint64_t a_lower = a.high & low_half;
  const std::uint64_t b_upper = b.high >> 32;
  const std::uint64_t b_lower = b.high & low_half;
  const std::uint64_t upper = a_upper * b_upper;  // worth 2^32 in T
  const std::uint64_t cross_a = a_upper * b_lower;
  const std::uint64_t cross_b = a_lower * b_upper;
  const std::uint64_t words = (a.high >> 16 & 0xFFFF) * (b.high >> 16 & 0xFFFF) +
                              (a.high >> 48) * b.low + a.low * (b.high >> 48);
  // Below 5 × 2^32: the low halves of the cross products and three word products.
  const std::uint64_t low_sum = (cross_a & low_half) + (cross_b & low_half) + words;
  // T as bits 95..32 and 31..0.
  std::uint64_t high = upper + (cross_a >> 32) + (cross_b >> 32) + (low_sum >> 32);
  std::uint32_t low = static_cast<std::uint32_t>(low_sum);

  // Shift T up until bit 95 is set, lowering the exponent by one per bit; reaching an
  // exponent of 0 first leaves the product below the extended range, and so zero.
  exponent -= extended_bias - 1;
  if (high == 0 && low == 0) return zero_parts(negative);
  int shift = high != 0 ? std::countl_zero(high) : 64 + std::countl_zero(low);
  if (shift >= exponent) return zero_parts(negative);
  exponent -= shift;
  // T has 96 bits, so the shift is at most 95: a whole word at a time while it is 32 or
  // more (twice when the upper 64 bits were zero), then the rest.
  if (shift >= 32) {
    high = high << 32 | low;
    low = 0;
    shift -= 32;
  }
  if (shift >= 32) {
    high <<= 32;
    shift -= 32;
  }
  if (shift > 0) {
    high = high << shift | low >> (32 - shift);
    low <<= shift;
  }

  // R is T without its lowest 16 bits, which round it up only when they are above 0x8000.
  ExtendedParts r{high, exponent, static_cast<std::uint16_t>(low >> 16), negative};
  if ((low & 0xFFFF) > 0x8000 && ++r.low == 0 && ++r.high == 0) {
    r.high = top_bit;  // carried out to 2^80: 2^79 with the next exponent
    ++r.exponent;
  }
  if (r.exponent >= extended_infinite_exponent) return infinity_parts(negative);
  return r;
}

Extended multiply(const Extended& a, const Extended& b) {
  return extended_of(multiply(parts_of(a), parts_of(b)));
}

DoubleRounding round_to_double(ExtendedParts value) {
  const std::uint64_t sign = value.negative ? top_bit : 0;
  if (value.exponent == extended_infinite_exponent) return {sign, true};
  if (value.exponent == 0) return {sign, false};

  // Of bits 79..0, 79..27 are kept: 63..11 of the high piece; bit 10 is the first cut off.
  std::uint64_t mantissa = value.high >> 11;
  const bool first_cut = (value.high >> 10 & 1) != 0;
  const bool later_cut = (value.high & 0x3FF) != 0 || value.low != 0;
  int exponent = value.exponent - extended_bias + 1023;
  if (first_cut && later_cut && ++mantissa == std::uint64_t{1} << 53) {
    mantissa >>= 1;
    ++exponent;
  }
  if (exponent >= 2047) return {sign, true};
  if (exponent <= 0) return {sign, false};
  const std::uint64_t fraction = mantissa & ((std::uint64_t{1} << 52) - 1);
  return {sign | std::uint64_t(exponent) << 52 | fraction, false};
}

DoubleRounding round_to_double(const Extended& value) { return round_to_double(parts_of(value)); }

}  // namespace coulomb
