// The texts and values the conversion benchmarks and the instruction counts run through:
// each set holds the same items in every run.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace coulomb::bench {

using Texts = std::vector<std::string>;
using Values = std::vector<float>;

struct RealSet {
  const char* name;
  Texts texts;
  // The same values in the form the standard library reads: no leading "+", the exponent
  // letter E or e. The program reads both forms alike.
  Texts standard_texts;
};

// The real sets by name, each with `size` distinct texts (typed always has its 30).
inline constexpr std::size_t small_set_size = 1000;
inline constexpr std::size_t large_set_size = 1000000;
const std::vector<const char*>& real_set_names();
RealSet real_set(const std::string& name, std::size_t size);
// Charges as people type them, then random 32-bit values.
Texts integer_texts();
// Random single-precision values over their whole range.
Values random_values();
// Magnitudes a potential has for sensible inputs, from 1e-12 to 1e8, of either sign.
Values result_values();

}  // namespace coulomb::bench
