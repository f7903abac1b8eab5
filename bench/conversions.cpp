// The value conversions and the real printer against the C library, on the same texts and
// values in the same run. Each benchmark goes once through its whole set per iteration;
// the summary at the end gives the time per item of ours over the C library's, set by set.
#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "console/integer_conversion.hpp"
#include "console/real_conversion.hpp"
#include "console/real_format.hpp"

namespace coulomb {
namespace {

using Texts = std::vector<std::string>;
using Values = std::vector<float>;

constexpr int set_size = 1000;
constexpr std::uint32_t seed = 20240611;

std::string printed(const char* format, auto... values) {
  char text[64];
  const int length = std::snprintf(text, sizeof text, format, values...);
  return std::string(text, size_t(length));
}

float random_finite_float(std::mt19937& generator) {
  for (;;) {
    const float value = std::bit_cast<float>(std::uint32_t(generator()));
    if (std::isfinite(value)) return value;
  }
}

// --- Real texts -----------------------------------------------------------------------

// As people type them at the prompts, in forms the C library reads the same way.
Texts typed_texts() {
  return {"1",       "2.5",     "1e-10",   "0.5E-10", "1.0E-10", "1.0E-15", "3",     "-3",
          "0.1",     "1.6E-19", "2.5E-3",  "1.0E+38", "1.4E-45", "12.5e+3", ".5",    "5.",
          "100",     "0.001",   "3.14159", "6.02e23", "9.81",    "42",      "-0.75", "1000",
          "0.00025", "7.5",     "1e5",     "2e-9",    "150",     "0.3"};
}

// Random single-precision values over their whole range, with 9 significant digits: the
// fewest that tell every single-precision value apart.
Texts nine_digit_texts() {
  std::mt19937 generator(seed);
  Texts texts;
  for (int i = 0; i < set_size; ++i) {
    texts.push_back(printed("%.8E", double(random_finite_float(generator))));
  }
  return texts;
}

std::string random_digits(std::mt19937& generator, int count) {
  std::string digits(1, char('1' + generator() % 9));
  while (int(digits.size()) < count) digits += char('0' + generator() % 10);
  return digits;
}

// The digits with a decimal point after the first `integer_digits` of them.
std::string with_point(const std::string& digits, size_t integer_digits) {
  return digits.substr(0, integer_digits) + "." + digits.substr(integer_digits);
}

// 25 to 40 significant digits: more than the conversion keeps.
Texts long_mantissa_texts() {
  std::mt19937 generator(seed + 1);
  Texts texts;
  for (int i = 0; i < set_size; ++i) {
    const std::string digits = random_digits(generator, 25 + int(generator() % 16));
    const std::string text = with_point(digits, 1 + generator() % 3);
    texts.push_back(text + printed("E%+d", int(generator() % 61) - 30));
  }
  return texts;
}

// `digits` random significant digits times 10 to an exponent from `lowest` to `highest`.
Texts scaled_texts(std::uint32_t set_seed, int digits, int lowest, int highest) {
  std::mt19937 generator(set_seed);
  Texts texts;
  for (int i = 0; i < set_size; ++i) {
    std::string text = random_digits(generator, 1 + int(generator() % unsigned(digits)));
    if (text.size() > 1) text = with_point(text, 1);
    texts.push_back(text +
                    printed("e%+d", lowest + int(generator() % unsigned(highest - lowest + 1))));
  }
  return texts;
}

// Near and below the smallest normal single: subnormal results and flushes to zero.
Texts tiny_texts() { return scaled_texts(seed + 2, 9, -46, -38); }

// Up to the largest single; above 3.4028234e38 the conversion rejects the text.
Texts huge_texts() {
  Texts texts = scaled_texts(seed + 3, 9, 30, 37);
  for (int i = 0; i < set_size / 10; ++i) texts[size_t(i)] = printed("%.8fe+38", 1 + i * 0.0245);
  return texts;
}

// Far outside single precision: zero below it, a rejection above it.
Texts e300_texts() {
  Texts texts = scaled_texts(seed + 4, 9, -310, -295);
  const Texts above = scaled_texts(seed + 5, 9, 295, 310);
  texts.resize(set_size / 2);
  texts.insert(texts.end(), above.begin(), above.begin() + set_size / 2);
  return texts;
}

struct RealSet {
  const char* name;
  Texts texts;
};

const std::vector<RealSet>& real_sets() {
  static const std::vector<RealSet> sets = {
      {"typed", typed_texts()}, {"digits9", nine_digit_texts()}, {"long", long_mantissa_texts()},
      {"tiny", tiny_texts()},   {"huge", huge_texts()},          {"e300", e300_texts()}};
  return sets;
}

// --- Integer texts and printed values -------------------------------------------------

// Charges as people type them, then random 32-bit values.
Texts integer_texts() {
  Texts texts = {"1", "79", "-3", "0", "2147483647", "-2147483648", "1000", "42", "-1", "7"};
  std::mt19937 generator(seed + 6);
  while (texts.size() < size_t(set_size)) {
    texts.push_back(std::to_string(std::int32_t(generator())));
  }
  return texts;
}

// Random single-precision values over their whole range.
Values random_values() {
  std::mt19937 generator(seed + 7);
  Values values;
  for (int i = 0; i < set_size; ++i) values.push_back(random_finite_float(generator));
  return values;
}

// Magnitudes a potential has for sensible inputs, from 1e-12 to 1e8, of either sign.
Values result_values() {
  std::mt19937 generator(seed + 8);
  std::uniform_real_distribution<double> decimal_exponent(-12, 8);
  Values values;
  for (int i = 0; i < set_size; ++i) {
    const float magnitude = float(std::pow(10.0, decimal_exponent(generator)));
    values.push_back(generator() % 2 ? magnitude : -magnitude);
  }
  return values;
}

// --- The benchmarks -------------------------------------------------------------------

template <class Items>
void count_items(benchmark::State& state, const Items& items) {
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(items.size()));
}

void convert_real_bench(benchmark::State& state, const Texts& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(convert_real(text));
  }
  count_items(state, texts);
  // What the conversion makes of the set: texts it rejects, and texts that become zero.
  int rejected = 0, zeros = 0;
  for (const std::string& text : texts) {
    const RealResult result = convert_real(text);
    rejected += result.error != 0;
    zeros += result.error == 0 && result.value == 0;
  }
  state.counters["rejected"] = rejected;
  state.counters["zeros"] = zeros;
}

