// Floating-point exception flags through the C library's environment functions, the same
// on every platform.
#include "platform/fp_flags.hpp"

#include <cfenv>

#include "platform/fp_unit.hpp"

namespace platform {

FpTrapHandler trap_handler = nullptr;

void clear_fp_flags() { std::feclearexcept(FE_ALL_EXCEPT); }

bool first_flagged_trap(bool invalid, bool zero_divide, bool overflow, FpTrapKind& kind) {
  if (invalid) {
    kind = FpTrapKind::Invalid;
  } else if (zero_divide) {
    kind = FpTrapKind::ZeroDivide;
  } else if (overflow) {
    kind = FpTrapKind::Overflow;
  } else {
    return false;
  }
  return true;
}

bool flagged_fp_trap(FpTrapKind& kind) {
  return first_flagged_trap(std::fetestexcept(FE_INVALID) != 0,
                            std::fetestexcept(FE_DIVBYZERO) != 0,
                            std::fetestexcept(FE_OVERFLOW) != 0, kind);
}

void deliver_pending_fp_traps() {
  fp_unit::wait_for_exceptions();
  // Where the processor cannot trap, the exception is only flagged.
  FpTrapKind kind;
  if (trap_handler != nullptr && flagged_fp_trap(kind)) trap_handler(kind);
}

}  // namespace platform
