// The fallback interpreter of the Windows layer for a version value.
#include "platform/windows_interpreter.hpp"

namespace platform {

const char* windows_fallback_interpreter(std::uint32_t version) {
  return (version & 0x80000000u) != 0 ? "command.com" : "cmd.exe";
}

}  // namespace platform
