/*
 * Multiplies an extended value by a power of ten through two tables of 29 rounded factors, one for
 * positive and one for negative exponents. The octal digits of the exponent pick the rows, and
 * each product is the input of the next multiplication. The rows are written as Extended and
 * copied at compile time into ExtendedParts, which the scaling reads, while the single-factor
 * lookup returns a reference to a written row. Both tables, their copies and both index formulas
 * rely on the same row order, so a change to one must be made in all.
 */
#include "numeric/powers_of_ten.hpp"

#include <array>
#include <cassert>
#include <cstddef>

namespace coulomb {

namespace {

// Rows in the order n = 1..7, 8..56 step 8, 64..448 step 64, 512..3584 step 512, 4096: the
// factor for k × 8^g is row 7g + k − 1.
//
// Made with exact rational arithmetic (Python's fractions.Fraction): for each n the integer
// nearest to 10^(±n) × 2^s, with s chosen so that it lies in [2^79, 2^80) (no entry is a
// tie), written as five 16-bit words, lowest first; the exponent is 16383 + 79 − s.
// powers_of_ten_test derives every entry again with big integers of its own.
// clang-format off
constexpr Extended positive[29] = {
    {false, 16386, {0x0000, 0x0000, 0x0000, 0x0000, 0xA000}},  // 10^1
    {false, 16389, {0x0000, 0x0000, 0x0000, 0x0000, 0xC800}},  // 10^2
    {false, 16392, {0x0000, 0x0000, 0x0000, 0x0000, 0xFA00}},  // 10^3
    {false, 16396, {0x0000, 0x0000, 0x0000, 0x0000, 0x9C40}},  // 10^4
    {false, 16399, {0x0000, 0x0000, 0x0000, 0x0000, 0xC350}},  // 10^5
    {false, 16402, {0x0000, 0x0000, 0x0000, 0x0000, 0xF424}},  // 10^6
    {false, 16406, {0x0000, 0x0000, 0x0000, 0x8000, 0x9896}},  // 10^7
    {false, 16409, {0x0000, 0x0000, 0x0000, 0x2000, 0xBEBC}},  // 10^8
    {false, 16436, {0x0000, 0x0000, 0x0400, 0xC9BF, 0x8E1B}},  // 10^16
    {false, 16462, {0x0000, 0xA100, 0xCCED, 0x1BCE, 0xD3C2}},  // 10^24
    {false, 16489, {0xF020, 0xB59D, 0x2B70, 0xADA8, 0x9DC5}},  // 10^32
    {false, 16515, {0x5DD0, 0x25FD, 0x1AE5, 0x4F8E, 0xEB19}},  // 10^40
    {false, 16542, {0x9671, 0x95D6, 0x0E43, 0x8D05, 0xAF29}},  // 10^48
    {false, 16569, {0xBFF9, 0x449F, 0x81ED, 0x8F12, 0x8281}},  // 10^56
    {false, 16595, {0x3CBF, 0xA6D5, 0xFFCF, 0x1F49, 0xC278}},  // 10^64
    {false, 16808, {0xC66F, 0x8CDF, 0x80E9, 0x47C9, 0x93BA}},  // 10^128
    {false, 17020, {0x85BC, 0x556A, 0x3927, 0xF78D, 0xE070}},  // 10^192
    {false, 17233, {0xDDBC, 0xDE8D, 0x9DF9, 0xEBFB, 0xAA7E}},  // 10^256
    {false, 17446, {0xE6A1, 0xE375, 0xF2CC, 0x2F29, 0x8184}},  // 10^320
    {false, 17658, {0x1028, 0xAA17, 0xAEF8, 0xE310, 0xC4C5}},  // 10^384
    {false, 17871, {0xA7EB, 0xF3D3, 0xEBF7, 0x4AE1, 0x957A}},  // 10^448
    {false, 18083, {0xCC65, 0x91C6, 0xA60E, 0xA0AE, 0xE319}},  // 10^512
    {false, 19784, {0x650D, 0x0C17, 0x8175, 0x7586, 0xC976}},  // 10^1024
    {false, 21485, {0x4258, 0xA7E4, 0x3993, 0x353B, 0xB2B8}},  // 10^1536
    {false, 23186, {0xA74D, 0x5DE4, 0xC53D, 0x3B5D, 0x9E8B}},  // 10^2048
    {false, 24887, {0x5DFF, 0xF0A6, 0x20A1, 0x54C0, 0x8CA5}},  // 10^2560
    {false, 26587, {0xFDD1, 0x5A8A, 0xD88B, 0x5D25, 0xF989}},  // 10^3072
    {false, 28288, {0x95AA, 0xF3F7, 0xBF27, 0xC8A2, 0xDD5D}},  // 10^3584
    {false, 29989, {0xC94C, 0x979A, 0x8A20, 0x5202, 0xC460}},  // 10^4096
};

// No negative power of ten is a finite binary fraction, so every significand here is rounded. For
// 10^-1, s is 83: 2^83 / 10 rounds to 0xCCCC...CCCD, and the exponent is 16383 + 79 − 83 = 16379.
constexpr Extended negative[29] = {
    {false, 16379, {0xCCCD, 0xCCCC, 0xCCCC, 0xCCCC, 0xCCCC}},  // 10^-1
    {false, 16376, {0x3D71, 0xD70A, 0x70A3, 0x0A3D, 0xA3D7}},  // 10^-2
    {false, 16373, {0x645A, 0xDF3B, 0x8D4F, 0x6E97, 0x8312}},  // 10^-3
    {false, 16369, {0xD3C3, 0x652B, 0xE219, 0x1758, 0xD1B7}},  // 10^-4
    {false, 16366, {0x0FD0, 0x8423, 0x1B47, 0xAC47, 0xA7C5}},  // 10^-5
    {false, 16363, {0xA640, 0x69B5, 0xAF6C, 0xBD05, 0x8637}},  // 10^-6
    {false, 16359, {0x3D33, 0x42BC, 0xE57A, 0x94D5, 0xD6BF}},  // 10^-7
    {false, 16356, {0xFDC2, 0xCEFC, 0x8461, 0x7711, 0xABCC}},  // 10^-8
    {false, 16329, {0x4C2F, 0xE15B, 0xC44D, 0x94BE, 0xE695}},  // 10^-16
    {false, 16303, {0xC492, 0x3B52, 0x4475, 0x14CD, 0x9ABE}},  // 10^-24
    {false, 16276, {0x67DE, 0x94BA, 0x4539, 0x1EAD, 0xCFB1}},  // 10^-32
    {false, 16250, {0x2324, 0xE2C6, 0xBABC, 0x313B, 0x8B61}},  // 10^-40
    {false, 16223, {0x5561, 0xC159, 0xB17E, 0x7C53, 0xBB12}},  // 10^-48
    {false, 16196, {0xEED7, 0x8D2E, 0xBE06, 0x8592, 0xFB15}},  // 10^-56
    {false, 16170, {0x3F24, 0xE9A5, 0xA539, 0xEA27, 0xA87F}},  // 10^-64
    {false, 15957, {0xAC7D, 0xE4A0, 0x64BC, 0x467C, 0xDDD0}},  // 10^-128
    {false, 15745, {0x7B63, 0xCC06, 0x5423, 0x8377, 0x91FF}},  // 10^-192
    {false, 15532, {0xFA91, 0x1939, 0x637A, 0x4325, 0xC031}},  // 10^-256
    {false, 15319, {0x8921, 0x38D0, 0x4782, 0xB897, 0xFD00}},  // 10^-320
    {false, 15107, {0x88DC, 0x0857, 0xB11B, 0xE3E8, 0xA686}},  // 10^-384
    {false, 14894, {0x84C6, 0x4244, 0xB607, 0x7599, 0xDB37}},  // 10^-448
    {false, 14682, {0x7133, 0xD21C, 0xDB23, 0xEE32, 0x9049}},  // 10^-512
    {false, 12981, {0x87A6, 0xC0BD, 0xDA57, 0x82A5, 0xA2A6}},  // 10^-1024
    {false, 11280, {0x68E2, 0x11B2, 0x52A7, 0x449F, 0xB759}},  // 10^-1536
    {false,  9579, {0x4925, 0x2DE4, 0x3436, 0x534F, 0xCEAE}},  // 10^-2048
    {false,  7878, {0x598F, 0xA404, 0xDEC0, 0x7DC2, 0xE8FB}},  // 10^-2560
    {false,  6178, {0xE79E, 0x5A87, 0x9157, 0xBF3C, 0x8350}},  // 10^-3072
    {false,  4477, {0x4B4E, 0x6265, 0x83FD, 0xAF8F, 0x9406}},  // 10^-3584
    {false,  2776, {0x2DE4, 0x9FDE, 0xD2CE, 0x04C8, 0xA6DD}},  // 10^-4096
};
// clang-format on

// The rows in the form the scaling multiplies with.
template <std::size_t count>
constexpr std::array<ExtendedParts, count> parts_table(const Extended (&rows)[count]) {
  std::array<ExtendedParts, count> table{};
  for (std::size_t i = 0; i < count; ++i) table[i] = parts_of(rows[i]);
  return table;
}

// Being constexpr, the copies need no start-up initialisation and keep each row's index.
constexpr auto positive_parts = parts_table(positive);
constexpr auto negative_parts = parts_table(negative);

}  // namespace

// Divides |n| by 8 until a remainder shows, which yields g and leaves k. For n = −384: 384 → 48 →
// 6 gives g = 2, k = 6 and row 14 + 6 − 1 = 19, the entry for 10^-384.
const Extended& power_of_ten_factor(int n) {
  int k = n < 0 ? -n : n;
  int g = 0;
  // n must not be 0: zero stays divisible by 8, so the loop would never reach the assert.
  while (k % 8 == 0) {
    k /= 8;
    ++g;
  }
  // Group 4 has the single row 28, for ±4096. With NDEBUG defined this check is gone, and keeping
  // the index inside the table rests on the caller.
  assert(k >= 1 && k <= 7 && (g < 4 || (g == 4 && k == 1)));
  const int row = 7 * g + k - 1;
  return n < 0 ? negative[row] : positive[row];
}

ExtendedParts scale_by_power_of_ten(ExtendedParts value, int p) {
  if (p == 0) return value;
  // Done after the return for p = 0, so only a value that is really scaled loses its lowest 16
  // bits. Later products keep theirs from step to step.
  value.low = 0;
  const std::array<ExtendedParts, 29>& factors = p < 0 ? negative_parts : positive_parts;
  int rest = p < 0 ? -p : p;
  // Each multiplication cuts and rounds, so the digit order is part of the result. For p = −10,
  // octal 12, the factors are 10^-2 (index 1), then 10^-8 (index 7). All factors lie on the same
  // side of 1, so no later one could bring an intermediate infinity or zero back into range. At
  // |p| = 8192 the digit in position 4 would be 2 and the index 29, past the end.
  for (int g = 0; rest != 0; ++g, rest >>= 3) {
    const int k = rest & 7;
    // There is no row for 10^0: k = 0 would index the last row of the group before, or −1 in group
    // 0.
    if (k == 0) continue;
    // the factor for ±k × 8^g; k is 1 to 7
    value = multiply(value, factors[static_cast<std::size_t>(7 * g + k - 1)]);
  }
  return value;
}

Extended scale_by_power_of_ten(const Extended& value, int p) {
  return extended_of(scale_by_power_of_ten(parts_of(value), p));
}

}  // namespace coulomb
