#include "numeric/real_conversion.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "numeric/real_full_path.hpp"

namespace coulomb {
namespace {

using namespace std::string_view_literals;

std::string shown(std::string_view text) {
  return testing::PrintToString(std::string(text.substr(0, 80)));
}

// The program converts the summary its scanner fills, never the text: each row goes that
// road, and the text's own entry (the probe's, the fuzzers') must give the same.
RealResult converted(std::string_view text) {
  const RealResult program = convert_real(RealSummary::of(text));
  const RealResult whole_text = convert_real(text);
  EXPECT_EQ(program.error, whole_text.error);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(program.value),
            std::bit_cast<std::uint32_t>(whole_text.value));
  return program;
}

struct SingleCase {
  std::string_view text;
  std::uint32_t bits;
};

void expect_single(const SingleCase& c) {
  SCOPED_TRACE(shown(c.text));
  const RealResult result = converted(c.text);
  EXPECT_EQ(result.error, 0);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(result.value), c.bits)
      << std::hex << std::bit_cast<std::uint32_t>(result.value);
}

// clang-format off
const SingleCase worked_examples[] = {
    {"1",                    0x3F800000},
    {"2.5",                  0x40200000},
    {"0.1",                  0x3DCCCCCD},
    {"1e-10",                0x2EDBE6FF},
    {"1.0E-10",              0x2EDBE6FF},
    {"0.5E-10",              0x2E5BE6FF},
    {"1.6E-19",              0x203CE508},
    {"2.5E-3",               0x3B23D70A},
    {"1.5+3",                0x44BB8000},
    {"1.5d3",                0x44BB8000},
    {"12.5e+3",              0x46435000},
    {"1.5D-3",               0x3AC49BA6},
    {".5",                   0x3F000000},
    {"5.",                   0x40A00000},
    {"+.5e1",                0x40A00000},
    {"-0",                   0x80000000},
    {"3.4028234e38",         0x7F7FFFFF},
    {"1e-38",                0x006CE3EE},
    {"1e-40",                0x000116C2},  // subnormal
    {"1e-45",                0x00000001},
    {"7.1e-46",              0x00000001},
    {"7e-46",                0x00000000},
    {"1e-400",               0x00000000},
    {"1e-5201",              0x00000000},
    {"16777217",             0x4B800000},
    {"16777217.000000001",   0x4B800000},
    {"1152921710765277056",  0x5D800001},
    {"3.1e22",               0x64D2106E},
};
// clang-format on

TEST(RealConversionTest, WorkedExamples) {
  for (const SingleCase& c : worked_examples) expect_single(c);
}

// clang-format off
const SingleCase forms[] = {
    {"2-4",                     0x3951B717},  // a sign without a letter starts an exponent
    {"1.5-0",                   0x3FC00000},
    {"5.e2",                    0x43FA0000},
    {"-.5",                     0xBF000000},
    {"1E+03",                   0x447A0000},
    {"1e00000000000000000001",  0x41200000},  // leading exponent zeros do not count
    {"-1e-50",                  0x80000000},
    {"-0.000",                  0x80000000},
    {"0e9999",                  0x00000000},  // no significant digit: zero, never overflow
    {"-0e-9999",                0x80000000},
    {"000000000000000000000000000000000000001.5", 0x3FC00000},
    {"1.5e3\0junk"sv,           0x44BB8000},  // a zero byte ends the text
};
// clang-format on

TEST(RealConversionTest, AcceptedForms) {
  for (const SingleCase& c : forms) expect_single(c);
}

struct ErrorCase {
  std::string_view text;
  int error;
};

// clang-format off
const ErrorCase errors[] = {
    {"3.4028235e38",   6104},
    {"1e39",           6104},
    {"1e308",          6104},
    {"-3.4028235e38",  6104},
    {"1e309",          6102},
    {"-1e309",         6102},
    {"1e5201",         6102},
    {"1e5200",         6102},  // within the power limit, beyond the extended range
    {"1e9999x",        6102},  // overflow is checked before the leftover characters
    {"1..5",           6103},
    {"1e",             6103},
    {"1e+",            6103},
    {"1+",             6103},
    {"e5",             6103},
    {".",              6103},
    {"+",              6103},
    {"",               6103},
    {"\0" "1"sv,       6103},
    {"1.5x",           6103},
    {"INF",            6103},
    {"abc",            6103},
    {"1.5E3.2",        6103},
    {"0x10",           6103},
    {"1.5q3",          6103},
    {"1e-+5",          6103},
    // A second sign is no part of the value, at each pace of the reading.
    {"+-2.5",          6103},
    {"--2.5",          6103},
    {"-+2.5",          6103},
    {"++2.5",          6103},
    {"-+2.5000000",    6103},
    {"+-1.000000000000000000000001", 6103},
    {"1ee5",           6103},
    {"1e5e5",          6103},
    {"0e9999x",        6103},
    {"1e-9999x",       6103},
    {".e5",            6103},
    {"1\x1A"sv,        6103},
    // ":" is the byte after "9": no digit, in the mantissa or the exponent, at any pace.
    {"1:",             6103},
    {"1.5:",           6103},
    {"1e5:",           6103},
    {"12345678:",      6103},
    {"1.2345678e5:",   6103},
    {"1.000000000000000000000001e5:", 6103},
};
// clang-format on

