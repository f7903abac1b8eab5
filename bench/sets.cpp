#include "sets.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>

namespace coulomb::bench {

namespace {

constexpr int set_size = 1000;
constexpr std::uint32_t seed = 20240611;

std::string printed(const char* format, auto... values) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, format, values...);
  return std::string(text, size_t(length));
}

float random_finite_float(std::mt19937& generator) {
  for (;;) {
    const float value = std::bit_cast<float>(std::uint32_t(generator()));
    if (std::isfinite(value)) return value;
  }
}

// --- Real texts -----------------------------------------------------------------------

// As people type them at the prompts, in forms the C library reads the same way.
Texts typed_texts() {
  return {"1",       "2.5",     "1e-10",   "0.5E-10", "1.0E-10", "1.0E-15", "3",     "-3",
          "0.1",     "1.6E-19", "2.5E-3",  "1.0E+38", "1.4E-45", "12.5e+3", ".5",    "5.",
          "100",     "0.001",   "3.14159", "6.02e23", "9.81",    "42",      "-0.75", "1000",
          "0.00025", "7.5",     "1e5",     "2e-9",    "150",     "0.3"};
}

// Random single-precision values over their whole range, with 9 significant digits: the
// fewest that tell every single-precision value apart.
Texts nine_digit_texts() {
  std::mt19937 generator(seed);
  Texts texts;
  for (int i = 0; i < set_size; ++i) {
    texts.push_back(printed("%.8E", double(random_finite_float(generator))));
  }
  return texts;
}

std::string random_digits(std::mt19937& generator, int count) {
  std::string digits(1, char('1' + generator() % 9));
  while (int(digits.size()) < count) digits += char('0' + generator() % 10);
  return digits;
}

// The digits with a decimal point after the first `integer_digits` of them.
std::string with_point(const std::string& digits, size_t integer_digits) {
  return digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
}

// 25 to 40 significant digits: more than the conversion keeps.
Texts long_mantissa_texts() {
  std::mt19937 generator(seed + 1);
  Texts texts;
  for (int i = 0; i < set_size; ++i) {
    const std::string digits = random_digits(generator, 25 + int(generator() % 16));
    const std::string text = with_point(digits, 1 + generator() % 3);
    texts.push_back(text + printed("E%+d", int(generator() % 61) - 30));
  }
  return texts;
}

// `digits` random significant digits times 10 to an exponent from `lowest` to `highest`.
Texts scaled_texts(std::uint32_t set_seed, int digits, int lowest, int highest) {
  std::mt19937 generator(set_seed);
  Texts texts;
  for (int i = 0; i < set_size; ++i) {
    std::string text = random_digits(generator, 1 + int(generator() % unsigned(digits)));
    if (text.size() > 1) text = with_point(text, 1);
    texts.push_back(text +
                    printed("e%+d", lowest + int(generator() % unsigned(highest - lowest + 1))));
  }
  return texts;
}

// Near and below the smallest normal single: subnormal results and flushes to zero.
Texts tiny_texts() { return scaled_texts(seed + 2, 9, -46, -38); }

// Up to the largest single; above 3.4028234e38 the conversion rejects the text.
Texts huge_texts() {
  Texts texts = scaled_texts(seed + 3, 9, 30, 37);
  for (int i = 0; i < set_size / 10; ++i) texts[size_t(i)] = printed("%.8fe+38", 1 + i * 0.0245);
  return texts;
}

// Far outside single precision: zero below it, a rejection above it.
Texts e300_texts() {
  Texts texts = scaled_texts(seed + 4, 9, -310, -295);
  const Texts above = scaled_texts(seed + 5, 9, 295, 310);
  texts.resize(set_size / 2);
  texts.insert(texts.end(), above.begin(), above.begin() + set_size / 2);
  return texts;
}

}  // namespace

const std::vector<RealSet>& real_sets() {
  static const std::vector<RealSet> sets = {
      {"typed", typed_texts()}, {"digits9", nine_digit_texts()}, {"long", long_mantissa_texts()},
      {"tiny", tiny_texts()},   {"huge", huge_texts()},          {"e300", e300_texts()}};
  return sets;
}

Texts integer_texts() {
  Texts texts = {"1", "79", "-3", "0", "2147483647", "-2147483648", "1000", "42", "-1", "7"};
  std::mt19937 generator(seed + 6);
  while (texts.size() < size_t(set_size)) {
    texts.push_back(std::to_string(std::int32_t(generator())));
  }
  return texts;
}

Values random_values() {
  std::mt19937 generator(seed + 7);
  Values values;
  for (int i = 0; i < set_size; ++i) values.push_back(random_finite_float(generator));
  return values;
}

Values result_values() {
  std::mt19937 generator(seed + 8);
  std::uniform_real_distribution<double> decimal_exponent(-12, 8);
  Values values;
  for (int i = 0; i < set_size; ++i) {
    const float magnitude = float(std::pow(10.0, decimal_exponent(generator)));
    values.push_back(generator() % 2 ? magnitude : -magnitude);
  }
  return values;
}

}  // namespace coulomb::bench
