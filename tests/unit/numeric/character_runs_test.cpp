#include "numeric/character_runs.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace coulomb {
namespace {

// The plain count the chunk-at-a-time one must give.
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

// Every stretch of every text, so that a run ends at each place in a chunk, in the last
// chunk, in a text shorter than a chunk, or not at all.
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

// Each byte value as the one odd byte at each place of a run that is one chunk long (the
// last chunk alone), of one that is less than a group (chunks one at a time, then the
// last), of one a group and a byte long (a group, then the last chunk overlapping it) and
// of one of two groups and a chunk and a half (groups, one chunk, the last overlapping).
TEST(CharacterRuns, EveryByteValue) {
  using byte_chunk::group_size;
  using byte_chunk::size;
  for (const RunKind& run : run_kinds) {
    for (int value = 0; value < 256; ++value) {
      const char c = static_cast<char>(value);
      for (const std::size_t length :
           {size, group_size - size / 2, group_size + 1, 2 * group_size + size + size / 2}) {
        for (std::size_t at = 0; at < length; ++at) {
          std::string text(length, run.fill);
          text[at] = c;
          EXPECT_EQ(run.length(text), run.of_run(c) ? length : at)
              << run.name << ": " << value << " at " << at << " of " << length;
        }
      }
    }
  }
}

// The run of `text` copied to each of sixteen addresses, so that every chunk boundary falls
// at every place of it.
void check_at_every_address(const RunKind& run, const std::string& text, std::size_t expected) {
  constexpr std::size_t alignments = 16;
  std::vector<char> buffer(alignments + text.size());
  for (std::size_t offset = 0; offset < alignments; ++offset) {
    std::copy(text.begin(), text.end(), buffer.begin() + std::ptrdiff_t(offset));
    ASSERT_EQ(run.length({buffer.data() + offset, text.size()}), expected)
        << run.name << " of " << text.size() << " bytes, address + " << offset;
  }
}

// One odd byte at every place of every run up to 200 bytes: a lane that takes another
// lane's answer, or a chunk that skips a place, fails.
TEST(CharacterRuns, OneOddByteAtEveryPlaceOfEveryLengthAndAlignment) {
  for (const RunKind& run : run_kinds) {
    for (const char odd : {'x', '\0', '\x8A', '\n'}) {
      for (std::size_t length = 0; length <= 200; ++length) {
        for (std::size_t at = 0; at <= length; ++at) {  // at == length: no odd byte
          std::string text(length, run.fill);
          if (at < length) text[at] = odd;
          check_at_every_address(run, text, at);
          if (HasFatalFailure()) return;
        }
      }
    }
  }
}

}  // namespace
}  // namespace coulomb
