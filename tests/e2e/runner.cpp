// e2e_runner [--filter SUBSTR] [--target TARGET] [--recorder EXE] [--launcher EXE]
//            [--no-address-space-limits] [--share K/N] -- PROGRAM [ARGS...]
// e2e_runner --list-expanded
//
// TARGET is an e2e name of the table of targets (cmake/targets.txt), x86-64-linux by
// default; an unknown one is told with the list of the known ones.
// Runs PROGRAM ARGS (the program, or a wrapper that starts it: wine, or qemu's user-mode
// emulator) once per row of the case table that applies to the target, and compares its stdout,
// stderr, exit status and the files it leaves with the row, byte for byte. EXE is the
// Windows command-line recorder that the Windows rows use as their interpreter; the
// directory "interpreters" beside it holds the same recorder as "cmd.exe". The Windows
// launcher EXE starts the program for the rows that give it an environment of their own.
// --no-address-space-limits leaves out the rows that limit the program's address space,
// which a sanitized build or qemu's user-mode emulator cannot start under. --share K/N runs
// the K-th of N shares of the target's rows: a Windows table runs as several runners side
// by side under one wine server, which stays up between the rows. --list-expanded prints
// every row of the table with all its fields, as the table's builders made it, and runs
// nothing.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "bytes.hpp"
#include "case.hpp"
#include "launch.hpp"
#include "listing.hpp"

namespace coulomb::e2e {

namespace {

namespace fs = std::filesystem;

struct Options {
  std::string filter;
  Targets target = x86_64_linux;
  std::string recorder;
  std::string launcher;
  // The program's runtime reserves far more address space than a row's limit allows (a
  // sanitized build): rows with such a limit are skipped.
  bool no_address_space_limits = false;
  // The rows of one share: those at positions `share - 1`, `share - 1 + shares`, ... among
  // the rows of the target. 0 shares: every row.
  unsigned share = 0;
  unsigned shares = 0;
  bool list_expanded = false;
  std::vector<std::string> command;
};

std::optional<Targets> target_named(std::string_view name) {
  for (const auto& [known, target] : target_names) {
    if (name == known) return target;
  }
  std::cerr << "e2e_runner: no target \"" << name << "\"; the targets are";
  for (const auto& known : target_names) std::cerr << ' ' << known.name;
  std::cerr << "\n";
  return std::nullopt;
}

// "K/N" with 1 <= K <= N.
bool parse_share(std::string_view text, Options& options) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  const auto number = [](std::string_view digits, unsigned& value) {
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), value);
    return error == std::errc() && end == digits.end();
  };
  return number(text.substr(0, slash), options.share) &&
         number(text.substr(slash + 1), options.shares) && options.share >= 1 &&
         options.share <= options.shares;
}

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i < argc && std::string_view(argv[i]) != "--"; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--filter" && i + 1 < argc) {
      options.filter = argv[++i];
    } else if (arg == "--recorder" && i + 1 < argc) {
      options.recorder = argv[++i];
    } else if (arg == "--launcher" && i + 1 < argc) {
      options.launcher = argv[++i];
    } else if (arg == "--list-expanded") {
      options.list_expanded = true;
    } else if (arg == "--no-address-space-limits") {
      options.no_address_space_limits = true;
    } else if (arg == "--share" && i + 1 < argc) {
      if (!parse_share(argv[++i], options)) return std::nullopt;
    } else if (arg == "--target" && i + 1 < argc) {
      const std::string_view name = argv[++i];
      const std::optional<Targets> target = target_named(name);
      if (!target) return std::nullopt;
      options.target = *target;
    } else {
      return std::nullopt;
    }
  }
  for (++i; i < argc; ++i) options.command.emplace_back(argv[i]);
  if (options.command.empty() && !options.list_expanded) return std::nullopt;
  return options;
}

