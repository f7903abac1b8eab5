// The fast path of the real conversion. The full path scales the digits through the 80-bit
// extended value and rounds twice; its result lies within 2^-52 of the text's value (its
// first 25 significant digits), so unless that value is that close to a point where the
// single-precision outcome changes (halfway between two singles, the range limit L,
// 2^1024), the outcome is the one of the value itself. One 64-bit product of the first 19
// digits and a tabled power of ten tells the value to 2^-59, which decides almost every
// text; near such a point the fast path gives up and the full path decides.
#pragma once

#include <cstdint>
#include <string_view>

#include "numeric/real_conversion.hpp"
#include "numeric/real_summary.hpp"

namespace coulomb {

enum class FastPath {
  decided,    // the result is convert_real's
  undecided,  // near a point where the outcome changes: the full path decides
  not_plain,  // a text the fast path does not read (characters left over, a zero byte, no
              // mantissa digit): the summary reads it
};

struct FastResult {
  RealResult result;  // when decided
  FastPath path;
};

// A whole text of the plain form, [sign] (digits [. digits] | . digits) [(E|e|D|d) [sign]
// digits | sign digits] and nothing after it.
FastResult convert_real_fast(std::string_view text);

// A summary with a mantissa digit; never not_plain.
FastResult convert_real_fast(const RealSummary& real);

// 10^q as significand × 2^(exponent − 63), the significand cut to its first 64 bits; for
// q from −64 to 308, the powers the fast path scales by.
struct PowerOfTen64 {
  std::uint64_t significand;
  int exponent;
};
inline constexpr int fast_power_lowest = -64;
inline constexpr int fast_power_highest = 308;
PowerOfTen64 power_of_ten_64(int q);

}  // namespace coulomb
