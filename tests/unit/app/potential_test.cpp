#include "app/potential.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cstdint>

#include "platform/platform.hpp"

namespace coulomb {
namespace {

// Computes with the program's 53-bit precision and all exceptions masked, and restores the
// environment afterwards; the trapping exceptions are read back from their flags.
class PotentialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::fegetenv(&saved_);
    platform::set_fp_precision();
  }
  void TearDown() override { std::fesetenv(&saved_); }

  static bool trapped(std::uint32_t r_bits, std::int32_t z, platform::FpTrapKind& kind) {
    platform::clear_fp_flags();
    coulomb_potential(std::bit_cast<float>(r_bits), z);
    return platform::flagged_fp_trap(kind);
  }

 private:
  std::fenv_t saved_;
};

// The compiler rounds a decimal literal to the nearest single, independently of the
// program's own conversion: the bit patterns are the constants' decimal texts.
static_assert(elementary_charge == 1.6E-19f);
static_assert(four_pi_epsilon_0 == 1.1133831E-10f);

struct Row {
  std::uint32_t r;  // the distance as read, bit pattern
  std::int32_t z;
  std::uint32_t v;
};

TEST_F(PotentialTest, ResultsToTheBit) {
  constexpr Row rows[] = {
      // r as read,  z,  v
      {0x3F800000, 1, 0x30C5821B},           // r = 1: 1.437061469822254E-09
      {0x2E5BE6FF, 79, 0x450DE8EA},          // 0.5E-10: 2270.55712890625
      {0x2EDBE6FF, 1, 0x4165EE0A},           // 1.0E-10: 14.370615005493164
      {0x26901D7D, 1, 0x49AF6C2C},           // 1.0E-15: 1437061.5
      {0x40200000, -3, 0xB0ED0287},          // 2.5: -1.7244737859911652E-09
      {0x3F800000, 2147483647, 0x4045821B},  // the largest charge: 3.0860660076141357
      {0x40400000, 0, 0x00000000},           // z = 0 gives zero
      {0xC0400000, 0, 0x80000000},           // ... with the sign of r
      {0x7E967699, 1, 0x00000000},           // 1.0E+38: the quotient 1.437E-47 underflows
      {0x7E967699, 1000, 0x0000000A},        // ... or becomes subnormal, 1.401298E-44
      {0x799A130C, 1, 0x0000000A},           // 1E+35
      {0x7F61B1E6, 1, 0x00000000},           // 3E+38
      {0x00000001, 1, 0x7B45821B},           // the smallest subnormal r: 1.0255213335402236E+36
      {0x00000001, 331, 0x7F7F5F39},         // 3.3944756E+38, just below the largest single
      {0x00000001, -331, 0xFF7F5F39},
  };
  for (const Row& row : rows) {
    platform::clear_fp_flags();
    const float v = coulomb_potential(std::bit_cast<float>(row.r), row.z);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v), row.v) << std::hex << row.r << " " << row.z;
    platform::FpTrapKind kind;
    EXPECT_FALSE(platform::flagged_fp_trap(kind)) << std::hex << row.r << " " << row.z;
  }
}

TEST_F(PotentialTest, TrappingCases) {
  struct TrapRow {
    std::uint32_t r;
    std::int32_t z;
    platform::FpTrapKind kind;
  };
  constexpr TrapRow rows[] = {
      // r as read,  z,  kind
      {0x00000000, 0, platform::FpTrapKind::Invalid},  // 0 / 0
      {0x80000000, 0, platform::FpTrapKind::Invalid},
      {0x00000000, 5, platform::FpTrapKind::ZeroDivide},  // r = 0
      {0x80000000, 5, platform::FpTrapKind::ZeroDivide},  // r = -0
      {0x00000001, 332, platform::FpTrapKind::Overflow},  // 3.4047E+38 does not fit a single
      {0x00000001, 1000, platform::FpTrapKind::Overflow},
      {0x00000001, -332, platform::FpTrapKind::Overflow},
  };
  for (const TrapRow& row : rows) {
    platform::FpTrapKind kind;
    ASSERT_TRUE(trapped(row.r, row.z, kind)) << std::hex << row.r << " " << row.z;
    EXPECT_EQ(kind, row.kind) << std::hex << row.r << " " << row.z;
  }
}

}  // namespace
}  // namespace coulomb
