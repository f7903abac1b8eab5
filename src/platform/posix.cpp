// The platform layer on POSIX systems.
#include <errno.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "platform/environment_entries.hpp"
#include "platform/fp_flags.hpp"
#include "platform/fp_unit.hpp"
#include "platform/platform.hpp"
#include "platform/terminal_line.hpp"
#include "platform/write_failure.hpp"
#include "platform/write_loop.hpp"

// POSIX leaves this declaration to the program; the C library declares it only for some
// feature selections.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace platform {

namespace {

bool character_device[3];

// The signals whose disposition the program changes: a closed pipe and a file-size limit
// are write failures, not kills, and SIGFPE carries the floating-point traps. A command
// gets them back at their defaults.
constexpr int changed_signals[] = {SIGPIPE, SIGXFSZ, SIGFPE};

bool classify(int descriptor) {
  struct stat st;
  // A closed descriptor counts as a missing handle, and a missing handle as a character
  // device.
  if (fstat(descriptor, &st) != 0) return true;
  return S_ISCHR(st.st_mode);
}

// A read that failed: one that a signal interrupted is made again, and a descriptor that
// does not wait by itself (O_NONBLOCK) is waited on until it is readable; its flags belong
// to every process that shares it, so they are left as they are.
[[gnu::noinline]] int read_again(int descriptor, char* buffer, int size) {
  for (;;) {
    if (errno != EINTR) {
      if (errno != EAGAIN && errno != EWOULDBLOCK) return read_failed;
      pollfd readable = {descriptor, POLLIN, 0};
      poll(&readable, 1, -1);
    }
    const ssize_t n = ::read(descriptor, buffer, size_t(size));
    if (n >= 0) return int(n);
  }
}

// Reads what is there; the failures are out of the way of the usual read.
int read_waiting(int descriptor, char* buffer, int size) {
  const ssize_t n = ::read(descriptor, buffer, size_t(size));
  return n >= 0 ? int(n) : read_again(descriptor, buffer, size);
}

// The key a terminal setting names, or -1 where it is unset.
int key_of(cc_t setting) {
  return setting == _POSIX_VDISABLE ? -1 : static_cast<unsigned char>(setting);
}

// A terminal in the settings of each moment: another program may change them at any time.
class Terminal final : public TerminalSource {
 public:
  Terminal(int descriptor, const termios& modes)
      : descriptor_(descriptor), modes_(modes), controlling_(tcgetsid(descriptor) == getsid(0)) {}
  TerminalSettings settings() override {
    // A terminal that no longer answers (hung up) keeps the settings it had; its next wait
    // tells of the hang-up.
    tcgetattr(descriptor_, &modes_);
    return {(modes_.c_lflag & ICANON) != 0,
            key_of(modes_.c_cc[VEOF]),
            {key_of(modes_.c_cc[VEOL]), key_of(modes_.c_cc[VEOL2])}};
  }
  ReadResult read(char* buffer, int size) override {
    const int n = read_waiting(descriptor_, buffer, size);
    if (n != read_failed) return {n, false};
    if (errno == EIO) hung_up();
    return {0, true};
  }
  int available() override {
    int count = 0;
    return ioctl(descriptor_, FIONREAD, &count) == 0 ? count : 0;
  }
  Readiness wait() override {
    // Without a VTIME, poll counts a terminal readable only once VMIN bytes are there, and
    // another program may set such counts at any moment: every 50 ms the terminal is looked
    // at again, and fewer typed bytes are seen by asking for their count.
    pollfd readable = {descriptor_, POLLIN, 0};
    const int n = poll(&readable, 1, 50);
    if (n < 0) return errno == EINTR ? Readiness::NotYet : Readiness::HungUp;
    // A hung-up terminal counts as readable too, and gives no bytes.
    if ((readable.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0) return hung_up();
    return (readable.revents & POLLIN) != 0 ? Readiness::Readable : Readiness::NotYet;
  }
  bool byte_within(int milliseconds) override {
    if (available() > 0) return true;
    pollfd readable = {descriptor_, POLLIN, 0};
    poll(&readable, 1, milliseconds);
    return available() > 0;
  }

 private:
  // The system ends a program whose controlling terminal hangs up by SIGHUP, but it wakes
  // the program's wait first: a report begun meanwhile would be cut short by the signal.
  // So the program ends by the signal at once; where SIGHUP is ignored or blocked, the
  // hang-up is a failed read.
  Readiness hung_up() const {
    if (controlling_) raise(SIGHUP);
    return Readiness::HungUp;
  }

  int descriptor_;
  termios modes_;
  bool controlling_;  // the program's controlling terminal
};

TerminalLines terminal_lines;

// A character device, a terminal when the query of its modes tells so.
[[gnu::noinline]] int read_character_device(int descriptor, char* buffer, int size) {
  termios modes;
  if (tcgetattr(descriptor, &modes) == 0) {
    Terminal terminal(descriptor, modes);
    const ReadResult result = terminal_lines.read(terminal, buffer, size);
    return result.failed ? read_failed : result.count;
  }
  return read_waiting(descriptor, buffer, size);
}

void on_sigfpe(int /*signal*/, siginfo_t* info, void* /*context*/) {
  // Sent by a process (kill, sigqueue, tkill, or queued with any code of its choosing),
  // not raised by an instruction: nothing faulted and nothing runs again, so the handler
  // stays for the traps to come.
  if (info->si_code <= 0) return;
  switch (info->si_code) {
    case FPE_FLTINV: trap_handler(FpTrapKind::Invalid); break;
    case FPE_FLTDIV: trap_handler(FpTrapKind::ZeroDivide); break;
    case FPE_FLTOVF: trap_handler(FpTrapKind::Overflow); break;
    default: break;
  }
  // Not one of the three traps: the platform's own handling ends the process when the
  // instruction runs again.
  signal(SIGFPE, SIG_DFL);
}

}  // namespace

void start_up() {
  for (int d = 0; d < 3; ++d) character_device[d] = classify(d);
  // A reader that has gone away, or a file-size limit, makes a write fail; neither ends the
  // program.
  signal(SIGPIPE, SIG_IGN);
  signal(SIGXFSZ, SIG_IGN);
}

std::uint32_t version() { return 0; }

bool is_character_device(int descriptor) { return character_device[descriptor]; }

void for_each_environment_entry(EntryVisit visit, void* context) {
  for (char** entry = environ; *entry != nullptr; ++entry) visit(*entry, context);
}

int read(int descriptor, char* buffer, int size) {
  // Only a character device can be a terminal: files and pipes cost no extra call, and
  // the usual read no more than the system's.
  if (character_device[descriptor]) [[unlikely]] {
    return read_character_device(descriptor, buffer, size);
  }
  return read_waiting(descriptor, buffer, size);
}

namespace {

// False when the descriptor cannot be waited for; the write that follows then fails for it.
bool wait_writable(int descriptor) {
  pollfd writable = {descriptor, POLLOUT, 0};
  int n;
  do {
    n = poll(&writable, 1, -1);
  } while (n < 0 && errno == EINTR);
  return n > 0;
}

}  // namespace

Transfer transfer(int descriptor, const char* bytes, int size) {
  const ssize_t n = ::write(descriptor, bytes, size_t(size));
  if (n >= 0) return {int(n), false, WriteCause::None};
  const int error = errno;
  const WriteFailure failure = write_failure(error, fcntl(descriptor, F_GETFL) != -1);
  switch (failure.step) {
    case WriteStep::Retry: return {0, true, WriteCause::None};
    // The descriptor's flags belong to whoever shares it: a non-blocking one is waited for,
    // never switched to blocking.
    case WriteStep::WaitWritable:
      if (wait_writable(descriptor)) return {0, true, WriteCause::None};
      return {0, false, WriteCause::Other};
    case WriteStep::Stop: break;
  }
  return {0, false, failure.cause};
}

void set_fp_precision() { fp_unit::set_precision_53(); }

void set_fp_traps(FpTrapHandler handler) {
  trap_handler = handler;
  struct sigaction action = {};
  action.sa_sigaction = on_sigfpe;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, nullptr);
  // A trap that arrives blocked ends the process at once; the parent may have blocked it.
  sigset_t fpe;
  sigemptyset(&fpe);
  sigaddset(&fpe, SIGFPE);
  sigprocmask(SIG_UNBLOCK, &fpe, nullptr);
  fp_unit::unmask_traps();
}

