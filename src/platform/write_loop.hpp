// The write loop both platform files share: short writes are continued until everything is
// written or a transfer stops it.
#pragma once

#include "platform/platform.hpp"

namespace platform {

// One attempt of the platform's write call.
struct Transfer {
  int count;         // bytes moved; the others are for a transfer that moved none
  bool again;        // nothing moved, but the next attempt may move bytes
  WriteCause cause;  // why the loop stops; None for a write that moved nothing unasked
};

using TransferFunction = Transfer (*)(int descriptor, const char* bytes, int size);

// The platform file's attempt, which write() uses.
Transfer transfer(int descriptor, const char* bytes, int size);

// Writes `size` bytes with `attempt`. Pure apart from what `attempt` does.
WriteResult write_all(TransferFunction attempt, int descriptor, const char* bytes, int size);

}  // namespace platform
