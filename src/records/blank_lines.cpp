// Blank lines taken in chunks of sixteen bytes, four chunks a branch, across their line ends:
// where the line ends fall costs no branch, so short blank lines cost no more than long
// ones. Only a byte that stops the chunks is taken on its own.
#include "records/blank_lines.hpp"

#include <algorithm>
#include <bit>
#include <cstring>

#include "numeric/byte_chunks.hpp"

namespace coulomb {

namespace {

using byte_chunk::Chunk;
constexpr std::size_t chunk_size = byte_chunk::size;
constexpr std::size_t group_size = 4 * chunk_size;

// All bits set in each lane of `passed` where `bytes` holds a blank, an LF, or a CR whose LF
// is the next byte.
void passed_bytes(const Chunk& bytes, Chunk& passed) {
  const Chunk line_feeds = Chunk(bytes == '\n');
  // Each byte's next lined up with it; the last one has none in the chunk.
  const Chunk next_line_feeds = __builtin_shufflevector(line_feeds, Chunk{}, 1, 2, 3, 4, 5, 6, 7, 8,
                                                        9, 10, 11, 12, 13, 14, 15, 16);
  // Masked by the next byte's LF lane, a byte stays itself only where an LF follows it.
  passed = Chunk(bytes == ' ') | line_feeds | Chunk((bytes & next_line_feeds) == '\r');
}

// Lane by lane, the lower of `lowest` and `bytes` into `lowest` (a vector returned by value
// would pass differently on a 32-bit x86 machine without vector registers).
void keep_lower(Chunk& lowest, const Chunk& bytes) { lowest = lowest < bytes ? lowest : bytes; }

// The run of blank lines in `text` (at least a chunk long) on from `lines`, as far as the
// chunks pass it whole: up to the byte that stops one or to the end of the text. Four chunks
// go a branch while they last, then one, the last ending where the text ends.
[[gnu::always_inline]] inline BlankLines chunks_of_blank_lines(std::string_view text,
                                                               BlankLines lines) {
  const std::size_t size = text.size();
  std::size_t& taken = lines.length;
  // The lowest byte in each lane of the chunks passed whole: below a blank only where an LF
  // (or the CR before one) was.
  Chunk lowest = Chunk{} + ' ';
  const std::size_t groups_end = size - (size - taken) % group_size;
  for (; taken != groups_end; taken += group_size) {
    Chunk bytes[4];
    Chunk passed[4];
    for (std::size_t i = 0; i < 4; ++i) {
      byte_chunk::load(text.data() + taken + i * chunk_size, bytes[i]);
      passed_bytes(bytes[i], passed[i]);
    }
    const Chunk all_passed = passed[0] & passed[1] & passed[2] & passed[3];
    if (byte_chunk::lanes_set(all_passed) != byte_chunk::all_lanes) break;
    for (const Chunk& chunk : bytes) keep_lower(lowest, chunk);
  }
  unsigned line_feed_lanes = 0;
  while (taken < size) {
    const std::size_t at = std::min(taken, size - chunk_size);
    Chunk bytes;
    Chunk passed;
    byte_chunk::load(text.data() + at, bytes);
    passed_bytes(bytes, passed);
    unsigned passed_lanes = byte_chunk::lanes_set(passed);
    if (passed_lanes == byte_chunk::all_lanes) {
      keep_lower(lowest, bytes);
      taken = at + chunk_size;
      continue;
    }
    // The lanes before `taken` are passed already, perhaps by the byte path (a tab, the rest
    // of a CR's line), which the chunk does not pass.
    passed_lanes |= (1U << (taken - at)) - 1;
    const auto run = unsigned(std::countr_one(passed_lanes));
    line_feed_lanes = byte_chunk::lanes_set(Chunk(bytes == '\n')) & ((1U << run) - 1);
    taken = at + run;
    break;
  }
  if (line_feed_lanes != 0 ||
      byte_chunk::lanes_set(Chunk(lowest == ' ')) != byte_chunk::all_lanes) {
    lines.line_finished = true;
  }
  return lines;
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

// The run on from the byte that stopped the chunks at `lines`, taken apart from them so
// that a run the chunks pass whole saves no registers for the byte path's search.
[[gnu::noinline]] BlankLines blank_lines_after_stop(std::string_view text, BlankLines lines) {
  while (lines.length < text.size() && take_byte_of_blank_lines(text, lines)) {
    lines = chunks_of_blank_lines(text, lines);
  }
  return lines;
}

// A text shorter than a chunk, read from a copy filled out with zero bytes, which stop the
// run in the chunks and in the byte path alike.
[[gnu::noinline]] BlankLines short_blank_lines(std::string_view text) {
  char padded[chunk_size] = {};
  std::memcpy(padded, text.data(), text.size());
  return leading_blank_lines(std::string_view(padded, chunk_size));
}

}  // namespace

BlankLines leading_blank_lines(std::string_view text) {
  // Most values open at once: no byte above a blank starts a blank line.
  if (text.empty() || static_cast<unsigned char>(text[0]) > ' ') return {0, false};
  if (text.size() < chunk_size) return short_blank_lines(text);
  const BlankLines lines = chunks_of_blank_lines(text, {0, false});
  if (lines.length == text.size()) return lines;
  return blank_lines_after_stop(text, lines);
}

}  // namespace coulomb
