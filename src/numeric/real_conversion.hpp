// Value text -> single-precision real, exact to the bit: the entry point of the conversion,
// which takes the fast path's result where it decides and the full path's elsewhere.
#pragma once

#include <string_view>

#include "numeric/conversion_results.hpp"
#include "numeric/real_summary.hpp"

namespace coulomb {

// Pure: never writes, never exits, never allocates, and uses integer arithmetic only, so
// the floating-point environment cannot change a result or trap.
RealResult convert_real(const RealSummary& real);

// The same for a whole text. A zero byte in the text ends it, as the one after it does.
RealResult convert_real(std::string_view text);

}  // namespace coulomb
