// coulomb-probe-requests [COUNT]: writes COUNT probe requests (a million by default), the
// same ones on every run and every host, for comparing the answers of the targets' probes.
//
// The mix: decimal reals around the whole single-precision range and past it (long
// significands, ties, subnormals, overflow), text that is almost a real, integers in every
// base, every kind of single-precision bit pattern for the printer, and potentials with
// their traps.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// SplitMix64: a fixed sequence, independent of the host's C library.
class Sequence {
 public:
  std::uint64_t next() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
  }
  // A number in [0, bound).
  unsigned below(unsigned bound) { return static_cast<unsigned>(next() % bound); }
  char of(std::string_view chars) { return chars[below(static_cast<unsigned>(chars.size()))]; }

 private:
  std::uint64_t state_ = 0;
};

std::string digits(Sequence& random, unsigned count) {
  std::string text;
  for (unsigned i = 0; i < count; ++i) text += random.of("0123456789");
  return text;
}

std::string hex8(std::uint32_t value) {
  static constexpr char hex_digits[] = "0123456789ABCDEF";
  std::string text(8, '0');
  for (std::size_t i = 8; i-- > 0; value >>= 4) text[i] = hex_digits[value & 15];
  return text;
}

// A real in one of the input forms: sign, significand with or without a point, and an
// exponent after a letter or a bare sign, reaching past both ends of the range.
std::string real_text(Sequence& random) {
  std::string text;
  if (random.below(3) == 0) text += random.of("+-");
  const unsigned length = 1 + (random.below(4) == 0 ? random.below(40) : random.below(10));
  std::string significand = digits(random, length);
  if (random.below(4) == 0) significand[0] = '0';
  const unsigned point = random.below(length + 2);
  if (point <= length) significand.insert(point, ".");
  text += significand;
  if (random.below(5) != 0) {
    const int exponent = static_cast<int>(random.below(101)) - 60;
    const unsigned form = random.below(6);
    if (form < 4) text += "EeDd"[form];
    if (exponent < 0) {
      text += '-';
    } else if (form >= 4 || random.below(2) == 0) {
      text += '+';
    }
    text += std::to_string(std::abs(exponent));
  }
  return text;
}

// Text made of the characters a real or an integer is written with, mostly not one.
std::string near_miss(Sequence& random) {
  std::string text;
  const unsigned length = 1 + random.below(12);
  for (unsigned i = 0; i < length; ++i) text += random.of("0123456789+-.eEdD# \tx");
  return text;
}

std::string integer_text(Sequence& random) {
  std::string text;
  if (random.below(3) == 0) text += random.of("+-");
  if (random.below(3) == 0) {
    const unsigned base = 2 + random.below(35);
    if (random.below(4) != 0) text += std::to_string(base);
    text += '#';
    const unsigned length = 1 + random.below(34);
    for (unsigned i = 0; i < length; ++i) {
      text += "0123456789abcdefghijklmnopqrstuvwxyz"[random.below(base)];
    }
    return text;
  }
  return text + digits(random, 1 + random.below(12));
}

// Any bit pattern, or one with a chosen exponent field, so that each decade of the printer
// and the subnormals, infinities and NaNs all come up.
std::uint32_t single_bits(Sequence& random) {
  const auto bits = static_cast<std::uint32_t>(random.next());
  if (random.below(2) == 0) return bits;
  return (bits & 0x807FFFFFu) | (random.below(256) << 23);
}

// One request line, LF included.
std::string request(Sequence& random) {
  std::string line;
  const unsigned kind = random.below(20);
  if (kind < 9) {
    line += "real ";
    line += kind < 8 ? real_text(random) : near_miss(random);
  } else if (kind < 11) {
    line += "int ";
    line += random.below(4) == 0 ? near_miss(random) : integer_text(random);
  } else if (kind < 18) {
    line += "format ";
    line += hex8(single_bits(random));
  } else {
    const std::uint32_t r = random.below(8) == 0 ? random.below(2) << 31 : single_bits(random);
    const auto z =
        static_cast<std::int32_t>(static_cast<std::uint32_t>(random.next()) >> random.below(32));
    line += "v ";
    line += hex8(r);
    line += ' ';
    line += std::to_string(random.below(8) == 0 ? 0 : z);
  }
  line += '\n';
  return line;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long count = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1'000'000;
  Sequence random;
  for (unsigned long i = 0; i < count; ++i) {
    const std::string line = request(random);
    std::fwrite(line.data(), 1, line.size(), stdout);
  }
  return 0;
}
