#include "platform/write_failure.hpp"

#include <errno.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WriteFailure, CauseOfEachError) {
  struct Row {
    const char* what;
    int error;
    bool descriptor_open;
    WriteStep step;
    WriteCause cause;
  };
  // clang-format off
  const Row rows[] = {
      {"ENOSPC",             ENOSPC, true,  WriteStep::Stop,         WriteCause::DeviceFull},
      {"EDQUOT",             EDQUOT, true,  WriteStep::Stop,         WriteCause::DeviceFull},
      {"EFBIG",              EFBIG,  true,  WriteStep::Stop,         WriteCause::DeviceFull},
      {"EACCES",             EACCES, true,  WriteStep::Stop,         WriteCause::AccessDenied},
      {"EPERM",              EPERM,  true,  WriteStep::Stop,         WriteCause::AccessDenied},
      {"EBADF, open for reading only", EBADF, true, WriteStep::Stop, WriteCause::AccessDenied},
      {"EBADF, closed",      EBADF,  false, WriteStep::Stop,         WriteCause::Other},
      {"EPIPE",              EPIPE,  true,  WriteStep::Stop,         WriteCause::Other},
      {"EIO",                EIO,    true,  WriteStep::Stop,         WriteCause::Other},
      {"EAGAIN",             EAGAIN, true,  WriteStep::WaitWritable, WriteCause::None},
      {"EWOULDBLOCK",        EWOULDBLOCK, true, WriteStep::WaitWritable, WriteCause::None},
      {"EINTR",              EINTR,  true,  WriteStep::Retry,        WriteCause::None},
  };
  // clang-format on
  for (const Row& row : rows) {
    const WriteFailure f = write_failure(row.error, row.descriptor_open);
    EXPECT_EQ(f.step, row.step) << row.what;
    EXPECT_EQ(f.cause, row.cause) << row.what;
  }
}

}  // namespace
}  // namespace platform
