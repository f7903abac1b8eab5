// Blank lines taken sixteen bytes at a time, then eight, across their line ends: where the
// line ends fall costs no branch, so short blank lines cost no more than long ones. Only a
// byte that stops the run is taken on its own.
#include "records/blank_lines.hpp"

#include <cstdint>

#include "numeric/byte_chunks.hpp"
#include "numeric/byte_words.hpp"

namespace coulomb {

namespace {

constexpr std::size_t word_size = 8;
constexpr std::uint64_t blank_word = byte_word::each_byte(' ');

// 0xFF in each byte marked 0x80: each mark becomes 0x100 less 1.
constexpr std::uint64_t whole_bytes(std::uint64_t marked) { return (marked << 1) - (marked >> 7); }

using byte_chunk::Chunk;

// All bits set in each byte of `passed` that is a blank, an LF, or a CR whose LF is the next
// byte of the chunk at `at`, and in each byte of `line_feeds` that is an LF.
void classify_chunk(const char* at, Chunk& passed, Chunk& line_feeds) {
  Chunk bytes;
  byte_chunk::load(at, bytes);
  line_feeds = Chunk(bytes == '\n');
  // Each byte's next lined up with it; the last one has none in the chunk.
  const Chunk next_line_feeds = __builtin_shufflevector(line_feeds, Chunk{}, 1, 2, 3, 4, 5, 6, 7, 8,
                                                        9, 10, 11, 12, 13, 14, 15, 16);
  passed = Chunk(bytes == ' ') | line_feeds | (Chunk(bytes == '\r') & next_line_feeds);
}

// How many bytes open the chunks of sixteen of `text` that a run of blank lines passes over;
// notes an LF among them. Two chunks are tested at once, and the one branch is the one that
// meets a byte that stops them.
std::size_t chunks_of_blank_lines(std::string_view text, bool& line_finished) {
  Chunk line_feeds_passed{};
  Chunk passed;
  Chunk line_feeds;
  Chunk next_passed;
  Chunk next_line_feeds;
  std::size_t taken = 0;
  constexpr std::size_t chunk_size = byte_chunk::size;
  for (; text.size() - taken >= 2 * chunk_size; taken += 2 * chunk_size) {
    classify_chunk(text.data() + taken, passed, line_feeds);
    classify_chunk(text.data() + taken + chunk_size, next_passed, next_line_feeds);
    if (!byte_chunk::all_bits_set(passed & next_passed)) break;
    line_feeds_passed |= line_feeds | next_line_feeds;
  }
  if (text.size() - taken >= chunk_size) {
    classify_chunk(text.data() + taken, passed, line_feeds);
    if (byte_chunk::all_bits_set(passed)) {
      line_feeds_passed |= line_feeds;
      taken += chunk_size;
    }
  }
  if (byte_chunk::any_bit_set(line_feeds_passed)) line_finished = true;
  return taken;
}

// How many bytes open `word` that are blanks, LFs, and CRs whose LF is the next byte of the
// word (8 when all are); notes an LF among them. Tabs, rarer, are left to the byte after.
std::size_t word_of_blank_lines(std::uint64_t word, bool& line_finished) {
  using byte_word::bytes_equal;
  if (word == blank_word) return word_size;
  // Not zero in each byte that stops the run. Blanks and LFs are tried first: a word with a
  // CR LF is tried again with its CRs.
  const std::uint64_t line_feeds = bytes_equal(word, '\n');
  std::uint64_t other_bits = (word ^ blank_word) & ~whole_bytes(line_feeds);
  if (other_bits != 0) {
    // Text order puts the next byte in the next higher byte of the word.
    other_bits &= ~whole_bytes(bytes_equal(word, '\r') & (line_feeds >> 8));
  }
  if (other_bits == 0) {
    line_finished = true;  // an LF was there, for the word was not all blanks
    return word_size;
  }
  const std::uint64_t others = ~byte_word::bytes_below(other_bits, 1) & byte_word::marks;
  // The bits below the first byte that stops the run.
  if ((line_feeds & (others - 1) & ~others) != 0) line_finished = true;
  return byte_word::first_marked(others);
}

// Takes the byte after `lines` when the run passes over it: a blank or a tab, an LF, or a
// CR with the rest of its line up to its LF. False where the run ends.
bool take_byte_of_blank_lines(std::string_view text, BlankLines& lines) {
  const std::size_t at = lines.length;
  std::size_t line_feed = at;
  switch (text[at]) {
    case ' ':
    case '\t': ++lines.length; return true;
    case '\n': break;
    case '\r':
      // CR LF, the common line end, needs no search.
      line_feed = at + 1 < text.size() && text[at + 1] == '\n' ? at + 1 : text.find('\n', at + 1);
      if (line_feed == std::string_view::npos) return false;
      break;
    default: return false;
  }
  lines.line_finished = true;
  lines.length = line_feed + 1;
  return true;
}

}  // namespace

BlankLines leading_blank_lines(std::string_view text) {
  const std::size_t size = text.size();
  BlankLines lines{0, false};
  std::size_t& taken = lines.length;
  if (size < word_size) {
    while (taken < size && take_byte_of_blank_lines(text, lines)) continue;
    return lines;
  }
  const std::size_t last = size - word_size;
  while (taken < size) {
    taken += chunks_of_blank_lines(text.substr(taken), lines.line_finished);
    if (taken == size) break;
    // The word at `taken`, or the last eight bytes with those already taken moved out and
    // blanks in after the rest.
    std::uint64_t word = 0;
    std::size_t available = word_size;
    if (taken < last) {
      word = byte_word::load(text.data() + taken);
    } else {
      const auto moved_out = unsigned(taken - last) * 8;
      word = byte_word::load(text.data() + last) >> moved_out |
             (blank_word & ~(~std::uint64_t{0} >> moved_out));
      available = size - taken;
    }
    const std::size_t passed = word_of_blank_lines(word, lines.line_finished);
    if (passed >= available) {
      taken += available;
      continue;
    }
    taken += passed;
    if (!take_byte_of_blank_lines(text, lines)) break;
  }
  return lines;
}

}  // namespace coulomb
