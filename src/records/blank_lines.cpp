// Blank lines taken a chunk at a time across their line ends: where the line ends fall
// costs no branch, so short blank lines cost no more than long ones. Only a byte that stops
// the chunks, a tab or a CR whose LF is further on, is taken on its own.
#include "records/blank_lines.hpp"

#include "numeric/byte_chunks.hpp"

namespace coulomb {

namespace {

// Marks every byte but a blank, an LF, and a CR whose LF is the next byte.
byte_chunk::Chunk blank_line_stops(const byte_chunk::Chunk& bytes, const byte_chunk::Chunk& next) {
  using namespace byte_chunk;
  return with_high_bytes(
      unlike(bytes, ' ') & unlike(bytes, '\n') & unlike_pair(bytes, next, '\r', '\n'), bytes);
}

}  // namespace

std::size_t leading_blank_lines(std::string_view text) {
  // Most values open at once: no byte above a blank starts a blank line.
  if (text.empty() || static_cast<unsigned char>(text[0]) > ' ') return 0;
  std::size_t taken = 0;
  for (;;) {
    taken += byte_chunk::run_length(text.substr(taken), blank_line_stops);
    if (taken == text.size()) return taken;
    if (text[taken] == '\t') {
      ++taken;
      continue;
    }
    if (text[taken] != '\r') return taken;
    // Sought a byte at a time: a CR whose LF is not the next byte is rare, and the rest of a
    // record is short.
    std::size_t at = taken;
    do {
      if (++at == text.size()) return taken;
    } while (text[at] != '\n');
    taken = at + 1;
  }
}

}  // namespace coulomb
