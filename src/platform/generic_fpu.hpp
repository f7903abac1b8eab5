// The floating-point unit of a processor other than x86, through the C library alone. Its
// operations round to their own type already, so there is no precision to set; where it
// cannot trap, unmasking changes nothing and the exceptions stay flagged for
// deliver_pending_fp_traps to report.
#pragma once

#include <fenv.h>

namespace platform::generic_fpu {

inline void set_precision_53() {}
inline void unmask_traps() { feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW); }
inline void clear_flags() { feclearexcept(FE_ALL_EXCEPT); }
inline void wait_for_exceptions() {}

}  // namespace platform::generic_fpu
