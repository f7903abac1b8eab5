#include "numeric/character_runs.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace coulomb {
namespace {

// The plain count the word-at-a-time one must give.
std::size_t counted(std::string_view text, bool (*of_run)(char)) {
  std::size_t n = 0;
  while (n < text.size() && of_run(text[n])) ++n;
  return n;
}

bool blank(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }
bool zero(char c) { return c == '0'; }

struct RunKind {
  const char* name;
  std::size_t (*length)(std::string_view);
  bool (*of_run)(char);
  char fill;  // a character of the run
};

const RunKind run_kinds[] = {
    {"leading_blanks", leading_blanks, blank, ' '},
    {"leading_digits", leading_digits, digit, '7'},
    {"leading_zeros", leading_zeros, zero, '0'},
};

// Every stretch of every text, so that a run ends at each place in a word, in the last
// word, in a text shorter than a word, or not at all.
void check_every_stretch(const RunKind& run, std::string_view text) {
  for (std::size_t start = 0; start <= text.size(); ++start) {
    for (std::size_t size = 0; start + size <= text.size(); ++size) {
      const std::string_view stretch = text.substr(start, size);
      ASSERT_EQ(run.length(stretch), counted(stretch, run.of_run))
          << run.name << " of \"" << std::string(stretch) << "\"";
    }
  }
}

TEST(CharacterRuns, AgreeWithACountAtEveryStretch) {
  using namespace std::string_literals;
  // Each byte beside a run's own: "/" and ":" around the digits, 0x1F and "!" around the
  // blank, 0x08 and LF around the tab, CR, a zero byte, and bytes with the top bit set
  // whose low seven bits are a run's (0xA0, 0x89, 0xB0, 0xB5), which a test of the low
  // bits alone would take.
  const std::string texts[] = {
      std::string(40, ' ') + "x" + std::string(23, ' '),
      "  \t \t\t   \t\n  \n\n \t \r\n   \x1F  !  \x08 \t\xA0 \x89 "s,
      "0123456789/0123456789:98765432109876543210\xB0\xB5"s,
      std::string(33, '0') + "1" + std::string(17, '0') + "/0\xB0" + "00",
      "1" + std::string(20, '0') + "\0"s + "00e-9999999999999999",
      std::string(16, ' ') + std::string(16, '\n') + std::string(16, '\t') + "5",
  };
  for (const std::string& text : texts) {
    for (const RunKind& run : run_kinds) check_every_stretch(run, text);
  }
}

// Each byte value as the one odd byte at each place of a run two words long (one chunk of
// sixteen), of one that fills two chunks and a word and a half, of one of four chunks
// (tested together), and of one of two fours, a chunk and six bytes that the last chunk
// takes overlapping the one before.
TEST(CharacterRuns, EveryByteValue) {
  for (const RunKind& run : run_kinds) {
    for (int value = 0; value < 256; ++value) {
      const char c = static_cast<char>(value);
      for (const std::size_t size : {16U, 44U, 64U, 150U}) {
        for (std::size_t at = 0; at < size; ++at) {
          std::string text(size, run.fill);
          text[at] = c;
          EXPECT_EQ(run.length(text), run.of_run(c) ? size : at)
              << run.name << ": " << value << " at " << at << " of " << size;
        }
      }
    }
  }
}

}  // namespace
}  // namespace coulomb
