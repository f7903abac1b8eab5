// What a POSIX write that failed means for the write loop: try again, wait until the
// descriptor takes bytes, or stop with the cause the program reports.
#pragma once

#include "platform/platform.hpp"

namespace platform {

enum class WriteStep { Retry, WaitWritable, Stop };

struct WriteFailure {
  WriteStep step;
  WriteCause cause;  // for Stop; None otherwise
};

// `error` is the errno after the write, `descriptor_open` whether the descriptor is open at
// all. Pure: no call, no state.
WriteFailure write_failure(int error, bool descriptor_open);

}  // namespace platform