const char* const command_switch = "-c";
const char path_list_separator = ':';
const char directory_separator = '/';
const bool variable_names_ignore_case = false;
const char* fallback_interpreter(std::uint32_t /*version*/) { return "sh"; }

// The path to start, then the name and the command in their order in the argument vector.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
StartResult run_program(const char* path, const char* name, const char* command) {
  char* const argv[] = {const_cast<char*>(name), const_cast<char*>(command_switch),
                        const_cast<char*>(command), nullptr};
  // The command starts as from a shell, whatever the program's parent left: no signal
  // blocked, and the signals the program changed at their defaults (a closed pipe ends it).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int sig : changed_signals) sigaddset(&defaults, sig);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
  pid_t child;
  const int error = posix_spawn(&child, path, nullptr, &attributes, argv,
                                const_cast<char* const*>(environment()));
  posix_spawnattr_destroy(&attributes);
  // A name that leads nowhere, through a symlink loop or past the length a path may have,
  // is not found, as a shell's search sees it.
  if (error == ENOENT || error == ENOTDIR || error == ELOOP || error == ENAMETOOLONG) {
    return {-1, StartFailure::NotFound};
  }
  if (error == EACCES) return {-1, StartFailure::AccessDenied};
  if (error != 0) return {-1, StartFailure::Other};
  int status;
  pid_t waited;
  do {
    waited = waitpid(child, &status, 0);
  } while (waited < 0 && errno == EINTR);
  // A parent that ignores SIGCHLD leaves the command to be reaped by the system: the wait
  // returns, failing with ECHILD, once it has ended, and its status is gone.
  if (waited != child) return {-1, StartFailure::None};
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), StartFailure::None};
}

bool is_absolute_path(const char* path) { return path[0] == '/'; }

void quick_exit(int status) { _exit(status); }

}  // namespace platform
