// Eight characters at a time as one 64-bit word, the first character in the lowest byte on
// every machine: the one load and the one store, the byte masks, and the number eight
// digit characters spell. The conversions, the scanner's runs and the printer all go
// through here, so one byte-order rule serves them all.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace coulomb::byte_word {

// The first character the lowest byte: on a big-endian machine the bytes are turned round.
constexpr std::uint64_t in_text_order(std::uint64_t native) {
  if constexpr (std::endian::native == std::endian::big) return __builtin_bswap64(native);
  return native;
}

inline std::uint64_t load(const char* at) {
  std::uint64_t native;
  std::memcpy(&native, at, sizeof native);
  return in_text_order(native);
}

// Fewer than eight characters; the bytes after them are zero bytes.
inline std::uint64_t load_short(const char* at, std::size_t count) {
  char bytes[8] = {};
  std::memcpy(bytes, at, count);
  return load(bytes);
}

// The lowest Count bytes of `word` as characters, the lowest first.
template <std::size_t Count>
void store(char* at, std::uint64_t word) {
  static_assert(Count <= 8);
  const std::uint64_t native = in_text_order(word);
  std::memcpy(at, &native, Count);
}

constexpr std::uint64_t each_byte(std::uint8_t byte) { return 0x0101010101010101U * byte; }

constexpr std::uint64_t marks = each_byte(0x80);

// The character of the lowest byte marked with 0x80.
constexpr std::size_t first_marked(std::uint64_t marked) {
  return std::size_t(std::countr_zero(marked)) / 8;
}

// 0x80 in each byte of `word` that is below `n` (at most 0x80) and 0 elsewhere. Exact byte
// by byte: the sum of the low seven bits and 0x80 - n stays inside its byte, and its top
// bit is set just when those bits reach n.
constexpr std::uint64_t bytes_below(std::uint64_t word, std::uint8_t n) {
  const std::uint64_t low7 = each_byte(0x7F);
  return ~(((word & low7) + each_byte(std::uint8_t(0x80 - n))) | word) & marks;
}

constexpr std::uint64_t bytes_equal(std::uint64_t word, char c) {
  return bytes_below(word ^ each_byte(std::uint8_t(c)), 1);
}

// 0x80 in each byte that is "0" to "9", exact byte by byte: only those become 0 to 9 when
// 0x30 is flipped off.
constexpr std::uint64_t digit_bytes_exact(std::uint64_t word) {
  return bytes_below(word ^ each_byte('0'), 10);
}

// Not zero unless all eight bytes are digits, and then exact only in its lowest marked
// byte, the first that is no digit: below '0' the subtraction borrows, above '9' the
// addition reaches 0x80, and from 0xB0 on the subtraction leaves it set. A carry or borrow
// runs only up from a byte that is no digit, so the marks above the lowest may be false.
// Two operations fewer than the exact mask.
constexpr std::uint64_t non_digit_bytes_lowest_exact(std::uint64_t word) {
  return ((word + each_byte(0x46)) | (word - each_byte('0'))) & marks;
}

// The number eight digit characters spell, the first the highest: pairs, then fours, then
// all eight, each step joining neighbours as high × 10^k + low. Bytes of zero count as 0.
constexpr std::uint32_t eight_digit_value(std::uint64_t word) {
  word = (word & 0x0F0F0F0F0F0F0F0F) * (10 * 256 + 1) >> 8;
  word = (word & 0x00FF00FF00FF00FF) * (100 * 65536 + 1) >> 16;
  return static_cast<std::uint32_t>(
      (word & 0x0000FFFF0000FFFF) * (10000 * (std::uint64_t{1} << 32) + 1) >> 32);
}

}  // namespace coulomb::byte_word
