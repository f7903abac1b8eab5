#include "console/extended.hpp"

#include <bit>

namespace coulomb {

namespace {

// An 80-bit significand in two pieces: bits 79..16 and bits 15..0.
struct Significand {
  std::uint64_t high;
  std::uint16_t low;
};

Significand split(const std::array<std::uint16_t, 5>& words) {
  std::uint64_t high = 0;
  for (int i = 4; i >= 1; --i) high = high << 16 | words[i];
  return {high, words[0]};
}

std::array<std::uint16_t, 5> join(Significand s) {
  return {s.low, static_cast<std::uint16_t>(s.high), static_cast<std::uint16_t>(s.high >> 16),
          static_cast<std::uint16_t>(s.high >> 32), static_cast<std::uint16_t>(s.high >> 48)};
}

constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;

Extended signed_copy(Extended value, bool negative) {
  value.negative = negative;
  return value;
}

bool is_zero(const Extended& value) {
  for (std::uint16_t w : value.words)
    if (w != 0) return false;
  return true;
}

}  // namespace

Extended extended_from_integer(const std::array<std::uint16_t, 5>& n) {
  const std::uint16_t top = n[4];
  const std::uint64_t rest = std::uint64_t{n[3]} << 48 | std::uint64_t{n[2]} << 32 |
                             std::uint64_t{n[1]} << 16 | n[0];  // the low 64 bits
  if (top == 0) {
    // Below 2^64: one shift brings the top bit to bit 79, and word 0 stays empty.
    const int shift = std::countl_zero(rest);
    const int exponent = extended_bias + 63 - shift;
    return {false, static_cast<std::uint16_t>(exponent), join({rest << shift, 0})};
  }
  // Otherwise the top word has its leading bit within its 16: one shift under 16 of all 80.
  const int shift = std::countl_zero(top);
  const Significand s{std::uint64_t{top} << (48 + shift) | rest >> (16 - shift),
                      static_cast<std::uint16_t>(rest << shift)};
  return {false, static_cast<std::uint16_t>(extended_bias + 79 - shift), join(s)};
}

Extended multiply(const Extended& a, const Extended& b) {
  const bool negative = a.negative != b.negative;
  int exponent = a.exponent + b.exponent;
  // An exponent sum above 49149 gives the result an exponent of 32767 or more, one of 16319
  // or less an exponent far below 1: infinite or zero, whatever the significands.
  if (a.exponent == extended_infinite_exponent || b.exponent == extended_infinite_exponent ||
      exponent > 49149)
    return signed_copy(extended_infinity, negative);
  if (exponent <= 16319 || is_zero(a))
    return signed_copy(extended_zero, negative);

  // T = the sum of Ai × Bj × 2^(16 (i + j − 4)) over i + j >= 4, below 2^96. A column holds
  // at most five products below 2^32 each, so a 64-bit sum cannot overflow.
  std::uint64_t columns[5] = {};
  for (int i = 0; i < 5; ++i)
    for (int j = 4 - i; j < 5; ++j)
      columns[i + j - 4] += std::uint64_t{a.words[i]} * b.words[j];
  std::uint16_t t[6];
  std::uint64_t carry = 0;
  for (int c = 0; c < 5; ++c) {
    carry += columns[c];
    t[c] = static_cast<std::uint16_t>(carry);
    carry >>= 16;
  }
  t[5] = static_cast<std::uint16_t>(carry);

  // T as bits 95..32 and 31..0.
  std::uint64_t high = std::uint64_t{t[5]} << 48 | std::uint64_t{t[4]} << 32 |
                       std::uint64_t{t[3]} << 16 | t[2];
  std::uint32_t low = std::uint32_t{t[1]} << 16 | t[0];
  exponent -= extended_bias - 1;
  while ((high & top_bit) == 0 && exponent > 0) {
    high = high << 1 | low >> 31;
    low <<= 1;
    --exponent;
  }
  if (exponent <= 0) return signed_copy(extended_zero, negative);

  // R is T without its lowest 16 bits, which round it up only when they are above 0x8000.
  Significand r{high, static_cast<std::uint16_t>(low >> 16)};
  if ((low & 0xFFFF) > 0x8000) {
    r.low = static_cast<std::uint16_t>(r.low + 1);
    if (r.low == 0) ++r.high;
    if (r.low == 0 && r.high == 0) {  // carried out to 2^80: 2^79 with the next exponent
      r.high = top_bit;
      ++exponent;
    }
  }
  if (exponent >= extended_infinite_exponent) return signed_copy(extended_infinity, negative);
  return {negative, static_cast<std::uint16_t>(exponent), join(r)};
}

DoubleRounding round_to_double(const Extended& value) {
  const std::uint64_t sign = value.negative ? top_bit : 0;
  if (value.exponent == extended_infinite_exponent) return {sign, true};
  if (value.exponent == 0) return {sign, false};

  // Of bits 79..0, 79..27 are kept: 63..11 of the high piece; bit 10 is the first cut off.
  const Significand s = split(value.words);
  std::uint64_t mantissa = s.high >> 11;
  const bool first_cut = (s.high >> 10 & 1) != 0;
  const bool later_cut = (s.high & 0x3FF) != 0 || s.low != 0;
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

}  // namespace coulomb
