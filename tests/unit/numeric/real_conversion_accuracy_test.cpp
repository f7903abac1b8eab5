// How far the conversion's own roundings take it from correct rounding. Every text is
// converted, to a double step by step and to a single by the program's own road, and
// compared with the correctly rounded single and double of the same decimal value (from
// the C library, or from the test vectors in tests/data). The result may differ by one
// unit in the last place, and only where the roundings explain it:
//
// - double rounding: the correctly rounded double is exactly halfway between two singles,
//   and ties to even then goes away from the decimal value;
// - tie toward zero: the decimal value is exactly halfway between two doubles, and the
//   double step goes toward zero where correct rounding goes to even;
// - extended precision: the 25 digits, the truncated products and the inexact factors move
//   the value by less than 2^-60 of itself, across the midpoint between two doubles.
//
// A single-precision difference needs the double to be exactly halfway between the two
// singles; it is one of those three by what made the double. Each text is classified
// against its exact decimal value with big integers, and the figures are printed.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>

#include "numeric/real_conversion.hpp"
#include "numeric/real_full_path.hpp"
#include "support/big_integer.hpp"

namespace coulomb {
namespace {

using exact::BigInteger;

constexpr std::uint64_t sign64 = std::uint64_t{1} << 63;
constexpr std::uint32_t sign32 = 0x80000000;
constexpr std::uint64_t range_limit = 0x47EFFFFFE0000001;  // L
constexpr std::uint64_t double_infinity = 0x7FF0000000000000;
constexpr std::uint64_t double_max = 0x7FEFFFFFFFFFFFFF;
constexpr std::uint32_t single_infinity = 0x7F800000;
constexpr std::uint32_t single_max = 0x7F7FFFFF;

// The magnitude of a decimal text in C syntax, digits × 10^exponent, kept as text until a
// comparison needs big integers.
struct ExactDecimal {
  std::string digits;
  std::int64_t exponent = 0;
};

ExactDecimal exact_decimal(std::string_view c_text) {
  ExactDecimal x;
  std::size_t i = 0;
  if (i < c_text.size() && (c_text[i] == '+' || c_text[i] == '-')) ++i;
  bool after_point = false;
  for (; i < c_text.size() && c_text[i] != 'e' && c_text[i] != 'E'; ++i) {
    if (c_text[i] == '.') {
      after_point = true;
    } else {
      x.digits.push_back(c_text[i]);
      if (after_point) --x.exponent;
    }
  }
  if (i < c_text.size()) {
    const bool negative = c_text[i + 1] == '-';
    std::int64_t e = 0;  // held below 2^30: a larger one is never compared exactly
    for (++i; i < c_text.size(); ++i) {
      if (c_text[i] >= '0' && c_text[i] <= '9') {
        e = std::min<std::int64_t>(e * 10 + (c_text[i] - '0'), 1 << 30);
      }
    }
    x.exponent += negative ? -e : e;
  }
  return x;
}

void multiply_by_power_of_ten(BigInteger& n, std::int64_t exponent) {
  for (; exponent >= 9; exponent -= 9) n.multiply_add(1000000000, 0);
  for (; exponent > 0; --exponent) n.multiply_add(10, 0);
}

// A positive binary value significand × 2^exponent.
struct Binary {
  BigInteger significand;
  int exponent;
};

Binary binary_of_double(std::uint64_t bits) {
  const int e = static_cast<int>(bits >> 52 & 0x7FF);
  const std::uint64_t fraction = bits & 0xFFFFFFFFFFFFF;
  if (e == 0) return {fraction, -1074};
  return {fraction | std::uint64_t{1} << 52, e - 1075};
}

// The midpoint of two positive doubles.
Binary midpoint(std::uint64_t a, std::uint64_t b) {
  Binary x = binary_of_double(a);
  Binary y = binary_of_double(b);
  const int low = std::min(x.exponent, y.exponent);
  return {(x.significand << (x.exponent - low)) + (y.significand << (y.exponent - low)), low - 1};
}

// x and y scaled to integers by the same factor.
std::pair<BigInteger, BigInteger> common_scale(const ExactDecimal& x, const Binary& y) {
  BigInteger a = BigInteger::from_decimal(x.digits);
  BigInteger b = y.significand;
  multiply_by_power_of_ten(x.exponent >= 0 ? a : b, x.exponent >= 0 ? x.exponent : -x.exponent);
  if (y.exponent >= 0) {
    b <<= y.exponent;
  } else {
    a <<= -y.exponent;
  }
  return {a, b};
}

bool equal(const ExactDecimal& x, const Binary& y) {
  const auto [a, b] = common_scale(x, y);
  return a == b;
}

// |x − y| < x × 2^-60.
bool within_extended_precision(const ExactDecimal& x, const Binary& y) {
  const auto [a, b] = common_scale(x, y);
  const BigInteger difference = a >= b ? a - b : b - a;
  return (difference << 60) < a;
}

enum Cause { DoubleRounding, TieTowardZero, ExtendedPrecision, Unexplained, cause_count };
constexpr const char* cause_names[] = {"double rounding", "tie toward zero", "extended precision",
                                       "UNEXPLAINED"};

// Why the double step gave `ours` where correct rounding gives `correct`, both normal,
// positive and one unit apart.
Cause double_step_cause(std::uint64_t ours, std::uint64_t correct, const ExactDecimal& x) {
  const Binary middle = midpoint(ours, correct);
  if (equal(x, middle)) return ours < correct ? TieTowardZero : Unexplained;
  return within_extended_precision(x, middle) ? ExtendedPrecision : Unexplained;
}

struct Reference {
  std::uint32_t single;
  std::uint64_t double_bits;
};

class Tally {
 public:
  explicit Tally(std::string name) : name_(std::move(name)) {}

