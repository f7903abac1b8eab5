// The characters that mark the parts of a real text, [sign] mantissa [letter [sign] | sign]
// exponent digits, for the three readings of the form: the summary's state machine and the
// fast path's two readings.
#pragma once

namespace coulomb {

constexpr bool is_sign(char c) { return c == '+' || c == '-'; }
constexpr bool is_exponent_letter(char c) { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
// After the mantissa an exponent starts with its letter, or with its sign alone ("1.5+3").
constexpr bool starts_exponent(char c) { return is_exponent_letter(c) || is_sign(c); }

}  // namespace coulomb
