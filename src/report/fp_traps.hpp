// The floating-point environment of the computation: invalid operation, division by zero
// and overflow are fatal, each with its MATH report; the other exceptions stay silent.
#pragma once

#include "platform/platform.hpp"

namespace coulomb {

using FpTrapKind = platform::FpTrapKind;

// Writes the MATH report of the trap and ends the process with status 1.
[[noreturn]] void on_floating_point_trap(FpTrapKind kind);

// Unmasks the three trapping exceptions and routes their traps to on_floating_point_trap.
void set_floating_point_exception_policy();

// Reports a trapping exception that is flagged but has not reached the handler yet; returns
// when none is pending.
void deliver_pending_floating_point_traps();

}  // namespace coulomb
