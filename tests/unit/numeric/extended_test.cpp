// The truncated extended product and the rounding to double precision, with operands built
// to reach each rule. The expected values come from the word products, worked out apart
// from this code with exact integers.
#include "numeric/extended.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>

#include "support/extended_words.hpp"

namespace coulomb {

void PrintTo(const Extended& x, std::ostream* os) {
  char text[64];
  std::snprintf(text, sizeof text, "{%s, %u, {%04X %04X %04X %04X %04X}}", x.negative ? "-" : "+",
                x.exponent, x.words[4], x.words[3], x.words[2], x.words[1], x.words[0]);
  *os << text;
}

namespace {

// Words are written lowest first, as they are stored.
constexpr Extended one{false, 16383, {0x0000, 0x0000, 0x0000, 0x0000, 0x8000}};
constexpr Extended two{false, 16384, {0x0000, 0x0000, 0x0000, 0x0000, 0x8000}};
constexpr Extended half{false, 16382, {0x0000, 0x0000, 0x0000, 0x0000, 0x8000}};
constexpr Extended largest{false, 32766, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}};
constexpr Extended smallest{false, 1, {0x0000, 0x0000, 0x0000, 0x0000, 0x8000}};

struct ProductCase {
  const char* what;
  Extended a, b, product;
};

const ProductCase product_cases[] = {
    // B = 1 + 2^-65: the 16 bits below R are exactly 0x8000 and R is odd; neither half up nor
    // ties to even would leave it, this product does.
    {"exact half does not round",
     {false, 16383, {0x0001, 0x0000, 0x0000, 0x0000, 0x8001}},
     {false, 16383, {0x4000, 0x0000, 0x0000, 0x0000, 0x8000}},
     {false, 16383, {0x4001, 0x0000, 0x0000, 0x0000, 0x8001}}},
    {"0x8001 rounds up",
     {false, 16383, {0x0000, 0x1234, 0x5678, 0x9ABC, 0x8001}},
     {false, 16383, {0x0001, 0x0000, 0x0000, 0x0000, 0xC000}},
     {false, 16383, {0x0001, 0x1B4E, 0x81B4, 0x681A, 0xC002}}},
    // T = 0xC000 × 0xFFFF × 2^64 + 0xFFFF × 0x7FFF needs no shift, and its 16 bits below R
    // are 0x8001, the least that rounds up.
    {"0x8001 below R, unshifted, rounds up",
     {false, 16383, {0x0000, 0x0000, 0x0000, 0x0000, 0xFFFF}},
     {false, 16383, {0x7FFF, 0x0000, 0x0000, 0x0000, 0xC000}},
     {false, 16384, {0x7FFF, 0x0000, 0x0000, 0x4000, 0xBFFF}}},
    // The word products with i + j < 4 would carry into the result: the full product rounds
    // to ...F5F7 and ...8AE7.
    {"low word products left out",
     {false, 16383, {0x5675, 0xD622, 0xA0D7, 0x8CB4, 0xF9F2}},
     {false, 16383, {0x8722, 0xF51E, 0x4D6A, 0x9752, 0x8AF4}},
     {false, 16384, {0xF5F6, 0xA5F4, 0xE723, 0x8EC5, 0x87AB}}},
    {"low word products left out, normalised by one bit",
     {false, 16383, {0xE09F, 0x4D1F, 0x17D9, 0xC7B3, 0x87F0}},
     {false, 16383, {0x8443, 0xD2D5, 0x3160, 0xDD93, 0xC4F9}},
     {false, 16383, {0x8AE4, 0xB29D, 0xC2AA, 0x0F80, 0xD132}}},
    // (2^79 + 2^20) × (2^80 − 2^21) lies just below 2^159: R is all ones and rounds up to 2^80.
    {"round carries out of the significand",
     {false, 16383, {0x0000, 0x0010, 0x0000, 0x0000, 0x8000}},
     {false, 16383, {0x0000, 0xFFE0, 0xFFFF, 0xFFFF, 0xFFFF}},
     two},
    {"signs combine",
     {true, 16383, {0, 0, 0, 0, 0xC000}},
     half,
     {true, 16382, {0, 0, 0, 0, 0xC000}}},
    {"largest times one stays", largest, one, largest},
    {"exponent sum above 49149", largest, two, extended_infinity},
    {"result exponent reaches 32767",
     {false, 32766, {0, 0, 0, 0, 0xC000}},
     {false, 16383, {0, 0, 0, 0, 0xC000}},
     extended_infinity},
    {"infinite operand", extended_infinity, half, extended_infinity},
    {"smallest times one stays", smallest, one, smallest},
    {"below the extended range", smallest, half, extended_zero},
    {"exponent sum at most 16319",
     {false, 200, {0, 0, 0, 0, 0x8000}},
     {false, 16119, {0, 0, 0, 0, 0xFFFF}},
     extended_zero},
    {"zero operand", extended_zero, two, extended_zero},
};

TEST(ExtendedTest, TruncatedProduct) {
  for (const ProductCase& c : product_cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(multiply(c.a, c.b), c.product);
  }
}

struct DoubleCase {
  const char* what;
  Extended value;
  std::uint64_t bits;
  bool overflow;
};

// The 80-bit significand keeps bits 79..27; bit 26 is the first bit cut off.
const DoubleCase double_cases[] = {
    {"one", one, 0x3FF0000000000000, false},
    {"exact half goes toward zero",
     {false, 16383, {0x0000, 0x0400, 0, 0, 0x8000}},
     0x3FF0000000000000,
     false},
    {"exact half above an odd value goes toward zero too",
     {false, 16383, {0x0000, 0x0C00, 0, 0, 0x8000}},
     0x3FF0000000000001,
     false},
    {"a later bit in word 0 rounds up",
     {false, 16383, {0x0001, 0x0400, 0, 0, 0x8000}},
     0x3FF0000000000001,
     false},
    {"first bit cut off clear",
     {false, 16383, {0xFFFF, 0x03FF, 0, 0, 0x8000}},
     0x3FF0000000000000,
     false},
    {"carry into the exponent",
     {false, 16383, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
     0x4000000000000000,
     false},
    {"negative", {true, 16383, {0, 0, 0, 0, 0xC000}}, 0xBFF8000000000000, false},
    {"2^1023", {false, 17406, {0, 0, 0, 0, 0x8000}}, 0x7FE0000000000000, false},
    {"rounds up to 2^1024", {false, 17406, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}}, 0, true},
    {"2^1024", {false, 17407, {0, 0, 0, 0, 0x8000}}, 0, true},
    {"infinity", extended_infinity, 0, true},
    {"2^-1022", {false, 15361, {0, 0, 0, 0, 0x8000}}, 0x0010000000000000, false},
    {"rounds up to 2^-1022",
     {false, 15360, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}},
     0x0010000000000000,
     false},
    {"below 2^-1022", {false, 15360, {0x0000, 0xF800, 0xFFFF, 0xFFFF, 0xFFFF}}, 0, false},
    {"negative below 2^-1022", {true, 15000, {0, 0, 0, 0, 0x8000}}, 0x8000000000000000, false},
    {"zero", extended_zero, 0, false},
};

