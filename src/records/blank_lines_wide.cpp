// A whole record of blank lines, 32 bytes at a time.
#include "records/blank_lines.hpp"

#ifdef COULOMB_BLANK_LINES_WIDE

#include <cpuid.h>
#include <immintrin.h>

#include "records/console_unit.hpp"

namespace coulomb::blank_lines_wide {

namespace {

// AVX2 itself (leaf 7), AVX with the system's saving of the vector state (leaf 1: AVX and
// OSXSAVE), and the system's own word that it saves the upper halves (XCR0 bits 1 and 2).
bool processor_has_them() {
  unsigned a = 0;
  unsigned b = 0;
  unsigned c = 0;
  unsigned d = 0;
  if (__get_cpuid_max(0, nullptr) < 7) return false;
  __cpuid(1, a, b, c, d);
  constexpr unsigned osxsave_and_avx = bit_OSXSAVE | bit_AVX;
  if ((c & osxsave_and_avx) != osxsave_and_avx) return false;
  unsigned low = 0;
  unsigned high = 0;
  __asm__("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
  if ((low & 6) != 6) return false;
  __cpuid_count(7, 0, a, b, c, d);
  return (b & bit_AVX2) != 0;
}

// Each byte that a run of blank lines passes, in every lane: loaded from memory by the
// comparisons themselves.
struct Bytes {
  alignas(32) char lanes[32];
};
constexpr Bytes every(char c) {
  Bytes bytes = {};
  for (char& lane : bytes.lanes) lane = c;
  return bytes;
}
constexpr Bytes line_feed = every('\n'), carriage_return = every('\r'), blank = every(' ');

[[gnu::target("avx2"), gnu::always_inline]] inline __m256i all_of(const Bytes& bytes) {
  return _mm256_load_si256(reinterpret_cast<const __m256i*>(bytes.lanes));
}

// Lanes where every vector so far passed, and where every one held a blank.
struct Lanes {
  __m256i passed;
  __m256i blanks;
};

// Where the LF after each byte of a vector is found: in the text's next 32 bytes from one
// byte on, or, for the vector that ends the text, in the vector itself.
enum class NextBytes { in_text, in_vector };

template <NextBytes next>
[[gnu::target("avx2"), gnu::always_inline]] inline void pass(const char* at, Lanes& all) {
  const __m256i bytes = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at));
  const __m256i line_feeds = _mm256_cmpeq_epi8(bytes, all_of(line_feed));
  __m256i next_line_feeds;
  if constexpr (next == NextBytes::in_text) {
    next_line_feeds = _mm256_cmpeq_epi8(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 1)), all_of(line_feed));
  } else {
    // The upper half's first lane moves down, and the last lane has none.
    const __m256i upper_half = _mm256_permute2x128_si256(line_feeds, line_feeds, 0x81);
    next_line_feeds = _mm256_alignr_epi8(upper_half, line_feeds, 1);
  }
  const __m256i returns =
      _mm256_cmpeq_epi8(_mm256_and_si256(bytes, next_line_feeds), all_of(carriage_return));
  const __m256i blanks = _mm256_cmpeq_epi8(bytes, all_of(blank));
  all.passed =
      _mm256_and_si256(all.passed, _mm256_or_si256(_mm256_or_si256(blanks, line_feeds), returns));
  all.blanks = _mm256_and_si256(all.blanks, blanks);
  // One vector after another: left to itself the compiler interleaves all five and keeps
  // what does not fit in the registers on the stack.
  __asm__("" : "+x"(all.passed), "+x"(all.blanks));
}

}  // namespace

bool ask_processor() {
  answer = processor_has_them() ? Answer::with : Answer::without;
  return answer == Answer::with;
}

// Four vectors, each with the byte after it still in the text, and the fifth ends the
// text, overlapping the fourth.
[[gnu::target("avx2")]] BlankLines whole_text(std::string_view text) {
  constexpr std::size_t vector_size = 32;
  static_assert(least_size == 4 * vector_size + 1 && most_size == 5 * vector_size);
  // Else a block read whole would never come here.
  static_assert(ConsoleUnit::record_size >= least_size && ConsoleUnit::record_size <= most_size);
  Lanes all = {_mm256_set1_epi8(-1), _mm256_set1_epi8(-1)};
  for (std::size_t i = 0; i < 4; ++i) {
    pass<NextBytes::in_text>(text.data() + i * vector_size, all);
  }
  pass<NextBytes::in_vector>(text.data() + text.size() - vector_size, all);
  if (_mm256_movemask_epi8(all.passed) != -1) [[unlikely]] {
    return {0, false};
  }
  // A line end anywhere finishes a line.
  return {text.size(), _mm256_movemask_epi8(all.blanks) != -1};
}

}  // namespace coulomb::blank_lines_wide

#endif
