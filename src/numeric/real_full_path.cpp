#include "numeric/real_full_path.hpp"

#include <bit>
#include <cstdint>

#include "errors/error_numbers.hpp"
#include "numeric/extended.hpp"
#include "numeric/powers_of_ten.hpp"

namespace coulomb {

namespace {

// Beyond a power of 5200 either way every value overflows or becomes zero.
constexpr std::int64_t power_limit = 5200;

RealSummary summary_of(std::string_view text) {
  RealSummary summary;
  for (const char c : text) summary.add(c);
  return summary;
}

// L, the next double above the largest single, 340282346638528897590636046441678635008: a
// larger magnitude cannot be stored in a single-precision item.
constexpr std::uint64_t range_limit_bits = 0x47EFFFFFE0000001;

// 2^1000: a double above L.
constexpr std::uint64_t above_range_bits = std::uint64_t{2023} << 52;

constexpr std::uint64_t double_sign_bit = std::uint64_t{1} << 63;

// An unsigned integer below 2^80: its low 64 bits and its top 16.
struct Integer80 {
  std::uint64_t low = 0;
  std::uint16_t top = 0;
};

// n × factor + addend, factor below 2^32 and addend at most 9; the callers keep the result
// below 2^80. In 32-bit halves, the carry going on into the top.
void multiply_add(Integer80& n, std::uint64_t factor, std::uint32_t addend) {
  std::uint64_t carry = (n.low & 0xFFFFFFFF) * factor + addend;
  const std::uint64_t lower_half = carry & 0xFFFFFFFF;
  carry = (n.low >> 32) * factor + (carry >> 32);
  n.low = carry << 32 | lower_half;
  n.top = static_cast<std::uint16_t>(n.top * factor + (carry >> 32));
}

// A mantissa that is not zero as N × 10^exponent: N, its number of digits d with
// 10^(d − 1) <= N <= 10^d, and the exponent.
struct Significand {
  Integer80 n;
  int digits = 0;
  std::int64_t exponent = 0;
};

// Only the first 25 significant digits count: the first 24 form N, the 25th only rounds it
// half up and later ones only move the point. Zeros after the last non-zero digit are
// dropped, unless the 25th digit rounds N up.
Significand significand_of(const RealSummary& real) {
  constexpr std::size_t kept_limit = RealSummary::digit_limit - 1;
  const std::string_view digits = real.significant_digits();
  std::string_view window = digits.substr(0, kept_limit);
  window = window.substr(0, window.find_last_not_of('0') + 1);

  Significand kept{};
  for (const char c : window) {
    const auto digit = static_cast<std::uint32_t>(c - '0');
    if (++kept.digits <= 19) {
      kept.n.low = kept.n.low * 10 + digit;  // up to 19 digits fit in the low part alone
    } else {
      multiply_add(kept.n, 10, digit);
    }
  }

  if (digits.size() > kept_limit && digits[kept_limit] >= '5') {
    // Half up: the dropped zeros belong to N now, and N may become 10^24.
    for (; kept.digits < static_cast<int>(kept_limit); ++kept.digits) multiply_add(kept.n, 10, 0);
    multiply_add(kept.n, 1, 1);
  }
  kept.exponent = real.places() - kept.digits;
  return kept;
}

// The magnitude of a real text as a double, through the extended value. With `for_single`
// a text whose single-precision outcome its magnitude alone decides gets a stand-in with
// that same outcome instead, without its digits being read or scaled: the mantissa times
// 10^p lies between 10^(places − 1 + p) and 10^(places + p), and the scaling errs by far
// less than the margins left here to 2^−150, L and 2^1024.
DoubleRounding magnitude_as_double(const RealSummary& real, bool for_single) {
  if (real.mantissa_is_zero()) return {0, false};
  const std::int64_t lowest_decade = real.power() + real.places() - 1;
  if (for_single) {
    if (lowest_decade + 1 <= -46) return {0, false};  // 10^−46 or less: a zero single
    // 10^39 and more lies above L (3.4E+38), and below 10^308 the magnitude stays below
    // the largest double (1.8E+308): a single-precision overflow, never a double one.
    if (lowest_decade >= 39 && lowest_decade + 1 <= 308) return {above_range_bits, false};
  }
  const Significand digits = significand_of(real);
  const std::int64_t power = real.power() + digits.exponent;
  if (power > power_limit) return {0, true};
  if (power < -power_limit) return {0, false};
  if (lowest_decade >= 309) return {0, true};  // 10^309 and more: overflows double precision
  const ExtendedParts n = extended_from_integer(digits.n.low, digits.n.top);
  return round_to_double(scale_by_power_of_ten(n, static_cast<int>(power)));
}

// The checks, in the order that decides which error a text raises.
DoubleResult checked(const RealSummary& real, DoubleRounding magnitude) {
  const std::uint64_t bits = magnitude.bits | (real.negative() ? double_sign_bit : 0);
  if (magnitude.overflow) return {bits, error_number::real_indefinite};
  if (real.left_over()) return {bits, error_number::invalid_real};
  if ((bits & ~double_sign_bit) > range_limit_bits) return {bits, error_number::real_math_overflow};
  return {bits, 0};
}

}  // namespace

DoubleResult convert_real_to_double(const RealSummary& real) {
  if (!real.has_mantissa()) return {0, error_number::invalid_real};
  return checked(real, magnitude_as_double(real, false));
}

DoubleResult convert_real_to_double(std::string_view text) {
  return convert_real_to_double(summary_of(text));
}

std::uint32_t round_double_to_single(std::uint64_t bits) {
  const std::uint32_t sign = static_cast<std::uint32_t>(bits >> 32) & 0x80000000;
  const int exponent = static_cast<int>(bits >> 52 & 0x7FF);
  if (exponent == 0) return sign;  // zero, or a double subnormal: far below 2^-150
  const int single_exponent = exponent - 1023 + 127;
  if (single_exponent >= 255) return sign | 0x7F800000;

  // value = significand × 2^(exponent − 1075) with a 53-bit significand. Counted in units
  // of the single's last place, the point lies `shift` bits up: 29 for a normal single,
  // more for a subnormal one, whose unit is 2^−149.
  const std::uint64_t significand = (bits & 0xFFFFFFFFFFFFF) | std::uint64_t{1} << 52;
  const int shift = single_exponent >= 1 ? 29 : 30 - single_exponent;
  if (shift > 54) return sign;  // below a quarter of the smallest subnormal
  const std::uint64_t cut = significand & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  std::uint32_t result = static_cast<std::uint32_t>(significand >> shift);
  if (single_exponent >= 1) {
    result = static_cast<std::uint32_t>(single_exponent) << 23 | (result & 0x7FFFFF);
  }
  // A carry out of the significand steps into the next binade, from the subnormals into
  // the smallest normal, and from the largest finite value to infinity, as it should.
  if (cut > half || (cut == half && (result & 1) != 0)) ++result;
  return sign | result;
}

RealResult convert_real_through_extended(const RealSummary& real) {
  if (!real.has_mantissa()) return {0.0f, error_number::invalid_real};
  const DoubleResult result = checked(real, magnitude_as_double(real, true));
  if (result.error != 0) return {0.0f, result.error};
  return {std::bit_cast<float>(round_double_to_single(result.bits)), 0};
}

}  // namespace coulomb
