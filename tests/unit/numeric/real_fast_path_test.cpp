// The fast path of the real conversion: its powers of ten derived again from exact
// integers, and the texts it must leave to the full path because they lie within its
// margin of a point where the outcome changes.
#include "numeric/real_fast_path.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <string>

#include "numeric/real_full_path.hpp"
#include "support/big_integer.hpp"

namespace coulomb {
namespace {

using exact::BigInteger;

// 10^q cut to its first 64 bits, the integer part of 10^q × 2^(63 − exponent), with
// 2^exponent <= 10^q < 2^(exponent + 1).
TEST(RealFastPathTest, EveryPositivePowerIsCutToItsFirst64Bits) {
  for (int q = 0; q <= fast_power_highest; ++q) {
    SCOPED_TRACE(q);
    const PowerOfTen64 power = fast_powers_of_ten[static_cast<std::size_t>(q - fast_power_lowest)];
    const BigInteger ten = BigInteger::power(10, q);
    EXPECT_EQ(ten.bit_length() - 1, power.exponent);
    const int shift = 63 - power.exponent;
    EXPECT_EQ(BigInteger(power.significand), shift >= 0 ? ten << shift : ten >> -shift);
  }
}

TEST(RealFastPathTest, EveryNegativePowerIsCutToItsFirst64Bits) {
  for (int q = fast_power_lowest; q < 0; ++q) {
    SCOPED_TRACE(q);
    const PowerOfTen64 power = fast_powers_of_ten[static_cast<std::size_t>(q - fast_power_lowest)];
    const auto [cut, remainder] =
        divide(BigInteger(1) << (63 - power.exponent), BigInteger::power(10, -q));
    EXPECT_EQ(BigInteger(power.significand), cut);
    EXPECT_EQ(cut.bit_length(), 64);
  }
}

struct Case {
  const char* text;
  FastPath path;  // what the fast path makes of it
};

// Each text sits on one of the points where the outcome changes, or just clear of it.
const Case cases[] = {
    {"1.5", FastPath::decided},
    // Halfway between 2^24 and 2^24 + 2, and a digit beyond it.
    {"16777217", FastPath::undecided},
    {"16777217.000001", FastPath::decided},
    // L, the next double above the largest single, and clear of it either side.
    {"3.40282346638528897590636046441678635008E+38", FastPath::undecided},
    {"3.4028234E+38", FastPath::decided},
    {"3.4028236E+38", FastPath::decided},
    // 2^-150, halfway between zero and the smallest subnormal, and a tenth either side.
    {"7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319"
     "094181060791015625E-46",
     FastPath::undecided},
    {"6.3E-46", FastPath::decided},
    {"7.7E-46", FastPath::decided},
    // 2^1024, where double precision overflows, and clear of it.
    {"1.797693134862315907729305190789E+308", FastPath::undecided},
    {"1.7E+308", FastPath::decided},
    {"1.9E+308", FastPath::decided},
    // Not the plain form: a letter left over, a zero byte, no mantissa digit.
    {"1.5x", FastPath::not_plain},
    {"E5", FastPath::not_plain},
};

// What the fast path leaves, the full path alone decides; what it decides must agree.
void expect_full_path_result(std::string_view text, const FastResult& fast) {
  if (fast.path != FastPath::decided) return;
  const RealResult full = convert_real_through_extended(RealSummary::of(text));
  EXPECT_EQ(fast.result.error, full.error);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(fast.result.value),
            std::bit_cast<std::uint32_t>(full.value));
}

// The program's own road, the summary its scanner fills, decides a text of the plain form
// as the text's reading does.
void expect_summary_agrees(std::string_view text, const FastResult& fast) {
  if (fast.path == FastPath::not_plain) return;
  const FastResult summary = convert_real_fast(RealSummary::of(text));
  EXPECT_EQ(summary.path, fast.path);
  EXPECT_EQ(summary.result.error, fast.result.error);
  EXPECT_EQ(std::bit_cast<std::uint32_t>(summary.result.value),
            std::bit_cast<std::uint32_t>(fast.result.value));
}

TEST(RealFastPathTest, LeavesTheTextsNearAnEdgeToTheFullPath) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const FastResult fast = convert_real_fast(std::string_view(c.text));
    EXPECT_EQ(fast.path, c.path);
    expect_full_path_result(c.text, fast);
    expect_summary_agrees(c.text, fast);
  }
}

// The estimate decides every reading of a scale from -64 to 38, whatever its decade; the
// other readings go by their decade. Each end, one step either side, with one digit and
// with nineteen: zero singles, normal ones and overflows; and the decades by 2^1024, where
// a text shorter than a word has its decade from its digits' sum.
const char* const scale_ends[] = {
    "1e-64",
    "1e-65",
    "1234567890123456789e-64",
    "1234567890123456789e-65",
    "9999999999999999999e-64",
    "9999999999999999999e-65",
    "1e38",
    "1e39",
    "3e38",
    "34e37",
    "35e38",
    "1234567890123456789e38",
    "1234567890123456789e39",
    "-1e-52",
    "-1234567e-52",
    "17e307",
    "18e307",
    "9e308",
    "10e308",
    "100e307",
    "1e309",
};

TEST(RealFastPathTest, DecidesAtBothEndsOfTheEstimatesScales) {
  for (const std::string_view text : scale_ends) {
    SCOPED_TRACE(text);
    const FastResult fast = convert_real_fast(text);
    EXPECT_EQ(fast.path, FastPath::decided);
    expect_full_path_result(text, fast);
    expect_summary_agrees(text, fast);
    if (text.size() > fast_path::short_text_length) continue;  // too long for the short reading
    const FastResult short_text = convert_real_fast_short<fast_path::Pace::words>(text);
    EXPECT_EQ(short_text.path, FastPath::decided);
    expect_full_path_result(text, short_text);
    if (text.size() >= fast_path::word_length) continue;
    const FastResult shorter_than_a_word = convert_real_fast_short<fast_path::Pace::bytes>(text);
    EXPECT_EQ(shorter_than_a_word.path, FastPath::decided);
    expect_full_path_result(text, shorter_than_a_word);
  }
}

struct TieCase {
  const char* text;
  FastPath path;  // what the second look at an undecided text makes of it
};

// Exact ties are decided, rounded to even: at most 18 digits and a power from 10^0 to
// 10^10 (5^11 has 26 bits). The same tie with 19 digits or a negative power, and exact
// values just beside a tie, are left to the full path.
const TieCase tie_cases[] = {
    {"16777217", FastPath::decided},
    {"16777219", FastPath::decided},
    {"-6E10", FastPath::decided},
    {"25165825e+000", FastPath::decided},
    {"0.6E11", FastPath::decided},
    {"3.3554431E7", FastPath::decided},
    {"1152921573326323712", FastPath::undecided},
    {"167772170E-1", FastPath::undecided},
    {"1152921573326323713", FastPath::undecided},
    {"60000000000.00001", FastPath::undecided},
};

TEST(RealFastPathTest, DecidesExactTiesOnASecondLook) {
  for (const TieCase& c : tie_cases) {
    SCOPED_TRACE(c.text);
    ASSERT_EQ(convert_real_fast(std::string_view(c.text)).path, FastPath::undecided);
    const FastResult tie = convert_real_tie(c.text);
    EXPECT_EQ(tie.path, c.path);
    expect_full_path_result(c.text, tie);
  }
}

}  // namespace
}  // namespace coulomb
