// What a POSIX write that moved no byte means for the write loop: try again, wait until the
// descriptor takes bytes, or stop with the cause the program reports.
#pragma once

#include "platform/platform.hpp"

namespace platform {

enum class WriteStep { Retry, WaitWritable, Stop };

struct WriteFailure {
  WriteStep step;
  WriteCause cause;  // for Stop; None otherwise
};

// `result` is what write returned (0 or -1), `error` the errno after it (not looked at for
// 0), `descriptor_open` whether the descriptor is open at all. Pure: no call, no state.
WriteFailure write_failure(long result, int error, bool descriptor_open);

}  // namespace platform
