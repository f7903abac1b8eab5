// A slow, independent reference for the printed form of a single. The exact decimal digits
// come from a binary big integer (long division by 10 for the integer part, repeated
// multiplication by 10 for the fraction), and both roundings work on the digit string.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace coulomb::oracle {

// Little-endian 32-bit words.
using Binary = std::vector<std::uint32_t>;

inline bool is_zero(const Binary& number) {
  return std::ranges::all_of(number, [](std::uint32_t word) { return word == 0; });
}

// number = number / 10; returns the remainder.
inline int divide_by_ten(Binary& number) {
  std::uint64_t remainder = 0;
  for (std::size_t i = number.size(); i-- > 0;) {
    const std::uint64_t current = (remainder << 32) | number[i];
    number[i] = static_cast<std::uint32_t>(current / 10);
    remainder = current % 10;
  }
  return static_cast<int>(remainder);
}

// number = number * 10 without growing; returns what overflows the top word.
inline int multiply_by_ten(Binary& number) {
  std::uint64_t carry = 0;
  for (std::uint32_t& word : number) {
    const std::uint64_t current = std::uint64_t{word} * 10 + carry;
    word = static_cast<std::uint32_t>(current);
    carry = current >> 32;
  }
  return static_cast<int>(carry);
}

inline void set_bit(Binary& number, int index) {
  const std::size_t word = static_cast<std::size_t>(index / 32);
  if (number.size() <= word) number.resize(word + 1, 0);
  number[word] |= std::uint32_t{1} << (index % 32);
}

// A positive value as 0.digits x 10^exponent, digits[0] != '0'.
struct ExactDigits {
  std::string digits;
  int exponent;
};

// The exact digits of a positive finite single, given as its bit pattern, cut after
// `wanted` significant digits (fewer when the exact value has fewer).
inline ExactDigits exact_digits(std::uint32_t bits, std::size_t wanted) {
  const int biased = static_cast<int>((bits >> 23) & 0xFF);
  std::uint32_t significand = bits & 0x7FFFFF;
  if (biased != 0) significand |= 0x800000;
  // value = significand / 2^fraction_bits, or significand * 2^-fraction_bits when negative
  const int fraction_bits = 150 - (biased == 0 ? 1 : biased);

  // The fraction is a binary fixed-point number of whole words, so that multiplying it by 10
  // pushes the next decimal digit out of its top word.
  const int fraction_words = fraction_bits > 0 ? (fraction_bits + 31) / 32 : 0;
  Binary integer;
  Binary fraction(static_cast<std::size_t>(fraction_words), 0);
  for (int index = 0; index < 24; ++index) {
    if (((significand >> index) & 1) == 0) continue;
    const int place = index - fraction_bits;  // the bit's weight is 2^place
    if (place >= 0) {
      set_bit(integer, place);
    } else {
      set_bit(fraction, place + 32 * fraction_words);
    }
  }

  ExactDigits exact{"", 0};
  std::string reversed;
  while (!is_zero(integer)) reversed.push_back(static_cast<char>('0' + divide_by_ten(integer)));
  exact.digits.assign(reversed.rbegin(), reversed.rend());
  exact.exponent = static_cast<int>(exact.digits.size());
  while (exact.digits.size() < wanted && !is_zero(fraction)) {
    const int digit = multiply_by_ten(fraction);
    if (exact.digits.empty() && digit == 0) {
      --exact.exponent;  // a leading zero of the fraction
    } else {
      exact.digits.push_back(static_cast<char>('0' + digit));
    }
  }
  if (exact.digits.size() > wanted) exact.digits.resize(wanted);
  return exact;
}

// Cuts a digit string to `keep` digits, rounding half up on the next digit; a carry out of
// the first digit raises the exponent.
inline std::string round_to(std::string digits, std::size_t keep, int& exponent) {
  if (digits.size() <= keep) digits.resize(keep + 1, '0');
  const bool up = digits[keep] >= '5';
  digits.resize(keep);
  if (!up) return digits;
  std::size_t i = keep;
  while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
  if (i > 0) {
    ++digits[i - 1];
  } else {
    digits = "1" + std::string(keep - 1, '0');
    ++exponent;
  }
  return digits;
}

// The printed form without blanks, from the bit pattern of a finite single.
inline std::string printed_form(std::uint32_t bits) {
  const std::uint32_t magnitude = bits & 0x7FFFFFFF;
  if (magnitude == 0) return "0.000000E+00";
  const ExactDigits exact = exact_digits(magnitude, 18);
  int exponent = exact.exponent;
  const std::string d17 = round_to(exact.digits, 17, exponent);
  const bool fixed = exponent >= 1 && exponent <= 7;
  const std::string d7 = round_to(d17, 7, exponent);

  std::string text = magnitude == bits ? "" : "-";
  if (fixed) {
    const std::string shown = d7 + std::string(static_cast<std::size_t>(exponent - 1), '0');
    text += shown.substr(0, static_cast<std::size_t>(exponent)) + "." +
            shown.substr(static_cast<std::size_t>(exponent));
  } else {
    const int power = exponent - 1;
    const int size = power < 0 ? -power : power;
    text += d7.substr(0, 1) + "." + d7.substr(1) + "E" + (power < 0 ? "-" : "+") +
            static_cast<char>('0' + size / 10) + static_cast<char>('0' + size % 10);
  }
  return text;
}

}  // namespace coulomb::oracle