  // `text` is what the program reads; `c_text` is the same value in C syntax.
  void check(std::string_view text, std::string_view c_text, Reference correct) {
    ++texts_;
    const DoubleResult ours = convert_real_to_double(text);
    // The single comes by the program's own road, the conversion through a summary, whose
    // shortcut decides a text by its magnitude alone without the double being formed.
    const RealResult program = convert_real(RealSummary::of(text));
    if (program.error != ours.error) {
      return unexplained(text, "the program's road gives error " + std::to_string(program.error));
    }
    const std::uint32_t correct_single = correct.single & ~sign32;
    const std::uint64_t correct_double = correct.double_bits & ~sign64;
    if (ours.error == 6104) {
      ++above_range_limit_;
      const bool largest = correct_single == single_max || correct_single == single_infinity;
      if (!largest || correct_double < range_limit) unexplained(text, "6104 below L");
      return;
    }
    if (ours.error == 6102) {
      ++beyond_double_;
      if (correct_single != single_infinity ||
          (correct_double != double_infinity && correct_double != double_max)) {
        unexplained(text, "6102 within double range");
      }
      return;
    }
    if (ours.error != 0) return unexplained(text, "error " + std::to_string(ours.error));
    if ((ours.bits & sign64) != (correct.double_bits & sign64)) return unexplained(text, "sign");

    const std::uint64_t double_bits = ours.bits & ~sign64;
    constexpr std::uint64_t smallest_normal = 0x0010000000000000;
    const bool both_normal = double_bits >= smallest_normal && correct_double >= smallest_normal;
    // A correct double step leaves double rounding as the only cause for the single.
    Cause double_cause = DoubleRounding;
    if (both_normal && double_bits != correct_double) {
      const std::uint64_t apart =
          std::max(double_bits, correct_double) - std::min(double_bits, correct_double);
      double_cause = apart == 1
                         ? double_step_cause(double_bits, correct_double, exact_decimal(c_text))
                         : Unexplained;
      ++double_differs_[double_cause];
      if (double_cause == Unexplained) return unexplained(text, "double step");
    }

    const std::uint32_t program_bits = std::bit_cast<std::uint32_t>(program.value);
    if ((program_bits & sign32) != (correct.single & sign32)) return unexplained(text, "sign");
    const std::uint32_t single_bits = program_bits & ~sign32;
    if (single_bits == correct_single) return;
    const std::uint32_t apart =
        std::max(single_bits, correct_single) - std::min(single_bits, correct_single);
    // The double lies exactly halfway between the two singles (the sum of two adjacent
    // singles, halved, is exact in double precision).
    const double sum = static_cast<double>(std::bit_cast<float>(single_bits)) +
                       static_cast<double>(std::bit_cast<float>(correct_single));
    const double middle = sum / 2;
    const bool on_tie = std::bit_cast<double>(double_bits) == middle;
    const Cause cause = apart == 1 && on_tie ? double_cause : Unexplained;
    ++single_differs_[cause];
    if (cause == Unexplained) unexplained(text, "single step");
  }

