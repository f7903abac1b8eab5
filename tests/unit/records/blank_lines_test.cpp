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
BlankLines byte_at_a_time(std::string_view text) {
  BlankLines lines{0, false};
  std::size_t& at = lines.length;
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
    lines.line_finished = true;
    at = line_feed + 1;
  }
  return lines;
}

std::string blanks(std::size_t n) { return std::string(n, ' '); }

// Both the chunks on their own and the run as the program takes it (in 32-byte vectors
// first where a whole record can be) against the byte-at-a-time run.
void check_stretch(std::string_view stretch, const std::string& where) {
  const BlankLines expected = byte_at_a_time(stretch);
  for (const BlankLines lines :
       {leading_blank_lines_in_chunks(stretch), leading_blank_lines(stretch)}) {
    ASSERT_EQ(lines.length, expected.length) << where;
    ASSERT_EQ(lines.line_finished, expected.line_finished) << where;
  }
}

// Every stretch of `text`, each copied on its own so that a read past its end is one the
// sanitizer sees.
void check_every_stretch(const std::string& text) {
  for (std::size_t start = 0; start <= text.size(); ++start) {
    for (std::size_t size = 0; start + size <= text.size(); ++size) {
      const std::vector<char> copy(text.begin() + std::ptrdiff_t(start),
                                   text.begin() + std::ptrdiff_t(start + size));
      check_stretch({copy.data(), copy.size()},
                    "at " + std::to_string(start) + ", " + std::to_string(size) + " bytes");
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

// The stopping byte, the line ends and the text's end fall at each place in a chunk, in a
// group of four chunks and in the last chunk, which overlaps the one before.
TEST(BlankLines, AgreeWithTheByteAtATimeRunAtEveryStretch) {
  std::string lines_of_each_length;  // LF and CR LF in turn, then a value
  for (std::size_t n = 0; n < 14; ++n) {
    lines_of_each_length += blanks(n) + (n % 2 != 0 ? "\r\n" : "\n");
  }
  lines_of_each_length += "5 \n";
  const std::string texts[] = {
      lines_of_each_length,
      // Stops that a looser test would take for blanks or line ends, and a tab.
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

#ifdef COULOMB_BLANK_LINES_WIDE
// Whether the vectors take the whole of `text`: every byte a blank, an LF, or a CR with its
// LF next.
bool whole_in_vectors(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool line_feed_next = i + 1 < text.size() && text[i + 1] == '\n';
    const bool passed = text[i] == ' ' || text[i] == '\n' || (text[i] == '\r' && line_feed_next);
    if (!passed) return false;
  }
  return true;
}

void check_whole_text(std::string_view text, const std::string& where) {
  const BlankLines expected = whole_in_vectors(text) ? byte_at_a_time(text) : BlankLines{0, false};
  const BlankLines lines = blank_lines_wide::whole_text(text);
  ASSERT_EQ(lines.length, expected.length) << where;
  ASSERT_EQ(lines.line_finished, expected.line_finished) << where;
}

// Every text of a whole record's sizes, blanks with one or two bytes of each kind planted at
// every place: the vectors take the whole text exactly where `whole_in_vectors` says, with
// the byte-at-a-time run's answer, and leave every other text to the chunks.
TEST(BlankLines, WholeRecordsInVectorsAgreeWithTheByteAtATimeRun) {
  if (!blank_lines_wide::available()) GTEST_SKIP() << "this machine has no 32-byte vectors";
  const std::string planted[] = {"\n",   "\r\n", "\r",   "\t",   "\v", "\f",     "\x0E", "\x0F",
                                 {'\0'}, "\x8A", "\xA0", "\x2A", "5",  "\r\r\n", "\n\r"};
  for (std::size_t size = blank_lines_wide::least_size; size <= blank_lines_wide::most_size;
       ++size) {
    for (const std::string& bytes : planted) {
      for (std::size_t at = 0; at + bytes.size() <= size; ++at) {
        std::vector<char> text(size, ' ');
        std::copy(bytes.begin(), bytes.end(), text.begin() + std::ptrdiff_t(at));
        check_whole_text({text.data(), text.size()},
                         "size " + std::to_string(size) + ", at " + std::to_string(at));
        if (HasFatalFailure()) return;
      }
    }
  }
}
#endif

}  // namespace
}  // namespace coulomb
