// One row of the end-to-end table: how the program's standard descriptors, environment and
// working directory are set up, and the exact bytes and status it must produce.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace coulomb::e2e {

enum class Target { Native, Win32, Win64 };

// The targets a row applies to. Where the outcome differs between targets, the table has
// one row per outcome under the same name.
enum Targets : unsigned {
  kNative = 1,
  kWin32 = 2,
  kWin64 = 4,
  kWindows = kWin32 | kWin64,
  kAll = kNative | kWindows,
};

enum class Stdin {
  File,         // a regular file holding `input`
  Pipe,         // a pipe: `input` is written at once, then the pipe is closed
  PipeTrickle,  // a pipe: `input` is written one byte at a time with short pauses, then closed
  PipeOpen,     // a pipe: `input` is written at once and the pipe stays open to the end
  DevNull,
  Closed,     // descriptor 0 is not open
  Directory,  // the case directory, opened for reading
  Terminal,   // the slave side of a pseudo-terminal, typed on by `script`
};

enum class Stdout {
  Pipe,        // read by the runner
  File,        // a regular file, read back afterwards
  DevFull,     // /dev/full: every write fails with "no space left"
  ReadOnly,    // a regular file opened for reading only
  Closed,      // descriptor 1 is not open
  BrokenPipe,  // a pipe whose reading end is closed before the program starts
  // A pipe whose reader goes away: the runner reads `expected_out`, then closes its end.
  // Stdin's pipe is fed only after that, so the program is waiting for input meanwhile.
  PipeReaderQuits,
  Terminal,  // the slave side of the pseudo-terminal
};

enum class Stderr { Pipe, File };

// One step of a terminal dialogue: wait until `expect` has appeared on the terminal (after
// what the earlier steps waited for), then type `type`. Enter is typed as CR: the terminal
// turns it into LF for a POSIX program, and a Windows console takes CR as Enter.
struct Step {
  std::string expect;
  std::string type;
};

// A file made in the case directory before the program starts.
struct File {
  std::string path;
  std::string content;
  bool executable = false;
};

// A change to the program's environment; no value unsets the variable.
struct Env {
  std::string name;
  std::optional<std::string> value;
};

// A file the case directory must hold afterwards; no content means it must not exist.
struct FileCheck {
  std::string path;
  std::optional<std::string> content;
};

// In every string, "{dir}" stands for the case's temporary directory, "{windir}" for the
// same directory as a Windows program sees it ("Z:\tmp\..."), and "{recorder}" for the
// Windows path of the command-line recorder without its ".exe".
struct Case {
  std::string name = {};
  unsigned targets = kAll;
  Stdin in = Stdin::File;
  std::string input = {};
  std::vector<Step> script = {};
  Stdout out = Stdout::Pipe;
  Stderr err = Stderr::Pipe;
  std::vector<File> files = {};
  std::vector<Env> env = {};
  std::string cwd = {};  // relative to the case directory
  std::vector<std::string> args = {};
  std::string expected_out = {};
  std::string expected_err = {};
  int status = 0;
  int signal = 0;  // the signal that must end the program instead of an exit
  std::vector<FileCheck> checks = {};
  // Entries "F=" added to the program's environment, as many as the system lets a program
  // start with; the stack limit is raised so that it takes them.
  std::size_t filler_environment_entries = 0;
  std::size_t address_space_limit = 0;  // bytes (RLIMIT_AS) for the program; 0: none
};

const std::vector<Case>& all_cases();

}  // namespace coulomb::e2e
