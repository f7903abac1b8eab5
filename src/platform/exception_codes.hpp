// The trap kind of a Windows floating-point exception. Pure, so that every build tests it.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/platform.hpp"

namespace platform {

// The codes for invalid operation (0xC0000090), division by zero (0xC000008E) and overflow
// (0xC0000091). An SSE trap that wine reports as multiple traps (0xC00002B5) or multiple
// faults (0xC00002B4) takes its kind from the exception flags of the MXCSR saved with it,
// in the order invalid, zero divide, overflow; a build without SSE saves none. False for
// every other exception, which is left to the platform.
bool trap_kind_of_exception(std::uint32_t code, std::optional<std::uint32_t> mxcsr,
                            FpTrapKind& kind);

}  // namespace platform
