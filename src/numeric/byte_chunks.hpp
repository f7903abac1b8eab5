// Sixteen characters at a time as one vector of the compiler's own, compared byte by byte at
// once on a machine that has vectors and as words elsewhere: the load and the bit mask of
// the bytes where a comparison holds. Lanes go in text order on every machine.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "numeric/byte_words.hpp"

namespace coulomb::byte_chunk {

constexpr std::size_t size = 16;

// A comparison gives all bits set in each byte where it holds and none elsewhere.
using Chunk = unsigned char __attribute__((vector_size(size)));

// Taken by reference, not returned: a vector returned by value would pass differently on a
// 32-bit x86 machine without vector registers.
inline void load(const char* at, Chunk& bytes) { std::memcpy(&bytes, at, size); }

// The lanes where a comparison holds as the low 16 bits, lane i as bit i: one instruction
// where the machine has a byte mask.
inline unsigned lanes_set(const Chunk& chunk) {
#ifdef __SSE2__
  using Bytes = char __attribute__((vector_size(size)));
  return unsigned(__builtin_ia32_pmovmskb128(Bytes(chunk)));
#else
  std::uint64_t halves[2];
  std::memcpy(halves, &chunk, size);
  // The mark of byte i (bit 8i + 7) lands on bit 56 + i of the product; no two of the
  // partial products share a bit, so none carries.
  const auto eight_lanes = [](std::uint64_t half) {
    return unsigned((byte_word::in_text_order(half) & byte_word::marks) * 0x0002040810204081U >>
                    56);
  };
  return eight_lanes(halves[0]) | eight_lanes(halves[1]) << 8;
#endif
}

constexpr unsigned all_lanes = 0xFFFFU;  // every lane holds

}  // namespace coulomb::byte_chunk