// The program runs in its case's directory, so the command's own files are named by
// absolute paths: the program from PATH when it names no directory, and every argument
// that names an existing file.
std::vector<std::string> resolved(std::vector<std::string> command) {
  if (command[0].find('/') == std::string::npos) {
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "";
    while (!dirs.empty()) {
      const std::string_view dir = dirs.substr(0, dirs.find(':'));
      const fs::path candidate = fs::path(dir) / command[0];
      if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) {
        command[0] = fs::absolute(candidate);
        break;
      }
      dirs.remove_prefix(std::min(dirs.size(), dir.size() + 1));
    }
  }
  for (std::string& arg : command) {
    std::error_code error;
    if (fs::exists(arg, error)) arg = fs::absolute(arg);
  }
  return command;
}

Case expanded(Case row, const Placeholders& values) {
  const auto fix = [&](std::string& text) { text = expand(text, values); };
  fix(row.input);
  for (Step& step : row.script) {
    fix(step.expect);
    fix(step.type);
  }
  for (File& file : row.files) {
    fix(file.path);
    fix(file.content);
    fix(file.symlink_to);
  }
  for (std::vector<Env>* changes : {&row.env, &row.windows_env}) {
    for (Env& change : *changes) {
      fix(change.name);
      if (change.value) fix(*change.value);
    }
  }
  for (std::string& path : row.unsearchable) fix(path);
  if (row.send) fix(row.send->after);
  fix(row.cwd);
  for (std::string& arg : row.args) fix(arg);
  fix(row.expected_out);
  fix(row.expected_err);
  for (FileCheck& check : row.checks) {
    fix(check.path);
    if (check.content) fix(*check.content);
  }
  return row;
}

// The other user gets everything the runner made, and the run bit of every executable.
bool give_to(const User& user, const std::string& dir) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(dir, error)) {
    if (::lchown(entry.path().c_str(), user.uid, user.gid) != 0) return false;
    if (entry.is_symlink(error)) continue;
    if (entry.is_directory(error) || ::access(entry.path().c_str(), X_OK) == 0) {
      fs::permissions(entry.path(), fs::perms::others_exec | fs::perms::group_exec,
                      fs::perm_options::add, error);
    }
  }
  return ::chown(dir.c_str(), user.uid, user.gid) == 0;
}

bool make_unsearchable(const Case& row, const std::string& dir) {
  std::error_code error;
  for (const std::string& unsearchable : row.unsearchable) {
    const fs::path path = fs::path(dir) / unsearchable;
    fs::create_directories(path, error);
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, error);
    if (error) return false;
  }
  return true;
}

bool make_files(const Case& row, const std::string& dir) {
  std::error_code error;
  if (!row.cwd.empty()) fs::create_directories(dir + "/" + row.cwd, error);
  for (const File& file : row.files) {
    const fs::path path = fs::path(dir) / file.path;
    fs::create_directories(path.parent_path(), error);
    if (!file.symlink_to.empty()) {
      fs::create_symlink(file.symlink_to, path, error);
      if (error) return false;
      continue;
    }
    std::ofstream(path, std::ios::binary) << file.content;
    if (file.executable) fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
    if (!fs::exists(path)) return false;
  }
  if (const std::optional<User> user = other_user(row)) {
    if (!give_to(*user, dir)) return false;
  }
  return make_unsearchable(row, dir);
}

// The other user may not reach the program's files where they are (a clone under a home
// directory of mode 0700, say): that user runs copies of them, made in the case directory
// before it is given away. Empty when a copy failed.
std::vector<std::string> reachable_command(const Case& row, std::vector<std::string> command,
                                           const std::string& dir) {
  if (!other_user(row)) return command;
  std::error_code error;
  for (std::size_t i = 0; i < command.size(); ++i) {
    if (!fs::is_regular_file(command[i], error)) continue;
    const fs::path copy =
        fs::path(dir) / ".command" / std::to_string(i) / fs::path(command[i]).filename();
    fs::create_directories(copy.parent_path(), error);
    fs::copy_file(command[i], copy, error);
    if (error) return {};
    command[i] = copy;
  }
  return command;
}

// Lets the runner remove what it made unsearchable.
void make_searchable_again(const Case& row, const std::string& dir) {
  std::error_code error;
  for (const std::string& unsearchable : row.unsearchable) {
    fs::permissions(fs::path(dir) / unsearchable, fs::perms::owner_all, error);
  }
}

