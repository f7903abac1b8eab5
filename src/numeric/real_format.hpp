// The list-directed printed form of a single-precision real.
#pragma once

namespace coulomb {

// The form without blanks: "[-]ddd.dddddd" (8 to 15 characters) when the value has 1 to 7
// digits before the point, "[-]d.ddddddE±dd" (12 or 13) otherwise. Exact for every finite
// value: the digits come from the exact value rounded to 17 significant digits, then to 7.
// Never allocates; uses no floating-point arithmetic.
struct RealText {
  char chars[16];
  int length;
};

RealText format_real(float value);

// The width of the real field that an output record gives a real.
inline constexpr int real_field_width = 15;

}  // namespace coulomb
