// What the C library makes of a value text, for the checks of the fuzz targets: the text's
// accepted form rewritten in C syntax, and the distance of two singles in units in the last
// place.
#pragma once

#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace coulomb::fuzz {

inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline bool is_sign(char c) { return c == '+' || c == '-'; }

// [sign] (digits [. digits] | . digits) [(E|e|D|d) [sign] digits | sign digits], as a C
// text with "e" as its exponent letter; nothing when the text has another form.
inline std::optional<std::string> c_syntax(std::string_view text) {
  std::string c;
  std::size_t i = 0;
  const auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  if (is_sign(at(i))) c += text[i++];
  std::size_t digits = 0;
  for (; is_digit(at(i)); ++i, ++digits) c += text[i];
  if (at(i) == '.') {
    c += text[i++];
    for (; is_digit(at(i)); ++i, ++digits) c += text[i];
  }
  if (digits == 0) return std::nullopt;
  if (i == text.size()) return c;
  const char letter = at(i);
  if (letter == 'E' || letter == 'e' || letter == 'D' || letter == 'd') ++i;
  c += 'e';
  if (is_sign(at(i))) {
    c += text[i++];
  } else if (letter != 'E' && letter != 'e' && letter != 'D' && letter != 'd') {
    return std::nullopt;
  }
  if (!is_digit(at(i))) return std::nullopt;
  for (; is_digit(at(i)); ++i) c += text[i];
  if (i != text.size()) return std::nullopt;
  return c;
}

// The singles in order as integers: adjacent values differ by one, -0 and +0 by nothing.
inline std::int64_t ordinal(float value) {
  const std::uint32_t bits = std::bit_cast<std::uint32_t>(value);
  const std::int64_t magnitude = bits & 0x7FFFFFFF;
  return (bits >> 31) != 0 ? -magnitude : magnitude;
}

inline std::int64_t ulp_distance(float a, float b) {
  const std::int64_t d = ordinal(a) - ordinal(b);
  return d < 0 ? -d : d;
}

}  // namespace coulomb::fuzz
