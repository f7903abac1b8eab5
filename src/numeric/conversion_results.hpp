// What the conversions give: a value or an error number. Apart from the entry points, so
// that every stage of a conversion can give a result without including the entry point.
#pragma once

#include <cstdint>

namespace coulomb {

struct RealResult {
  float value;
  int error;  // 0, or an error number: real_indefinite, invalid_real or real_math_overflow
};

struct IntegerResult {
  std::int32_t value;
  int error;  // 0, or an error number: integer_overflow_on_input, invalid_integer,
              // multiple_radix_specifiers or illegal_radix_specifier
};

}  // namespace coulomb
