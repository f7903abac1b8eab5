#include "platform/terminal_line.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

// In a script of terminal reads: a read of no bytes (in canonical mode the end-of-file key
// at the start of a line, otherwise nothing typed yet), a read that fails, and a hang-up,
// after which every read gives no bytes and a wait reports it. In the results: the end of
// the input, and a failed read.
const std::string no_bytes = "<no bytes>";
const std::string failed = "<failed>";
const std::string hang_up = "<hang-up>";
const std::string end = "<end>";

enum Mode { canonical, non_canonical };

// Serves each scripted read once, at most as many bytes as asked for; after the script, a
// failed read, so that a row that reads too far shows it. It notes what a real terminal
// would punish: in non-canonical mode, a read of more bytes than are there (it would wait
// for VMIN of them) and a read again at once after one that gave no bytes (a hung-up
// terminal gives none forever).
class ScriptedTerminal final : public TerminalSource {
 public:
  ScriptedTerminal(Mode mode, std::vector<std::string> reads)
      : mode_(mode), reads_(std::move(reads)) {}

  TerminalSettings settings() override {
    ++settings_asked;
    return {mode_ == canonical, 4};
  }
  ReadResult read(char* buffer, int size) override {
    if (must_wait_) {
      spun = true;
      return {0, true};
    }
    if (next_ == reads_.size() || reads_[next_] == failed) return {0, true};
    std::string& bytes = reads_[next_];
    if (bytes == no_bytes || bytes == hang_up) {
      if (bytes == no_bytes) ++next_;
      must_wait_ = mode_ == non_canonical;
      return {0, false};
    }
    if (mode_ == non_canonical && size > int(bytes.size())) asked_beyond_available = true;
    const int n = std::min(size, int(bytes.size()));
    std::memcpy(buffer, bytes.data(), std::size_t(n));
    bytes.erase(0, std::size_t(n));
    if (bytes.empty()) ++next_;
    return {n, false};
  }
  int available() override {
    const bool typed = next_ < reads_.size() && reads_[next_] != no_bytes &&
                       reads_[next_] != hang_up && reads_[next_] != failed;
    return typed ? int(reads_[next_].size()) : 0;
  }
  bool wait() override {
    must_wait_ = false;
    return next_ == reads_.size() || reads_[next_] != hang_up;
  }

  int settings_asked = 0;
  bool asked_beyond_available = false;
  bool spun = false;

 private:
  Mode mode_;
  std::vector<std::string> reads_;
  std::size_t next_ = 0;
  bool must_wait_ = false;
};

struct Row {
  const char* name;
  Mode mode;
  std::vector<std::string> reads;      // what the terminal delivers, read by read
  std::vector<std::string> presented;  // what the program gets, read by read
  int size = 132;                      // the program's reads ask for this much
};

// Runs the row's reads through the line assembly and checks what the program gets and how
// the terminal was asked.
void check(const Row& row) {
  ScriptedTerminal terminal(row.mode, row.reads);
  TerminalLines lines;
  std::vector<std::string> presented;
  while (presented.size() < row.presented.size()) {
    char buffer[256];
    const ReadResult r = lines.read(terminal, buffer, row.size);
    presented.push_back(r.failed       ? failed
                        : r.count == 0 ? end
                                       : std::string(buffer, std::size_t(r.count)));
  }
  EXPECT_EQ(presented, row.presented) << row.name;
  EXPECT_FALSE(terminal.asked_beyond_available) << row.name;
  EXPECT_FALSE(terminal.spun) << row.name;
  // One question about the settings a line at most, and none for a line's rest.
  EXPECT_LE(terminal.settings_asked, int(row.presented.size())) << row.name;
}

std::string repeated(int n, char c) { return std::string(std::size_t(n), c); }

