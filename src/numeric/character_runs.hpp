// The lengths of the runs of like characters that open a text: blanks that the scan passes
// over, digits that a value summary only counts. Eight bytes are tested at once while they
// are all of the run, so a long input costs a few operations a word instead of a few
// calls a character. Never reads past the text.
#pragma once

#include <algorithm>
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

// The bytes before `from` are known to be of the run.
template <std::uint64_t (*run_bytes)(std::uint64_t)>
std::size_t length(std::string_view text, std::size_t from = 0) {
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
  for (std::size_t n = from; n < last; n += word_size) {
    const std::uint64_t word = byte_word::load(text.data() + n);
    if (const std::uint64_t others = ~run_bytes(word) & marks) return n + first_marked(others);
  }
  // The last eight bytes; those that overlap the words before are of the run.
  const std::uint64_t others = ~run_bytes(byte_word::load(text.data() + last)) & marks;
  return others != 0 ? last + first_marked(others) : text.size();
}

// The whole pairs of chunks of sixteen that open `text` and are all digits: a long run of
// digits costs a few vector operations for 32 bytes.
inline std::size_t digit_chunks(std::string_view text) {
  using byte_chunk::Chunk;
  constexpr std::size_t pair_size = 2 * byte_chunk::size;
  std::size_t taken = 0;
  for (; text.size() - taken >= pair_size; taken += pair_size) {
    Chunk first;
    Chunk second;
    byte_chunk::load(text.data() + taken, first);
    byte_chunk::load(text.data() + taken + byte_chunk::size, second);
    // A byte below "0" wraps round to above 9.
    if (!byte_chunk::all_bits_set(Chunk(first - '0' <= 9) & Chunk(second - '0' <= 9))) break;
  }
  return taken;
}

}  // namespace character_run

// Blanks and tabs.
inline std::size_t leading_blanks(std::string_view text) {
  return character_run::length<character_run::blank_bytes>(text);
}

// "0" to "9".
inline std::size_t leading_digits(std::string_view text) {
  return character_run::length<character_run::digit_bytes_up_to_another>(
      text, character_run::digit_chunks(text));
}

// "0" alone.
inline std::size_t leading_zeros(std::string_view text) {
  return character_run::length<character_run::zero_bytes>(text);
}

}  // namespace coulomb
