// The 64 × 64-bit product in both its forms, against rows worked out by hand, against an
// exact product of big integers, and, where the compiler has one, against the 128-bit type.
#include "numeric/wide_product.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "support/big_integer.hpp"

namespace coulomb {
namespace {

using exact::BigInteger;

constexpr std::uint64_t all_ones = ~std::uint64_t{0};
constexpr std::uint64_t high_bit = std::uint64_t{1} << 63;

struct Row {
  std::uint64_t a, b;
  Wide product;
};

// clang-format off
constexpr Row rows[] = {
    // a                      b                      high                   low
    {0,                     all_ones,              {0,                     0}},
    {1,                     all_ones,              {0,                     all_ones}},
    {all_ones,              all_ones,              {all_ones - 1,          1}},  // 2^128 − 2^65 + 1
    {high_bit,              high_bit,              {std::uint64_t{1} << 62, 0}},
    {high_bit,              all_ones,              {high_bit - 1,          high_bit}},
    {std::uint64_t{1} << 32, std::uint64_t{1} << 32, {1,                   0}},
    {0xFFFFFFFF,            0xFFFFFFFF,            {0,                     0xFFFFFFFE00000001}},
    {all_ones,              2,                     {1,                     all_ones - 1}},
    // (2^64 − 1)(2^32 + 1) = 2^96 + 2^64 − 2^32 − 1: the cross products carry.
    {all_ones,              0x100000001,           {0x100000000,           0xFFFFFFFEFFFFFFFF}},
    // 10^19 × 10^19 = 10^38.
    {10000000000000000000u, 10000000000000000000u, {0x4B3B4CA85A86C47A,    0x098A224000000000}},
};
// clang-format on

TEST(WideProductTest, GivesTheRowsWorkedOutByHand) {
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << std::hex << row.a << " × " << row.b);
    EXPECT_EQ(multiply_wide_in_halves(row.a, row.b), row.product);
    EXPECT_EQ(multiply_wide(row.a, row.b), row.product);
  }
}

// a × b as the sum of a shifted to each bit set in b.
BigInteger exact_product(std::uint64_t a, std::uint64_t b) {
  BigInteger sum;
  for (int i = 0; i < 64; ++i) {
    if ((b >> i & 1) != 0) sum += BigInteger(a) << i;
  }
  return sum;
}

// The product as the compiler's 128-bit type gives it, where there is one.
void expect_the_wide_type_agrees(std::uint64_t a, std::uint64_t b, const Wide& product) {
#if defined(__SIZEOF_INT128__)
  const unsigned __int128 wide = static_cast<unsigned __int128>(a) * b;
  EXPECT_EQ(product.high, static_cast<std::uint64_t>(wide >> 64));
  EXPECT_EQ(product.low, static_cast<std::uint64_t>(wide));
#else
  (void)a, (void)b, (void)product;
#endif
}

TEST(WideProductTest, AgreesWithTheExactProduct) {
  std::mt19937_64 random(19);
  for (int i = 0; i < 2000; ++i) {
    // Some operands with full 32-bit halves or the high bit set, where the carries cross.
    const std::uint64_t a = i % 3 == 0 ? random() | 0xFFFFFFFF : random();
    const std::uint64_t b = i % 5 == 0 ? random() | high_bit : random() >> (i % 64);
    SCOPED_TRACE(testing::Message() << std::hex << a << " × " << b);
    const Wide halves = multiply_wide_in_halves(a, b);
    const BigInteger exact = exact_product(a, b);
    EXPECT_EQ(halves.low, exact.bits(0, 64));
    EXPECT_EQ(halves.high, exact.bits(64, 64));
    EXPECT_EQ(multiply_wide(a, b), halves);
    expect_the_wide_type_agrees(a, b, halves);
  }
}

}  // namespace
}  // namespace coulomb
