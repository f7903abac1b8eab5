// Runs the calculator and the minimal program on the same redirected sessions (input from
// a file, output to a file) many times, interleaved, and prints for each session the median
// wall time of each and their ratio, their peak memory, their system calls and reads:
//   plain   "1", "1" and an empty reply;
//   blanks  10 MiB of lines that hold only blanks before the same three lines;
//   crlf    the same blank lines, each ending CR LF;
//   items   10^5 further items after each value on its line: "1," repeated, "1*1,"
//           repeated, commas;
//   digits  r's value written with a million digits, then "1" and an empty reply.
// Each big session reads thousands of blocks, so their cost shows whether the calculator's
// work per input byte stays small beside the reads that any program must make.
//
// Peak memory is the program's own high-water mark, read at its exit under ptrace: the
// maximum RSS that wait4 reports also holds the high-water mark of the process image that
// the exec replaced, which is this driver's.
//
//   whole_process CALCULATOR [MINIMAL [RUNS]]
//
// MINIMAL defaults to the program "minimal" beside this one, RUNS (for the plain session;
// each big one runs a tenth as often) to 2000. Every run gets its input from a file and is
// killed after a few seconds, so nothing can hang.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "files.hpp"

extern char** environ;

namespace coulomb {
namespace {

using bench::beside_this_program;
using bench::read_file;

constexpr int seconds_allowed_per_run = 10;
// The calculator reads its input in blocks of this size.
constexpr std::size_t block_size = 132;

struct Session {
  const char* name;
  const char* shape;
  std::string input;
  int runs;
};

// Every session gives the plain one's output. The blanks come as a padded text file would
// bring them, in lines of 79 blanks (78 before a CR LF), so that the blank skipping meets
// line ends as well; the digits as "1", zeros and an exponent that brings the value back
// to 1, so that both value summaries go past the digits they keep.
std::vector<Session> make_sessions(int runs) {
  const std::string after_r = "\n1\n\n";  // r's line end, z and the empty reply
  const std::string values = "1" + after_r;
  constexpr int blank_lines = 131072;  // 10 MiB with their line ends
  std::string blanks, crlf_blanks;
  for (int i = 0; i < blank_lines; ++i) {
    blanks.append(79, ' ').push_back('\n');
    crlf_blanks.append(78, ' ').append("\r\n");
  }
  // The items that each value line holds after its value, a third of each kind.
  constexpr int items_per_kind = 33333;
  std::string items;
  for (const char* item : {"1,", "1*1,", ","}) {
    for (int i = 0; i < items_per_kind; ++i) items += item;
  }
  items += "1";  // the 100000th
  const int big_runs = std::max(1, runs / 10);
  return {
      {"plain", "\"1\", \"1\", an empty reply", values, runs},
      {"blanks", "131072 lines of 79 blanks (10 MiB), then as plain", blanks + values, big_runs},
      {"crlf", "131072 lines of 78 blanks and CR LF (10 MiB), then as plain", crlf_blanks + values,
       big_runs},
      {"items",
       "\"1,\" and 10^5 items (\"1,\", \"1*1,\", \",\") for r, the same for z; an empty reply",
       "1," + items + "\n1," + items + "\n\n", big_runs},
      {"digits", "r is \"1\", 999999 zeros, \"e-999999\"; then as plain",
       "1" + std::string(999999, '0') + "e-999999" + after_r, big_runs},
  };
}

struct Run {
  double wall_microseconds;
  int status;  // as waitpid gives it
};

struct Files {
  std::string directory, input, output, errors, trace;
};

void remove_files(const Files& files);
const Files* files_to_remove = nullptr;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "whole_process: %s\n", what.c_str());
  if (files_to_remove) remove_files(*files_to_remove);
  std::exit(2);
}

void on_alarm(int) {}

// The alarm interrupts waitpid (the handler is installed without SA_RESTART).
void install_alarm_handler() {
  struct sigaction action = {};
  action.sa_handler = on_alarm;
  sigaction(SIGALRM, &action, nullptr);
}

// Waits for the child to end or to stop under ptrace; when the alarm has rung, kills it and
// whatever it started (each child leads a process group of its own).
void wait_for(pid_t child, int& status, const std::string& program) {
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) fail("waitpid: " + std::string(std::strerror(errno)));
    kill(-child, SIGKILL);
    waitpid(child, &status, 0);
    fail(program + " did not end within " + std::to_string(seconds_allowed_per_run) + " seconds");
  }
}

double elapsed_microseconds(const timespec& start, const timespec& end) {
  return double(end.tv_sec - start.tv_sec) * 1e6 + double(end.tv_nsec - start.tv_nsec) / 1e3;
}

// argv as given, stdin from the session file, stdout and stderr to files.
Run run_once(const std::vector<std::string>& arguments, const Files& files) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, files.input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, files.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, files.errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  timespec start, end;
  clock_gettime(CLOCK_MONOTONIC, &start);
  pid_t child;
  const int error = posix_spawn(&child, argv[0], &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  if (error != 0) fail("cannot start " + arguments[0] + ": " + std::strerror(error));

  alarm(seconds_allowed_per_run);
  int status = 0;
  wait_for(child, status, arguments[0]);
  clock_gettime(CLOCK_MONOTONIC, &end);
  alarm(0);
  return {elapsed_microseconds(start, end), status};
}