// The program's command for a row: on Windows, a row with an environment of its own has the
// launcher start the program (the last word of the command, after wine and its prefix) with
// the changes: NAME=VALUE sets a variable, NAME alone removes it.
std::vector<std::string> command_for(const Case& row, const std::vector<std::string>& command,
                                     const Options& options) {
  if (row.windows_env.empty() || !is_windows(options.target)) return command;
  std::vector<std::string> result(command.begin(), command.end() - 1);
  result.push_back(fs::absolute(options.launcher));
  for (const Env& change : row.windows_env) {
    result.push_back(change.value ? change.name + "=" + *change.value : change.name);
  }
  result.emplace_back("--");
  result.push_back(command.back());
  return result;
}

std::optional<std::string> read_if_there(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void report_bytes(std::string& report, std::string_view what, const std::string& expected,
                  const std::string& actual) {
  if (expected == actual) return;
  std::size_t at = 0;
  while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) ++at;
  report += "  " + std::string(what) + " differs from byte " + std::to_string(at) + " on (" +
            std::to_string(actual.size()) + " bytes, " + std::to_string(expected.size()) +
            " expected)\n";
  report += "    expected:\n" + escaped(expected, "      ") + "\n";
  report += "    actual:\n" + escaped(actual, "      ") + "\n";
}

// Everything that differs from the row, as lines for the log; empty when the case passed.
std::string differences(const Case& row, const Outcome& outcome, const std::string& dir,
                        Targets target) {
  std::string report;
  if (!outcome.problem.empty()) report += "  " + outcome.problem + "\n";
  if (outcome.timed_out) report += "  no end within the time limit: killed\n";
  if (!outcome.timed_out && outcome.signal != row.signal) {
    report += "  ended by signal " + std::to_string(outcome.signal) + ", expected " +
              std::to_string(row.signal) + "\n";
  }
  if (!outcome.timed_out && row.signal == 0 && outcome.signal == 0 &&
      outcome.status != row.status) {
    report += "  exit status " + std::to_string(outcome.status.value_or(-1)) + ", expected " +
              std::to_string(row.status) + "\n";
  }
  if (row.waits_idle && !outcome.timed_out && outcome.cpu_seconds * 4 > outcome.run_seconds) {
    report += "  used " + std::to_string(outcome.cpu_seconds) + " s of CPU time in " +
              std::to_string(outcome.run_seconds) + " s: it does not wait idle\n";
  }
  const bool stripped = row.out == Stdout::Terminal && is_windows(target);
  report_bytes(report, stripped ? "stdout (console escapes removed)" : "stdout", row.expected_out,
               outcome.out);
  report_bytes(report, "stderr", row.expected_err, outcome.err);
  for (const FileCheck& check : row.checks) {
    const std::optional<std::string> content = read_if_there(fs::path(dir) / check.path);
    if (!check.content && content) {
      report += "  " + check.path + " exists and should not\n";
    } else if (check.content && !content) {
      report += "  " + check.path + " is missing\n";
    } else if (check.content) {
      report_bytes(report, check.path, *check.content, *content);
    }
  }
  return report;
}

// A runner started without some standard descriptor would hand that number to the first
// pipe it makes, and the program would get it as the wrong descriptor.
void open_standard_descriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (::fcntl(fd, F_GETFD) < 0 && ::open("/dev/null", O_RDWR) != fd) std::exit(2);
  }
}

struct Paths {
  std::vector<std::string> command;
  std::string recorder;
  std::string interpreters;
};

// The differences of one run of the row from what it expects; empty when it passed.
std::string run_row(const Case& row, const Paths& paths, const Options& options) {
  char name[] = "/tmp/coulomb-e2e-XXXXXX";
  if (::mkdtemp(name) == nullptr) return "  no temporary directory\n";
  const std::string dir = fs::canonical(name);
  const Case ready = expanded(row, {dir, paths.recorder, paths.interpreters});
  const std::vector<std::string> command = reachable_command(ready, paths.command, dir);
  std::string report;
  if (command.empty()) {
    report = "  cannot copy the program for the other user\n";
  } else if (!make_files(ready, dir)) {
    report = "  cannot make the row's files\n";
  } else if (!ready.windows_env.empty() && is_windows(options.target) && options.launcher.empty()) {
    report = "  the row needs the Windows launcher (--launcher)\n";
  } else {
    const Outcome outcome =
        launch(ready, command_for(ready, command, options), options.target, dir);
    report = differences(ready, outcome, dir, options.target);
  }
  make_searchable_again(ready, dir);
  std::error_code error;
  fs::remove_all(dir, error);
  return report;
}

