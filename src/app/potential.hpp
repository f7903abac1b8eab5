// The Coulomb potential of a point charge.
#pragma once

#include <cstdint>

namespace coulomb {

// V = (z × 1.6E-19) / (r × 1.1133831E-10): both products and the quotient in double
// precision, the result rounded once more to single precision. Under the trapping
// floating-point environment r = 0 traps (invalid for z = 0, zero divide otherwise), and a
// quotient beyond the single-precision range traps with overflow when it is stored.
float coulomb_potential(float r, std::int32_t z);

}  // namespace coulomb
