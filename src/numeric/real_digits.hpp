// The printer's first rounding: the significant digits of a finite single rounded to 17.
// Two ways to the same result: an estimate from a 128-bit product that decides almost every
// value, and the exact expansion that decides the rest.
#pragma once

#include <cstdint>
#include <optional>

namespace coulomb {

// A positive value as 0.d1...d17 x 10^exponent, digits = d1...d17 in [10^16, 10^17): the
// exact value rounded half up at its 18th significant digit.
struct SeventeenDigits {
  std::uint64_t digits;
  int exponent;

  friend bool operator==(const SeventeenDigits&, const SeventeenDigits&) = default;
};

// From the whole decimal expansion. Never allocates.
// Precondition: 0 < magnitude < 0x7F800000 (the bits of a positive finite single).
SeventeenDigits exact_seventeen_digits(std::uint32_t magnitude);

// The same digits, or nothing where the estimate lies too near a rounding boundary to decide
// them (two positive values of all the singles). Same precondition.
std::optional<SeventeenDigits> estimated_seventeen_digits(std::uint32_t magnitude);

}  // namespace coulomb
