// The blank and empty lines that redirected input may bring before a value, passed over at
// once by the scan's runs.
#pragma once

#include <cstddef>
#include <string_view>

namespace coulomb {

struct BlankLines {
  std::size_t length;
  bool line_finished;  // an LF was passed over: a line of input was finished
};

// The blank and empty lines (and the blanks of the next) that open `text`, in chunks of 16
// bytes on every machine.
BlankLines leading_blank_lines_in_chunks(std::string_view text);

// A whole record of blank lines tested 32 bytes at a time, on the x86-64 machines that have
// such vectors (AVX2): half the work of the 16-byte chunks. Not on Windows, where the
// compiler cannot keep such a vector aligned on the stack if it ever spills one.
#if defined(__x86_64__) && !defined(_WIN32)
#define COULOMB_BLANK_LINES_WIDE 1
namespace blank_lines_wide {

// The machine has the vectors, and the system keeps their state: asked of the processor
// once, the first time that a whole record could use them.
bool ask_processor();
enum class Answer : unsigned char { not_asked, without, with };
inline constinit Answer answer = Answer::not_asked;
inline bool available() {
  if (answer == Answer::with) [[likely]] {
    return true;
  }
  return answer == Answer::not_asked && ask_processor();
}

// The smallest and the largest text that `whole_text` takes: a block read whole is among
// them.
inline constexpr std::size_t least_size = 129;
inline constexpr std::size_t most_size = 160;

// For a text of least_size to most_size bytes, only where `available()`: the run of the
// whole text when it is blank lines throughout; a run of length 0 where some byte needs the
// chunks (anything but a blank, an LF, or a CR with its LF next).
BlankLines whole_text(std::string_view text);

}  // namespace blank_lines_wide
#endif

// The blank and empty lines (and the blanks of the next) that open `text`. Each LF finishes
// only its own line, and the scan goes on as after a blank; a CR finishes its line at the
// next LF, whatever comes between. A CR whose LF is not in the text stays for the character
// path, which reads on.
inline BlankLines leading_blank_lines(std::string_view text) {
#ifdef COULOMB_BLANK_LINES_WIDE
  using namespace blank_lines_wide;
  if (text.size() - least_size <= most_size - least_size && available()) [[likely]] {
    const BlankLines lines = whole_text(text);
    if (lines.length != 0) [[likely]] {
      return lines;
    }
  }
#endif
  return leading_blank_lines_in_chunks(text);
}

}  // namespace coulomb
