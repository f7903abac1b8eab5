// The meaning of each POSIX write error for the write loop.
#include "platform/write_failure.hpp"

#include <errno.h>

namespace platform {

WriteFailure write_failure(int error, bool descriptor_open) {
  switch (error) {
    case EINTR: return {WriteStep::Retry, WriteCause::None};
    // A non-blocking descriptor that is full takes the bytes later; none may be lost.
    case EAGAIN:
#if EWOULDBLOCK != EAGAIN
    case EWOULDBLOCK:
#endif
      return {WriteStep::WaitWritable, WriteCause::None};
    // A file-size limit and a quota are a full device to the user.
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return {WriteStep::Stop, WriteCause::DeviceFull};
    case EACCES:
    case EPERM: return {WriteStep::Stop, WriteCause::AccessDenied};
    // Windows reports a handle open for reading only as access denied; a closed one is
    // another cause.
    case EBADF:
      return {WriteStep::Stop, descriptor_open ? WriteCause::AccessDenied : WriteCause::Other};
    default: return {WriteStep::Stop, WriteCause::Other};
  }
}

}  // namespace platform