  std::string summary() const {
    return name_ + ": " + std::to_string(texts_) + " texts; single differs in " +
           figures(single_differs_, DoubleRounding) + "; double step differs in " +
           figures(double_differs_, TieTowardZero) +
           "; 6104 above L: " + std::to_string(above_range_limit_) +
           "; 6102 beyond double: " + std::to_string(beyond_double_);
  }

  void report() const {
    std::printf("%s\n", summary().c_str());
    std::string key = name_;  // a property name must be an XML attribute name
    for (char& c : key) {
      if (std::isalnum(static_cast<unsigned char>(c)) == 0) c = '_';
    }
    ::testing::Test::RecordProperty(key, summary());
    EXPECT_EQ(unexplained_, 0) << summary();
  }

 private:
  // "n (cause k, ...)" for the causes from `first` on; unexplained ones only when there are.
  static std::string figures(const int (&counts)[cause_count], Cause first) {
    int total = 0;
    std::string causes;
    for (int c = first; c < cause_count; ++c) {
      total += counts[c];
      if (c == Unexplained && counts[c] == 0) continue;
      causes += std::string(causes.empty() ? "" : ", ") + cause_names[c] + " " +
                std::to_string(counts[c]);
    }
    return std::to_string(total) + " (" + causes + ")";
  }

  void unexplained(std::string_view text, const std::string& why) {
    if (++unexplained_ <= 10) {
      ADD_FAILURE() << name_ << ": " << why << ": " << std::string(text.substr(0, 200));
    }
  }

  std::string name_;
  int texts_ = 0;
  int single_differs_[cause_count] = {};
  int double_differs_[cause_count] = {};
  int above_range_limit_ = 0;
  int beyond_double_ = 0;
  int unexplained_ = 0;
};

Reference c_library_reference(const std::string& c_text) {
  return {std::bit_cast<std::uint32_t>(std::strtof(c_text.c_str(), nullptr)),
          std::bit_cast<std::uint64_t>(std::strtod(c_text.c_str(), nullptr))};
}

// L, the bound of 6104, is the double one unit above the largest single, and its decimal
// value is the one the rows of real_conversion_test use.
TEST(RealConversionAccuracyTest, RangeLimitIsTheDoubleAboveTheLargestSingle) {
  const double largest = static_cast<double>(std::bit_cast<float>(single_max));
  EXPECT_EQ(std::bit_cast<std::uint64_t>(largest) + 1, range_limit);
  const Binary limit = binary_of_double(range_limit);
  EXPECT_EQ(limit.significand << limit.exponent,
            BigInteger::from_decimal("340282346638528897590636046441678635008"));
}

// Where the magnitude alone decides, the program's road takes a shortcut: below 10^-46 a
// zero, from 10^39 up to 10^308 an overflow of the single. Rows on both sides of each bound.
TEST(RealConversionAccuracyTest, ShortcutBounds) {
  struct Row {
    const char* label;
    const char* text;
  };
  // clang-format off
  const Row rows[] = {
      {"below 10^-46: the shortcut's zero",         "9.99999999999999999999999999e-47"},
      {"below 10^-46, negative: a negative zero",   "-9.99999999999999999999999999e-47"},
      {"below 10^-46, written with leading zeros",  "0.000000999999999e-40"},
      {"10^-46: the whole road",                    "1e-46"},
      {"10^-46 with leading zeros",                 "0.000001e-40"},
      {"2^-150, a tie between zero and a subnormal", "7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181060791015625e-46"},
      {"just above 2^-150: the smallest subnormal", "7.0065e-46"},
      {"below 10^39 and above L: the whole road",   "9.99999999999999999999999999e38"},
      {"below 10^39 and L: a single",               "3.4028234e38"},
      {"10^38: a single",                           "1e38"},
      {"10^39: the shortcut's overflow",            "1e39"},
      {"10^39, negative",                           "-1e39"},
      {"10^39 written as an integer",               "1000000000000000000000000000000000000000"},
      {"below 10^308: the shortcut's overflow",     "9.99999999999999999999999999e307"},
      {"10^308: the whole road",                    "1e308"},
      {"the largest double",                        "1.7976931348623157e308"},
      {"rounds beyond the largest double",          "1.7976931348623159e308"},
      {"below 10^309, beyond the largest double",   "9.99e308"},
      {"10^309",                                    "1e309"},
  };
  // clang-format on
  Tally tally("the shortcut's bounds");
  for (const Row& row : rows) {
    SCOPED_TRACE(row.label);
    tally.check(row.text, row.text, c_library_reference(row.text));
  }
  tally.report();
}

// ---- Random texts ---------------------------------------------------------------------

class TextMaker {
 public:
  struct Texts {
    std::string ours;
    std::string c;
  };

