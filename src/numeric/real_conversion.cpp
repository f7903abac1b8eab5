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

template <fast_path::Pace pace>
[[gnu::always_inline]] inline RealResult convert_real_short(std::string_view text) {
  const FastResult fast = convert_real_fast_short<pace>(text);
  if (fast.path == FastPath::decided) return fast.result;
  return convert_real_undecided(text, fast.path);
}

// The longer texts apart from the entry point, each length in a function of its own, so
// that a shorter text does not pay for the registers a longer one's reading needs.
[[gnu::noinline]] RealResult convert_real_long(std::string_view text) {
  const FastResult fast = convert_real_fast(text);
  if (fast.path == FastPath::decided) return fast.result;
  return convert_real_undecided(text, fast.path);
}

[[gnu::noinline]] RealResult convert_real_word_or_longer(std::string_view text) {
  if (text.size() > fast_path::short_text_length) return convert_real_long(text);
  return convert_real_short<fast_path::Pace::words>(text);
}

}  // namespace

RealResult convert_real(std::string_view text) {
  if (text.size() >= fast_path::word_length) return convert_real_word_or_longer(text);
  return convert_real_short<fast_path::Pace::bytes>(text);
}

}  // namespace coulomb