std::string describe(int status) {
  if (WIFEXITED(status)) return "exit status " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "killed by signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// One run of each, their outputs compared byte for byte; a difference ends the benchmark.
void check_outputs(const std::string& calculator, const std::string& minimal, const Files& files) {
  const Run real = run_once({calculator}, files);
  const std::string real_output = read_file(files.output);
  const std::string real_errors = read_file(files.errors);
  const Run least = run_once({minimal}, files);
  const std::string least_output = read_file(files.output);
  std::printf("calculator: %s, %zu bytes on stdout, %zu on stderr; minimal: %s\n",
              describe(real.status).c_str(), real_output.size(), real_errors.size(),
              describe(least.status).c_str());
  // The figures of a session that the calculator does not run as the minimal program does
  // would compare different work.
  if (!real_errors.empty() || real.status != 0) fail("the calculator reported: " + real_errors);
  if (real_output == least_output) {
    std::printf("output: identical to the minimal program's (%zu bytes)\n", least_output.size());
    return;
  }
  const auto differing = std::mismatch(real_output.begin(), real_output.end(), least_output.begin(),
                                       least_output.end());
  const auto first_difference = differing.first - real_output.begin();
  fail("output differs from the minimal program's (" + std::to_string(least_output.size()) +
       " bytes) at byte " + std::to_string(first_difference));
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[size_t(fraction * double(values.size() - 1))];
}

// VmHWM of a process, in KiB, or -1.
long high_water_mark(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
  }
  return -1;
}

