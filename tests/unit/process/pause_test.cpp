#include "process/pause.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/input.hpp"

namespace coulomb {
namespace {

struct Row {
  const char* name;
  Input input;
  std::string bytes;  // of one console read, or the redirected reply line without its end
  std::string command;
};

// Only console bytes pass through console_reply, since a redirected line arrives without its end.
// The reply is a view that relies on the row staying alive, while the returned string is a copy of
// its own.
std::string command_of(const Row& row) {
  const std::string_view reply = row.input == Input::Console ? console_reply(row.bytes) : row.bytes;
  return std::string(command_of_reply(reply));
}

using namespace std::string_literals;  // the rows hold zero bytes

// The order of the cuts shows in the results. "dir", a blank, a tab, a zero byte and "x" must
// first lose the zero byte and what follows; only then are the blank and tab trailing, leaving
// "dir". A console read loses two bytes before that, so "abc" gives "a" and "ab" gives nothing. A
// redirected reply keeps even a final CR.
TEST(PauseReply, TheCommandItHolds) {
  constexpr Input console = Input::Console;
  constexpr Input redirected = Input::Redirected;
  // clang-format off
  const Row rows[] = {
      // name                                input       bytes                     command
      {"a typed command",                    console,    "dir\r\n",                "dir"},
      {"one character",                      console,    "x\r\n",                  "x"},
      {"Enter alone",                        console,    "\r\n",                   ""},
      {"nothing read",                       console,    "",                       ""},
      {"a read of two bytes",                console,    "ab",                     ""},
      // The last two bytes go whatever they are.
      {"a read without its line end",        console,    "abc",                    "a"},
      {"a line of 128 bytes or more",        console,    std::string(128, 'x'),
                                                         std::string(126, 'x')},
      {"trailing blanks and tabs cut",       console,    "  dir \t \r\n",          "  dir"},
      {"blanks and tabs alone",              console,    " \t \r\n",               ""},
      {"cut at the first zero byte",         console,    "di\0r x\r\n"s,           "di"},
      {"a zero byte first",                  console,    "\0dir\r\n"s,             ""},
      {"a redirected reply",                 redirected, "dir",                    "dir"},
      {"leading blanks and tabs kept",       redirected, " \tdir \t",              " \tdir"},
      {"blanks before the zero byte cut",    redirected, "dir \t\0x"s,             "dir"},
      {"blanks after the zero byte ignored", redirected, "dir\0 \t"s,              "dir"},
      {"only blanks and tabs are cut",       redirected, "dir\v\f\r",              "dir\v\f\r"},
      {"an empty line",                      redirected, "",                       ""},
  };
  // clang-format on
  for (const Row& row : rows) EXPECT_EQ(command_of(row), row.command) << row.name;
}

}  // namespace
}  // namespace coulomb
