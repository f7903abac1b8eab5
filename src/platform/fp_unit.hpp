// The floating-point unit the platform files set up, chosen here once for the processor:
// on x86 its control registers (x86_fpu.hpp); on any other processor the generic unit,
// which goes through the C library's environment functions alone (generic_fpu.hpp). Both
// offer set_precision_53, unmask_traps, clear_flags and wait_for_exceptions.
#pragma once

#if defined(__i386__) || defined(__x86_64__)
#include "platform/x86_fpu.hpp"
namespace platform {
namespace fp_unit = x86;
}  // namespace platform
#else
#include "platform/generic_fpu.hpp"
namespace platform {
namespace fp_unit = generic_fpu;
}  // namespace platform
#endif
