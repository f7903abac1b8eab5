// The integer conversion and the real printer against the C and C++ libraries, on the same
// texts and values in the same run (the real conversion has a program of its own,
// real_conversions). Each benchmark goes once through its whole set per iteration;
// the summary at the end gives the time per item of ours over the C library's, set by set.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "numeric/integer_conversion.hpp"
#include "numeric/real_format.hpp"
#include "sets.hpp"

namespace coulomb {
namespace {

using bench::Texts;
using bench::Values;

// --- The benchmarks -------------------------------------------------------------------

template <class Items>
void count_items(benchmark::State& state, const Items& items) {
  state.SetItemsProcessed(std::int64_t(state.iterations()) * std::int64_t(items.size()));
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
  static const Texts integers = bench::integer_texts();
  add("BM_convert_int", convert_int_bench, integers);
  add("BM_strtol", strtol_bench, integers);
  add("BM_from_chars_int", from_chars_int_bench, integers);
  comparisons.push_back({"BM_convert_int", {"BM_strtol", "BM_from_chars_int"}});

  static const Values random = bench::random_values(), results = bench::result_values();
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