TEST(TerminalLines, PresentWholeLinesEndingInOneCrLf) {
  const std::string x130 = repeated(130, 'x');
  // clang-format off
  const Row rows[] = {
      {"a typed line",                 canonical,     {"12\n"},             {"12\r\n"}},
      {"an empty line",                canonical,     {"\n"},               {"\r\n"}},
      {"the end at the start",         canonical,     {no_bytes},           {end}},
      // The end-of-file key in mid-line hands over what is typed so far.
      {"the end key in mid-line",      canonical,     {"1", "5\n"},         {"15\r\n"}},
      {"the end key twice",            canonical,     {"1", no_bytes},      {"1\r\n", end}},
      {"the end key, then more",       canonical,     {"ec", "ho\n", no_bytes},
                                                                            {"echo\r\n", end}},
      // With the CR-to-LF mapping off, a line typed as CR LF already ends as a console's.
      {"a line ending in CR LF",       canonical,     {"12\r\n"},           {"12\r\n"}},
      {"CR LF alone",                  canonical,     {"\r\n"},             {"\r\n"}},
      {"a CR in mid-line is a character", canonical,  {"1\r2\n"},           {"1\r2\r\n"}},
      {"Ctrl-Z CR LF",                 canonical,     {"\x1a\r\n"},         {"\x1a\r\n"}},
      {"a key a read",                 non_canonical, {"1", "2", "\n", "3", "\n"},
                                                                            {"12\r\n", "3\r\n"}},
      {"CR as Enter",                  non_canonical, {"12\r34\r"},         {"12\r\n", "34\r\n"}},
      {"CR LF as one Enter",           non_canonical, {"12\r\n34\r"},       {"12\r\n", "34\r\n"}},
      // Enter as CR LF is one line end however the reads split it (issue 18); an LF after an
      // LF, or a second LF, is an empty line.
      {"CR and LF in separate reads",  non_canonical, {"12\r", "\n", "3\r"},  {"12\r\n", "3\r\n"}},
      {"CR, nothing typed, LF",        non_canonical, {"12\r", no_bytes, "\n3\r"},
                                                                            {"12\r\n", "3\r\n"}},
      {"CR in one read, LF LF next",   non_canonical, {"1\r", "\n\n"},       {"1\r\n", "\r\n"}},
      {"LF in one read, LF next",      non_canonical, {"1\n", "\n"},         {"1\r\n", "\r\n"}},
      {"the end key at the start",     non_canonical, {"\x04"},             {end}},
      {"the end key in mid-line",      non_canonical, {"1\x04", "5\r"},     {"15\r\n"}},
      // A read of no bytes (VMIN 0, timed or polling) is nothing typed yet: the terminal is
      // waited on, and the line goes on; only a hang-up ends it, as a failed read.
      {"nothing typed, then a line",   non_canonical, {no_bytes, no_bytes, "12\r"}, {"12\r\n"}},
      {"nothing typed in mid-line",    non_canonical, {"1", no_bytes, "2", no_bytes, "\r"},
                                                                            {"12\r\n"}},
      {"nothing typed, then the end key", non_canonical, {no_bytes, "\x04"},  {end}},
      {"a hang-up at the start",       non_canonical, {hang_up},            {failed}},
      {"a hang-up after nothing typed",non_canonical, {no_bytes, hang_up},  {failed}},
      {"a hang-up in mid-line",        non_canonical, {"1", no_bytes, hang_up}, {failed}},
      {"a hang-up after a line",       non_canonical, {"1\r", hang_up},     {"1\r\n", failed}},
      {"a failed read",                canonical,     {failed},             {failed}},
      {"a failed read in mid-line",    canonical,     {"1", failed},        {failed}},
      // 130 characters fill the 132 bytes with their CR LF; a longer line gives 132 bytes
      // without LF, and what is beyond them is read and dropped.
      {"130 characters",               canonical,     {x130 + "\n"},        {x130 + "\r\n"}},
      {"131 characters",               canonical,     {x130 + "y\n", "2\n"},
                                                                    {x130 + "y\r", "2\r\n"}},
      {"300 characters",               canonical,     {x130 + "yz" + repeated(168, 'w') + "\n",
                                                       "2\n"},      {x130 + "yz", "2\r\n"}},
      {"300 characters, no CR LF kept",non_canonical, {repeated(299, 'x') + "\r\n" + "2\n"},
                                                                    {repeated(132, 'x'), "2\r\n"}},
      // A read that asks for less gets the rest of the line with the next reads.
      {"a short read",                 canonical,     {"123456\n"},         {"1234", "56\r\n"}, 4},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

}  // namespace
}  // namespace platform
