// The real conversion against its full path on generated texts: for each text, the
// conversion (its fast path wherever that decides) and the full path through the extended
// value must give the same bits and the same error, from the text and from its summary.
// Exits non-zero on a difference.
//
//   real_paths_differential [TEXTS [THREADS]]     (default 10^9 texts, every core)
//
// The texts crowd where a fast path can go wrong: halfway between two singles (printed to
// 1 to 40 digits, cut or with a digit changed at the end), ties in the 25th digit, the
// largest single and L, the smallest subnormals, the edges of the binades, 2^1024 and the
// decades the fast path treats apart, in every spelling the form allows (signs, leading
// zeros, the point anywhere, each exponent letter or none), and plain random texts with
// characters left over and zero bytes among them.
#include <algorithm>
#include <atomic>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "numeric/real_conversion.hpp"
#include "numeric/real_fast_path.hpp"
#include "numeric/real_full_path.hpp"
#include "numeric/real_summary.hpp"

namespace {

using Random = std::mt19937_64;

std::atomic<std::uint64_t> differences{0};
std::atomic<std::uint64_t> undecided{0};  // texts the fast path left to the full path
std::mutex report_lock;

bool same(coulomb::RealResult a, coulomb::RealResult b) {
  return a.error == b.error &&
         std::bit_cast<std::uint32_t>(a.value) == std::bit_cast<std::uint32_t>(b.value);
}

void check(std::string_view text, std::uint64_t& left_to_full_path) {
  coulomb::RealSummary summary;
  for (const char c : text) summary.add(c);
  const coulomb::RealResult full = coulomb::convert_real_through_extended(summary);
  const coulomb::RealResult from_text = coulomb::convert_real(text);
  const coulomb::RealResult from_summary = coulomb::convert_real(summary);
  if (summary.has_mantissa() &&
      coulomb::convert_real_fast(summary).path == coulomb::FastPath::undecided) {
    ++left_to_full_path;
  }
  if (same(from_text, full) && same(from_summary, full)) return;
  if (differences.fetch_add(1) < 20) {
    const std::lock_guard<std::mutex> lock(report_lock);
    std::printf(
        "difference for \"%.*s\": full path %08X error %d, text %08X error %d, summary "
        "%08X error %d\n",
        int(text.size()), text.data(), std::bit_cast<std::uint32_t>(full.value), full.error,
        std::bit_cast<std::uint32_t>(from_text.value), from_text.error,
        std::bit_cast<std::uint32_t>(from_summary.value), from_summary.error);
  }
}

std::size_t below(Random& random, std::size_t n) { return static_cast<std::size_t>(random() % n); }

// A double's exact decimal digits "d.ddd…" to 60 places and its power of ten.
struct Decimal {
  std::string digits;  // without the point
  int exponent;        // the value is 0.digits × 10^exponent
};

Decimal decimal_of(double value) {
  char text[96];
  std::snprintf(text, sizeof text, "%.60e", value);
  const std::string_view all(text);
  std::string digits(1, all[0]);
  digits += all.substr(2, 60);
  return {digits, std::atoi(text + 63) + 1};
}

// The digits of a value, as they may be typed: a sign, leading zeros, the point moved, any
// exponent spelling.
std::string spelled(Random& random, bool negative, std::string digits, int exponent) {
  std::string text;
  if (negative) {
    text += '-';
  } else if (below(random, 4) == 0) {
    text += '+';
  }
  // The point after `point` of the digits, padded with zeros where it falls outside them.
  const int size = int(digits.size());
  int point = int(below(random, std::size_t(size) + 3)) - 1;
  if (below(random, 8) == 0) point = exponent;  // no exponent needed when in reach
  const int zeros = int(below(random, 3));
  text.append(std::size_t(zeros), '0');
  if (point < 0) {
    text += '.';
    text.append(std::size_t(-point), '0');
    text += digits;
  } else if (point >= size) {
    text += digits;
    text.append(std::size_t(point - size), '0');
    if (below(random, 2) == 0) text += '.';
  } else {
    text += digits.substr(0, std::size_t(point)) + "." + digits.substr(std::size_t(point));
  }
  // The mantissa as written is 0.digits × 10^point.
  const int rest = exponent - point;
  if (rest != 0 || below(random, 4) == 0) {
    static constexpr const char* letters[] = {"E", "e", "D", "d", ""};
    const char* letter = letters[below(random, 5)];
    text += letter;
    if (rest < 0) {
      text += '-';
    } else if (*letter == '\0' || below(random, 2) == 0) {
      text += '+';
    }
    text.append(std::size_t(below(random, 2)), '0');
    text += std::to_string(std::abs(rest));
  }
  return text;
}

// The first `count` digits of a decimal, cut, then maybe with the last one moved by one or
// a tail that keeps it near where it was.
std::string near_digits(Random& random, const std::string& digits, std::size_t count) {
  std::string kept = digits.substr(0, count);
  switch (below(random, 6)) {
    case 0:
      if (kept.back() < '9') ++kept.back();
      break;
    case 1:
      if (kept.back() > '0') --kept.back();
      break;
    case 2: kept += below(random, 2) == 0 ? "5" : "49999999999999"; break;
    case 3: kept += "000000000000000001"; break;
    default: break;
  }
  return kept;
}

// Halfway between a single and the next one up, or at the edges the fast path minds.
double boundary_value(Random& random) {
  switch (below(random, 8)) {
    case 0: {  // the largest singles and L
      const float top = std::bit_cast<float>(0x7F7FFFFFu - std::uint32_t(below(random, 4)));
      return double(top) + std::ldexp(1.0, 103) * double(below(random, 3));
    }
    case 1:  // the smallest subnormals: 2^-150 and its neighbours
      return std::ldexp(double(below(random, 8) + 1), -150 - int(below(random, 2)));
    case 2: {  // the edges of a binade: 2^n and the midpoint below it
      const int n = int(below(random, 276)) - 149;
      return std::ldexp(1.0, n) * (below(random, 2) == 0 ? 1.0 : 1.0 - std::ldexp(1.0, -25));
    }
    case 3:  // 2^1024 and just below it
      return below(random, 2) == 0 ? DBL_MAX : DBL_MAX - std::ldexp(1.0, 970) * 3;
    default: {  // halfway between two singles, anywhere in the range
      const auto bits = std::uint32_t(below(random, 0x7F7FFFFF) + 1);
      const float low = std::bit_cast<float>(bits - 1), high = std::bit_cast<float>(bits);
      return (double(low) + double(high)) / 2;
    }
  }
}

std::string random_digits(Random& random, std::size_t count) {
  std::string digits(1, char('1' + below(random, 9)));
  while (digits.size() < count) digits += char('0' + below(random, 10));
  return digits;
}

// One text from one of the families.
void next_texts(Random& random, std::vector<std::string>& texts) {
  texts.clear();
  const std::size_t family = below(random, 16);
  if (family < 10) {
    // Near a boundary: each value gives several texts, so one printing serves them all.
    double value = boundary_value(random);
    if (value == 0) value = DBL_MIN;
    const Decimal exact = decimal_of(value);
    for (int i = 0; i < 8; ++i) {
      const std::size_t count = 1 + below(random, 40);
      texts.push_back(spelled(random, below(random, 2) == 0,
                              near_digits(random, exact.digits, count), exact.exponent));
    }
  } else if (family < 13) {
    // A tie or a near tie in the 25th significant digit.
    std::string digits = random_digits(random, 24) + (below(random, 3) == 0 ? "4" : "5");
    if (below(random, 2) == 0) digits += random_digits(random, below(random, 12) + 1);
    texts.push_back(spelled(random, below(random, 2) == 0, digits, int(below(random, 90)) - 50));
  } else if (family < 15) {
    // Random digits and exponents over every decade the conversion tells apart.
    const std::string digits = random_digits(random, 1 + below(random, 30));
    texts.push_back(spelled(random, below(random, 2) == 0, digits, int(below(random, 700)) - 350));
  } else {
    // Random characters of the form's alphabet: left-overs, zero bytes, bare letters.
    static constexpr char alphabet[] = "0123456789.+-EeDd 0x";
    std::string text;
    const std::size_t length = below(random, 24);
    for (std::size_t i = 0; i < length; ++i) text += alphabet[below(random, sizeof alphabet)];
    texts.push_back(text);
  }
}

void work(std::uint64_t seed, std::uint64_t count, std::atomic<std::uint64_t>& done) {
  Random random(seed);
  std::vector<std::string> texts;
  std::uint64_t checked = 0, left_to_full_path = 0;
  while (checked < count) {
    next_texts(random, texts);
    for (const std::string& text : texts) {
      if (checked == count) break;
      ++checked;
      check(text, left_to_full_path);
    }
  }
  undecided += left_to_full_path;
  done += checked;
}

}  // namespace

int main(int argc, char** argv) {
  const std::uint64_t total = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000000;
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
  const unsigned threads = argc > 2 ? unsigned(std::atoi(argv[2])) : cores;
  if (total == 0 || threads == 0) {
    std::fprintf(stderr, "usage: real_paths_differential [TEXTS [THREADS]]\n");
    return 2;
  }
  std::printf("real conversion against its full path: %llu texts, %u threads\n",
              static_cast<unsigned long long>(total), threads);
  std::atomic<std::uint64_t> done{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) {
    const std::uint64_t share = total / threads + (t < total % threads ? 1 : 0);
    pool.emplace_back(work, 20261218 + t, share, std::ref(done));
  }
  for (std::thread& thread : pool) thread.join();
  std::printf(
      "texts checked: %llu, left to the full path by the fast path: %llu, "
      "differences: %llu\n",
      static_cast<unsigned long long>(done.load()),
      static_cast<unsigned long long>(undecided.load()),
      static_cast<unsigned long long>(differences.load()));
  return differences.load() == 0 ? 0 : 1;
}
