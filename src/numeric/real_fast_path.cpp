#include "numeric/real_fast_path.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <optional>

#include "errors/error_numbers.hpp"
#include "numeric/digit_words.hpp"
#include "numeric/wide_product.hpp"

namespace coulomb {

namespace {

// --- The powers of ten --------------------------------------------------------------------

constexpr std::size_t power_count = fast_power_highest - fast_power_lowest + 1;

// An unsigned integer of up to 1088 bits in 32-bit limbs, lowest first: enough for 10^308
// and for 2^640, whose quotients by 10^1..10^64 give the negative powers.
struct Limbs {
  std::array<std::uint32_t, 34> limb{};
  std::size_t count = 1;

  constexpr void multiply_by_ten() {
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < count; ++i) {
      carry += std::uint64_t{limb[i]} * 10;
      limb[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limb[count++] = static_cast<std::uint32_t>(carry);
  }
  // Floor division: the quotients by 10 taken one after the other are the quotient by 10^n.
  constexpr void divide_by_ten() {
    std::uint64_t remainder = 0;
    for (std::size_t i = count; i-- > 0;) {
      const std::uint64_t x = remainder << 32 | limb[i];
      limb[i] = static_cast<std::uint32_t>(x / 10);
      remainder = x % 10;
    }
    while (count > 1 && limb[count - 1] == 0) --count;
  }
  constexpr int top_bit() const {
    return static_cast<int>(32 * count) - 1 - std::countl_zero(limb[count - 1]);
  }
  // The 64 bits from the top one down, cut.
  constexpr std::uint64_t top_64() const {
    std::uint64_t bits = 0;
    for (int i = 0; i < 64; ++i) {
      const int at = top_bit() - i;
      const std::uint64_t bit =
          at < 0 ? 0 : limb[static_cast<std::size_t>(at / 32)] >> (at % 32) & 1;
      bits = bits << 1 | bit;
    }
    return bits;
  }
};

constexpr std::array<PowerOfTen64, power_count> make_power_table() {
  std::array<PowerOfTen64, power_count> table{};
  constexpr std::size_t zero = -fast_power_lowest;
  Limbs x;
  x.limb[0] = 1;
  for (std::size_t q = 0; zero + q < power_count; ++q, x.multiply_by_ten()) {
    table[zero + q] = {x.top_64(), x.top_bit()};
  }
  constexpr int scale = 640;  // 2^640 / 10^64 still has over 64 bits
  Limbs y;
  y.count = scale / 32 + 1;
  y.limb[scale / 32] = 1;
  for (std::size_t q = 1; q <= zero; ++q) {
    y.divide_by_ten();
    table[zero - q] = {y.top_64(), y.top_bit() - scale};
  }
  return table;
}

constexpr std::array<PowerOfTen64, power_count> power_table = make_power_table();

// --- Reading the digits ---------------------------------------------------------------------

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Adds the digits from `p` on to `value` (modulo 2^64), eight characters at a time while
// eight are left; returns where they end.
[[gnu::always_inline]] inline const char* accumulate_digits(const char* p, const char* end,
                                                            std::uint64_t& value) {
  while (end - p >= 8) {
    const std::uint64_t word = eight_characters(p);
    const std::uint64_t stops = non_digit_bytes(word);
    if (stops == 0) {
      value = value * 100000000 + eight_digit_value(word);
      p += 8;
      continue;
    }
    // The digits before the first stop, moved to the top of the word: the bytes below
    // them are zeros.
    const int count = std::countr_zero(stops) / 8;
    if (count != 0) {
      value =
          value * powers_below_ten_to_the_8[count] + eight_digit_value(word << (64 - 8 * count));
    }
    return p + count;
  }
  for (; p != end && is_digit(*p); ++p) value = value * 10 + static_cast<std::uint64_t>(*p - '0');
  return p;
}

// --- The decision -------------------------------------------------------------------------

// What the fast path reads of a real text that has a mantissa digit.
struct DecimalReading {
  bool negative;
  bool left_over;              // characters after those that fit the form
  std::uint64_t digits;        // the first significant digits, at most 19; 0 for none
  std::int64_t scale;          // the value is digits × 10^scale, the later digits aside
  std::int64_t lowest_decade;  // 10^lowest_decade <= |value| < 10^(lowest_decade + 1)
};

// The estimate S × 2^(b − 63), S in [2^63, 2^64), is at most the value and errs by less
// than 2^-59 of it: 10^-18 for the digits past the 19th, 2^-63 each for the cut table
// entry and the cut product. The full path's double errs by less than 2^-52 of the value.
// Both together stay below 2^12.2 units of S; within `margin` of a point where the
// outcome changes, the fast path gives up.
constexpr std::uint64_t margin = std::uint64_t{1} << 16;
constexpr std::uint64_t top_bit = std::uint64_t{1} << 63;
constexpr std::uint64_t all_ones = ~std::uint64_t{0};

struct Estimate {
  std::uint64_t s;
  std::int64_t b;  // the value lies in [2^b, 2^(b + 1)), give or take the margin
};

Estimate estimate(const DecimalReading& reading) {
  const int zeros = std::countl_zero(reading.digits);
  const PowerOfTen64 power =
      power_table[static_cast<std::size_t>(reading.scale - fast_power_lowest)];
  const Wide p = multiply_wide(reading.digits << zeros, power.significand);
  // The product lies in [2^126, 2^128).
  if ((p.high & top_bit) != 0) return {p.high, std::int64_t{power.exponent} + 64 - zeros};
  return {p.high << 1 | p.low >> 63, std::int64_t{power.exponent} + 63 - zeros};
}

// Whether `cut` lies within the margin of `point`.
bool near(std::uint64_t cut, std::uint64_t point) { return cut - (point - margin) < 2 * margin; }

// An outcome as integers until it leaves the conversion: see `packed`.
struct Outcome {
  std::uint32_t bits;  // of the single, when decided
  int error;
  FastPath path;
};

constexpr Outcome rejected(int error) { return {0, error, FastPath::decided}; }
constexpr Outcome undecided{0, 0, FastPath::undecided};

constexpr Outcome signed_single(std::uint32_t magnitude, bool negative) {
  return {magnitude | (negative ? 0x80000000u : 0u), 0, FastPath::decided};
}

// The result as the one 64-bit word it is returned in, made from its halves with integer
// operations: stored as a float and an int and read back as one word at once, it would
// wait for both stores to finish, a delay as long as the whole reading of a short text.
static_assert(sizeof(RealResult) == 8);
RealResult packed(const Outcome& outcome) {
  const std::uint64_t value = outcome.bits;
  const std::uint64_t number = static_cast<std::uint32_t>(outcome.error);
  return std::bit_cast<RealResult>(
      std::endian::native == std::endian::little ? number << 32 | value : value << 32 | number);
}

// A value from 10^-46 to 2^127 as the single nearest to it, rounded as the double-precision
// rounding's ties to even would.
[[gnu::always_inline]] inline Outcome nearest_single(const Estimate& e, bool negative) {
  const std::int64_t biased = e.b + 127;
  if (biased >= 1) {
    // 24 bits are kept; the cut ones tell the way.
    const std::uint64_t cut = e.s & ((std::uint64_t{1} << 40) - 1);
    if (near(cut, std::uint64_t{1} << 39)) return undecided;
    const auto kept = static_cast<std::uint32_t>(e.s >> 40);
    // A carry out of the significand steps into the next binade, as it should.
    return signed_single((static_cast<std::uint32_t>(biased) << 23 | (kept & 0x7FFFFF)) +
                             (cut > std::uint64_t{1} << 39 ? 1 : 0),
                         negative);
  }
  // A subnormal single keeps fewer bits: its unit is 2^-149.
  const std::int64_t shift = 41 - biased;
  if (shift > 64) {
    // Below 2^-150, the halfway point between zero and the smallest subnormal.
    if (shift == 65 && e.s > all_ones - margin) return undecided;
    return signed_single(0, negative);
  }
  const std::uint64_t cut = shift == 64 ? e.s : e.s & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (near(cut, half)) return undecided;
  const std::uint32_t kept = shift == 64 ? 0 : static_cast<std::uint32_t>(e.s >> shift);
  return signed_single(kept + (cut > half ? 1 : 0), negative);
}

// The outcomes in the full path's order: an overflow of double precision, then characters
// left over, then the single-precision range.
[[gnu::always_inline]] inline Outcome convert(const DecimalReading& reading) {
  const std::int64_t decade = reading.lowest_decade;
  if (reading.digits != 0 && decade >= -46 && decade <= 38 && !reading.left_over) {
    const Estimate e = estimate(reading);
    if (e.b < 127) return nearest_single(e, reading.negative);
    // L lies 2^11 units of S above the largest single, 0xFFFFFF × 2^104.
    constexpr std::uint64_t largest_single = std::uint64_t{0xFFFFFF} << 40;
    if (e.b == 127 && near(e.s, largest_single)) return undecided;
    if (e.b == 127 && e.s < largest_single) return nearest_single(e, reading.negative);
    return rejected(error_number::real_math_overflow);
  }
  // Below 10^-46 every value is a zero single; from 10^309 on it overflows double
  // precision; from 10^39 to 10^308 it lies between L and the largest double.
  const int beyond_range =
      reading.left_over ? error_number::invalid_real : error_number::real_math_overflow;
  if (reading.digits == 0 || decade + 1 <= -46) {
    if (reading.left_over) return rejected(error_number::invalid_real);
    return signed_single(0, reading.negative);
  }
  if (decade >= 309) return rejected(error_number::real_indefinite);
  if (decade != 308) return rejected(beyond_range);
  const Estimate e = estimate(reading);
  // 2^1024 is where double precision overflows.
  if ((e.b == 1023 && e.s > all_ones - margin) || (e.b == 1024 && e.s < top_bit + margin)) {
    return undecided;
  }
  return rejected(e.b >= 1024 ? error_number::real_indefinite : beyond_range);
}

// The same steps as RealSummary::add on a text that fits the form to its end; nothing for
// any other text.
bool is_sign(char c) { return c == '+' || c == '-'; }

// An exponent from `p` on: a letter and a sign, or either, then digits. It stops growing
// where the summary's does, at 5201 plus the mantissa's digits. Returns where it ends, or
// nothing when no digit follows.
[[gnu::always_inline]] inline const char* read_exponent(const char* p, const char* end,
                                                        std::int64_t mantissa_digits,
                                                        std::int64_t& power) {
  if (!is_sign(*p)) ++p;
  const bool negative = p != end && *p == '-';
  if (p != end && is_sign(*p)) ++p;
  if (p == end || !is_digit(*p)) return nullptr;
  const std::int64_t stop = 5201 + mantissa_digits;
  for (; p != end && is_digit(*p); ++p) power = std::min(power * 10 + (*p - '0'), stop);
  if (negative) power = -power;
  return p;
}

// The same steps as RealSummary::add on a text that fits the form to its end; nothing for
// any other text.
[[gnu::always_inline]] inline std::optional<DecimalReading> read_plain(std::string_view text) {
  const char* p = text.data();
  const char* const end = p + text.size();
  DecimalReading reading{};
  if (p != end && is_sign(*p)) reading.negative = *p++ == '-';
  // Zeros before the first significant digit count only as mantissa digits; after the
  // point they lower the magnitude by one place each.
  const char* const integer = p;
  while (p != end && *p == '0') ++p;
  const char* const integer_significant = p;
  std::uint64_t digits = 0;
  p = accumulate_digits(p, end, digits);
  const std::int64_t integer_digits = p - integer_significant;
  std::int64_t places = integer_digits;
  std::int64_t mantissa_digits = p - integer;
  const char* fraction_significant = p;
  if (p != end && *p == '.') {
    const char* const fraction = ++p;
    if (integer_digits == 0) {
      while (p != end && *p == '0') ++p;
      places = fraction - p;
    }
    fraction_significant = p;
    p = accumulate_digits(p, end, digits);
    mantissa_digits += p - fraction;
  }
  const std::int64_t fraction_digits = p - fraction_significant;
  if (mantissa_digits == 0) return std::nullopt;

  std::int64_t power = 0;
  if (p != end && (*p == 'E' || *p == 'e' || *p == 'D' || *p == 'd' || is_sign(*p))) {
    p = read_exponent(p, end, mantissa_digits, power);
  }
  if (p != end) return std::nullopt;

  // Past 19 significant digits the sum above has wrapped: the first 19 again.
  std::int64_t kept = integer_digits + fraction_digits;
  if (kept > 19) {
    kept = 19;
    digits = 0;
    const std::int64_t from_integer = std::min<std::int64_t>(integer_digits, 19);
    accumulate_digits(integer_significant, integer_significant + from_integer, digits);
    accumulate_digits(fraction_significant, fraction_significant + (19 - from_integer), digits);
  }
  reading.digits = digits;
  reading.scale = places + power - kept;
  reading.lowest_decade = places + power - 1;
  return reading;
}

[[gnu::always_inline]] inline Outcome convert_plain(std::string_view text) {
  const std::optional<DecimalReading> reading = read_plain(text);
  if (!reading) return {0, 0, FastPath::not_plain};
  return convert(*reading);
}

FastResult public_result(const Outcome& outcome) { return {packed(outcome), outcome.path}; }

Outcome convert_summary(const RealSummary& real) {
  const std::string_view first = real.significant_digits().substr(0, 19);
  std::uint64_t digits = 0;
  for (const char c : first) digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
  const auto kept = static_cast<std::int64_t>(first.size());
  return convert({real.negative(), real.left_over(), digits, real.places() + real.power() - kept,
                  real.places() + real.power() - 1});
}

}  // namespace

PowerOfTen64 power_of_ten_64(int q) {
  return power_table[static_cast<std::size_t>(q - fast_power_lowest)];
}

FastResult convert_real_fast(std::string_view text) { return public_result(convert_plain(text)); }

FastResult convert_real_fast(const RealSummary& real) {
  return public_result(convert_summary(real));
}

}  // namespace coulomb