TEST(ExtendedTest, RoundToDoubleTiesTowardZero) {
  for (const DoubleCase& c : double_cases) {
    SCOPED_TRACE(c.what);
    const DoubleRounding rounding = round_to_double(c.value);
    EXPECT_EQ(rounding.overflow, c.overflow);
    if (!c.overflow) {
      EXPECT_EQ(rounding.bits, c.bits) << std::hex << rounding.bits;
    }
  }
}

TEST(ExtendedTest, FromIntegerNormalises) {
  EXPECT_EQ(extended_from_integer({1, 0, 0, 0, 0}), one);
  EXPECT_EQ(extended_from_integer({0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}),
            (Extended{false, 16383 + 79, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}}));
  // 10^24 = 0xD3C21BCECCEDA1000000, the largest N a mantissa gives.
  EXPECT_EQ(extended_from_integer({0x0000, 0xA100, 0xCCED, 0x1BCE, 0xD3C2}),
            (Extended{false, 16462, {0x0000, 0xA100, 0xCCED, 0x1BCE, 0xD3C2}}));
  EXPECT_EQ(extended_from_integer({0x0005, 0, 0, 0, 0}),
            (Extended{false, 16385, {0, 0, 0, 0, 0xA000}}));
}

}  // namespace
}  // namespace coulomb
