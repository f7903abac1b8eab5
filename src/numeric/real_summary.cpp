// The real summary's state machine over the characters of the form.
#include "numeric/real_summary.hpp"

#include <algorithm>

#include "numeric/character_runs.hpp"
#include "numeric/real_form.hpp"

namespace coulomb {

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool RealSummary::left_over() const {
  // A letter or sign without a digit behind it is not taken, so it is left over.
  return stage_ == Stage::LeftOver || stage_ == Stage::ExponentLetter ||
         stage_ == Stage::ExponentSign;
}

std::string_view RealSummary::significant_digits() const {
  return {digits_, static_cast<std::size_t>(std::min<std::int64_t>(significant_, digit_limit))};
}

void RealSummary::add_mantissa_digit(char c, bool after_point) {
  has_mantissa_ = true;
  // Zeros before the first non-zero digit are not significant; after the point each of
  // them lowers the magnitude by one place.
  if (significant_ == 0 && c == '0') {
    ++leading_zeros_;
    if (after_point) --places_;
    return;
  }
  if (significant_ < digit_limit) digits_[significant_] = c;
  ++significant_;
  if (!after_point) ++places_;
}

RealSummary RealSummary::of(std::string_view text) {
  RealSummary summary;
  for (const char c : text) summary.add(c);
  return summary;
}

void RealSummary::add_exponent_digit(char c) {
  exponent_ = std::min(exponent_ * 10 + (c - '0'), real_exponent_stop(mantissa_digits()));
}

void RealSummary::add_digits_by_stage(std::string_view digits) {
  while (!digits.empty()) {
    digits.remove_prefix(count_digits(digits));
    if (digits.empty()) return;
    add(digits.front());
    digits.remove_prefix(1);
  }
}

std::size_t RealSummary::count_digits(std::string_view digits) {
  if (ended_) return digits.size();
  switch (stage_) {
    case Stage::Integer:
    case Stage::Fraction: {
      const bool after_point = stage_ == Stage::Fraction;
      if (significant_ == 0) {
        const std::size_t zeros = leading_zeros(digits);
        leading_zeros_ += std::int64_t(zeros);
        if (after_point) places_ -= std::int64_t(zeros);
        return zeros;
      }
      if (significant_ < digit_limit) return 0;
      count_mantissa_digits(std::int64_t(digits.size()));
      return digits.size();
    }
    case Stage::Exponent:
      if (exponent_ == real_exponent_stop(mantissa_digits())) return digits.size();
      return exponent_ == 0 ? leading_zeros(digits) : 0;
    case Stage::NotAReal:
    case Stage::LeftOver: return digits.size();
    default: return 0;
  }
}

// One state machine over the characters of the form: its cases read best side by side.
// NOLINTNEXTLINE(readability-function-cognitive-complexity)
void RealSummary::add(char c) {
  if (ended_) return;
  if (c == '\0') {
    ended_ = true;
    return;
  }
  switch (stage_) {
    case Stage::Start:
      if (is_sign(c)) {
        negative_ = c == '-';
        stage_ = Stage::Signed;
        return;
      }
      [[fallthrough]];
    case Stage::Signed:
      if (is_digit(c)) {
        add_mantissa_digit(c, false);
        stage_ = Stage::Integer;
      } else {
        stage_ = c == '.' ? Stage::Point : Stage::NotAReal;
      }
      return;
    case Stage::Point:
      // A point is taken only with a digit on one side of it.
      if (is_digit(c)) {
        add_mantissa_digit(c, true);
        stage_ = Stage::Fraction;
      } else {
        stage_ = Stage::NotAReal;
      }
      return;
    case Stage::Integer:
    case Stage::Fraction:
      if (is_digit(c)) {
        add_mantissa_digit(c, stage_ == Stage::Fraction);
      } else if (c == '.' && stage_ == Stage::Integer) {
        stage_ = Stage::Fraction;
      } else if (is_exponent_letter(c)) {
        stage_ = Stage::ExponentLetter;
      } else if (is_sign(c)) {
        exponent_negative_ = c == '-';
        stage_ = Stage::ExponentSign;
      } else {
        stage_ = Stage::LeftOver;
      }
      return;
    case Stage::ExponentLetter:
      if (is_sign(c)) {
        exponent_negative_ = c == '-';
        stage_ = Stage::ExponentSign;
        return;
      }
      [[fallthrough]];
    case Stage::ExponentSign:
    case Stage::Exponent:
      if (is_digit(c)) {
        add_exponent_digit(c);
        stage_ = Stage::Exponent;
      } else {
        stage_ = Stage::LeftOver;
      }
      return;
    case Stage::NotAReal:
    case Stage::LeftOver: return;
  }
}

}  // namespace coulomb
