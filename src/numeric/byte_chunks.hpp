// Sixteen characters at a time as one vector of the compiler's own, compared byte by byte at
// once on a machine that has vectors and as words elsewhere: the load and the test that
// every byte of a comparison holds. Lanes go in text order on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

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

}  // namespace coulomb::byte_chunk