TEST(RealConversionTest, Errors) {
  for (const ErrorCase& c : errors) {
    SCOPED_TRACE(shown(c.text));
    EXPECT_EQ(converted(c.text).error, c.error);
  }
}

struct DoubleCase {
  std::string_view text;
  std::uint64_t bits;
};

void expect_double(std::string_view text, std::uint64_t bits, int error) {
  SCOPED_TRACE(shown(text));
  const DoubleResult result = convert_real_to_double(text);
  EXPECT_EQ(result.error, error);
  EXPECT_EQ(result.bits, bits) << std::hex << result.bits;
}

// The double-precision value that each text passes through.
// clang-format off
const DoubleCase double_steps[] = {
    {"0.1",                 0x3FB999999999999A},
    {"1e-10",               0x3DDB7CDFD9D7BDBB},
    // 16777217 exactly: halfway between two singles, then ties to even gives 16777216.
    {"16777217.000000001",  0x4170000010000000},
    // Exactly halfway between two doubles: toward zero, where ties to even gives ...30000000.
    {"1152921710765277056", 0x43B000002FFFFFFF},
    // Halfway too, toward zero (...D6 to even); the single is the same either way.
    {"3.1e22",              0x449A420DB02BD7D5},
    // The 25th digit rounds N up to ...2100000: the zeros stay in N (dropping them gives
    // ...152F).
    {"2199483095114790099999995e-32", 0x3E579DE4A1E7152E},
    {"8698474768357219999999996e-25", 0x3FEBD5CA60308FB7},
    // N above 2^64 loses its lowest 16 bits before scaling (keeping them gives ...50EB).
    {"636688967806161454849518e2",    0x454A5534E7BD50EA},
    {"649048314802413869490266e-1",   0x44AB7CFEF53D7D15},
};
// clang-format on

TEST(RealConversionTest, DoubleStep) {
  for (const DoubleCase& c : double_steps) expect_double(c.text, c.bits, 0);
}

TEST(RealConversionTest, RangeLimitIsTheNextDoubleAboveTheLargestSingle) {
  // L = 340282346638528897590636046441678635008 itself is accepted.
  expect_double("340282346638528897590636046441678635008", 0x47EFFFFFE0000001, 0);
  expect_double("-3.4028234663852891e38", 0xC7EFFFFFE0000001, 0);
  expect_double("3.4028234663852893e38", 0x47EFFFFFE0000002, 6104);
  expect_double("-3.4028234663852893e38", 0xC7EFFFFFE0000002, 6104);
  expect_single({"340282346638528897590636046441678635008", 0x7F7FFFFF});
  expect_single({"-3.4028234663852891e38", 0xFF7FFFFF});
}

// Pairs that must give the same double: the first holds more than 25 significant digits,
// or zeros that are not significant, the second what the conversion makes of it.
struct SameCase {
  std::string_view text;
  std::string_view same_as;
};

// clang-format off
const SameCase same_values[] = {
    // The 25th digit rounds the first 24 half up; digits after it do not count.
    {"1234567890123456789012345",                 "123456789012345678901235e1"},
    {"1234567890123456789012344999999",           "123456789012345678901234e7"},
    {"123456789012345678901234567890",            "123456789012345678901235e6"},
    {"1.2345678901234567890123456789",            "123456789012345678901235e-23"},
    {"0.1234567890123456789012344999",            "123456789012345678901234e-24"},
    {"1000000000000000000000005",                 "100000000000000000000001e1"},
    // Leading zeros, before or after the point, do not use up digits.
    {"0000000000000000000000000001234567890123456789012345", "1234567890123456789012345"},
    {"0.0000000000000000000000000001234567890123456789012345",
     "1234567890123456789012345e-52"},
    // Trailing zeros only raise the exponent.
    {"123400000000000000000000000000",            "1234e26"},
    {"1.234000000000000000000000000000000",       "1234e-3"},
};
// clang-format on

TEST(RealConversionTest, SignificantDigits) {
  for (const SameCase& c : same_values) {
    SCOPED_TRACE(shown(c.text));
    const DoubleResult a = convert_real_to_double(c.text);
    const DoubleResult b = convert_real_to_double(c.same_as);
    EXPECT_EQ(a.error, 0);
    EXPECT_EQ(a.bits, b.bits) << std::hex << a.bits << " " << b.bits;
  }
}

