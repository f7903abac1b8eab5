// What both platform files share about floating-point exception flags.
#pragma once

#include "platform/platform.hpp"

namespace platform {

// The handler that set_fp_traps installed; null before.
extern FpTrapHandler trap_handler;

}  // namespace platform
