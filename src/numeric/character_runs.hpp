// The lengths of the runs of like characters that open a text: blanks that the scan passes
// over, digits that a value summary only counts. Eight bytes are tested at once while they
// are all of the run, so a long input costs a few operations a word instead of a few
// calls a character. Never reads past the text.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace coulomb {

namespace character_run {

constexpr std::uint64_t each_byte(std::uint8_t byte) { return 0x0101010101010101U * byte; }

// 0x80 in each byte of `word` that is below `n` (at most 0x80) and 0 elsewhere. Exact: the
// sum of the low seven bits and 0x80 - n stays inside its byte, and its top bit is set
// just when those bits reach n.
constexpr std::uint64_t bytes_below(std::uint64_t word, std::uint8_t n) {
  const std::uint64_t low7 = each_byte(0x7F);
  return ~(((word & low7) + each_byte(std::uint8_t(0x80 - n))) | word) & each_byte(0x80);
}

constexpr std::uint64_t bytes_equal(std::uint64_t word, char c) {
  return bytes_below(word ^ each_byte(std::uint8_t(c)), 1);
}

// Lines of blanks are common, tabs and line ends rarer.
constexpr std::uint64_t blank_bytes(std::uint64_t word) {
  if (word == each_byte(' ')) return each_byte(0x80);
  return bytes_equal(word, ' ') | bytes_equal(word, '\t');
}

constexpr std::uint64_t blank_or_line_feed_bytes(std::uint64_t word) {
  if (word == each_byte(' ')) return each_byte(0x80);
  return bytes_equal(word, ' ') | bytes_equal(word, '\t') | bytes_equal(word, '\n');
}

// Only "0" to "9" become 0 to 9 when 0x30 is flipped off.
constexpr std::uint64_t digit_bytes(std::uint64_t word) {
  return bytes_below(word ^ each_byte('0'), 10);
}

constexpr std::uint64_t zero_bytes(std::uint64_t word) { return bytes_equal(word, '0'); }

// The index of the first byte in memory order among those marked with 0x80.
inline std::size_t first_marked(std::uint64_t marks) {
  if constexpr (std::endian::native == std::endian::little) {
    return std::size_t(std::countr_zero(marks)) / 8;
  } else {
    return std::size_t(std::countl_zero(marks)) / 8;
  }
}

template <std::uint64_t (*run_bytes)(std::uint64_t)>
std::size_t length(std::string_view text) {
  constexpr std::uint64_t marks = each_byte(0x80);
  if (text.empty()) return 0;
  std::uint64_t word = 0;
  if (text.size() < sizeof word) {
    // Padded with zero bytes, which are in no run.
    std::memcpy(&word, text.data(), text.size());
    return std::min(first_marked(~run_bytes(word) & marks), text.size());
  }
  const std::size_t last = text.size() - sizeof word;
  for (std::size_t n = 0; n < last; n += sizeof word) {
    std::memcpy(&word, text.data() + n, sizeof word);
    if (const std::uint64_t others = ~run_bytes(word) & marks) return n + first_marked(others);
  }
  // The last eight bytes; those that overlap the words before are of the run.
  std::memcpy(&word, text.data() + last, sizeof word);
  const std::uint64_t others = ~run_bytes(word) & marks;
  return others != 0 ? last + first_marked(others) : text.size();
}

}  // namespace character_run

// Blanks and tabs.
inline std::size_t leading_blanks(std::string_view text) {
  return character_run::length<character_run::blank_bytes>(text);
}

// Blanks, tabs and LFs.
inline std::size_t leading_blanks_and_line_feeds(std::string_view text) {
  return character_run::length<character_run::blank_or_line_feed_bytes>(text);
}

// "0" to "9".
inline std::size_t leading_digits(std::string_view text) {
  return character_run::length<character_run::digit_bytes>(text);
}

// "0" alone.
inline std::size_t leading_zeros(std::string_view text) {
  return character_run::length<character_run::zero_bytes>(text);
}

}  // namespace coulomb
