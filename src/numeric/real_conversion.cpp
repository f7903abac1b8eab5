// The real conversion's entry point: the fast path first, the full path where it cannot
// decide.
#include "numeric/real_conversion.hpp"

#include "errors/error_numbers.hpp"
#include "numeric/real_fast_path.hpp"
#include "numeric/real_full_path.hpp"

namespace coulomb {

RealResult convert_real(const RealSummary& real) {
  if (!real.has_mantissa()) return {0.0f, error_number::invalid_real};
  const FastResult fast = convert_real_fast(real);
  if (fast.path == FastPath::decided) return fast.result;
  return convert_real_through_extended(real);
}

namespace {

// Apart from the entry point, so that the common text does not pay for the summary's room
// on the stack.
[[gnu::noinline]] RealResult convert_real_undecided(std::string_view text, FastPath path) {
  if (path == FastPath::undecided) {
    const FastResult tie = convert_real_tie(text);
    if (tie.path == FastPath::decided) return tie.result;
  }
  const RealSummary real = RealSummary::of(text);
  return path == FastPath::undecided ? convert_real_through_extended(real) : convert_real(real);
}

// A text of a word or more, apart from the entry point, so that the short text does not pay
// for the word steps' registers.
[[gnu::noinline]] RealResult convert_real_words(std::string_view text) {
  const FastResult fast = convert_real_fast(text);
  if (fast.path == FastPath::decided) return fast.result;
  return convert_real_undecided(text, fast.path);
}

}  // namespace

RealResult convert_real(std::string_view text) {
  if (text.size() >= fast_path::word_length) return convert_real_words(text);
  const FastResult fast = convert_real_fast_short(text);
  if (fast.path == FastPath::decided) return fast.result;
  return convert_real_undecided(text, fast.path);
}

}  // namespace coulomb