  // Digits of any value, with the decimal magnitude mostly in and around the single range
  // and sometimes anywhere in the power range.
  Texts random_value() {
    std::string digits;
    const int count = 1 + below(40);
    for (int i = 0; i < count; ++i) digits.push_back(static_cast<char>('0' + below(10)));
    if (below(5) == 0) digits.insert(0, std::string(static_cast<std::size_t>(1 + below(20)), '0'));
    const int magnitude = below(8) == 0 ? below(10801) - 5400 : below(100) - 55;
    return with_exponent(digits, magnitude);
  }

  // A value at or near the midpoint between two singles, where double rounding shows: the
  // midpoint's exact digits, cut to at most 40 significant digits, the last one nudged.
  Texts near_single_midpoint() {
    const std::uint32_t single = static_cast<std::uint32_t>(below(0x7F7FFFFF));
    const float low = std::bit_cast<float>(single);
    const float high = std::bit_cast<float>(single + 1);
    const double middle = (static_cast<double>(low) + static_cast<double>(high)) / 2;
    const Binary exact = binary_of_double(std::bit_cast<std::uint64_t>(middle));
    // significand × 2^e = significand × 5^−e × 10^e for e < 0.
    BigInteger n = exact.significand;
    int decimal_exponent = 0;
    if (exact.exponent >= 0) {
      n <<= exact.exponent;
    } else {
      for (int i = 0; i < -exact.exponent; ++i) n.multiply_add(5, 0);
      decimal_exponent = exact.exponent;
    }
    std::string digits = n.to_decimal();
    const int keep = 9 + below(32);
    if (static_cast<int>(digits.size()) > keep) {
      decimal_exponent += static_cast<int>(digits.size()) - keep;
      digits.resize(static_cast<std::size_t>(keep));
      if (below(2) == 0) bump_last_digit(digits);
    }
    return with_exponent(digits, decimal_exponent + static_cast<int>(digits.size()));
  }

 private:
  int below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }

  static void bump_last_digit(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
      if (digits[i] != '9') {
        ++digits[i];
        return;
      }
      digits[i] = '0';
    }
    digits.insert(0, "1");
  }

  // The value 0.digits × 10^magnitude, with a random point, sign and exponent style.
  Texts with_exponent(const std::string& digits, int magnitude) {
    const int point = below(static_cast<int>(digits.size()) + 1);
    const int exponent = magnitude - point;
    std::string mantissa = digits.substr(0, static_cast<std::size_t>(point)) + "." +
                           digits.substr(static_cast<std::size_t>(point));
    if (below(3) == 0 && point == static_cast<int>(digits.size())) mantissa.pop_back();
    const char* signs[] = {"", "+", "-"};
    const std::string sign = signs[below(3)];
    const std::string zeros(below(6) == 0 ? static_cast<std::size_t>(1 + below(5)) : 0, '0');
    const std::string digits_of_exponent = zeros + std::to_string(std::abs(exponent));
    const std::string exponent_sign = exponent < 0 ? "-" : (below(2) == 0 ? "+" : "");
    const std::string c = sign + mantissa + "e" + (exponent < 0 ? "-" : "+") + digits_of_exponent;
    switch (below(4)) {
      case 0: return {sign + mantissa + "Ee"[below(2)] + exponent_sign + digits_of_exponent, c};
      case 1: return {sign + mantissa + "Dd"[below(2)] + exponent_sign + digits_of_exponent, c};
      case 2: return {sign + mantissa + (exponent < 0 ? "-" : "+") + digits_of_exponent, c};
      default:
        if (exponent == 0) return {sign + mantissa, c};
        return {sign + mantissa + "e" + exponent_sign + digits_of_exponent, c};
    }
  }

