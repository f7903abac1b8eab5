#include "numeric/real_conversion.hpp"

#include "errors/error_numbers.hpp"
#include "numeric/real_fast_path.hpp"
#include "numeric/real_full_path.hpp"

namespace coulomb {

// The conversion: the fast path first, the full path where it cannot decide.

RealResult convert_real(const RealSummary& real) {
  if (!real.has_mantissa()) return {0.0f, error_number::invalid_real};
  const FastResult fast = convert_real_fast(real);
  if (fast.path == FastPath::decided) return fast.result;
  return convert_real_through_extended(real);
}

RealResult convert_real(std::string_view text) {
  const FastResult fast = convert_real_fast(text);
  if (fast.path == FastPath::decided) return fast.result;
  RealSummary real;
  for (const char c : text) real.add(c);
  return fast.path == FastPath::undecided ? convert_real_through_extended(real)
                                          : convert_real(real);
}

}  // namespace coulomb
