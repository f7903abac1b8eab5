// A chunk of characters tested at once: sixteen as one vector of the compiler's own where
// the machine has vectors of that size, one machine word elsewhere (32-bit x86 without
// SSE2, s390x), where vectors would be taken apart byte by byte. Each test marks the bytes
// that stop a run; the run's length is where the first mark falls. Plain C++ and the
// compiler's vectors only, chosen when the program is built: lanes go in text order on
// every machine.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "numeric/byte_words.hpp"

namespace coulomb::byte_chunk {

#if defined(__SSE2__) || defined(__ARM_NEON)

constexpr std::size_t size = 16;

// A test's marks: all bits set in each lane it marks, none elsewhere.
using Chunk = unsigned char __attribute__((vector_size(size)));

inline Chunk load(const char* at) {
  Chunk bytes;
  std::memcpy(&bytes, at, size);
  return bytes;
}

// Written as the complement of an equality, which the compiler carries through the joins
// of a run's tests instead of complementing each.
inline Chunk unlike(const Chunk& bytes, char c) {
  return ~Chunk(bytes == static_cast<unsigned char>(c));
}

// Where `bytes` is not c or the byte after it (in `next`) is not d.
inline Chunk unlike_pair(const Chunk& bytes, const Chunk& next, char c, char d) {
  return ~(Chunk(bytes == static_cast<unsigned char>(c)) &
           Chunk(next == static_cast<unsigned char>(d)));
}

// Below "0", the subtraction wraps round to above 9.
inline Chunk non_digits(const Chunk& bytes) { return Chunk(bytes - '0' > 9); }

// Vector marks are exact in every lane.
inline Chunk with_high_bytes(const Chunk& marks, const Chunk& /*bytes*/) { return marks; }

// Each byte's next lined up with it; the last lane gets a zero byte.
inline Chunk next_in_chunk(const Chunk& bytes) {
  return __builtin_shufflevector(bytes, Chunk{}, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                                 16);
}

inline bool any_marked(const Chunk& marks) {
  std::uint64_t halves[2];
  std::memcpy(halves, &marks, size);
  return (halves[0] | halves[1]) != 0;
}

// The first marked lane, or `size`.
inline std::size_t first_marked(const Chunk& marks) {
  std::uint64_t halves[2];
  std::memcpy(halves, &marks, size);
  const std::uint64_t low = byte_word::in_text_order(halves[0]) & byte_word::marks;
  const std::uint64_t high = byte_word::in_text_order(halves[1]) & byte_word::marks;
  if (low != 0) return byte_word::first_marked(low);
  return 8 + (high != 0 ? byte_word::first_marked(high) : 8);
}

#else

// A machine word, the first character in the lowest byte.
using Chunk = std::uintptr_t;
constexpr std::size_t size = sizeof(Chunk);

constexpr Chunk each_byte(std::uint8_t byte) { return Chunk(~Chunk{0} / 0xFF) * byte; }
constexpr Chunk marks = each_byte(0x80);

inline Chunk load(const char* at) {
  Chunk native;
  std::memcpy(&native, at, size);
  if constexpr (std::endian::native == std::endian::big) {
    if constexpr (size == 8) return Chunk(__builtin_bswap64(native));
    return Chunk(__builtin_bswap32(std::uint32_t(native)));
  }
  return native;
}

// A test's marks: bit 7 of each byte it marks; the other bits mean nothing. Exact for
// bytes below 0x80: the byte xor c is 0 to 0x7F, and adding 0x7F sets its bit 7, without a
// carry into the byte above, just where it is not 0. A byte from 0x80 on may carry and
// change the marks above it, so the tests of a run join `with_high_bytes`: then every
// mark up to the first is exact, which is all a run's length needs.
constexpr Chunk unlike(Chunk bytes, char c) {
  return (bytes ^ each_byte(std::uint8_t(c))) + each_byte(0x7F);
}

// Where a byte is not c or the byte after it (in `next`) is not d: their xors joined.
constexpr Chunk unlike_pair(Chunk bytes, Chunk next, char c, char d) {
  return ((bytes ^ each_byte(std::uint8_t(c))) | (next ^ each_byte(std::uint8_t(d)))) +
         each_byte(0x7F);
}

// Every byte that is no digit, exact up to the first: below "0" the subtraction borrows,
// above "9" the addition reaches 0x80, and from 0xB0 on the subtraction leaves it set.
constexpr Chunk non_digits(Chunk bytes) {
  return (bytes + each_byte(0x46)) | (bytes - each_byte('0'));
}

constexpr Chunk with_high_bytes(Chunk marks_of_tests, Chunk bytes) {
  return marks_of_tests | bytes;
}

// Each byte's next lined up with it; the last byte gets a zero byte.
constexpr Chunk next_in_chunk(Chunk bytes) { return bytes >> 8; }

constexpr bool any_marked(Chunk marks_of_test) { return (marks_of_test & marks) != 0; }

// The first marked byte, or `size`.
constexpr std::size_t first_marked(Chunk marks_of_test) {
  return std::size_t(std::countr_zero(Chunk(marks_of_test & marks))) / 8;
}

#endif

// Chunks tested together, one branch for four: more would keep more words than a 32-bit
// x86 machine has registers for.
constexpr std::size_t group_size = 4 * size;

// The length of the run that opens `text`: up to the first byte that `stops` marks, or the
// whole text. `stops(bytes, next)` marks the chunk's bytes that stop the run; `next` holds
// the byte after each, a zero byte after the text's last. Chunks go a group at a time while
// they pass, then one at a time, and the last chunk ends where the text ends, overlapping
// the ones before, whose bytes are of the run. Never reads past the text.
template <typename Stops>
std::size_t run_length(std::string_view text, Stops stops) {
  const char* const at = text.data();
  const std::size_t length = text.size();
  if (length < size) {
    // Padded with zero bytes, which stop every run.
    char padded[size] = {};
    std::memcpy(padded, at, length);
    const Chunk bytes = load(padded);
    const std::size_t run = first_marked(stops(bytes, next_in_chunk(bytes)));
    return run < length ? run : length;
  }
  std::size_t taken = 0;
  // Each chunk's next bytes are in the text as long as a byte follows the chunk.
  for (; taken + group_size < length; taken += group_size) {
    Chunk marked = stops(load(at + taken), load(at + taken + 1));
    for (std::size_t i = size; i < group_size; i += size) {
      marked |= stops(load(at + taken + i), load(at + taken + i + 1));
    }
    if (any_marked(marked)) break;
  }
  for (; taken + size < length; taken += size) {
    const Chunk marked = stops(load(at + taken), load(at + taken + 1));
    if (any_marked(marked)) return taken + first_marked(marked);
  }
  const std::size_t last = length - size;
  const Chunk bytes = load(at + last);
  return last + first_marked(stops(bytes, next_in_chunk(bytes)));
}

}  // namespace coulomb::byte_chunk
