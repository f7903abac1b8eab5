// What both platform files share about floating-point exception flags.
#pragma once

#include "platform/platform.hpp"

namespace platform {

// The handler that set_fp_traps installed; null before.
extern FpTrapHandler trap_handler;

// The kind a report names when trapping exceptions are flagged: the first of invalid, zero
// divide and overflow that is. False when none is.
bool first_flagged_trap(bool invalid, bool zero_divide, bool overflow, FpTrapKind& kind);

}  // namespace platform
