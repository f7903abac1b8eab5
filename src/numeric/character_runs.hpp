// The lengths of the runs of like characters that open a text: blanks that the scan passes
// over, digits that a value summary only counts. Eight bytes are tested at once while they
// are all of the run (digits in a text of sixteen bytes or more: sixteen, or 64 to a test),
// so a long input costs a few operations a word instead of a few calls a character. Never
// reads past the text.
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "numeric/byte_chunks.hpp"
#include "numeric/byte_words.hpp"

namespace coulomb {

namespace character_run {

using byte_word::bytes_equal;
using byte_word::each_byte;

// Runs of blanks are common, tabs rarer.
constexpr std::uint64_t blank_bytes(std::uint64_t word) {
  if (word == each_byte(' ')) return byte_word::marks;
  return bytes_equal(word, ' ') | bytes_equal(word, '\t');
}

constexpr std::uint64_t zero_bytes(std::uint64_t word) { return bytes_equal(word, '0'); }

// The digits up to the first byte that is none, which is all the length needs: two
// operations fewer than the exact mask.
constexpr std::uint64_t digit_bytes_up_to_another(std::uint64_t word) {
  return ~byte_word::non_digit_bytes_lowest_exact(word) & byte_word::marks;
}

template <std::uint64_t (*run_bytes)(std::uint64_t)>
std::size_t length(std::string_view text) {
  using byte_word::first_marked;
  using byte_word::marks;
  constexpr std::size_t word_size = 8;
  if (text.empty()) return 0;
  if (text.size() < word_size) {
    // Padded with zero bytes, which are in no run.
    const std::uint64_t word = byte_word::load_short(text.data(), text.size());
    return std::min(first_marked(~run_bytes(word) & marks), text.size());
  }
  const std::size_t last = text.size() - word_size;
  for (std::size_t n = 0; n < last; n += word_size) {
    const std::uint64_t word = byte_word::load(text.data() + n);
    if (const std::uint64_t others = ~run_bytes(word) & marks) return n + first_marked(others);
  }
  // The last eight bytes; those that overlap the words before are of the run.
  const std::uint64_t others = ~run_bytes(byte_word::load(text.data() + last)) & marks;
  return others != 0 ? last + first_marked(others) : text.size();
}

// Each byte of a chunk of sixteen less "0": 0 to 9 for the digits, above 9 for every other
// byte, since those below "0" wrap round.
inline void digit_offsets(const char* at, byte_chunk::Chunk& offsets) {
  byte_chunk::load(at, offsets);
  offsets -= '0';
}

inline unsigned digit_mask(const byte_chunk::Chunk& offsets) {
  return byte_chunk::lanes_set(byte_chunk::Chunk(offsets <= 9));
}

// 16 when all sixteen bytes are digits.
inline std::size_t first_non_digit(const char* at) {
  byte_chunk::Chunk offsets;
  digit_offsets(at, offsets);
  return std::size_t(std::countr_zero(~digit_mask(offsets) | 1U << byte_chunk::size));
}

// A run of digits in a text of at least sixteen bytes, taken in chunks of sixteen: four
// to a test while they are all digits (the greatest of their offsets is a digit's), then
// one at a time, and the last sixteen bytes, which overlap the chunks before, for the rest.
// A long run costs a few vector operations for 64 bytes.
inline std::size_t digit_run_of_chunks(std::string_view text) {
  using byte_chunk::Chunk;
  constexpr std::size_t size = byte_chunk::size;
  // In place: a vector returned by value would pass differently on a 32-bit x86 machine
  // without vector registers.
  const auto keep_greater = [](Chunk& kept, const Chunk& other) {
    kept = kept > other ? kept : other;
  };
  const char* const at = text.data();
  std::size_t taken = 0;
  for (; taken + 4 * size <= text.size(); taken += 4 * size) {
    Chunk offsets[4];
    for (std::size_t i = 0; i < 4; ++i) digit_offsets(at + taken + i * size, offsets[i]);
    keep_greater(offsets[0], offsets[1]);
    keep_greater(offsets[2], offsets[3]);
    keep_greater(offsets[0], offsets[2]);
    if (digit_mask(offsets[0]) != byte_chunk::all_lanes) break;
  }
  for (; taken + size < text.size(); taken += size) {
    if (const std::size_t digits = first_non_digit(at + taken); digits < size) {
      return taken + digits;
    }
  }
  const std::size_t last = text.size() - size;
  return last + first_non_digit(at + last);
}

}  // namespace character_run

// Blanks and tabs.
inline std::size_t leading_blanks(std::string_view text) {
  return character_run::length<character_run::blank_bytes>(text);
}

// "0" to "9".
inline std::size_t leading_digits(std::string_view text) {
  if (text.size() < byte_chunk::size) {
    return character_run::length<character_run::digit_bytes_up_to_another>(text);
  }
  return character_run::digit_run_of_chunks(text);
}

// "0" alone.
inline std::size_t leading_zeros(std::string_view text) {
  return character_run::length<character_run::zero_bytes>(text);
}

}  // namespace coulomb