// Texts far longer than a console line, as redirected input can give: read whole, in one
// pass, with their full meaning.
TEST(RealConversionTest, LongTexts) {
  const std::string zeros(100000, '0');
  const std::string threes(100000, '3');
  expect_single({"1." + zeros, 0x3F800000});
  expect_single({"0." + zeros + "1", 0x00000000});
  expect_single({"1" + zeros + "e-100000", 0x3F800000});
  expect_single({"0." + zeros + "25e100001", 0x40200000});
  expect_single({"1e" + std::string(1000000, '0') + "5", 0x47C35000});
  expect_single({"-1e-" + std::string(1000000, '9'), 0x80000000});
  EXPECT_EQ(converted("1" + zeros).error, 6102);
  EXPECT_EQ(converted("1e" + std::string(1000000, '9')).error, 6102);
  EXPECT_EQ(converted("1e" + std::string(1000000, '9') + "x").error, 6102);
  EXPECT_EQ(converted("1." + zeros + "x").error, 6103);
  EXPECT_EQ(convert_real_to_double("0." + threes + "e1").bits,
            convert_real_to_double("3333333333333333333333333e-24").bits);
}

// A text shorter than a word (eight characters) is read a byte at a time; one of up to 19
// characters with its fraction eight digits at a time where eight are left, and without
// counting its leading zeros, since its digits cannot wrap the sum; a longer one counts
// them and sums its first 19 significant digits again. Each form either side of both
// lengths: plain digits, a point, zeros after it, an exponent, an exact tie that the fast
// path leaves, a character left over, a value near a subnormal's edge; and the largest
// sums.
const std::string_view road_edges[] = {
    "1234567",
    "12345678",
    "123456789",
    "1.23456",
    "1.234567",
    "1.2345678",
    ".000123",
    ".0001234",
    ".00012345",
    "12.5e+3",
    "12.5e+31",
    "12.5e+301",
    "6.00E10",
    "6.000E10",
    "6.0000E10",
    "123456x",
    "1234567x",
    "12345678x",
    "1.4E-45",
    "1.40E-45",
    "1.401E-45",
    "-000001",
    "-0000001",
    "-00000001",
    "1234567890123456789",
    "12345678901234567890",
    "123456789012345678901",
    "9999999999999999999",
    "99999999999999999999",
    "999999999999999999999",
    "1.23456789012345678",
    "1.234567890123456789",
    "1.2345678901234567890",
    "0.00000000000000001",
    "0.000000000000000001",
    "0.0000000000000000001",
    "6.00000000000000E10",
    "6.000000000000000E10",
    "6.0000000000000000E10",
    "123456789012345678x",
    "1234567890123456789x",
    "12345678901234567890x",
};

TEST(RealConversionTest, TextsAtTheLengthsWhereTheReadingChangesAgreeWithTheFullPath) {
  for (const std::string_view text : road_edges) {
    SCOPED_TRACE(shown(text));
    const RealResult result = converted(text);
    const RealResult full = convert_real_through_extended(RealSummary::of(text));
    EXPECT_EQ(result.error, full.error);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(result.value), std::bit_cast<std::uint32_t>(full.value));
  }
}

struct RoundingCase {
  std::uint64_t double_bits;
  std::uint32_t single_bits;
};

// clang-format off
const RoundingCase single_roundings[] = {
    // double               single
    {0x3FF0000000000000, 0x3F800000},
    {0xBFF0000000000000, 0xBF800000},
    {0x3FF0000010000000, 0x3F800000},  // halfway, to even: down
    {0x3FF0000030000000, 0x3F800002},  // halfway, to even: up
    {0x3FF0000010000001, 0x3F800001},
    {0x3FF000000FFFFFFF, 0x3F800000},
    {0x3FFFFFFFF0000000, 0x40000000},  // carry into the exponent
    {0x43B000002FFFFFFF, 0x5D800001},
    {0x43B0000030000000, 0x5D800002},
    {0x4170000010000000, 0x4B800000},
    {0x449A420DB02BD7D6, 0x64D2106E},
    {0x47EFFFFFE0000000, 0x7F7FFFFF},
    {0x47EFFFFFE0000001, 0x7F7FFFFF},  // L
    {0x47EFFFFFF0000000, 0x7F800000},  // halfway to 2^128
    {0x3810000000000000, 0x00800000},  // 2^-126
    {0x380FFFFFE0000000, 0x00800000},  // halfway below it: to even, the smallest normal
    {0x36A0000000000000, 0x00000001},  // 2^-149
    {0x36A8000000000000, 0x00000002},  // 1.5 × 2^-149: to even
    {0x36B4000000000000, 0x00000002},  // 2.5 × 2^-149: to even
    {0x3690000000000001, 0x00000001},  // just above 2^-150
    {0x3690000000000000, 0x00000000},  // 2^-150
    {0xB690000000000000, 0x80000000},
    {0x3680000000000000, 0x00000000},
    {0x0000000000000001, 0x00000000},
    {0x8000000000000000, 0x80000000},
};
// clang-format on

TEST(RealConversionTest, DoubleToSingleTiesToEvenWithSubnormals) {
  for (const RoundingCase& c : single_roundings) {
    SCOPED_TRACE(testing::Message() << std::hex << c.double_bits);
    EXPECT_EQ(round_double_to_single(c.double_bits), c.single_bits);
  }
}

}  // namespace
}  // namespace coulomb