// The peak resident memory of one run, in KiB, taken when the program exits; -1 when it
// cannot be traced here.
long peak_memory(const std::string& program, const Files& files) {
  const pid_t child = fork();
  if (child < 0) fail("fork: " + std::string(std::strerror(errno)));
  if (child == 0) {
    setpgid(0, 0);
    const int input = open(files.input.c_str(), O_RDONLY);
    const int output = open(files.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (input < 0 || output < 0 || dup2(input, 0) < 0 || dup2(output, 1) < 0) _exit(126);
    if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
    execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  alarm(seconds_allowed_per_run);
  long peak = -1;
  int status;
  // The first stop is the exec; from there on the exit stops the child once more.
  for (wait_for(child, status, program); WIFSTOPPED(status); wait_for(child, status, program)) {
    int passed_signal = 0;
    if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) {
      peak = high_water_mark(child);
    } else if (WSTOPSIG(status) == SIGTRAP) {
      ptrace(PTRACE_SETOPTIONS, child, nullptr, PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL);
    } else {
      passed_signal = WSTOPSIG(status);
    }
    ptrace(PTRACE_CONT, child, nullptr, reinterpret_cast<void*>(long(passed_signal)));
  }
  alarm(0);
  return peak;
}

std::string kilobytes(long peak) { return peak < 0 ? "n/a" : std::to_string(peak) + " KiB"; }

// The first executable of that name in PATH, or "" when there is none.
std::string find_in_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path ? path : "");
  for (std::string directory; std::getline(directories, directory, ':');) {
    if (directory.empty()) continue;
    const std::string candidate = directory + "/" + name;
    if (access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

struct SystemCalls {
  std::string failure;  // why there is no count; empty when there is one
  long total = 0;
  std::map<std::string, long> by_name;
};

// The system calls of one run under `strace -f -c`, by name.
SystemCalls count_system_calls(const std::string& strace, const std::string& program,
                               const Files& files) {
  if (strace.empty()) return {"strace is not installed", 0, {}};
  const Run traced = run_once({strace, "-f", "-c", "-o", files.trace, program}, files);
  if (!WIFEXITED(traced.status) || WEXITSTATUS(traced.status) > 1) {
    return {"strace failed: " + describe(traced.status), 0, {}};
  }
  // Lines "% time  seconds  usecs/call  calls  [errors]  syscall"; the last one is "total".
  std::istringstream lines(read_file(files.trace));
  SystemCalls calls;
  bool summed = false;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    if (words.size() < 5 || words[0].find_first_not_of("0123456789.") != std::string::npos) {
      continue;
    }
    if (words.back() == "total") {
      calls.total = std::atol(words[3].c_str());
      summed = true;
    } else {
      calls.by_name[words.back()] = std::atol(words[3].c_str());
    }
  }
  if (!summed) return {"no summary from strace", 0, {}};
  return calls;
}

std::string describe(const SystemCalls& calls) {
  if (!calls.failure.empty()) return "n/a (" + calls.failure + ")";
  std::string by_name;
  for (const auto& [name, count] : calls.by_name) {
    by_name += " " + name + "=" + std::to_string(count);
  }
  return std::to_string(calls.total) + " (" + by_name.substr(1) + ")";
}

Files make_files() {
  const char* temporary = std::getenv("TMPDIR");
  std::string pattern =
      std::string(temporary && *temporary ? temporary : "/tmp") + "/coulomb-whole-process-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) fail("cannot make a temporary directory");
  return {pattern, pattern + "/input", pattern + "/output", pattern + "/errors",
          pattern + "/trace"};
}

void remove_files(const Files& files) {
  for (const std::string* path : {&files.input, &files.output, &files.errors, &files.trace}) {
    unlink(path->c_str());
  }
  rmdir(files.directory.c_str());
}

long reads(const SystemCalls& calls) {
  const auto found = calls.by_name.find("read");
  return found == calls.by_name.end() ? 0L : found->second;
}

struct Figures {
  double ratio;
  long calculator_peak, minimal_peak;
  SystemCalls calculator_calls, minimal_calls;
};

// Every session ends at a block that comes short, as the minimal program expects: one whose
// length is a multiple of the block would have it make one read more than the calculator.
Figures measure(const Session& session, const std::string& calculator, const std::string& minimal,
                const Files& files) {
  if (session.input.size() % block_size == 0) fail("a session must end in a short block");
  std::ofstream(files.input, std::ios::binary | std::ios::trunc) << session.input;
  std::printf("\nsession %s: %s (%zu bytes)\n", session.name, session.shape, session.input.size());
  check_outputs(calculator, minimal, files);

  const int warm_up_runs = std::max(1, session.runs / 40);
  for (int i = 0; i < warm_up_runs; ++i) {
    run_once({calculator}, files);
    run_once({minimal}, files);
  }
  std::vector<double> real_times, least_times;
  for (int i = 0; i < session.runs; ++i) {
    real_times.push_back(run_once({calculator}, files).wall_microseconds);
    least_times.push_back(run_once({minimal}, files).wall_microseconds);
  }

  const double real_median = median(real_times), least_median = median(least_times);
  std::printf("runs: %d of each, interleaved, after %d warm-up runs\n", session.runs, warm_up_runs);
  std::printf(
      "wall time, median (10%%..90%%): calculator %.1f us (%.1f..%.1f), "
      "minimal %.1f us (%.1f..%.1f)\n",
      real_median, percentile(real_times, 0.1), percentile(real_times, 0.9), least_median,
      percentile(least_times, 0.1), percentile(least_times, 0.9));
  const Figures figures{real_median / least_median, peak_memory(calculator, files),
                        peak_memory(minimal, files),
                        count_system_calls(find_in_path("strace"), calculator, files),
                        count_system_calls(find_in_path("strace"), minimal, files)};
  std::printf("wall time ratio calculator / minimal: %.3f (%+.1f us)\n", figures.ratio,
              real_median - least_median);
  std::printf("peak memory (VmHWM at exit): calculator %s, minimal %s\n",
              kilobytes(figures.calculator_peak).c_str(), kilobytes(figures.minimal_peak).c_str());
  std::printf("system calls: calculator %s\n", describe(figures.calculator_calls).c_str());
  std::printf("system calls: minimal %s\n", describe(figures.minimal_calls).c_str());
  // The minimal program stands for the same reads only while it makes as many.
  if (reads(figures.calculator_calls) != reads(figures.minimal_calls)) {
    std::printf("reads: DIFFER, calculator %ld, minimal %ld\n", reads(figures.calculator_calls),
                reads(figures.minimal_calls));
  }
  return figures;
}

// The total of the system calls and the reads among them, or n/a.
std::string call_total(const SystemCalls& calls) {
  if (!calls.failure.empty()) return "n/a";
  return std::to_string(calls.total) + " (" + std::to_string(reads(calls)) + " reads)";
}

int run(int argc, char** argv) {
  if (argc < 2 || argc > 4) fail("usage: whole_process CALCULATOR [MINIMAL [RUNS]]");
  const std::string calculator = argv[1];
  const std::string minimal = argc > 2 ? argv[2] : beside_this_program("minimal");
  const int runs = argc > 3 ? std::atoi(argv[3]) : 2000;
  if (runs < 1) fail("RUNS must be a positive number");
  for (const std::string& program : {calculator, minimal}) {
    if (access(program.c_str(), X_OK) != 0) fail("not an executable program: " + program);
  }

  install_alarm_handler();
  const Files files = make_files();
  files_to_remove = &files;
  const std::vector<Session> sessions = make_sessions(runs);
  std::vector<Figures> results;
  for (const Session& session : sessions) {
    results.push_back(measure(session, calculator, minimal, files));
  }

  std::printf(
      "\nsession   ratio  peak memory calculator / minimal    system calls calculator / "
      "minimal\n");
  for (std::size_t i = 0; i < sessions.size(); ++i) {
    const Figures& f = results[i];
    std::printf("%-8s %6.3f  %16s / %-16s  %20s / %s\n", sessions[i].name, f.ratio,
                kilobytes(f.calculator_peak).c_str(), kilobytes(f.minimal_peak).c_str(),
                call_total(f.calculator_calls).c_str(), call_total(f.minimal_calls).c_str());
  }
  remove_files(files);
  return 0;
}

}  // namespace
}  // namespace coulomb

int main(int argc, char** argv) { return coulomb::run(argc, argv); }
