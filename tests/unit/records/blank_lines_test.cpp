#include "records/blank_lines.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace coulomb {
namespace {

// The run a byte at a time: a blank or a tab goes on, an LF finishes its line, a CR
// finishes its line at the next LF however far on, and anything else stops.
std::size_t byte_at_a_time(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == ' ' || c == '\t') {
      ++at;
      continue;
    }
    std::size_t line_feed = std::string_view::npos;
    if (c == '\n') line_feed = at;
    if (c == '\r') line_feed = text.find('\n', at + 1);
    if (line_feed == std::string_view::npos) break;
    at = line_feed + 1;
  }
  return at;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Every stretch of `text`, each copied on its own so that a read past its end is one the
// sanitizer sees.
void check_every_stretch(const std::string& text) {
  for (std::size_t start = 0; start <= text.size(); ++start) {
    for (std::size_t size = 0; start + size <= text.size(); ++size) {
      const std::vector<char> copy(text.begin() + std::ptrdiff_t(start),
                                   text.begin() + std::ptrdiff_t(start + size));
      const std::string_view stretch(copy.data(), copy.size());
      ASSERT_EQ(leading_blank_lines(stretch), byte_at_a_time(stretch))
          << "at " << start << ", " << size << " bytes";
    }
  }
}

// The stopping byte, the line ends and the text's end fall at each place in a chunk, in a
// group of chunks and in the last chunk, which overlaps the one before.
TEST(BlankLines, AgreeWithTheByteAtATimeRunAtEveryStretch) {
  std::string lines_of_each_length;  // LF and CR LF in turn, then a value
  for (std::size_t n = 0; n < 14; ++n) {
    lines_of_each_length += blanks(n) + (n % 2 != 0 ? "\r\n" : "\n");
  }
  lines_of_each_length += "5 \n";
  const std::string texts[] = {
      lines_of_each_length,
      // Stops that a looser test would take for blanks or line ends (a zero byte among
      // them), and a tab.
      blanks(20) + '\0' + blanks(40) + "\x0B\n" + blanks(30) + "\x8A" + blanks(20) + "\"\t(\n*",
      // A CR whose LF is further on, a CR before a CR LF, and CRs at the end of a chunk.
      blanks(15) + "\r\n" + blanks(13) + "\r 9 \n" + blanks(30) + "\r\r\n" + blanks(12) + "\t\r\n" +
          blanks(60) + "\r",
      // Blank lines a block long and more, so that whole groups pass.
      blanks(79) + "\n" + blanks(78) + "\r\n" + blanks(10) + "\t" + blanks(40) + "\n",
  };
  for (const std::string& text : texts) {
    check_every_stretch(text);
    if (HasFatalFailure()) return;
  }
}

// 200 bytes of lines of `blank_count` blanks and `line_end`.
std::string lines_of(std::size_t blank_count, const std::string& line_end) {
  std::string lines;
  while (lines.size() < 200) lines += blanks(blank_count) + line_end;
  return lines.substr(0, 200);
}

// `text` copied to each of sixteen addresses, so that every chunk boundary falls at every
// place of it.
void check_at_every_address(const std::string& text, const std::string& where) {
  constexpr std::size_t alignments = 16;
  const std::size_t expected = byte_at_a_time(text);
  std::vector<char> buffer(alignments + text.size());
  for (std::size_t offset = 0; offset < alignments; ++offset) {
    std::copy(text.begin(), text.end(), buffer.begin() + std::ptrdiff_t(offset));
    ASSERT_EQ(leading_blank_lines({buffer.data() + offset, text.size()}), expected)
        << where << ", address + " << offset;
  }
}

// One odd byte (a pair, or a CR whose line goes on) at every place of every stretch up to
// 200 bytes of blanks, of LF lines and of CR LF lines: a lane that takes another lane's
// answer, or a chunk, group or last chunk that skips a place, fails.
TEST(BlankLines, OneOddByteAtEveryPlaceOfEveryLengthAndAlignment) {
  const std::string backgrounds[] = {blanks(200), lines_of(6, "\n"), lines_of(9, "\r\n")};
  const std::string odd_bytes[] = {"5", "\r", {'\0'}, "\x8A", "\r\r\n", "\n\t", "\r9\n"};
  for (const std::string& background : backgrounds) {
    for (const std::string& odd : odd_bytes) {
      for (std::size_t size = 0; size <= background.size(); ++size) {
        for (std::size_t at = 0; at + odd.size() <= size; ++at) {
          std::string text = background.substr(0, size);
          text.replace(at, odd.size(), odd);
          check_at_every_address(
              text, "size " + std::to_string(size) + ", odd byte at " + std::to_string(at));
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace coulomb
