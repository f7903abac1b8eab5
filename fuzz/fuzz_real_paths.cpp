// Any bytes as a real value text: the conversion (its fast path wherever that decides) and
// its full path through the extended value give the same bits and the same error, from
// the text and from the summary the scanner would hand over.
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "numeric/real_conversion.hpp"
#include "numeric/real_full_path.hpp"
#include "numeric/real_summary.hpp"

namespace {

bool same(coulomb::RealResult a, coulomb::RealResult b) {
  return a.error == b.error &&
         std::bit_cast<std::uint32_t>(a.value) == std::bit_cast<std::uint32_t>(b.value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  coulomb::RealSummary summary;
  for (const char c : text) summary.add(c);
  const coulomb::RealResult full = coulomb::convert_real_through_extended(summary);
  if (!same(coulomb::convert_real(text), full)) std::abort();
  if (!same(coulomb::convert_real(summary), full)) std::abort();
  return 0;
}
