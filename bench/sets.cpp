#include "sets.hpp"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <random>
#include <unordered_set>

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

// `size` distinct texts from `next`, in the order it makes them.
Texts distinct(std::size_t size, const std::function<std::string()>& next) {
  Texts texts;
  std::unordered_set<std::string> seen;
  while (texts.size() < size) {
    std::string text = next();
    if (seen.insert(text).second) texts.push_back(std::move(text));
  }
  return texts;
}

// As people type them at the prompts, in forms the C library reads the same way.
Texts typed_texts() {
  return {"1",       "2.5",     "1e-10",   "0.5E-10", "1.0E-10", "1.0E-15", "3",     "-3",
          "0.1",     "1.6E-19", "2.5E-3",  "1.0E+38", "1.4E-45", "12.5e+3", ".5",    "5.",
          "100",     "0.001",   "3.14159", "6.02e23", "9.81",    "42",      "-0.75", "1000",
          "0.00025", "7.5",     "1e5",     "2e-9",    "150",     "0.3"};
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

// Values as people type them: 1 to 8 significant digits, sometimes a sign, the point
// anywhere or nowhere, leading zeros after it, and half of them with an exponent from -45
// to 38 after E, e or D, its sign written or not.
Texts people_texts(std::size_t size) {
  std::mt19937 generator(seed + 9);
  return distinct(size, [&generator] {
    const auto sign = generator() % 10;
    std::string text = sign < 2 ? "-" : sign < 3 ? "+" : "";
    const std::string digits = random_digits(generator, 1 + int(generator() % 8));
    switch (generator() % 4) {
      case 0: text += digits; break;
      case 1: text += with_point(digits, 1 + generator() % digits.size()); break;
      case 2: text += with_point(digits, generator() % digits.size()); break;
      default:
        text += generator() % 2 != 0 ? "0." : ".";
        text += std::string(generator() % 4, '0') + digits;
    }
    if (generator() % 2 != 0) return text;
    const int exponent = int(generator() % 84) - 45;
    const char letter = "EeD"[generator() % 3];
    const bool plus_written = generator() % 2 != 0;
    return text + letter +
           (exponent < 0   ? "-"
            : plus_written ? "+"
                           : "") +
           std::to_string(std::abs(exponent));
  });
}

// Random single-precision values over their whole range, with 9 significant digits: the
// fewest that tell every single-precision value apart.
Texts nine_digit_texts(std::size_t size) {
  std::mt19937 generator(seed);
  return distinct(size,
                  [&generator] { return printed("%.8E", double(random_finite_float(generator))); });
}

// 25 to 40 significant digits: more than the conversion keeps.
Texts long_mantissa_texts(std::size_t size) {
  std::mt19937 generator(seed + 1);
  return distinct(size, [&generator] {
    const std::string digits = random_digits(generator, 25 + int(generator() % 16));
    const std::string text = with_point(digits, 1 + generator() % 3);
    return text + printed("E%+d", int(generator() % 61) - 30);
  });
}

// `digits` random significant digits times 10 to an exponent from `lowest` to `highest`.
Texts scaled_texts(std::uint32_t set_seed, std::size_t size, int digits, int lowest, int highest) {
  std::mt19937 generator(set_seed);
  return distinct(size, [&generator, digits, lowest, highest] {
    std::string text = random_digits(generator, 1 + int(generator() % unsigned(digits)));
    if (text.size() > 1) text = with_point(text, 1);
    return text + printed("e%+d", lowest + int(generator() % unsigned(highest - lowest + 1)));
  });
}

// Near and below the smallest normal single: subnormal results and flushes to zero.
Texts tiny_texts(std::size_t size) { return scaled_texts(seed + 2, size, 9, -46, -38); }

// Up to the largest single, and a tenth of them from 1e38 to a little above it: above
// 3.4028234e38 the conversion rejects the text.
Texts huge_texts(std::size_t size) {
  Texts texts = scaled_texts(seed + 3, size, 9, 30, 37);
  const std::size_t near_limit = size / 10;
  for (std::size_t i = 0; i < near_limit; ++i) {
    texts[i] = printed("%.8fe+38", 1 + double(i) * 2.45 / double(near_limit));
  }
  return texts;
}

// Far outside single precision: zero below it, a rejection above it.
Texts e300_texts(std::size_t size) {
  Texts texts = scaled_texts(seed + 4, size / 2, 9, -310, -295);
  const Texts above = scaled_texts(seed + 5, size - size / 2, 9, 295, 310);
  texts.insert(texts.end(), above.begin(), above.end());
  return texts;
}

Texts texts_of(const std::string& name, std::size_t size) {
  if (name == "typed") return typed_texts();
  if (name == "people") return people_texts(size);
  if (name == "digits9") return nine_digit_texts(size);
  if (name == "long") return long_mantissa_texts(size);
  if (name == "tiny") return tiny_texts(size);
  if (name == "huge") return huge_texts(size);
  if (name == "e300") return e300_texts(size);
  return {};
}

std::string standard_form(std::string text) {
  if (text.starts_with('+')) text.erase(0, 1);
  for (char& c : text) {
    if (c == 'D' || c == 'd') c = 'e';
  }
  return text;
}

}  // namespace

const std::vector<const char*>& real_set_names() {
  static const std::vector<const char*> names = {"typed", "people", "digits9", "long",
                                                 "tiny",  "huge",   "e300"};
  return names;
}

RealSet real_set(const std::string& name, std::size_t size) {
  for (const char* known : real_set_names()) {
    if (name != known) continue;
    RealSet set{known, texts_of(name, size), {}};
    for (const std::string& text : set.texts) set.standard_texts.push_back(standard_form(text));
    return set;
  }
  return {"", {}, {}};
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
