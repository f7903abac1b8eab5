#include "platform/write_failure.hpp"

#include <errno.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(WriteFailure, CauseOfEachError) {
  struct Row {
    const char* what;
    long result;
    int error;
    bool descriptor_open;
    WriteStep step;
    WriteCause cause;
  };
  // clang-format off
  const Row rows[] = {
      {"ENOSPC",             -1, ENOSPC, true,  WriteStep::Stop,         WriteCause::DeviceFull},
      {"EDQUOT",             -1, EDQUOT, true,  WriteStep::Stop,         WriteCause::DeviceFull},
      {"EFBIG",              -1, EFBIG,  true,  WriteStep::Stop,         WriteCause::DeviceFull},
      {"a write of 0",        0, 0,      true,  WriteStep::Stop,         WriteCause::DeviceFull},
      // The errno after a write of 0 is whatever an earlier call left.
      {"a write of 0, EAGAIN left over", 0, EAGAIN, true, WriteStep::Stop, WriteCause::DeviceFull},
      {"EACCES",             -1, EACCES, true,  WriteStep::Stop,         WriteCause::AccessDenied},
      {"EPERM",              -1, EPERM,  true,  WriteStep::Stop,         WriteCause::AccessDenied},
      {"EBADF, open for reading only", -1, EBADF, true, WriteStep::Stop, WriteCause::AccessDenied},
      {"EBADF, closed",      -1, EBADF,  false, WriteStep::Stop,         WriteCause::Other},
      {"EPIPE",              -1, EPIPE,  true,  WriteStep::Stop,         WriteCause::Other},
      {"EIO",                -1, EIO,    true,  WriteStep::Stop,         WriteCause::Other},
      {"EAGAIN",             -1, EAGAIN, true,  WriteStep::WaitWritable, WriteCause::None},
      {"EWOULDBLOCK",        -1, EWOULDBLOCK, true, WriteStep::WaitWritable, WriteCause::None},
      {"EINTR",              -1, EINTR,  true,  WriteStep::Retry,        WriteCause::None},
  };
  // clang-format on
  for (const Row& row : rows) {
    const WriteFailure f = write_failure(row.result, row.error, row.descriptor_open);
    EXPECT_EQ(f.step, row.step) << row.what;
    EXPECT_EQ(f.cause, row.cause) << row.what;
  }
}

}  // namespace
}  // namespace platform
