// The loop that continues short writes until every byte is written or a cause stops it.
#include "platform/write_loop.hpp"

namespace platform {

WriteResult write_all(TransferFunction attempt, int descriptor, const char* bytes, int size) {
  int done = 0;
  while (done < size) {
    const Transfer t = attempt(descriptor, bytes + done, size - done);
    if (t.count > 0) {
      done += t.count;
    } else if (!t.again) {
      // A write that moves nothing and reports nothing would move nothing the next time
      // either: the device is full.
      return {done, t.cause == WriteCause::None ? WriteCause::DeviceFull : t.cause};
    }
  }
  return {done, WriteCause::None};
}

WriteResult write(int descriptor, const char* bytes, int size) {
  return write_all(transfer, descriptor, bytes, size);
}

}  // namespace platform
