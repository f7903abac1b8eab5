// The fast path's reading of a text of the plain form, [sign] (digits [. digits] | . digits)
// [(E|e|D|d) [sign] digits | sign digits], into the first 19 significant digits and the
// power of ten they scale by; the same steps as RealSummary::add, fraction digits eight at
// a time. Inline, so that the conversion's entry point reads a text without a call.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "numeric/byte_words.hpp"
#include "numeric/powers_of_ten.hpp"
#include "numeric/real_form.hpp"
#include "numeric/real_summary.hpp"

namespace coulomb::fast_path {

// What the fast path reads of a real text that has a mantissa digit.
struct DecimalReading {
  bool negative;
  bool left_over;        // characters after those that fit the form
  std::uint64_t digits;  // the first significant digits, at most 19; 0 for none
  std::int64_t scale;    // the value is digits × 10^scale, the later digits aside
};

// 0 to 9 for a digit, above 9 for any other character: a digit in one unsigned comparison.
inline unsigned digit_value(char c) { return static_cast<unsigned char>(c) - unsigned{'0'}; }

// How digits are taken: one at a time, or eight at a time while eight characters are left.
enum class Pace { bytes, words };
inline constexpr std::size_t word_length = 8;

// Adds the digits from `p` on to `value` (modulo 2^64); returns where they end.
template <Pace pace = Pace::words>
[[gnu::always_inline]] inline const char* accumulate_digits(const char* p, const char* end,
                                                            std::uint64_t& value) {
  while (pace == Pace::words && end - p >= std::ptrdiff_t{word_length}) {
    const std::uint64_t word = byte_word::load(p);
    const std::uint64_t stops = byte_word::non_digit_bytes_lowest_exact(word);
    if (stops == 0) {
      value = value * ten_to[8] + byte_word::eight_digit_value(word);
      p += 8;
      continue;
    }
    // The digits before the first stop, moved to the top of the word: the bytes below
    // them are zeros.
    const std::size_t count = byte_word::first_marked(stops);
    if (count != 0) {
      value = value * ten_to[count] + byte_word::eight_digit_value(word << (64 - 8 * count));
    }
    return p + count;
  }
  for (; p != end; ++p) {
    const unsigned digit = digit_value(*p);
    if (digit > 9) break;
    value = value * 10 + digit;
  }
  return p;
}

// An exponent from `p` on: a letter and a sign, or either, then digits. It stops growing
// at `stop`, where the summary's does. Returns where it ends, or nothing when no digit
// follows.
[[gnu::always_inline]] inline const char* read_exponent(const char* p, const char* end,
                                                        std::int64_t stop, std::int64_t& power) {
  if (!is_sign(*p)) ++p;
  const bool negative = p != end && *p == '-';
  if (p != end && is_sign(*p)) ++p;
  if (p == end || digit_value(*p) > 9) return nullptr;
  // The first digit alone stays below the stop, which is above 5200.
  power = digit_value(*p++);
  for (; p != end; ++p) {
    const unsigned digit = digit_value(*p);
    if (digit > 9) break;
    power = std::min(power * 10 + digit, stop);
  }
  if (negative) power = -power;
  return p;
}

// The same steps as RealSummary::add on a text that fits the form to its end; nothing for
// any other text.
[[gnu::always_inline]] inline std::optional<DecimalReading> read_plain(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p != end && is_sign(*p)) negative = *p++ == '-';
  // Zeros before the first significant digit count only as mantissa digits; after the
  // point they lower the magnitude by one place each.
  const char* const integer = p;
  while (p != end && *p == '0') ++p;
  const char* const integer_significant = p;
  // The integer part is most often one to three digits long, where a word step costs more
  // than the bytes do.
  std::uint64_t digits = 0;
  p = accumulate_digits<Pace::bytes>(p, end, digits);
  const std::int64_t integer_digits = p - integer_significant;
  std::int64_t places = integer_digits;
  std::int64_t mantissa_digits = p - integer;
  const char* fraction_significant = p;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    if (integer_digits == 0) {
      while (p != end && *p == '0') ++p;
      places = fraction - p;
    }
    fraction_significant = p;
    p = accumulate_digits<Pace::words>(p, end, digits);
    mantissa_digits += p - fraction;
  }
  if (mantissa_digits == 0) return std::nullopt;
  std::int64_t kept = integer_digits + (p - fraction_significant);

  std::int64_t power = 0;
  if (p != end && starts_exponent(*p)) {
    p = read_exponent(p, end, real_exponent_stop(mantissa_digits), power);
  }
  if (p != end) return std::nullopt;

  // Past 19 significant digits the sum above has wrapped: the first 19 again.
  if (kept > 19) {
    kept = 19;
    digits = 0;
    const std::int64_t from_integer = std::min<std::int64_t>(integer_digits, 19);
    accumulate_digits(integer_significant, integer_significant + from_integer, digits);
    accumulate_digits(fraction_significant, fraction_significant + (19 - from_integer), digits);
  }
  return DecimalReading{negative, false, digits, places + power - kept};
}

// read_plain for a text of at most 19 characters, with fewer values at hand and so fewer
// registers saved on entry: its digits never wrap the sum, so that the zeros before the
// first significant one need no count of their own; the value is the sum of all mantissa
// digits × 10^(exponent − fraction digits). Pace::bytes takes a text shorter than a word
// (eight characters) with no word step at all.
inline constexpr std::size_t short_text_length = 19;
template <Pace pace>
[[gnu::always_inline]] inline std::optional<DecimalReading> read_short(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  bool negative = false;
  if (p != end && is_sign(*p)) negative = *p++ == '-';
  const char* const integer = p;
  std::uint64_t digits = 0;
  p = accumulate_digits<Pace::bytes>(p, end, digits);
  std::int64_t mantissa_digits = p - integer;
  std::int64_t fraction_digits = 0;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    p = accumulate_digits<pace>(p, end, digits);
    fraction_digits = p - fraction;
    mantissa_digits += fraction_digits;
  }
  if (mantissa_digits == 0) return std::nullopt;
  std::int64_t power = 0;
  if (p != end && starts_exponent(*p)) {
    p = read_exponent(p, end, real_exponent_stop(mantissa_digits), power);
  }
  if (p != end) return std::nullopt;
  return DecimalReading{negative, false, digits, power - fraction_digits};
}

}  // namespace coulomb::fast_path
