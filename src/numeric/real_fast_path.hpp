// The fast path of the real conversion. The full path scales the digits through the 80-bit
// extended value and rounds twice; its result lies within 2^-52 of the text's value (its
// first 25 significant digits), so unless that value is that close to a point where the
// single-precision outcome changes (halfway between two singles, the range limit L,
// 2^1024), the outcome is the one of the value itself. One 64-bit product of the first 19
// digits and a tabled power of ten tells the value to 2^-59, which decides almost every
// text; near such a point the fast path gives up and the full path decides.
#pragma once

#include <optional>
#include <string_view>

#include "numeric/real_fast_path_decision.hpp"
#include "numeric/real_fast_path_reading.hpp"
#include "numeric/real_summary.hpp"

namespace coulomb {

// A reading's outcome, and not_plain for none.
[[gnu::always_inline]] inline FastResult convert_reading(
    const std::optional<fast_path::DecimalReading>& reading) {
  if (!reading) return {{0.0f, 0}, FastPath::not_plain};
  return fast_path::public_result(fast_path::convert(*reading));
}

// A whole text of the plain form and nothing after it; inline, so that the conversion's
// entry point takes the common text without a call.
[[gnu::always_inline]] inline FastResult convert_real_fast(std::string_view text) {
  return convert_reading(fast_path::read_plain(text));
}

// The same for a text of at most 19 characters alone; Pace::bytes for one shorter than a
// word.
template <fast_path::Pace pace>
[[gnu::always_inline]] inline FastResult convert_real_fast_short(std::string_view text) {
  return convert_reading(fast_path::read_short<pace>(text));
}

// A text that convert_real_fast(text) leaves undecided, looked at again: its outcome where
// its value lies exactly halfway between two singles, as 6E10, and undecided elsewhere.
// Apart from the inline path, so that the common text does not pay for it.
FastResult convert_real_tie(std::string_view text);

// A summary with a mantissa digit; never not_plain.
FastResult convert_real_fast(const RealSummary& real);

}  // namespace coulomb
