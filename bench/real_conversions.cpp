// The real conversion against fast_float, std::from_chars and strtof, set by set, on sets
// of distinct texts that are fresh to the branch predictor (each text is met once per pass):
//
//   real_conversions [ROUNDS [SIZE [COUNTED]]]
//
// ROUNDS (default 11, at least 7) rounds each time one pass of every conversion over the
// SIZE (default 1000000) texts of each set, in an order shuffled anew every round, so that
// a busy moment of the machine does not fall on one side of a ratio more than on another;
// a ratio is the median of the rounds' ratios. Beside each time stand the instructions per
// item of a pass over the same set made COUNTED (default 100000) texts long, counted by
// callgrind running instruction_counts (the program beside this one), when valgrind is at
// hand. The typed set has only its 30 texts: its passes are repeated, so the branch
// predictor may learn them.
//
// Before the times, each set is checked once: the program and fast_float must give the
// same bits for every text where both give a value (otherwise the exit status is 1), and
// the count of texts the fast path leaves to the full path is given.
#include <fast_float/fast_float.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "files.hpp"
#include "numeric/real_conversion.hpp"
#include "numeric/real_fast_path.hpp"
#include "numeric/real_summary.hpp"
#include "real_converters.hpp"
#include "sets.hpp"

extern char** environ;

