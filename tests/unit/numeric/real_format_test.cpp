#include "numeric/real_format.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "numeric/real_digits.hpp"
#include "support/real_format_oracle.hpp"

namespace coulomb {
namespace {

std::string printed(std::uint32_t bits) {
  const RealText text = format_real(std::bit_cast<float>(bits));
  return std::string(text.chars, static_cast<std::size_t>(text.length));
}

// The text right-justified in the real field, as an output record places it.
std::string with_field_blanks(const std::string& text) {
  const std::size_t width = real_field_width;
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

struct FieldCase {
  std::uint32_t bits;
  const char* field;
  const char* what;
};

// No single has digits 8 to 17 of 4999999999 and an 18th digit of 5 or more (a search over
// all patterns found none), so the rounding to 17 digits never changes the 7 printed ones and
// no row can show it; the comparison with the reference below still checks the whole road.
// clang-format off
const FieldCase field_cases[] = {
  // bits       field               what
  {0x30C5821B, "   1.437061E-09", "a potential-sized value"},
  {0x450DE8EA, "    2270.557000", "fixed form, exact value has 15 digits"},
  {0x4165EE0A, "      14.370620", "fixed form, 8th digit rounds up"},
  {0x49AF6C2C, " 1437062.000000", "8th digit exactly 5 then zeros rounds up (1437061.5)"},
  {0x4B3C6141, "   1.234567E+07", "8th digit exactly 5 then zeros rounds up (12345665)"},
  {0x42C80000, "     100.000000", "100"},
  {0x3F800000, "       1.000000", "1 is the smallest fixed-form value"},
  {0x3F7FFFFF, "   9.999999E-01", "the largest value below 1 takes the exponent form"},
  {0x4B18967F, " 9999999.000000", "the last fixed-form integer"},
  {0xCB18967F, "-9999999.000000", "the longest text fills the field"},
  {0x4B189680, "   1.000000E+07", "10000000 is the first exponent-form integer"},
  {0x4B800000, "   1.677722E+07", "2^24"},
  {0x47F12064, "  123456.800000", "positions past the 7th digit show 0 (123456.78125)"},
  {0x3DCCCCCD, "   1.000000E-01", "nearest to 0.1"},
  {0x38D1B717, "   1.000000E-04", "a rounding carry raises the exponent (nearest to 1.0E-4)"},
  {0xBF000000, "  -5.000000E-01", "-0.5"},
  {0x00000000, "   0.000000E+00", "zero"},
  {0x80000000, "   0.000000E+00", "negative zero has no sign"},
  {0x7F7FFFFF, "   3.402823E+38", "the largest value"},
  {0xFF7FFFFF, "  -3.402823E+38", "the most negative value"},
  {0x00000001, "   1.401298E-45", "the smallest subnormal"},
  {0x80000001, "  -1.401298E-45", "the smallest subnormal, negative"},
  {0x007FFFFF, "   1.175494E-38", "the largest subnormal"},
  {0x00800000, "   1.175494E-38", "the smallest normal"},
};
// clang-format on

TEST(RealFormatTest, FieldCases) {
  for (const FieldCase& row : field_cases) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(with_field_blanks(printed(row.bits)), row.field);
    // The reference must agree too, or its verdicts below mean nothing.
    EXPECT_EQ(with_field_blanks(oracle::printed_form(row.bits)), row.field);
  }
}

struct ExactPathCase {
  std::uint32_t bits;
  SeventeenDigits digits;
  const char* field;
  const char* what;
};

// The only positive values whose estimated 17 digits lie too near the halfway point to be
// decided from the estimate (the exhaustive check counts them): they take the exact path.
// clang-format off
const ExactPathCase exact_path_cases[] = {
  // bits       17 digits, exponent         field               what
  {0x085334B8, {63557473446824094, -33}, "   6.355747E-34", "exact digits 6.3557473446824094|4999999996..."},
  {0x0A0400F3, {63557473446824094, -32}, "   6.355747E-33", "the same digits, 10 times as large"},
};
// clang-format on

TEST(RealFormatTest, ValuesTheEstimateLeavesToTheExactPath) {
  for (const ExactPathCase& row : exact_path_cases) {
    SCOPED_TRACE(row.what);
    EXPECT_FALSE(estimated_seventeen_digits(row.bits).has_value());  // still the exact path
    EXPECT_EQ(exact_seventeen_digits(row.bits), row.digits);
    EXPECT_EQ(with_field_blanks(printed(row.bits)), row.field);
  }
}

// Where the estimate decides, the exact path must give the same digits: at the ends of the
// subnormals (no implicit bit) and of the first binade with one, beyond, and where the 18th
// digit is a 5 (1.00000011920928955|07...) or a 5 and zeros (1.00000762939453125).
TEST(RealFormatTest, TheExactPathAgreesWithTheEstimateWhereItDecides) {
  for (const std::uint32_t bits :
       {0x00000001U, 0x00000002U, 0x007FFFFFU, 0x00800000U, 0x00800001U, 0x00FFFFFFU, 0x01000000U,
        0x3F800000U, 0x3F800001U, 0x3F800040U, 0x4B800001U, 0x7F7FFFFFU}) {
    SCOPED_TRACE(testing::Message() << std::hex << bits);
    const std::optional<SeventeenDigits> estimate = estimated_seventeen_digits(bits);
    ASSERT_TRUE(estimate.has_value());
    EXPECT_EQ(exact_seventeen_digits(bits), *estimate);
  }
}

// Never formatted by the program, but must not read past the tables.
TEST(RealFormatTest, NonFiniteValuesGetAWord) {
  EXPECT_EQ(printed(0x7F800000), "Infinity");
  EXPECT_EQ(printed(0xFF800000), "-Infinity");
  EXPECT_EQ(printed(0x7FC00000), "NaN");
  EXPECT_EQ(printed(0xFF800001), "NaN");
}

constexpr std::uint32_t largest_finite = 0x7F7FFFFF;

constexpr std::uint32_t sign_bit = 0x80000000;

// Compares each pattern with the reference; reports the first few faults.
void expect_matches_reference(const std::vector<std::uint32_t>& patterns) {
  int mismatches = 0;
  std::string first_faults;
  for (std::uint32_t bits : patterns) {
    const std::string expected = oracle::printed_form(bits);
    const std::string actual = printed(bits);
    if (actual == expected) continue;
    if (++mismatches <= 10) {
      char pattern[16];
      std::snprintf(pattern, sizeof pattern, "0x%08X", static_cast<unsigned>(bits));
      first_faults += std::string(pattern) + ": \"" + actual + "\", want \"" + expected + "\"\n";
    }
  }
  EXPECT_EQ(mismatches, 0) << first_faults;
}

// The decimal exponent of a positive value, 0.d... x 10^exponent, exact or after rounding to
// 7 digits; both only grow with the pattern.
int exact_exponent(std::uint32_t bits) { return oracle::exact_digits(bits, 1).exponent; }

int rounded_exponent(std::uint32_t bits) {
  const oracle::ExactDigits exact = oracle::exact_digits(bits, 18);
  int exponent = exact.exponent;
  oracle::round_to(oracle::round_to(exact.digits, 17, exponent), 7, exponent);
  return exponent;
}

// The first positive pattern whose exponent reaches `wanted`.
template <typename Exponent>
std::uint32_t first_reaching(Exponent exponent, int wanted) {
  std::uint32_t low = 1;
  std::uint32_t high = largest_finite + 1;
  while (low < high) {
    const std::uint32_t middle = low + (high - low) / 2;
    if (exponent(middle) >= wanted) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

// Adds the finite positive patterns within 3 of center, and their negatives.
void add_with_neighbours(std::vector<std::uint32_t>& patterns, std::uint32_t center) {
  for (int offset = -3; offset <= 3; ++offset) {
    const std::int64_t bits = std::int64_t{center} + offset;
    if (bits < 0 || bits > largest_finite) continue;
    patterns.push_back(static_cast<std::uint32_t>(bits));
    patterns.push_back(static_cast<std::uint32_t>(bits) | sign_bit);
  }
}

TEST(RealFormatTest, BoundaryValuesMatchReference) {
  std::vector<std::uint32_t> patterns;
  // Zero, both ends of the subnormals, the smallest normal, the largest value, around 1.
  for (std::uint32_t bits : {0x00000000u, 0x007FFFFFu, 0x00800000u, largest_finite, 0x3F800000u}) {
    add_with_neighbours(patterns, bits);
  }
  // Powers of two, subnormal and normal.
  for (int shift = 0; shift < 23; ++shift) add_with_neighbours(patterns, 1u << shift);
  for (std::uint32_t biased = 1; biased < 255; ++biased) {
    add_with_neighbours(patterns, biased << 23);
  }
  // Where the value reaches 10^n, and where its 7-digit rounding reaches 10^n.
  for (int exponent = -44; exponent <= 39; ++exponent) {
    add_with_neighbours(patterns, first_reaching(exact_exponent, exponent));
    add_with_neighbours(patterns, first_reaching(rounded_exponent, exponent));
  }
  expect_matches_reference(patterns);
}

TEST(RealFormatTest, RandomPatternsMatchReference) {
  std::mt19937 random(20240611);
  std::vector<std::uint32_t> patterns;
  while (patterns.size() < (1u << 20)) {
    const std::uint32_t bits = static_cast<std::uint32_t>(random());
    if ((bits & ~sign_bit) <= largest_finite) patterns.push_back(bits);
  }
  expect_matches_reference(patterns);
}

}  // namespace
}  // namespace coulomb
