// Floating-point exception flags through the C library's environment functions, the same
// on every platform.
#include "platform/fp_flags.hpp"

#include <cfenv>

namespace platform {

FpTrapHandler trap_handler = nullptr;

namespace {

struct FlaggedTrap {
  int flag;
  FpTrapKind kind;
};
constexpr FlaggedTrap flagged_traps[] = {{FE_INVALID, FpTrapKind::Invalid},
                                         {FE_DIVBYZERO, FpTrapKind::ZeroDivide},
                                         {FE_OVERFLOW, FpTrapKind::Overflow}};

}  // namespace

void clear_fp_flags() { std::feclearexcept(FE_ALL_EXCEPT); }

bool flagged_fp_trap(FpTrapKind& kind) {
  for (const FlaggedTrap& t : flagged_traps) {
    if (std::fetestexcept(t.flag) != 0) {
      kind = t.kind;
      return true;
    }
  }
  return false;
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
