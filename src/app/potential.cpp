// The potential itself: the one formula of the program, in single precision.
#include "app/potential.hpp"

namespace coulomb {

// The distance and the charge number keep the order of the formula; the unit tests pin it.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
float coulomb_potential(float r, std::int32_t z) {
  // The operands pass through memory the compiler cannot see into, so it can neither fold
  // the arithmetic nor move it away from the floating-point environment it needs.
  asm volatile("" : "+m"(r), "+m"(z));
  const double p = double(z) * double(elementary_charge);
  // Exact: both significands have 24 bits or fewer.
  const double q = double(r) * double(four_pi_epsilon_0);
  volatile float v = float(p / q);
  return v;
}

}  // namespace coulomb
