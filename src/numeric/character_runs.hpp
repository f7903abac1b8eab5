// The lengths of the runs of like characters that open a text: blanks that the scan passes
// over, digits that a value summary only counts, zeros. A chunk of bytes is tested at once
// (numeric/byte_chunks.hpp), so a long input costs a few operations a chunk instead of a
// few calls a character. Never reads past the text.
#pragma once

#include <cstddef>
#include <string_view>

#include "numeric/byte_chunks.hpp"

namespace coulomb {

// Blanks and tabs.
inline std::size_t leading_blanks(std::string_view text) {
  using namespace byte_chunk;
  return run_length(text, [](const Chunk& bytes, const Chunk&) {
    return with_high_bytes(unlike(bytes, ' ') & unlike(bytes, '\t'), bytes);
  });
}

// "0" to "9".
inline std::size_t leading_digits(std::string_view text) {
  using namespace byte_chunk;
  return run_length(text, [](const Chunk& bytes, const Chunk&) { return non_digits(bytes); });
}

// "0" alone.
inline std::size_t leading_zeros(std::string_view text) {
  using namespace byte_chunk;
  return run_length(text, [](const Chunk& bytes, const Chunk&) {
    return with_high_bytes(unlike(bytes, '0'), bytes);
  });
}

}  // namespace coulomb
