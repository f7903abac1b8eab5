// One row of the end-to-end table: how the program's standard descriptors, environment and
// working directory are set up, and the exact bytes and status it must produce.
#pragma once

#include <csignal>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "targets.hpp"

namespace coulomb::e2e {

// The targets a row applies to, a mask of their bits: targets.hpp, which the build writes
// from the table of targets (cmake/targets.txt), names each target's bit after its e2e name
// (linux_i686 for linux-i686), and the masks windows (the targets run under wine), emulated
// (those run under qemu's user-mode emulator), native (every POSIX one, x86-64 with either
// compiler among them) and all. Where the outcome differs between targets, the table has
// one row per outcome under the same name. A row that cannot apply under the emulator says
// why beside its mask.
inline bool is_windows(Targets target) { return (target & windows) != 0; }

enum class Stdin {
  File,         // a regular file holding `input`
  Pipe,         // a pipe: `input` is written at once, then the pipe is closed
  PipeTrickle,  // a pipe: `input` is written one byte at a time with short pauses, then closed
  PipeOpen,     // a pipe: `input` is written at once and the pipe stays open to the end
  PipePieces,   // a pipe written as a terminal is typed on: the `script`, then closed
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
  // A non-blocking pipe with 400 bytes of room left: the runner fills it before the program
  // starts and reads it only once the program has ended or hold_output has passed. The
  // filling is not part of stdout as the row expects it.
  PipeNearlyFull,
  // The same, blocking: a write that does not fit waits in the system until the runner reads.
  PipeNearlyFullBlocking,
};

enum class Stderr { Pipe, File };

// The line discipline of the pseudo-terminal. Output processing is always off, and echo
// unless the row turns it on.
enum class TerminalMode {
  Canonical,     // lines edited by the terminal, a typed CR taken as LF
  NoCrToLf,      // canonical, but a typed CR stays a CR (Enter must be typed as CR LF)
  NonCanonical,  // every key handed over as typed, a typed CR taken as LF
  Raw,           // every key as typed, no mapping at all: Enter arrives as CR
  // Non-canonical as above, with the counts other programs leave behind:
  Timed,        // VMIN 0, VTIME 5: a read gives up after half a second with no bytes
  Polling,      // VMIN 0, VTIME 0: a read returns at once, with no bytes when none are typed
  MinimumFive,  // VMIN 5, VTIME 0: a read of 5 bytes or more waits until 5 are typed
  // Canonical, with '!' as an end-of-line key as well (stty eol '!', or eol2 '!'):
  ExclamationEndsLines,
  ExclamationEndsLines2,
};

// One step of a terminal dialogue, or of a pipe written in pieces: wait until `expect` has
// appeared on stdout (after what the earlier steps waited for) and `pause_ms` have passed
// since the step before, then type `type`. Enter is typed as CR: the terminal turns it into
// LF for a POSIX program, and a Windows console takes CR as Enter.
struct Step {
  std::string expect;
  std::string type;
  int pause_ms = 0;
  bool hang_up = false;  // instead of typing, close the terminal's master side
  // Before typing, another program sets the terminal to this mode (the row's echo kept).
  std::optional<TerminalMode> mode = std::nullopt;
};

// A file made in the case directory before the program starts.
struct File {
  std::string path;
  std::string content;
  bool executable = false;
  std::string symlink_to = {};  // when not empty: a symbolic link to this, not a file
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

// A signal the runner sends the program once stdout shows `after`; stdin's pipe is fed only
// after that. A code other than SI_USER queues it with that code, as rt_sigqueueinfo lets
// any process do.
struct SentSignal {
  std::string after;
  int signal;
  int code = SI_USER;
  // Sent only once the program also sleeps in a system call (a wait it cannot leave by
  // itself, such as a full stdout pipe's): its state in /proc is "S".
  bool when_asleep = false;
};

// In every string, "{dir}" stands for the case's temporary directory, "{windir}" for the
// same directory as a Windows program sees it ("Z:\tmp\..."), "{recorder}" for the
// Windows path of the command-line recorder without its ".exe", and "{interpreters}" for the
// Windows path of a directory that holds the same recorder as "cmd.exe".
struct Case {
  std::string name = {};
  unsigned targets = all;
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
  TerminalMode terminal_mode = TerminalMode::Canonical;
  bool echo = false;               // the terminal echoes what is typed, among the program's bytes
  bool stdin_nonblocking = false;  // stdin's pipe, or the terminal, is open with O_NONBLOCK
  // The terminal is the program's controlling terminal; otherwise it is only its stdin and
  // stdout, and a hang-up sends no SIGHUP.
  bool controlling_terminal = true;
  // The state a parent may leave the program in, applied just before it starts: signals
  // blocked and ignored, a file-size limit in bytes (RLIMIT_FSIZE; -1 leaves none).
  std::vector<int> blocked_signals = {};
  std::vector<int> ignored_signals = {};
  long file_size_limit = -1;
  std::optional<SentSignal> send = {};
  // Directories of the case made unsearchable (mode 0600). The program runs as a user
  // other than root, for whom that mode means something: as "nobody" when the runner is
  // root (the case directory is then given to that user, with copies of the program's
  // files, which may lie where nobody can reach them), else as the runner's own user.
  std::vector<std::string> unsearchable = {};
  // Windows: the program is started by the e2e launcher with its environment changed this
  // way: wine makes PATH from its registry whatever the POSIX environment says, so only a
  // Windows program can give the program a PATH of the row's choosing or no COMSPEC.
  std::vector<Env> windows_env = {};
  // Entries "F=" added to the program's environment, as many as the system lets a program
  // start with; the stack limit is raised so that it takes them.
  std::size_t filler_environment_entries = 0;
  std::size_t address_space_limit = 0;  // bytes (RLIMIT_AS) for the program; 0: none
  // The program waits for typed input without using the processor: its CPU time (user and
  // system) stays under a quarter of the time it ran.
  bool waits_idle = false;
};

const std::vector<Case>& all_cases();

}  // namespace coulomb::e2e
