// The full path of the real conversion, which decides every text: the digits scaled through
// the 80-bit extended value and rounded to double, then to single precision.
#pragma once

#include <cstdint>
#include <string_view>

#include "numeric/conversion_results.hpp"
#include "numeric/real_summary.hpp"

namespace coulomb {

// What convert_real falls back to where its fast path cannot decide; convert_real gives
// this result for every text.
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
