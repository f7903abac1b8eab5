// The Coulomb potential of a point charge.
#pragma once

#include <bit>
#include <cstdint>

namespace coulomb {

// The elementary charge in coulombs and the program's 4πε₀ in farads per metre, as the
// single-precision constants 1.6E-19 and 1.1133831E-10.
inline constexpr float elementary_charge = std::bit_cast<float>(0x203CE508u);
inline constexpr float four_pi_epsilon_0 = std::bit_cast<float>(0x2EF4D5E5u);

// V = (z × 1.6E-19) / (r × 1.1133831E-10): both products and the quotient in double
// precision, the result rounded once more to single precision. Under the trapping
// floating-point environment r = 0 traps (invalid for z = 0, zero divide otherwise), and a
// quotient beyond the single-precision range traps with overflow when it is stored.
float coulomb_potential(float r, std::int32_t z);

}  // namespace coulomb
