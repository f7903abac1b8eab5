// Floating-point exception flags through the C library's environment functions, the same
// on every platform.
#include "platform/fp_flags.hpp"

#include <cfenv>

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
#if defined(__i386__) || defined(__x86_64__)
  // A waiting x87 exception reaches the platform's trap delivery here.
  asm volatile("fwait");
#endif
  // Where the processor cannot trap, the exception is only flagged.
  FpTrapKind kind;
  if (trap_handler != nullptr && flagged_fp_trap(kind)) trap_handler(kind);
}

}  // namespace platform