  std::mt19937_64 random_{20240611};
};

TEST(RealConversionAccuracyTest, RandomTextsAgainstTheCLibrary) {
  TextMaker maker;
  Tally random_values("random texts");
  for (int i = 0; i < 200000; ++i) {
    const TextMaker::Texts t = maker.random_value();
    random_values.check(t.ours, t.c, c_library_reference(t.c));
  }
  random_values.report();

  Tally near_midpoints("texts near a midpoint between two singles");
  for (int i = 0; i < 50000; ++i) {
    const TextMaker::Texts t = maker.near_single_midpoint();
    near_midpoints.check(t.ours, t.c, c_library_reference(t.c));
  }
  near_midpoints.report();
}

// ---- Test vectors ---------------------------------------------------------------------

std::string data_path(const char* name) { return std::string(COULOMB_TEST_DATA_DIR) + "/" + name; }

std::uint64_t hex(std::string_view digits) {
  std::uint64_t value = 0;
  for (char c : digits) {
    value = value << 4 | static_cast<std::uint64_t>(c <= '9' ? c - '0' : c - 'A' + 10);
  }
  return value;
}

// Lines "HHHH HHHHHHHH HHHHHHHHHHHHHHHH text": binary16, single and double bits.
TEST(RealConversionAccuracyTest, VectorsWithSingleAndDoubleResults) {
  const char* files[] = {"fxx/exhaustive-float16.txt", "fxx/freetype-2-7.txt",
                         "fxx/google-wuffs.txt",       "fxx/lemire-fast-float.txt",
                         "fxx/more-test-cases.txt",    "fxx/tencent-rapidjson.txt"};
  for (const char* file : files) {
    std::ifstream in(data_path(file));
    ASSERT_TRUE(in) << data_path(file);
    Tally tally(file);
    std::string line;
    while (std::getline(in, line)) {
      const std::string_view text = std::string_view(line).substr(31);
      const Reference correct{static_cast<std::uint32_t>(hex(line.substr(5, 8))),
                              hex(line.substr(14, 16))};
      tally.check(text, text, correct);
    }
    tally.report();
  }
}

// significand × 2^exponent, representable in the format.
std::uint32_t exact_single(std::uint64_t significand, int exponent) {
  return std::bit_cast<std::uint32_t>(
      static_cast<float>(std::ldexp(static_cast<double>(significand), exponent)));
}

std::uint64_t exact_double(std::uint64_t significand, int exponent) {
  return std::bit_cast<std::uint64_t>(std::ldexp(static_cast<double>(significand), exponent));
}

// Paxson's hard cases, "float32 %b 5e-20 15474250p-88": the exact result of the decimal.
// The other precision's reference comes from the C library.
TEST(RealConversionAccuracyTest, PaxsonHardCases) {
  std::ifstream in(data_path("paxson/testfp.txt"));
  ASSERT_TRUE(in);
  Tally tally("paxson/testfp.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    char t[16];
    char f[16];
    char i[64];
    char o[64];
    if (std::sscanf(line.c_str(), "%15s %15s %63s %63s", t, f, i, o) != 4) continue;
    if (std::string_view(f) != "%b") continue;
    const std::string text = i;
    Reference reference = c_library_reference(text);
    const std::string_view result = o;
    const std::size_t p = result.find('p');
    const std::uint64_t significand = std::stoull(std::string(result.substr(0, p)));
    const int exponent = std::stoi(std::string(result.substr(p + 1)));
    if (std::string_view(t) == "float32") {
      reference.single = exact_single(significand, exponent);
    } else {
      reference.double_bits = exact_double(significand, exponent);
    }
    tally.check(text, text, reference);
  }
  tally.report();
}

}  // namespace
}  // namespace coulomb
