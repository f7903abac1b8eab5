#include "records/value_summary.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/summary_by_runs.hpp"

namespace coulomb {
namespace {

std::string repeated(std::size_t count, char c) { return std::string(count, c); }

TEST(ValueSummary, DigitRunsGiveTheSummaryOfTheirCharacters) {
  // Each text has runs that end or are cut where a summary's stage changes: the first
  // significant digit, the 25th kept one, the exponent's stop, the integer's overflow and
  // its one negative text, a zero byte.
  // clang-format off
  const std::string texts[] = {
      // Zeros before the first significant digit, before and after the point.
      repeated(40, '0') + "1", "0." + repeated(40, '0') + "15", "-" + repeated(30, '0'),
      ".000", "000.",
      // The significant digits around the 25 kept ones.
      "123456789012345678901234", "1234567890123456789012345", "12345678901234567890123456",
      "1234567890123456789012345" + repeated(30, '0') + "e-30",
      "1." + repeated(24, '9') + "5" + repeated(20, '9'),
      // The exponent: leading zeros, the stop (5201 plus the mantissa digits), digits after.
      "1e" + repeated(30, '0') + "7", "1e-" + repeated(25, '9'), "1d+0005200", "1e52017",
      "12e-520231", repeated(20, '1') + "e" + repeated(10, '9') + "1234",
      repeated(30, '0') + repeated(30, '7') + "e" + repeated(12, '9'),
      // The integer: its limit, the one negative text, radix forms, decided outcomes.
      "2147483647", "2147483648", "-2147483648", "-21474836480", "-02147483648",
      "-214748364" + repeated(20, '8'), "16#" + repeated(20, '0') + "ff", "10#2147483648",
      "2#" + repeated(40, '1'), "#" + repeated(12, '0'), "1#0", "37#1", "12#345#6",
      // Texts that are not numbers of one kind or the other, and ends.
      "1.5" + repeated(20, '0'), "e" + repeated(10, '5'), "1x" + repeated(10, '2'),
      std::string("12") + '\x1A' + "34", std::string("12") + '\0' + "34", "+" + repeated(10, '0') + "." + repeated(10, '0'),
  };
  // clang-format on
  for (const std::string& text : texts) {
    const ValueSummary expected = ValueSummary::of(text);
    for (std::size_t cut = 0; cut <= 30; ++cut) {
      EXPECT_TRUE(summary_by_runs(text, cut) == expected) << text << " cut at " << cut;
    }
  }
}

TEST(ValueSummary, AnEmptyRunLeavesANullValue) {
  ValueSummary summary;
  summary.add_digits("");
  EXPECT_TRUE(summary.empty());
  EXPECT_TRUE(summary == ValueSummary{});
}

}  // namespace
}  // namespace coulomb
