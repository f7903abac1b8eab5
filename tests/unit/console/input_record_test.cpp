#include "console/input_record.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace coulomb {
namespace {

// A read that fails, in a script of reads.
const std::string failure = "<failed>";

// Serves each scripted read once, at most as many bytes as asked for (the rest of a read
// comes with the next call); after the script, the end of input.
class ScriptedSource final : public ByteSource {
 public:
  ScriptedSource(std::vector<std::string> reads, bool character_device)
      : reads_(std::move(reads)), character_device_(character_device) {}

  SourceRead read(char* buffer, int size) override {
    ++calls;
    if (next_ == reads_.size()) return {0, false};
    if (reads_[next_] == failure) {
      ++next_;
      return {0, true};
    }
    std::string& bytes = reads_[next_];
    const int n = std::min(size, int(bytes.size()));
    std::memcpy(buffer, bytes.data(), std::size_t(n));
    bytes.erase(0, std::size_t(n));
    if (bytes.empty()) ++next_;
    return {n, false};
  }
  bool is_character_device() const override { return character_device_; }

  int calls = 0;

 private:
  std::vector<std::string> reads_;
  std::size_t next_ = 0;
  bool character_device_;
};

struct BlockRow {
  const char* name;
  std::vector<std::string> reads;
  std::string block;  // the record's bytes afterwards, the appended LF included
  int error;
  int calls;  // reads it took
  bool character_device = false;
};

const std::string x100(100, 'x');

// A block is complete when it holds 132 bytes, ends in LF, or the input has ended; only
// the end of the input adds an LF. Before issue 9 every short read was a complete block
// and got an LF of its own, so a line written in two pieces read as two lines.
TEST(InputRecord, BlockCompletion) {
  // clang-format off
  const BlockRow rows[] = {
      {"a line in one read",              {"12\n"},                  "12\n",           0,    1},
      {"lines in one read stay together", {"1\n2\n"},                "1\n2\n",         0,    1},
      {"a line in two pieces",            {"1", "5\n2\n"},           "15\n2\n",        0,    2},
      {"a line a byte at a time",         {"2", "5", "\n"},          "25\n",           0,    3},
      {"a piece ending in LF is whole",   {"1\n", "2\n"},            "1\n",            0,    1},
      {"a CR LF split between pieces",    {"7\r", "\n"},             "7\r\n",          0,    2},
      {"the end after a partial line",    {"15"},                    "15\n",           0,    2},
      {"the end after pieces",            {"1", "5"},                "15\n",           0,    3},
      {"the end at once",                 {},                        "",               6501, 1},
      {"132 bytes in pieces are full",    {x100, x100 + "\n"},       x100 + x100.substr(0, 32),
                                                                                       0,    2},
      {"132 bytes and no LF at a console",{x100, x100}, x100 + x100.substr(0, 32),     6407, 2,
       true},
      {"a failed read after some bytes",  {"12", failure},           "",               6500, 2},
      {"a failed read at once",           {failure},                 "",               6500, 1},
      // The Ctrl-Z rule looks at the third byte from the end of the completed block.
      {"Ctrl-Z CR LF split after Ctrl-Z", {"1\x1a", "\r\n"},         "1\x1a\r\n",      6501, 2},
      {"Ctrl-Z CR LF split after CR",     {"\x1a\r", "\n"},          "\x1a\r\n",       6501, 2},
      {"Ctrl-Z inside a split line",      {"12\x1a" "34", "\n\n"},   "12\x1a" "34\n\n",0,    2},
      {"Ctrl-Z before a partial end",     {"\x1a" "1"},              "\x1a" "1\n",     0,    2},
  };
  // clang-format on
  for (const BlockRow& row : rows) {
    ConsoleUnit unit;
    ScriptedSource source(row.reads, row.character_device);
    InputStream in{unit, source};
    EXPECT_EQ(read_block(in), row.error) << row.name;
    EXPECT_EQ(std::string(unit.record, std::size_t(unit.last_index + 1)), row.block) << row.name;
    EXPECT_EQ(unit.read_position, 0) << row.name;
    EXPECT_EQ(source.calls, row.calls) << row.name;
  }
}

}  // namespace
}  // namespace coulomb
