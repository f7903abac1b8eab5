/*
 * Checks convert_integer against a table of texts, each with the value or the error code it must
 * give, and then against texts of about 100000 characters. The rows cover signed decimals around
 * both ends of the 32-bit range, radix forms with "#", misplaced signs and characters, and the
 * places where a text ends early. Several rows hold two mistakes at once and so fix which one is
 * reported. The cases share no state, so rows can be added or moved freely.
 */
#include "numeric/integer_conversion.hpp"

#include <gtest/gtest.h>

#include <string>

namespace coulomb {
namespace {

using namespace std::string_view_literals;

// One text and the outcome it must have. In rows with an error the value is a filler 0 that is not
// compared.
struct IntegerCase {
  // A view and not a char pointer, because some rows hold a zero byte. Those need the sv suffix:
  // without it the length would be taken up to the first zero byte, and the characters behind it
  // would never reach the conversion.
  std::string_view text;
  // The signed reading of the 32-bit result: "#fffffff0" is 4294967280, and less 2^32 that is -16.
  // The lowest value is written as -2147483647 - 1 because 2147483648 by itself does not fit a
  // 32-bit int.
  std::int32_t value;
  // 0 for success, which includes texts without any digits. In the rows, 6100 goes with a number
  // out of range, 6101 with a character that is no digit of the radix, 6302 with a second "#", and
  // 6303 with a radix of 1 or above 36.
  int error;
};

// "\x1A" is Ctrl-Z; a literal is split after it so that no digit joins the escape.
// clang-format off
const IntegerCase integer_cases[] = {
    // text                       value         error
    {"42",                        42,           0},
    {"+5",                        5,            0},
    {"007",                       7,            0},
    {"-17",                       -17,          0},
    {"-0",                        0,            0},
    {"2147483647",                2147483647,   0},
    {"-2147483647",               -2147483647,  0},
    {"-2147483648",               -2147483647 - 1, 0},
    {"2147483648",                0,            6100},
    {"+2147483648",               0,            6100},
    {"-2147483649",               0,            6100},
    {"-02147483648",              0,            6100},  // only the exact text passes
    {"21474836470",               0,            6100},  // 2147483647 cannot take a digit
    {"99999999999",               0,            6100},

    // Radix forms: the decimal digits before "#" are the radix, 16 when there are none.
    {"#FF",                       255,          0},
    {"#ff",                       255,          0},
    {"16#ff",                     255,          0},
    {"0#FF",                      255,          0},
    {"00#ff",                     255,          0},
    {"2#1010",                    10,           0},
    {"36#zz",                     1295,         0},
    {"36#ZZ",                     1295,         0},
    {"-16#ff",                    -255,         0},
    {"#FFFFFFFF",                 -1,           0},
    {"#80000000",                 -2147483647 - 1, 0},
    {"#fffffff0",                 -16,          0},
    {"2#11111111111111111111111111111111", -1,  0},
    {"-#10",                      -16,          0},
    {"-#FFFFFFFF",                1,            0},  // negated modulo 2^32
    {"-#80000000",                -2147483647 - 1, 0},
    {"10#2147483647",             2147483647,   0},
    {"-10#2147483647",            -2147483647,  0},
    {"10#2147483648",             0,            6100},  // radix 10 keeps the signed range
    {"10#4294967295",             0,            6100},
    {"9#12068657453",             -1,           0},  // 4294967295, any other radix: unsigned
    {"9#12068657454",             0,            6100},
    {"#100000000",                0,            6100},
    {"#FFFFFFFF0",                0,            6100},  // above 4294967295 / 16 before the digit
    {"2#100000000000000000000000000000000", 0,  6100},
    {"99999999999#1",             0,            6100},  // the radix overflows first
    {"1#0",                       0,            6303},
    {"1#",                        0,            6303},
    {"37#1",                      0,            6303},
    {"100#1",                     0,            6303},
    {"16#1#2",                    0,            6302},
    {"#1#",                       0,            6302},
    {"16#1#z",                    0,            6302},
    {"16#g#1",                    0,            6101},  // left to right: "g" comes first
    {"8#9",                       0,            6101},
    {"2#2",                       0,            6101},
    {"16#-1",                     0,            6101},
    {"36#z_",                     0,            6101},

    {"1.5",                       0,            6101},
    {"1e3",                       0,            6101},
    {"+-5",                       0,            6101},
    {"--5",                       0,            6101},
    {"-+5",                       0,            6101},
    {"++16#ff",                   0,            6101},
    {"5-",                        0,            6101},
    {"abc",                       0,            6101},

    {"-",                         0,            0},
    {"+",                         0,            0},
    {"",                          0,            0},
    {"#",                         0,            0},
    {"12#",                       0,            0},

    // Ctrl-Z ends a decimal number and nothing after it is looked at; after "#" it is
    // an invalid digit.
    {"12\x1A" "34"sv,             12,           0},
    {"12\x1A" "x#"sv,             12,           0},
    {"-5\x1A"sv,                  -5,           0},
    {"\x1A" "99999999999"sv,      0,            0},
    {"#1\x1A"sv,                  0,            6101},

    // A zero byte ends the text.
    {"12\0" "34"sv,               12,           0},
    {"16#f\0zz"sv,                15,           0},
    {"-2147483648\0" "5"sv,       -2147483647 - 1, 0},
};
// clang-format on

TEST(IntegerConversionTest, Table) {
  for (const IntegerCase& c : integer_cases) {
    // Names the row in a failure message. PrintToString escapes Ctrl-Z and zero bytes, which would
    // otherwise be invisible in the output.
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    const IntegerResult result = convert_integer(c.text);
    EXPECT_EQ(result.error, c.error);
    // After an error only the code is held fixed; what the value field then contains is left open.
    if (c.error == 0) {
      EXPECT_EQ(result.value, c.value);
    }
  }
}

TEST(IntegerConversionTest, TextsLongerThanALine) {
  // Leading zeros must not count towards the range, however many there are, so a limit on the
  // number of digits would fail here.
  EXPECT_EQ(convert_integer(std::string(100000, '0') + "7").value, 7);
  // The same behind a sign and "#": 1f is 31 in radix 16, negated to -31.
  EXPECT_EQ(convert_integer("-#" + std::string(100000, '0') + "1f").value, -31);
  // Out of range from the tenth nine on; the error must survive the many digits that follow, where
  // a wrapping sum could land back in range.
  EXPECT_EQ(convert_integer(std::string(100000, '9')).error, 6100);
}

}  // namespace
}  // namespace coulomb
