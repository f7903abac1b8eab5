// Any bytes as a value text: an accepted value lies within one unit in the last place of
// the correctly rounded single (the conversion rounds twice, through double precision), a
// rejected one carries a real conversion error, and the form decides which of the two.
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "errors/error_numbers.hpp"
#include "numeric/real_conversion.hpp"
#include "real_text_check.hpp"

namespace {

void fail() { std::abort(); }

using namespace coulomb::error_number;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view whole(reinterpret_cast<const char*>(data), size);
  const coulomb::RealResult result = coulomb::convert_real(whole);
  switch (result.error) {
    case 0:
    case real_indefinite:
    case invalid_real:
    case real_math_overflow: break;
    default: fail();
  }

  // The zero byte ends the text for both readers.
  const std::string_view text = whole.substr(0, whole.find('\0'));
  const std::optional<std::string> c_text = coulomb::fuzz::c_syntax(text);
  if (!c_text) {
    if (result.error == 0) fail();
    return 0;
  }
  if (result.error == invalid_real) fail();
  const double exact = std::abs(std::strtod(c_text->c_str(), nullptr));
  if (result.error == 0) {
    const float nearest = std::strtof(c_text->c_str(), nullptr);
    if (!std::isfinite(result.value) || !std::isfinite(nearest)) fail();
    if (coulomb::fuzz::ulp_distance(result.value, nearest) > 1) fail();
  } else if (result.error == real_math_overflow) {
    if (exact < double{FLT_MAX}) fail();
  } else if (result.error == real_indefinite) {
    if (exact < DBL_MAX / 2) fail();
  }
  return 0;
}
