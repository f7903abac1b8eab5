// Value text -> 32-bit signed integer, for integer items and repeat counts.
#pragma once

#include <cstdint>
#include <string_view>

namespace coulomb {

struct IntegerResult {
  std::int32_t value;
  int error;  // 0, or the run-time error number: 6100, 6101, 6302, 6303
};

// Decimal with an optional sign, or a radix form "[r]#digits". A zero byte in the text
// ends it, as the one after it does. Pure: never writes, never exits, never allocates.
IntegerResult convert_integer(std::string_view text);

}  // namespace coulomb
