// The integer conversion: the common text read directly, every other through its summary.
#include "numeric/integer_conversion.hpp"

#include "errors/error_numbers.hpp"
#include "numeric/byte_words.hpp"
#include "numeric/character_runs.hpp"
#include "numeric/ctrl_z.hpp"

namespace coulomb {

namespace {

constexpr std::uint64_t signed_max = 2147483647;
constexpr std::uint64_t unsigned_max = 4294967295;

// The one value whose magnitude is above the signed range, and only as this exact text.
constexpr std::string_view lowest_text = "-2147483648";

// Digit worth of "0".."9", "a".."z" and "A".."Z"; 36 for anything else, which no radix
// admits.
unsigned digit_worth(char c) {
  if (c >= '0' && c <= '9') return static_cast<unsigned>(c - '0');
  if (c >= 'a' && c <= 'z') return static_cast<unsigned>(c - 'a' + 10);
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c - 'A' + 10);
  return 36;
}

}  // namespace

void IntegerSummary::add(char c) {
  if (ended_) return;
  if (c == '\0') {
    ended_ = true;
    return;
  }
  if (lowest_matched_ >= 0) {
    const auto at = static_cast<std::size_t>(lowest_matched_);
    lowest_matched_ = at < lowest_text.size() && lowest_text[at] == c ? lowest_matched_ + 1 : -1;
  }
  switch (stage_) {
    case Stage::Sign:
      stage_ = Stage::Decimal;
      if (c == '+' || c == '-') {
        negative_ = c == '-';
      } else {
        add_decimal(c);
      }
      break;
    case Stage::Decimal: add_decimal(c); break;
    case Stage::Radix: add_radix_digit(c); break;
    case Stage::Decided: break;
  }
  if (error_ != 0) stage_ = Stage::Decided;
}

// The decimal digits: a number, or the radix when "#" follows them. Ctrl-Z ends the number
// and nothing after it is looked at.
void IntegerSummary::add_decimal(char c) {
  if (c == ctrl_z) {
    stage_ = Stage::Decided;
  } else if (c == '#') {
    if (value_ == 1 || value_ > 36) {
      error_ = error_number::illegal_radix_specifier;
      return;
    }
    radix_ = value_ == 0 ? 16 : static_cast<unsigned>(value_);
    value_ = 0;
    stage_ = Stage::Radix;
  } else if (c < '0' || c > '9') {
    error_ = error_number::invalid_integer;
  } else if (value_ > signed_max / 10) {
    error_ = error_number::integer_overflow_on_input;
  } else {
    value_ = value_ * 10 + static_cast<unsigned>(c - '0');
    if (value_ > signed_max) error_ = error_number::integer_overflow_on_input;
  }
}

// After "#": radix 10 keeps to the signed range, any other radix gives all 32 bits.
void IntegerSummary::add_radix_digit(char c) {
  const unsigned worth = digit_worth(c);
  if (c == '#') {
    error_ = error_number::multiple_radix_specifiers;
  } else if (worth >= radix_) {
    error_ = error_number::invalid_integer;
  } else if (value_ > unsigned_max / radix_) {
    error_ = error_number::integer_overflow_on_input;
  } else {
    value_ = value_ * radix_ + worth;
    if (value_ > (radix_ == 10 ? signed_max : unsigned_max)) {
      error_ = error_number::integer_overflow_on_input;
    }
  }
}

IntegerSummary IntegerSummary::of(std::string_view text) {
  IntegerSummary summary;
  for (const char c : text) summary.add(c);
  return summary;
}

void IntegerSummary::add_digits_that_may_count(std::string_view digits) {
  while (!digits.empty() && !takes_no_digit()) {
    // Until the text has left "-2147483648" behind, every character counts; after that
    // the sign is behind too.
    if (lowest_matched_ < 0) {
      if (value_ == 0) digits.remove_prefix(leading_zeros(digits));
      if (digits.empty()) return;
    }
    add(digits.front());
    digits.remove_prefix(1);
  }
}

IntegerResult convert_integer(const IntegerSummary& summary) {
  if (summary.lowest_matched_ == static_cast<int>(lowest_text.size())) return {-2147483647 - 1, 0};
  if (summary.error_ != 0) return {0, summary.error_};
  // Modulo 2^32: radix forms give all 32 bits, which then read as two's complement.
  const std::uint64_t magnitude = summary.value_;
  const auto bits = static_cast<std::uint32_t>(summary.negative_ ? 0 - magnitude : magnitude);
  return {static_cast<std::int32_t>(bits), 0};
}

namespace {

// A sign and 1 to 10 decimal digits, the text's whole, in the signed range: the common
// text, read directly; false for any other.
bool read_plain_integer(std::string_view text, std::int32_t& result) {
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  if (p != end && (negative || *p == '+')) ++p;
  if (end - p < 1 || end - p > 10) return false;
  std::uint64_t value = 0;
  if (end - p >= 8) {
    const std::uint64_t word = byte_word::load(p);
    if (byte_word::non_digit_bytes_lowest_exact(word) != 0) return false;
    value = byte_word::eight_digit_value(word);
    p += 8;
  }
  for (; p != end; ++p) {
    if (*p < '0' || *p > '9') return false;
    value = value * 10 + static_cast<unsigned>(*p - '0');
  }
  if (value > signed_max) return false;
  const auto magnitude = static_cast<std::int32_t>(value);
  result = negative ? -magnitude : magnitude;
  return true;
}

}  // namespace

IntegerResult convert_integer(std::string_view text) {
  std::int32_t value;
  if (read_plain_integer(text, value)) return {value, 0};
  return convert_integer(IntegerSummary::of(text));
}

}  // namespace coulomb
