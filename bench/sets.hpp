// The texts and values the conversion benchmarks and the instruction counts run through:
// each set holds the same items in every run.
#pragma once

#include <string>
#include <vector>

namespace coulomb::bench {

using Texts = std::vector<std::string>;
using Values = std::vector<float>;

struct RealSet {
  const char* name;
  Texts texts;
};

// typed, digits9, long, tiny, huge and e300.
const std::vector<RealSet>& real_sets();
// Charges as people type them, then random 32-bit values.
Texts integer_texts();
// Random single-precision values over their whole range.
Values random_values();
// Magnitudes a potential has for sensible inputs, from 1e-12 to 1e8, of either sign.
Values result_values();

}  // namespace coulomb::bench
