// Value text -> single-precision real, exact to the bit through an 80-bit extended value
// and double precision.
#pragma once

#include <cstdint>
#include <string_view>

#include "console/real_summary.hpp"

namespace coulomb {

struct RealResult {
  float value;
  int error;  // 0, or an error number: real_indefinite, invalid_real or real_math_overflow
};

// Pure: never writes, never exits, never allocates, and uses integer arithmetic only, so
// the floating-point environment cannot change a result or trap.
RealResult convert_real(const RealSummary& real);

// The same for a whole text. A zero byte in the text ends it, as the one after it does.
RealResult convert_real(std::string_view text);

// The full path that convert_real falls back to where its fast path cannot decide: the
// digits scaled through the extended value and rounded to double, then to single
// precision. convert_real gives its result for every text.
RealResult convert_real_through_extended(const RealSummary& real);

// The two roundings of convert_real, one at a time, for tests and the probe.

// `bits` is meaningful when `error` is 0 or real_math_overflow.
struct DoubleResult {
  std::uint64_t bits;  // the double-precision value
  int error;           // as for convert_real
};

// The conversion up to and including its checks: the double-precision value that
// convert_real rounds to single precision.
DoubleResult convert_real_to_double(const RealSummary& real);
DoubleResult convert_real_to_double(std::string_view text);

// Double-precision bits to single-precision bits: to nearest, ties to even, subnormal
// results allowed, overflow to infinity. Precondition: bits is not a NaN.
std::uint32_t round_double_to_single(std::uint64_t bits);

}  // namespace coulomb
