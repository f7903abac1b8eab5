// Blank lines taken in chunks of sixteen bytes, four chunks a branch, across their line ends:
// where the line ends fall costs no branch, so short blank lines cost no more than long
// ones. Only a byte that stops the chunks is taken on its own.
#include "records/blank_lines.hpp"

#include <algorithm>
#include <bit>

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

// Moves `taken` on over the groups of four chunks of `text` that a run of blank lines passes
// whole, one branch a group, keeping their lowest bytes in `lowest`.
void groups_of_blank_lines(std::string_view text, std::size_t& taken, Chunk& lowest) {
  const std::size_t size = text.size();
  const std::size_t groups_end = size - (size - taken) % group_size;
  for (; taken != groups_end; taken += group_size) {
    Chunk bytes[4];
    Chunk passed[4];
    for (std::size_t i = 0; i < 4; ++i) {
      byte_chunk::load(text.data() + taken + i * chunk_size, bytes[i]);
      passed_bytes(bytes[i], passed[i]);
    }
    const Chunk all_passed = passed[0] & passed[1] & passed[2] & passed[3];
    if (byte_chunk::lanes_set(all_passed) != byte_chunk::all_lanes) return;
    for (const Chunk& chunk : bytes) keep_lower(lowest, chunk);
  }
}

// The run of blank lines in `text` (at least a chunk long) on from `lines`, chunk by chunk,
// the last ending where the text ends: up to the byte that stops one or to the end of the
// text. `lowest` holds the lowest bytes of the chunks passed before, whose LFs finish lines
// too: each lane below a blank only where an LF (or the CR before one) was.
[[gnu::always_inline]] inline BlankLines chunks_of_blank_lines(std::string_view text,
                                                               BlankLines lines, Chunk& lowest) {
  const std::size_t size = text.size();
  std::size_t& taken = lines.length;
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

constexpr Chunk blank_chunk = Chunk{} + ' ';

// Takes the byte after `lines` when the run passes over it: a blank or a tab, an LF, or a
// CR with the rest of its line up to its LF. False where the run ends.
bool take_byte_of_blank_lines(std::string_view text, BlankLines& lines) {
  std::size_t at = lines.length;
  switch (text[at]) {
    case ' ':
    case '\t': ++lines.length; return true;
    case '\n': break;
    case '\r':
      // Sought a byte at a time: a CR whose LF is not the next byte is rare, and the rest of
      // a record is short.
      do {
        if (++at == text.size()) return false;
      } while (text[at] != '\n');
      break;
    default: return false;
  }
  lines.line_finished = true;
  lines.length = at + 1;
  return true;
}

// The run on from `lines`, whose next byte the chunks do not take: it is taken on its own,
// and the chunks go on after it where the text is long enough for one. Out of line, as a
// run that the chunks pass whole never comes here.
[[gnu::noinline]] BlankLines blank_lines_from_byte(std::string_view text, BlankLines lines) {
  while (lines.length < text.size() && take_byte_of_blank_lines(text, lines)) {
    if (text.size() < chunk_size) continue;
    Chunk lowest = blank_chunk;
    lines = chunks_of_blank_lines(text, lines, lowest);
  }
  return lines;
}

}  // namespace

BlankLines leading_blank_lines_in_chunks(std::string_view text) {
  // Most values open at once: no byte above a blank starts a blank line.
  if (text.empty() || static_cast<unsigned char>(text[0]) > ' ') return {0, false};
  if (text.size() < chunk_size) return blank_lines_from_byte(text, {0, false});
  // Groups of four only from the start: after a byte that stopped the chunks, the rest goes
  // chunk by chunk.
  std::size_t taken = 0;
  Chunk lowest = blank_chunk;
  groups_of_blank_lines(text, taken, lowest);
  const BlankLines lines = chunks_of_blank_lines(text, {taken, false}, lowest);
  if (lines.length == text.size()) return lines;
  return blank_lines_from_byte(text, lines);
}

}  // namespace coulomb
