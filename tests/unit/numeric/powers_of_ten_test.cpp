// Every power-of-ten factor, derived again from exact integers rather than restated.
#include "numeric/powers_of_ten.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/big_integer.hpp"

namespace coulomb {
namespace {

using exact::BigInteger;

std::vector<int> factor_exponents() {
  std::vector<int> exponents;
  for (int scale = 1; scale <= 512; scale *= 8) {
    for (int k = 1; k <= 7; ++k) exponents.push_back(k * scale);
  }
  exponents.push_back(4096);
  return exponents;
}

struct Nearest {
  Extended value;
  bool exact;
};

// The extended value nearest to numerator / denominator: the quotient scaled by 2^s into
// [2^79, 2^80), rounded to nearest, worth quotient × 2^−s.
Nearest nearest_extended(const BigInteger& numerator, const BigInteger& denominator) {
  int s = 80 - (numerator.bit_length() - denominator.bit_length());
  for (;;) {
    const auto [quotient, remainder] =
        s >= 0 ? divide(numerator << s, denominator) : divide(numerator, denominator << -s);
    const BigInteger& divisor = s >= 0 ? denominator : denominator << -s;
    if (quotient.bit_length() > 80) {
      --s;
      continue;
    }
    if (quotient.bit_length() < 80) {
      ++s;
      continue;
    }
    BigInteger significand = quotient;
    const BigInteger twice = remainder << 1;
    EXPECT_NE(twice, divisor) << "a tie: nearest would need a rule";
    if (twice > divisor) significand += 1;
    if (significand.bit_length() > 80) {
      significand >>= 1;
      --s;
    }
    Extended value{false, static_cast<std::uint16_t>(16383 + 79 - s), {}};
    for (std::size_t w = 0; w < 5; ++w) {
      value.words[w] = static_cast<std::uint16_t>(significand.bits(16 * static_cast<int>(w), 16));
    }
    return {value, remainder == BigInteger(0)};
  }
}

TEST(PowersOfTenTest, EveryFactorIsTheNearestExtendedValue) {
  for (int n : factor_exponents()) {
    const BigInteger power = BigInteger::power(10, n);
    SCOPED_TRACE(n);
    const Nearest up = nearest_extended(power, 1);
    EXPECT_EQ(power_of_ten_factor(n), up.value);
    EXPECT_EQ(up.exact, n <= 32);  // 5^n fits in 80 bits up to n = 34
    const Nearest down = nearest_extended(1, power);
    EXPECT_EQ(power_of_ten_factor(-n), down.value);
    EXPECT_FALSE(down.exact);
  }
}

// The octal digits of |p| choose the factors, lowest first; the value's word 0 is cleared
// first. 1 × 10^9 takes 10^1 then 10^8, both exact, so the product is exact.
TEST(PowersOfTenTest, ScalingUsesTheOctalDigitsOfThePower) {
  const Extended one{false, 16383, {0, 0, 0, 0, 0x8000}};
  const Extended billion{false, 16412, {0, 0, 0, 0x2800, 0xEE6B}};  // 10^9 = 0x3B9ACA00
  EXPECT_EQ(scale_by_power_of_ten(one, 9), billion);
  EXPECT_EQ(scale_by_power_of_ten(one, -1), power_of_ten_factor(-1));
  const Extended ragged{false, 16383, {0xFFFF, 0, 0, 0, 0x8000}};
  EXPECT_EQ(scale_by_power_of_ten(ragged, 0), ragged);
  EXPECT_EQ(scale_by_power_of_ten(ragged, 9), billion);
  // 10^5200 and 10^-5200 lie outside the extended range.
  EXPECT_EQ(scale_by_power_of_ten(one, 5200), extended_infinity);
  EXPECT_EQ(scale_by_power_of_ten(one, -5200), extended_zero);
}

}  // namespace
}  // namespace coulomb
