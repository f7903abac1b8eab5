#include "platform/write_failure.hpp"

#include <errno.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

// The end-to-end rows give the write loop the errors a test can provoke for real (a full
// device, a file-size limit, a descriptor open for reading only, a closed one, a pipe
// without a reader, a full non-blocking pipe). These are the errors no such row can bring
// about: a quota, a write the system forbids, a signal during the write.
TEST(WriteFailure, CauseOfEachErrorNoRunCanProvoke) {
  struct Row {
    const char* what;
    int error;
    WriteStep step;
    WriteCause cause;
  };
  // clang-format off
  const Row rows[] = {
      // what     error   step             cause
      {"EDQUOT",  EDQUOT, WriteStep::Stop,  WriteCause::DeviceFull},
      {"EACCES",  EACCES, WriteStep::Stop,  WriteCause::AccessDenied},
      {"EPERM",   EPERM,  WriteStep::Stop,  WriteCause::AccessDenied},
      {"EINTR",   EINTR,  WriteStep::Retry, WriteCause::None},
  };
  // clang-format on
  for (const Row& row : rows) {
    const WriteFailure f = write_failure(row.error, true);
    EXPECT_EQ(f.step, row.step) << row.what;
    EXPECT_EQ(f.cause, row.cause) << row.what;
  }
}

}  // namespace
}  // namespace platform
