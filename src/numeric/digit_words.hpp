// Eight characters of a text at a time, as one 64-bit word: which of them are digits, and
// the number they spell. Both conversions read their digits this way where the text is
// long enough.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

namespace coulomb {

// Eight characters as a little-endian word, the first one lowest.
inline std::uint64_t eight_characters(const char* at) {
  std::uint64_t word;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

// The top bit of each byte that is not '0' to '9': below '0' the subtraction borrows, above
// '9' the addition reaches 0x80, and from 0xB0 on the subtraction leaves it set. A carry or
// borrow runs only up from a byte that is no digit, so the lowest byte marked is exact.
inline std::uint64_t non_digit_bytes(std::uint64_t word) {
  return ((word + 0x4646464646464646) | (word - 0x3030303030303030)) & 0x8080808080808080;
}

// The number eight digit characters spell, the first the highest: pairs, then fours, then
// all eight, each step joining neighbours as high × 10^k + low. Bytes of zero count as 0.
inline std::uint32_t eight_digit_value(std::uint64_t word) {
  word = (word & 0x0F0F0F0F0F0F0F0F) * (10 * 256 + 1) >> 8;
  word = (word & 0x00FF00FF00FF00FF) * (100 * 65536 + 1) >> 16;
  return static_cast<std::uint32_t>(
      (word & 0x0000FFFF0000FFFF) * (10000 * (std::uint64_t{1} << 32) + 1) >> 32);
}

inline constexpr std::uint64_t powers_below_ten_to_the_8[8] = {1,     10,     100,     1000,
                                                               10000, 100000, 1000000, 10000000};

}  // namespace coulomb
