// Unsigned integers of any size, the exact reference that the conversion tests measure
// against. Simple rather than fast, and sharing no code with the program.
#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace coulomb::exact {

// Holds an unsigned integer as a vector of 32-bit limbs and does exact schoolbook arithmetic on
// it. Zero is the empty vector. The operations leave no zero limb on top, because equality
// compares the vectors directly and both ordering and bit_length trust the limb count. Division,
// shifts right and bit extraction go a bit at a time through bit(), while decimal text is built
// and read by multiplying and dividing by 10.
class BigInteger {
 public:
  BigInteger(std::uint64_t value = 0) {  // implicit: a machine integer is one
    for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
  }

  static BigInteger from_decimal(std::string_view digits) {
    BigInteger n;
    // Only the characters 0 to 9 are valid. Leading zeros add no limbs, and empty text gives zero.
    for (char c : digits) n.multiply_add(10, static_cast<std::uint32_t>(c - '0'));
    return n;
  }

  static BigInteger power(std::uint32_t base, int exponent) {
    BigInteger n = 1;
    for (int i = 0; i < exponent; ++i) n.multiply_add(base, 0);
    return n;
  }

  // *this × factor + addend.
  BigInteger& multiply_add(std::uint32_t factor, std::uint32_t addend) {
    std::uint64_t carry = addend;
    for (std::uint32_t& limb : limbs_) {
      // Cannot overflow: (2^32 − 1)^2 plus a carry of at most 2^32 − 1 is still below 2^64.
      carry += std::uint64_t{limb} * factor;
      limb = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
    // A factor of 0 can leave zero limbs on top.
    trim();
    return *this;
  }

  BigInteger& operator+=(const BigInteger& b) {
    // One spare limb takes the last carry; trim drops it when unused.
    limbs_.resize(std::max(limbs_.size(), b.limbs_.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      carry += std::uint64_t{limbs_[i]} + (i < b.limbs_.size() ? b.limbs_[i] : 0);
      limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32;
    }
    trim();
    return *this;
  }

  // Precondition: *this >= b.
  BigInteger& operator-=(const BigInteger& b) {
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < limbs_.size(); ++i) {
      std::int64_t d = std::int64_t{limbs_[i]} - (i < b.limbs_.size() ? b.limbs_[i] : 0) - borrow;
      borrow = d < 0 ? 1 : 0;
      // A negative d borrows 2^32 from the next limb. For 2^32 − 1, limb 0 gives d = −1, stored as
      // 0xFFFFFFFF, and limb 1 becomes 1 − 0 − 1 = 0, which trim removes.
      limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
    }
    trim();
    return *this;
  }

  BigInteger& operator<<=(int bits) {
    // Zero must stay empty, so no limbs may be inserted below it.
    if (limbs_.empty() || bits == 0) return *this;
    limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0);
    // A whole-limb shift stops here, since the carry would need a shift by 32, which is undefined
    // for a 32-bit limb.
    if (bits % 32 != 0) {
      std::uint32_t carry = 0;
      for (std::uint32_t& limb : limbs_) {
        const std::uint32_t next = limb >> (32 - bits % 32);
        limb = limb << bits % 32 | carry;
        carry = next;
      }
      if (carry != 0) limbs_.push_back(carry);
    }
    return *this;
  }

  BigInteger& operator>>=(int bits) {
    BigInteger result;
    const int length = bit_length();
    if (bits < length) {
      // Rounded up to whole limbs: 40 bits shifted by 5 leave 35, so 2 limbs. The highest set bit
      // lands in the top one, so no trim is needed.
      result.limbs_.assign(static_cast<std::size_t>((length - bits + 31) / 32), 0);
      for (int i = bits; i < length; ++i) {
        const int j = i - bits;
        if (bit(i)) result.limbs_[static_cast<std::size_t>(j / 32)] |= 1u << j % 32;
      }
    }
    *this = result;
    return *this;
  }

  friend BigInteger operator+(BigInteger a, const BigInteger& b) { return a += b; }
  friend BigInteger operator-(BigInteger a, const BigInteger& b) { return a -= b; }
  friend BigInteger operator<<(BigInteger a, int bits) { return a <<= bits; }
  friend BigInteger operator>>(BigInteger a, int bits) { return a >>= bits; }

  friend bool operator==(const BigInteger&, const BigInteger&) = default;
  friend std::strong_ordering operator<=>(const BigInteger& a, const BigInteger& b) {
    // With no zero limbs on top, more limbs means a larger number.
    if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
    }
    return std::strong_ordering::equal;
  }

  int bit_length() const {
    if (limbs_.empty()) return 0;
    int length = 32 * static_cast<int>(limbs_.size() - 1);
    for (std::uint32_t top = limbs_.back(); top != 0; top >>= 1) ++length;
    return length;
  }

  bool bit(int i) const {
    const auto limb = static_cast<std::size_t>(i / 32);
    // Bits past the top limb read as 0.
    return limb < limbs_.size() && (limbs_[limb] >> i % 32 & 1) != 0;
  }

  bool any_bit_below(int i) const {
    for (int j = 0; j < i; ++j) {
      if (bit(j)) return true;
    }
    return false;
  }

  // Bits low .. low + count − 1, count <= 64.
  std::uint64_t bits(int low, int count) const {
    std::uint64_t value = 0;
    for (int j = count - 1; j >= 0; --j) value = value << 1 | (bit(low + j) ? 1 : 0);
    return value;
  }

  // Quotient and remainder, by shifting and subtracting.
  friend std::pair<BigInteger, BigInteger> divide(const BigInteger& a, const BigInteger& b) {
    BigInteger quotient;
    BigInteger remainder;
    for (int i = a.bit_length() - 1; i >= 0; --i) {
      remainder <<= 1;
      if (a.bit(i)) remainder += 1;
      quotient <<= 1;
      // The remainder was below b before the step, so for a nonzero b one subtraction is enough. 7
      // / 2 leaves remainders 1, 1, 1 and quotients 0, 1, 3.
      if (remainder >= b) {
        remainder -= b;
        quotient += 1;
      }
    }
    return {quotient, remainder};
  }

  std::string to_decimal() const {
    std::string digits;
    BigInteger n = *this;
    // The body runs once even for zero, which gives "0".
    do {
      std::uint64_t remainder = 0;  // n = n / 10, from the top limb down
      for (std::size_t i = n.limbs_.size(); i-- > 0;) {
        const std::uint64_t current = remainder << 32 | n.limbs_[i];
        n.limbs_[i] = static_cast<std::uint32_t>(current / 10);
        remainder = current % 10;
      }
      n.trim();
      digits.insert(digits.begin(), static_cast<char>('0' + remainder));
    } while (!n.limbs_.empty());
    return digits;
  }

 private:
  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }

  std::vector<std::uint32_t> limbs_;  // lowest first, no zero limb on top
};

}  // namespace coulomb::exact
