// The power-of-ten factors the real conversion scales by, and the scaling with them.
#pragma once

#include "numeric/extended.hpp"

namespace coulomb {

// The extended value nearest to 10^n (80-bit significand rounded to nearest), for
// n = ±k × 8^g with k in 1..7 and g in 0..3, and for n = ±4096.
// Precondition: n is one of those.
const Extended& power_of_ten_factor(int n);

// value × 10^p as the conversion forms it, for |p| < 8192: word 0 of the significand is
// cleared, then each non-zero octal digit k of |p|, in position g and lowest first,
// multiplies in the factor for ±k × 8^g. p = 0 leaves the value as it is.
Extended scale_by_power_of_ten(const Extended& value, int p);
ExtendedParts scale_by_power_of_ten(ExtendedParts value, int p);

}  // namespace coulomb