namespace coulomb::bench {
namespace {

// --- The check of a set -----------------------------------------------------------------

struct Check {
  std::size_t both_give_a_value = 0, differing = 0;
  std::size_t undecided = 0;  // texts the fast path leaves to the full path
  std::size_t ties = 0;       // of those, texts that are halfway between two normal singles
};

// Whether the text's value, correctly rounded to double precision, lies exactly halfway
// between two normal singles: a 25-bit significand, as that of 6E10.
bool at_a_tie(const std::string& standard_text) {
  const double value = std::strtod(standard_text.c_str(), nullptr);
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
  const std::uint64_t below_single = (std::uint64_t{1} << 29) - 1;
  const bool normal_single = std::abs(value) >= 0x1p-126 && std::abs(value) < 0x1p128;
  return normal_single && (bits & below_single) == std::uint64_t{1} << 28;
}

// Whether the fast path, on the text (with its second look at an exact tie) or on its
// summary as convert_real goes, decides.
bool fast_path_decides(const std::string& text) {
  const FastResult fast = convert_real_fast(text);
  if (fast.path == FastPath::undecided) return convert_real_tie(text).path == FastPath::decided;
  if (fast.path != FastPath::not_plain) return fast.path == FastPath::decided;
  const RealSummary summary = RealSummary::of(text);
  return !summary.has_mantissa() || convert_real_fast(summary).path == FastPath::decided;
}

Check check(const RealSet& set) {
  Check result;
  int shown = 0;
  for (std::size_t i = 0; i < set.texts.size(); ++i) {
    if (!fast_path_decides(set.texts[i])) {
      ++result.undecided;
      if (at_a_tie(set.standard_texts[i])) ++result.ties;
    }
    const RealResult ours = convert_real(set.texts[i]);
    const std::string& standard = set.standard_texts[i];
    float theirs = 0;
    const auto read =
        fast_float::from_chars(standard.data(), standard.data() + standard.size(), theirs);
    if (ours.error != 0 || read.ec != std::errc() ||
        read.ptr != standard.data() + standard.size()) {
      continue;
    }
    ++result.both_give_a_value;
    if (std::bit_cast<std::uint32_t>(ours.value) == std::bit_cast<std::uint32_t>(theirs)) continue;
    ++result.differing;
    if (shown++ < 5) {
      std::printf("  %s: \"%s\" ours %08X, fast_float %08X\n", set.name, set.texts[i].c_str(),
                  std::bit_cast<std::uint32_t>(ours.value), std::bit_cast<std::uint32_t>(theirs));
    }
  }
  return result;
}

// --- Times ------------------------------------------------------------------------------

volatile std::uint64_t sink;

// A pass over a small set is repeated, so that each timing spans many clock ticks.
double nanoseconds_per_item(const RealConverter& converter, const Texts& texts) {
  const std::size_t passes = std::max<std::size_t>(1, 100000 / texts.size());
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t pass = 0; pass < passes; ++pass) sink = sink + converter.pass(texts);
  const std::chrono::duration<double, std::nano> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / double(passes * texts.size());
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Times {
  std::vector<double> nanoseconds;  // by converter, the median of the rounds
  std::vector<double> ratios;       // ours / each converter's, the median of the rounds' ratios
};

Times time_set(const RealSet& set, int rounds, std::mt19937& generator) {
  const std::vector<RealConverter>& converters = real_converters();
  std::vector<std::vector<double>> per_round(converters.size());
  // A pass of each first, untimed, so that no conversion meets the set's memory cold.
  for (const RealConverter& converter : converters) {
    nanoseconds_per_item(converter, converter.texts_of(set));
  }
  std::vector<std::size_t> order(converters.size());
  std::iota(order.begin(), order.end(), 0);
  for (int round = 0; round < rounds; ++round) {
    std::shuffle(order.begin(), order.end(), generator);
    for (const std::size_t i : order) {
      per_round[i].push_back(nanoseconds_per_item(converters[i], converters[i].texts_of(set)));
    }
  }
  Times times;
  for (std::size_t i = 0; i < converters.size(); ++i) {
    times.nanoseconds.push_back(median(per_round[i]));
    std::vector<double> ratios;
    for (int round = 0; round < rounds; ++round) {
      ratios.push_back(per_round[0][std::size_t(round)] / per_round[i][std::size_t(round)]);
    }
    times.ratios.push_back(median(ratios));
  }
  return times;
}

// --- Instruction counts -----------------------------------------------------------------

// Instructions per item of one pass of the converter over the first `counted` texts of the
// set, or a negative number when callgrind cannot count them here.
double instructions_per_item(const std::string& directory, const char* converter, const char* set,
                             std::size_t counted) {
  const std::string out = directory + "/callgrind.out", items = directory + "/items";
  std::vector<std::string> arguments = {"valgrind",
                                        "--tool=callgrind",
                                        "--callgrind-out-file=" + out,
                                        "--toggle-collect=*measured*",
                                        beside_this_program("instruction_counts"),
                                        converter,
                                        set,
                                        "1",
                                        std::to_string(counted)};
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, items.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawnp(&child, "valgrind", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (error != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
      WEXITSTATUS(status) != 0) {
    return -1;
  }
  const std::string summary = read_file(out);
  const std::size_t at = summary.find("\nsummary: ");
  const double item_count = std::atof(read_file(items).c_str());
  unlink(out.c_str());
  unlink(items.c_str());
  if (at == std::string::npos || item_count <= 0) return -1;
  return std::atof(summary.c_str() + at + 10) / item_count;
}

// --- The report -------------------------------------------------------------------------

std::string instructions(double count) {
  if (count < 0) return "    n/a";
  char text[32];
  std::snprintf(text, sizeof text, "%7.1f", count);
  return text;
}

int run(int argc, char** argv) {
  const int rounds = argc > 1 ? std::atoi(argv[1]) : 11;
  const std::size_t size = argc > 2 ? std::size_t(std::atol(argv[2])) : large_set_size;
  const std::size_t counted = argc > 3 ? std::size_t(std::atol(argv[3])) : 100000;
  if (argc > 4 || rounds < 7 || size < 1 || counted < 1) {
    std::fprintf(stderr, "usage: real_conversions [ROUNDS (7 or more) [SIZE [COUNTED]]]\n");
    return 2;
  }
  char pattern[] = "/tmp/coulomb-real-conversions-XXXXXX";
  const char* directory = mkdtemp(pattern);
  if (directory == nullptr) {
    std::fprintf(stderr, "real_conversions: cannot make a temporary directory\n");
    return 2;
  }

  const std::vector<RealConverter>& converters = real_converters();
  std::printf(
      "real conversions: %d rounds over %zu distinct texts a set (typed: its own), "
      "instructions over the first %zu\n\n",
      rounds, size, counted);
  std::printf("%-8s %8s %9s  %-14s", "", "", "", "ours");
  for (std::size_t i = 1; i < converters.size(); ++i) std::printf("  | %-26s", converters[i].name);
  std::printf("\n%-8s %8s %9s  %6s %7s", "set", "texts", "full path", "ns", "instr");
  for (std::size_t i = 1; i < converters.size(); ++i) {
    std::printf("  | %6s %7s %5s %5s", "ns", "instr", "r.ns", "r.in");
  }
  std::printf("\n");
  std::mt19937 generator(20240611);
  bool agree = true;
  for (const char* name : real_set_names()) {
    const RealSet set = real_set(name, size);
    const Check checked = check(set);
    agree = agree && checked.differing == 0;
    const Times times = time_set(set, rounds, generator);
    std::vector<double> counts;
    for (const RealConverter& converter : converters) {
      counts.push_back(instructions_per_item(directory, converter.name, name, counted));
    }
    std::printf("%-8s %8zu %8.3f%%  %6.1f %s", name, set.texts.size(),
                100.0 * double(checked.undecided) / double(set.texts.size()), times.nanoseconds[0],
                instructions(counts[0]).c_str());
    for (std::size_t i = 1; i < converters.size(); ++i) {
      std::printf("  | %6.1f %s %5.2f %5.2f", times.nanoseconds[i], instructions(counts[i]).c_str(),
                  times.ratios[i], counts[0] > 0 && counts[i] > 0 ? counts[0] / counts[i] : 0.0);
    }
    std::printf(
        "\n         agreement with fast_float: %zu texts where both give a value, %zu "
        "differ; fast path undecided on %zu, %zu of them at a tie\n",
        checked.both_give_a_value, checked.differing, checked.undecided, checked.ties);
    std::fflush(stdout);
  }
  rmdir(directory);
  std::printf(
      "\nns: nanoseconds per item, the median of the rounds; instr: instructions per item;\n"
      "r.ns, r.in: ours / theirs, in time (the median of the rounds' ratios) and in\n"
      "instructions; above 1, ours is slower. full path: the share of the texts that the fast\n"
      "path leaves to it; at a tie: halfway between two singles.\n");
  return agree ? 0 : 1;
}

}  // namespace
}  // namespace coulomb::bench

int main(int argc, char** argv) { return coulomb::bench::run(argc, argv); }