// The word of the command that names no file to start: its first (the program, or the
// emulator in front of it), or its last when that names a path (the program behind the
// emulator); empty when both are there.
std::string unstartable(const std::vector<std::string>& command) {
  if (::access(command.front().c_str(), X_OK) != 0 || fs::is_directory(command.front())) {
    return command.front();
  }
  std::error_code error;
  if (command.back().find('/') != std::string::npos &&
      !fs::is_regular_file(command.back(), error)) {
    return command.back();
  }
  return {};
}

Paths paths_for(const Options& options) {
  Paths paths{resolved(options.command), {}, {}};
  if (!options.recorder.empty()) {
    const fs::path recorder_path = fs::absolute(options.recorder);
    paths.recorder = windows_path(recorder_path.string());
    if (paths.recorder.ends_with(".exe")) paths.recorder.resize(paths.recorder.size() - 4);
    paths.interpreters = windows_path((recorder_path.parent_path() / "interpreters").string());
  }
  return paths;
}

// The rows of the target that the options select, in the table's order.
std::vector<const Case*> selected_rows(const Options& options) {
  std::vector<const Case*> rows;
  unsigned position = 0;  // among the target's rows
  for (const Case& row : all_cases()) {
    if ((row.targets & options.target) == 0) continue;
    if (options.shares > 0 && position++ % options.shares != options.share - 1) continue;
    if (row.name.find(options.filter) == std::string::npos) continue;
    if (options.no_address_space_limits && row.address_space_limit > 0) continue;
    rows.push_back(&row);
  }
  return rows;
}

std::string_view name_of(Targets target) {
  for (const auto& [name, known] : target_names) {
    if (known == target) return name;
  }
  return "?";
}

int run(const Options& options) {
  const Paths paths = paths_for(options);
  if (const std::string missing = unstartable(paths.command); !missing.empty()) {
    std::cerr << "e2e_runner: cannot start the program: " << missing
              << " is not an executable file\n";
    return 1;
  }
  const std::vector<const Case*> rows = selected_rows(options);
  if (rows.empty()) {
    std::cerr << "e2e_runner: no row of target " << name_of(options.target)
              << " matches --filter \"" << options.filter << "\"\n";
    return 1;
  }
  if (is_windows(options.target)) warm_up(paths.command);
  int passed = 0;
  int failed = 0;
  for (const Case* row : rows) {
    std::string report = run_row(*row, paths, options);
    // Wine itself now and then loses its server or a process on its way out (seen once in
    // some ten runs of a Windows table): there a failed row runs once more and the second
    // run decides. A fault of the program's fails both.
    if (!report.empty() && is_windows(options.target)) {
      std::cout << "RETRY " << row->name << "\n" << report;
      report = run_row(*row, paths, options);
    }
    std::cout << (report.empty() ? "PASS " : "FAIL ") << row->name << "\n" << report;
    std::cout.flush();
    (report.empty() ? passed : failed) += 1;
  }
  std::cout << passed << " passed, " << failed << " failed\n";
  return failed == 0 ? 0 : 1;
}

}  // namespace

}  // namespace coulomb::e2e

int main(int argc, char** argv) {
  coulomb::e2e::open_standard_descriptors();
  ::signal(SIGPIPE, SIG_IGN);  // a program that stops reading its stdin must not end us
  const auto options = coulomb::e2e::parse(argc, argv);
  if (!options) {
    std::cerr << "usage: e2e_runner [--filter SUBSTR] [--target TARGET] "
                 "[--recorder EXE] [--launcher EXE] [--no-address-space-limits] "
                 "[--share K/N] -- PROGRAM [ARGS...]\n"
                 "       e2e_runner --list-expanded\n";
    return 2;
  }
  if (options->list_expanded) {
    std::cout << coulomb::e2e::listing(coulomb::e2e::all_cases());
    return 0;
  }
  return coulomb::e2e::run(*options);
}
