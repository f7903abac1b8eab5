#include "platform/write_loop.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

// The attempts of one row, served in turn; each asks for what is left to write.
std::vector<Transfer> script;
std::vector<int> asked;

Transfer scripted(int /*descriptor*/, const char* /*bytes*/, int size) {
  asked.push_back(size);
  const Transfer next = script.front();
  script.erase(script.begin());
  return next;
}

TEST(WriteLoop, ContinuesShortWritesAndStopsWhereATransferSays) {
  constexpr WriteCause none = WriteCause::None;
  struct Row {
    const char* what;
    std::vector<Transfer> attempts;
    std::vector<int> asked;  // the sizes the attempts were asked to write, of 10 bytes
    WriteResult result;
  };
  const Row rows[] = {
      // what, attempts {count, again, cause}, asked, result {count, cause}
      {"all at once", {{10, false, none}}, {10}, {10, none}},
      {"short writes continued", {{3, false, none}, {7, false, none}}, {10, 7}, {10, none}},
      {"tried again",
       {{4, false, none}, {0, true, none}, {6, false, none}},
       {10, 6, 6},
       {10, none}},
      // Nothing moved and nothing said: the next attempt would move nothing either.
      {"nothing moved", {{4, false, none}, {0, false, none}}, {10, 6}, {4, WriteCause::DeviceFull}},
      {"device full", {{0, false, WriteCause::DeviceFull}}, {10}, {0, WriteCause::DeviceFull}},
      {"access denied after 2",
       {{2, false, none}, {0, false, WriteCause::AccessDenied}},
       {10, 8},
       {2, WriteCause::AccessDenied}},
      {"other", {{0, false, WriteCause::Other}}, {10}, {0, WriteCause::Other}},
  };
  const char bytes[10] = {};
  for (const Row& row : rows) {
    script = row.attempts;
    asked.clear();
    const WriteResult result = write_all(scripted, 1, bytes, 10);
    EXPECT_EQ(result.count, row.result.count) << row.what;
    EXPECT_EQ(result.cause, row.result.cause) << row.what;
    EXPECT_EQ(asked, row.asked) << row.what;
    EXPECT_TRUE(script.empty()) << row.what;
  }
}

TEST(WriteLoop, NothingToWriteMakesNoAttempt) {
  script.clear();
  asked.clear();
  const WriteResult result = write_all(scripted, 1, "", 0);
  EXPECT_EQ(result.count, 0);
  EXPECT_EQ(result.cause, WriteCause::None);
  EXPECT_TRUE(asked.empty());
}

}  // namespace
}  // namespace platform
