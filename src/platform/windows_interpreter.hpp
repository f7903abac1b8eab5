// The fallback interpreter of the Windows layer for a version value. Pure, so that every
// build tests it.
#pragma once

#include <cstdint>

namespace platform {

// "command.com" on the Windows 9x family, whose version values have bit 31 set; "cmd.exe"
// on every other Windows.
const char* windows_fallback_interpreter(std::uint32_t version);

}  // namespace platform
