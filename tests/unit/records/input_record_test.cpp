#include "records/input_record.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/scripted_source.hpp"

namespace coulomb {
namespace {

struct BlockRow {
  const char* name;
  std::vector<std::string> reads;
  std::string block;  // the record's bytes afterwards, the appended LF included
  int error;
  int calls;  // reads it took
  Input input = Input::Redirected;
};

const std::string x100(100, 'x');
const std::string x129(129, 'x');

// A block is complete when it holds 132 bytes, ends in LF, or the input has ended; only
// the end of the input adds an LF. Before issue 9 every short read was a complete block
// and got an LF of its own, so a line written in two pieces read as two lines.
TEST(InputRecord, BlockCompletion) {
  // clang-format off
  const BlockRow rows[] = {
      // name                             reads                      block             error calls
      {"a line in one read",              {"12\n"},                  "12\n",           0,    1},
      {"lines in one read stay together", {"1\n2\n"},                "1\n2\n",         0,    1},
      {"a line in two pieces",            {"1", "5\n2\n"},           "15\n2\n",        0,    2},
      {"a line a byte at a time",         {"2", "5", "\n"},          "25\n",           0,    3},
      {"an empty line in one read",       {"\n", "2\n"},             "\n",             0,    1},
      {"132 bytes in one read are full",  {x100 + x100},             x100 + x100.substr(0, 32),
                                                                                       0,    1},
      {"a piece ending in LF is whole",   {"1\n", "2\n"},            "1\n",            0,    1},
      {"a CR LF split between pieces",    {"7\r", "\n"},             "7\r\n",          0,    2},
      {"the end after a partial line",    {"15"},                    "15\n",           0,    2},
      {"the end after pieces",            {"1", "5"},                "15\n",           0,    3},
      {"the end at once",                 {},                        "",               6501, 1},
      {"132 bytes in pieces are full",    {x100, x100 + "\n"},       x100 + x100.substr(0, 32),
                                                                                       0,    2},
      {"132 bytes and no LF at a console",{x100, x100}, x100 + x100.substr(0, 32),     6407, 2,
       Input::Console},
      {"132 bytes at a console in one read",{x100 + x100}, x100 + x100.substr(0, 32),   6407, 1,
       Input::Console},
      {"a failed read after some bytes",  {"12", failed_read},       "",               6500, 2},
      {"a failed read at once",           {failed_read},             "",               6500, 1},
      // The Ctrl-Z rule looks at the third byte from the end of the completed block.
      {"Ctrl-Z CR LF split after Ctrl-Z", {"1\x1a", "\r\n"},         "1\x1a\r\n",      6501, 2},
      {"Ctrl-Z CR LF split after CR",     {"\x1a\r", "\n"},          "\x1a\r\n",       6501, 2},
      {"Ctrl-Z inside a split line",      {"12\x1a" "34", "\n\n"},   "12\x1a" "34\n\n",0,    2},
      {"Ctrl-Z before a partial end",     {"\x1a" "1"},              "\x1a" "1\n",     0,    2},
      {"Ctrl-Z CR LF in one read",        {"1\x1a\r\n", "2\n"},      "1\x1a\r\n",      6501, 1},
      {"Ctrl-Z ending a full block",      {x129 + "\x1a\r\n"},       x129 + "\x1a\r\n",
                                                                                       6501, 1},
  };
  // clang-format on
  for (const BlockRow& row : rows) {
    ScriptedStream stream(row.input, row.reads);
    const ConsoleUnit& unit = stream.unit;
    EXPECT_EQ(read_block(stream.in), row.error) << row.name;
    EXPECT_EQ(std::string(unit.record, std::size_t(unit.last_index + 1)), row.block) << row.name;
    EXPECT_EQ(unit.read_position, 0) << row.name;
    EXPECT_EQ(stream.source.calls, row.calls) << row.name;
  }
}

TEST(InputRecord, EndOfInputIsMarked) {
  const std::vector<std::string> reads[] = {{}, {"\x1A\r\n"}};
  for (const std::vector<std::string>& lines : reads) {
    ScriptedStream stream(Input::Console, lines);
    EXPECT_EQ(read_block(stream.in), 6501);
    EXPECT_TRUE(stream.unit.end_of_input);
  }
}

// Whether an output record still waits for its line end after the line is finished, with
// `taken` characters of it taken first; true too when finishing the line fails.
bool pending_after_finishing(Input input, int taken) {
  ScriptedStream stream(input, {"5\r\n"});
  stream.unit.line_end.ended_early();
  char c;
  for (int i = 0; i < taken; ++i) take_character(stream.in, c);
  return finish_line(stream.in) != 0 || stream.unit.line_end.run_owes();
}

// The user's Enter has ended the screen line, whether the line was read yet or not.
TEST(InputRecord, FinishingALineEndsThePendingLineEnd) {
  for (Input input : {Input::Console, Input::Redirected}) {
    EXPECT_FALSE(pending_after_finishing(input, 0));
    EXPECT_FALSE(pending_after_finishing(input, 1));
  }
}

// The console drops the rest of a typed line; redirected input keeps the rest of the block.
TEST(InputRecord, FinishLine) {
  ScriptedStream typed(Input::Console, {"ab\r\n", "cd\r\n"});
  char c;
  ASSERT_EQ(take_character(typed.in, c), 0);
  EXPECT_EQ(finish_line(typed.in), 0);
  EXPECT_EQ(take_rest(typed.in), "cd\r\n");

  ScriptedStream file(Input::Redirected, {"ab\r\ncd\r\n"});
  ASSERT_EQ(take_character(file.in, c), 0);
  EXPECT_EQ(finish_line(file.in), 0);
  EXPECT_EQ(file.unit.read_position, 4);
  EXPECT_EQ(take_rest(file.in), "cd\r\n");
}

}  // namespace
}  // namespace coulomb