float c_strtof(const char* text, char** end) { return std::strtof(text, end); }
double c_strtod(const char* text, char** end) { return std::strtod(text, end); }

template <auto strto>
void c_library_real_bench(benchmark::State& state, const Texts& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) {
      char* end;
      benchmark::DoNotOptimize(strto(text.c_str(), &end));
      benchmark::DoNotOptimize(end);
    }
  }
  count_items(state, texts);
}

void from_chars_bench(benchmark::State& state, const Texts& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) {
      float value;
      benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
      benchmark::DoNotOptimize(value);
    }
  }
  count_items(state, texts);
}

void convert_int_bench(benchmark::State& state, const Texts& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) benchmark::DoNotOptimize(convert_integer(text));
  }
  count_items(state, texts);
}

void from_chars_int_bench(benchmark::State& state, const Texts& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) {
      std::int32_t value = 0;
      benchmark::DoNotOptimize(std::from_chars(text.data(), text.data() + text.size(), value));
      benchmark::DoNotOptimize(value);
    }
  }
  count_items(state, texts);
}

void strtol_bench(benchmark::State& state, const Texts& texts) {
  for (auto _ : state) {
    for (const std::string& text : texts) {
      char* end;
      benchmark::DoNotOptimize(std::strtol(text.c_str(), &end, 10));
      benchmark::DoNotOptimize(end);
    }
  }
  count_items(state, texts);
}

void format_real_bench(benchmark::State& state, const Values& values) {
  for (auto _ : state) {
    for (float value : values) benchmark::DoNotOptimize(format_real(value));
  }
  count_items(state, values);
}

