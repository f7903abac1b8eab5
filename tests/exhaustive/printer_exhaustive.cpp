// Every finite single through the printer, against the slow reference: the printed form of
// each of the 2^32 bit patterns but the infinities and NaNs. The printer's estimated 17
// digits are checked against its exact ones too, on every non-zero pattern the estimate
// decides; the count it leaves to the exact ones is printed. Exits non-zero on a mismatch.
// Usage: printer_exhaustive [THREADS]   (default: one per processor)
#include <atomic>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "numeric/real_digits.hpp"
#include "numeric/real_format.hpp"
#include "support/real_format_oracle.hpp"

namespace {

// The patterns go out in chunks; progress is printed every 2^28 patterns.
constexpr std::uint64_t chunk_size = std::uint64_t{1} << 20;
constexpr std::uint64_t pattern_count = std::uint64_t{1} << 32;
constexpr std::uint64_t progress_step = std::uint64_t{1} << 28;

std::atomic<std::uint64_t> next_chunk{0};
std::atomic<std::uint64_t> checked{0};
std::atomic<std::uint64_t> mismatches{0};
std::atomic<std::uint64_t> estimate_mismatches{0};
std::atomic<std::uint64_t> left_to_exact{0};
std::atomic<std::uint64_t> done_chunks{0};

void report_mismatch(std::uint32_t bits, std::string_view got, const std::string& want) {
  // Only the first few are shown; the total counts them all.
  if (mismatches.fetch_add(1) < 20)
    std::printf("mismatch 0x%08X: printed \"%.*s\", expected \"%s\"\n", unsigned(bits),
                int(got.size()), got.data(), want.c_str());
}

void report_estimate_mismatch(std::uint32_t bits, const coulomb::SeventeenDigits& estimate,
                              const coulomb::SeventeenDigits& exact) {
  if (estimate_mismatches.fetch_add(1) < 20)
    std::printf("estimate mismatch 0x%08X: %llu E%d, exact %llu E%d\n", unsigned(bits),
                static_cast<unsigned long long>(estimate.digits), estimate.exponent,
                static_cast<unsigned long long>(exact.digits), exact.exponent);
}

// The estimate of the 17 digits, where it decides, against the exact ones; returns whether
// it left the pattern to the exact ones.
bool check_estimate(std::uint32_t bits) {
  const std::uint32_t magnitude = bits & 0x7FFFFFFF;
  if (magnitude == 0) return false;
  const std::optional<coulomb::SeventeenDigits> estimate =
      coulomb::estimated_seventeen_digits(magnitude);
  if (!estimate) return true;
  const coulomb::SeventeenDigits exact = coulomb::exact_seventeen_digits(magnitude);
  if (*estimate != exact) report_estimate_mismatch(bits, *estimate, exact);
  return false;
}

void work() {
  for (;;) {
    const std::uint64_t start = next_chunk.fetch_add(chunk_size);
    if (start >= pattern_count) return;
    std::uint64_t count = 0;
    std::uint64_t undecided = 0;
    for (std::uint64_t i = start; i < start + chunk_size; ++i) {
      const auto bits = static_cast<std::uint32_t>(i);
      const float value = std::bit_cast<float>(bits);
      if (!std::isfinite(value)) continue;
      const coulomb::RealText text = coulomb::format_real(value);
      const std::string_view got(text.chars, static_cast<std::size_t>(text.length));
      const std::string want = coulomb::oracle::printed_form(bits);
      if (got != want) report_mismatch(bits, got, want);
      if (check_estimate(bits)) ++undecided;
      ++count;
    }
    checked += count;
    left_to_exact += undecided;
    const std::uint64_t finished = (done_chunks.fetch_add(1) + 1) * chunk_size;
    if (finished % progress_step == 0)
      std::printf("%3u%% of the patterns\n", unsigned(finished * 100 / pattern_count));
    std::fflush(stdout);
  }
}

}  // namespace

int main(int argc, char** argv) {
  unsigned threads =
      std::thread::hardware_concurrency() > 0 ? std::thread::hardware_concurrency() : 1;
  if (argc > 1) {
    char* end = nullptr;
    const unsigned long wanted = std::strtoul(argv[1], &end, 10);
    if (*end != '\0' || wanted == 0 || wanted > 1024 || argv[1][0] == '-') {
      std::fprintf(stderr, "usage: printer_exhaustive [THREADS], THREADS from 1 to 1024\n");
      return 2;
    }
    threads = static_cast<unsigned>(wanted);
  }
  std::printf("printer against the reference, %u threads\n", threads);
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
  for (std::thread& thread : pool) thread.join();
  std::printf("finite patterns checked: %llu, mismatches: %llu\n",
              static_cast<unsigned long long>(checked.load()),
              static_cast<unsigned long long>(mismatches.load()));
  std::printf(
      "estimated 17 digits against the exact ones: mismatches: %llu, left to the exact "
      "ones: %llu\n",
      static_cast<unsigned long long>(estimate_mismatches.load()),
      static_cast<unsigned long long>(left_to_exact.load()));
  return mismatches.load() == 0 && estimate_mismatches.load() == 0 ? 0 : 1;
}
