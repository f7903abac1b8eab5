/*
 * Runs each real conversion over a whole set of texts and returns a wrapping 64-bit sum, so the
 * timing and instruction-count programs drive them all through one function pointer. A static
 * table pairs each pass with its name and the form of text it reads; lookup by name searches that
 * table.
 */
#include "real_converters.hpp"

#include <fast_float/fast_float.h>

#include <bit>
#include <charconv>
#include <cstdlib>

#include "numeric/real_conversion.hpp"

namespace coulomb::bench {

namespace {

// The value's bits and how far the reading went: a conversion that stops early cannot
// look cheaper than one that reads the whole text.
std::uint64_t folded(float value, std::ptrdiff_t length) {
  // For "1.0" read whole, 0x3F800000 + 3 gives 0x3F800003.
  return std::bit_cast<std::uint32_t>(value) + std::uint64_t(length);
}

std::uint64_t ours(const Texts& texts) {
  std::uint64_t sum = 0;
  for (const std::string& text : texts) {
    const RealResult result = convert_real(text);
    // The error code is added where the other passes add a length; the unsigned cast keeps a
    // negative code from sign-extending.
    sum += std::bit_cast<std::uint32_t>(result.value) + std::uint32_t(result.error);
  }
  return sum;
}

std::uint64_t fast_float_from_chars(const Texts& texts) {
  std::uint64_t sum = 0;
  for (const std::string& text : texts) {
    float value = 0;
    const char* end = text.data() + text.size();
    sum += folded(value, fast_float::from_chars(text.data(), end, value).ptr - text.data());
  }
  return sum;
}

std::uint64_t std_from_chars(const Texts& texts) {
  std::uint64_t sum = 0;
  for (const std::string& text : texts) {
    float value = 0;
    const char* end = text.data() + text.size();
    sum += folded(value, std::from_chars(text.data(), end, value).ptr - text.data());
  }
  return sum;
}

std::uint64_t c_strtof(const Texts& texts) {
  std::uint64_t sum = 0;
  for (const std::string& text : texts) {
    char* end = nullptr;
    // strtof needs the terminator c_str() supplies; with nothing converted, end stays at the start
    // and the length is 0.
    const float value = std::strtof(text.c_str(), &end);
    sum += folded(value, end - text.c_str());
  }
  return sum;
}

}  // namespace

const std::vector<RealConverter>& real_converters() {
  // Ours must stay at index 0: the ratios divide entry 0 by the others.
  static const std::vector<RealConverter> converters = {
      {"ours", false, ours},
      {"fast_float", true, fast_float_from_chars},
      {"from_chars", true, std_from_chars},
      {"strtof", true, c_strtof},
  };
  return converters;
}

const RealConverter* real_converter(const std::string& name) {
  for (const RealConverter& converter : real_converters()) {
    // The pointer stays valid because the table is static and const.
    if (name == converter.name) return &converter;
  }
  return nullptr;
}

}  // namespace coulomb::bench