// Seven significant digits in the exponent form, as the printer keeps.
void snprintf_bench(benchmark::State& state, const Values& values) {
  for (auto _ : state) {
    for (float value : values) {
      char text[32];
      benchmark::DoNotOptimize(std::snprintf(text, sizeof text, "%.6E", double(value)));
      benchmark::DoNotOptimize(text);
    }
  }
  count_items(state, values);
}

void to_chars_bench(benchmark::State& state, const Values& values) {
  for (auto _ : state) {
    for (float value : values) {
      char text[32];
      benchmark::DoNotOptimize(
          std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6));
      benchmark::DoNotOptimize(text);
    }
  }
  count_items(state, values);
}

// Benchmarks named "BM_<function>/<set>", registered in the order they are compared.
struct Comparison {
  std::string ours;
  std::vector<std::string> references;
};

std::vector<Comparison> register_benchmarks() {
  std::vector<Comparison> comparisons;
  auto add = [](const std::string& name, auto function, const auto& items) {
    benchmark::RegisterBenchmark(name.c_str(), function, items);
  };
  for (const RealSet& set : real_sets()) {
    const std::string suffix = std::string("/") + set.name;
    add("BM_convert_real" + suffix, convert_real_bench, set.texts);
    add("BM_strtof" + suffix, c_library_real_bench<c_strtof>, set.texts);
    add("BM_strtod" + suffix, c_library_real_bench<c_strtod>, set.texts);
    add("BM_from_chars" + suffix, from_chars_bench, set.texts);
    comparisons.push_back({"BM_convert_real" + suffix,
                           {"BM_strtof" + suffix, "BM_strtod" + suffix, "BM_from_chars" + suffix}});
  }
  static const Texts integers = integer_texts();
  add("BM_convert_int", convert_int_bench, integers);
  add("BM_strtol", strtol_bench, integers);
  add("BM_from_chars_int", from_chars_int_bench, integers);
  comparisons.push_back({"BM_convert_int", {"BM_strtol", "BM_from_chars_int"}});

  static const Values random = random_values(), results = result_values();
  using ValueSet = std::pair<const char*, const Values*>;
  for (const auto& [name, values] : {ValueSet{"random", &random}, ValueSet{"results", &results}}) {
    const std::string suffix = std::string("/") + name;
    add("BM_format_real" + suffix, format_real_bench, *values);
    add("BM_snprintf" + suffix, snprintf_bench, *values);
    add("BM_to_chars" + suffix, to_chars_bench, *values);
    comparisons.push_back(
        {"BM_format_real" + suffix, {"BM_snprintf" + suffix, "BM_to_chars" + suffix}});
  }
  return comparisons;
}

// The console report as usual, then one line per comparison: nanoseconds per item and the
// ratio ours / theirs (above 1: ours is slower).
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<Comparison> comparisons)
      : ConsoleReporter(OO_None), comparisons_(std::move(comparisons)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto rate = run.counters.find("items_per_second");
      const bool measured = run.run_type == Run::RT_Iteration || run.aggregate_name == "median";
      if (!run.error_occurred && measured && rate != run.counters.end()) {
        nanoseconds_per_item_[run.run_name.function_name] = 1e9 / rate->second.value;
      }
    }
  }

  void Finalize() override {
    std::printf("\nnanoseconds per item (CPU), ours / theirs\n");
    for (const Comparison& comparison : comparisons_) {
      const auto ours = nanoseconds_per_item_.find(comparison.ours);
      if (ours == nanoseconds_per_item_.end()) continue;
      std::printf("%-24s %7.1f", comparison.ours.c_str(), ours->second);
      for (const std::string& reference : comparison.references) {
        const auto theirs = nanoseconds_per_item_.find(reference);
        if (theirs == nanoseconds_per_item_.end()) continue;
        std::printf("   %s %.1f: %.2f", reference.substr(3, reference.find('/') - 3).c_str(),
                    theirs->second, ours->second / theirs->second);
      }
      std::printf("\n");
    }
    ConsoleReporter::Finalize();
  }

 private:
  std::vector<Comparison> comparisons_;
  std::map<std::string, double> nanoseconds_per_item_;
};

}  // namespace
}  // namespace coulomb

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  coulomb::RatioReporter reporter(coulomb::register_benchmarks());
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
