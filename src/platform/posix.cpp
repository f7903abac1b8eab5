// The platform layer on POSIX systems.
#include <errno.h>
#include <fcntl.h>
#include <fenv.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include "platform/fp_flags.hpp"
#include "platform/platform.hpp"
#include "platform/terminal_line.hpp"

#if defined(__i386__) || defined(__x86_64__)
#include "platform/x86_fpu.hpp"
#endif

// POSIX leaves this declaration to the program; the C library declares it only for some
// feature selections.
extern char** environ;  // NOLINT(readability-redundant-declaration)

namespace platform {

namespace {

bool character_device[3];

bool classify(int descriptor) {
  struct stat st;
  // A closed descriptor counts as a missing handle, and a missing handle as a character
  // device.
  if (fstat(descriptor, &st) != 0) return true;
  return S_ISCHR(st.st_mode);
}

// Reads what is there. A descriptor that does not wait by itself (O_NONBLOCK) is waited
// on until it is readable: its flags belong to every process that shares it, so they are
// left as they are.
ReadResult read_waiting(int descriptor, char* buffer, int size) {
  for (;;) {
    const ssize_t n = ::read(descriptor, buffer, size_t(size));
    if (n >= 0) return {int(n), false};
    if (errno == EINTR) continue;
    if (errno != EAGAIN && errno != EWOULDBLOCK) return {0, true};
    pollfd readable = {descriptor, POLLIN, 0};
    poll(&readable, 1, -1);
  }
}

class Terminal final : public TerminalSource {
 public:
  explicit Terminal(int descriptor) : descriptor_(descriptor) {}
  ReadResult read(char* buffer, int size) override {
    return read_waiting(descriptor_, buffer, size);
  }
  bool canonical() override {
    termios modes;
    return tcgetattr(descriptor_, &modes) != 0 || (modes.c_lflag & ICANON) != 0;
  }
  int end_of_file_key() override {
    termios modes;
    if (tcgetattr(descriptor_, &modes) != 0 || modes.c_cc[VEOF] == _POSIX_VDISABLE) return -1;
    return static_cast<unsigned char>(modes.c_cc[VEOF]);
  }

 private:
  int descriptor_;
};

TerminalLines terminal_lines;

void on_sigfpe(int /*signal*/, siginfo_t* info, void* /*context*/) {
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
  // A reader that has gone away makes a write fail; it does not end the program.
  signal(SIGPIPE, SIG_IGN);
}

std::uint32_t version() { return 0; }

bool is_character_device(int descriptor) { return character_device[descriptor]; }

const char* const* environment() {
  // The program never changes its environment, so the table is taken when first needed.
  static const char* const* table = [] {
    size_t count = 0;
    while (environ[count] != nullptr) ++count;
    const char** kept = new const char*[count + 1];
    size_t n = 0;
    for (size_t i = 0; i < count; ++i) {
      if (environ[i][0] != '=') kept[n++] = environ[i];
    }
    kept[n] = nullptr;
    return kept;
  }();
  return table;
}

ReadResult read(int descriptor, char* buffer, int size) {
  // Only a character device can be a terminal: files and pipes cost no extra call.
  if (character_device[descriptor] && isatty(descriptor) != 0) {
    Terminal terminal(descriptor);
    return terminal_lines.read(terminal, buffer, size);
  }
  return read_waiting(descriptor, buffer, size);
}

WriteResult write(int descriptor, const char* bytes, int size) {
  int done = 0;
  while (done < size) {
    const ssize_t n = ::write(descriptor, bytes + done, size_t(size - done));
    if (n > 0) {
      done += int(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n == 0 || errno == ENOSPC) return {done, WriteCause::DeviceFull};
    if (errno == EACCES || errno == EPERM) return {done, WriteCause::AccessDenied};
    // Windows reports a handle open for reading only as access denied.
    if (errno == EBADF && fcntl(descriptor, F_GETFL) != -1) return {done, WriteCause::AccessDenied};
    return {done, WriteCause::Other};
  }
  return {done, WriteCause::None};
}

void set_fp_precision() {
#if defined(__i386__) || defined(__x86_64__)
  x86::set_precision_53();
#endif
}

void set_fp_traps(FpTrapHandler handler) {
  trap_handler = handler;
  struct sigaction action = {};
  action.sa_sigaction = on_sigfpe;
  action.sa_flags = SA_SIGINFO;
  sigemptyset(&action.sa_mask);
  sigaction(SIGFPE, &action, nullptr);
#if defined(__i386__) || defined(__x86_64__)
  x86::unmask_traps();
#else
  // Processors that cannot trap leave the exceptions flagged for deliver_pending_fp_traps.
  feenableexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
#endif
}

const char* const command_switch = "-c";
const char path_list_separator = ':';
const char directory_separator = '/';
const char* fallback_interpreter() { return "sh"; }

// The path to start, then the name and the command in their order in the argument vector.
// NOLINTNEXTLINE(bugprone-easily-swappable-parameters)
StartResult run_program(const char* path, const char* name, const char* command) {
  char* const argv[] = {const_cast<char*>(name), const_cast<char*>(command_switch),
                        const_cast<char*>(command), nullptr};
  // The command runs as it would at a shell: a closed pipe ends it.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t child;
  const int error = posix_spawn(&child, path, nullptr, &attributes, argv,
                                const_cast<char* const*>(environment()));
  posix_spawnattr_destroy(&attributes);
  if (error == ENOENT || error == ENOTDIR) return {-1, StartFailure::NotFound};
  if (error == EACCES) return {-1, StartFailure::AccessDenied};
  if (error != 0) return {-1, StartFailure::Other};
  int status;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), StartFailure::None};
}

void quick_exit(int status) { _exit(status); }

}  // namespace platform
