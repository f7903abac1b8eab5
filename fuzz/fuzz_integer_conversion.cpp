// Any bytes as an integer value text: a value or one of the integer conversion errors, and
// for a plain decimal text the value the C library reads, within the 32-bit range.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "errors/error_numbers.hpp"
#include "numeric/integer_conversion.hpp"

namespace {

void fail() { std::abort(); }

using namespace coulomb::error_number;

// [sign] digits
bool is_plain_decimal(std::string_view text) {
  std::size_t i = text.size() > 0 && (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  const coulomb::IntegerResult result = coulomb::convert_integer(whole);
  switch (result.error) {
    case 0:
    case integer_overflow_on_input:
    case invalid_integer:
    case multiple_radix_specifiers:
    case illegal_radix_specifier: break;
    default: fail();
  }

  const std::string text(whole.substr(0, whole.find('\0')));
  if (!is_plain_decimal(text)) return 0;
  errno = 0;
  const long long expected = std::strtoll(text.c_str(), nullptr, 10);
  // Only the exact text "-2147483648" reaches the one value whose magnitude is above the
  // signed range; "-02147483648" overflows.
  const bool in_range = errno == 0 && expected >= -2147483647 && expected <= 2147483647;
  if (text == "-2147483648") {
    if (result.error != 0 || result.value != INT32_MIN) fail();
  } else if (in_range) {
    if (result.error != 0 || result.value != expected) fail();
  } else if (result.error != integer_overflow_on_input) {
    fail();
  }
  return 0;
}
