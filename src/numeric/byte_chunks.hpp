// Sixteen characters at a time as one vector of the compiler's own, compared byte by byte at
// once on a machine that has vectors and as words elsewhere: the load and the test that
// every byte of a comparison holds. Lanes go in text order on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "numeric/byte_words.hpp"

namespace coulomb::byte_chunk {

constexpr std::size_t size = 16;

// A comparison gives all bits set in each byte where it holds and none elsewhere.
using Chunk = unsigned char __attribute__((vector_size(size)));

// Taken by reference, not returned: a vector returned by value would pass differently on a
// 32-bit x86 machine without vector registers.
inline void load(const char* at, Chunk& bytes) { std::memcpy(&bytes, at, size); }

inline bool all_bits_set(const Chunk& chunk) {
  std::uint64_t halves[2];
  std::memcpy(halves, &chunk, size);
  return (halves[0] & halves[1]) == ~std::uint64_t{0};
}

inline bool any_bit_set(const Chunk& chunk) {
  std::uint64_t halves[2];
  std::memcpy(halves, &chunk, size);
  return (halves[0] | halves[1]) != 0;
}

// One bit a byte of a comparison, the first byte's the lowest: set where it holds, so that a
// test of all sixteen or the search for the first is one integer operation. x86 gathers the
// top bits in one instruction; elsewhere a multiplication gathers each half's, exact on every
// machine: the top bit of byte i lands on bit 56 + i alone, and no two products overlap.
inline unsigned byte_mask(const Chunk& chunk) {
#ifdef __SSE2__
  __m128i bytes;
  std::memcpy(&bytes, &chunk, size);
  return static_cast<unsigned>(_mm_movemask_epi8(bytes));
#else
  constexpr std::uint64_t gather = 0x0002040810204081;
  std::uint64_t halves[2];
  std::memcpy(halves, &chunk, size);
  const auto top_bits = [](std::uint64_t half) {
    return static_cast<unsigned>((byte_word::in_text_order(half) & byte_word::marks) * gather >>
                                 56);
  };
  return top_bits(halves[0]) | top_bits(halves[1]) << 8;
#endif
}

}  // namespace coulomb::byte_chunk
