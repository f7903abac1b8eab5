#include "launch.hpp"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <pwd.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <utility>

#include "bytes.hpp"

extern char** environ;  // NOLINT(readability-redundant-declaration): POSIX leaves it to us

namespace coulomb::e2e {

namespace {

using Clock = std::chrono::steady_clock;

// Generous, for a program started through wine.
constexpr auto time_limit = std::chrono::seconds(20);
constexpr auto trickle_gap = std::chrono::milliseconds(20);
// A process that outlives the program (a command it started in the background, a helper of
// wine) may keep a pipe or the terminal open; after the program has ended, the runner reads
// for this long at most. What the program itself wrote is in the pipe before it exits.
constexpr auto linger = std::chrono::seconds(2);
constexpr int poll_milliseconds = 5;
// How long a nearly full stdout pipe is left unread while the program runs: long enough for
// the program to meet the full pipe, which it must wait out.
constexpr auto hold_output = std::chrono::seconds(2);
constexpr std::size_t room_left = 400;

class Descriptor {
 public:
  Descriptor() = default;
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  Descriptor& operator=(Descriptor&& other) noexcept {
    reset(std::exchange(other.fd_, -1));
    return *this;
  }
  ~Descriptor() { reset(); }
  int get() const { return fd_; }
  bool open() const { return fd_ >= 0; }
  void reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

struct Pipe {
  Descriptor read, write;
};

Pipe make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {};
  return {Descriptor(fds[0]), Descriptor(fds[1])};
}

// The descriptors of one run: what the program gets as 0, 1 and 2 (not open: the
// descriptor is closed in the program) and the runner's own ends.
struct Plumbing {
  Descriptor child_in, child_out, child_err;
  Descriptor feed;                // the runner writes stdin's pipe
  Descriptor out_pipe, err_pipe;  // the runner reads these
  Descriptor master, slave;       // the pseudo-terminal
  termios initial_modes{};        // the pseudo-terminal's, before the row's line discipline
  std::string out_file, err_file;
  std::string problem;
  // A nearly full stdout pipe: the bytes put in ahead of the program's, and the runner's
  // copy of its writing end, which shows afterwards whether its flags are still the same.
  std::size_t filling = 0;
  Descriptor out_flags;
};

bool write_file(const std::string& path, const std::string& bytes) {
  std::ofstream file(path, std::ios::binary);
  file << bytes;
  return static_cast<bool>(file);
}

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Non-canonical mode with the counts a read waits for.
void set_counts(termios& modes, cc_t minimum, cc_t tenths) {
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON);
  modes.c_cc[VMIN] = minimum;
  modes.c_cc[VTIME] = tenths;
}

// The terminal shows the program's own bytes: no output processing (a LF stays a LF), and
// no echo of what is typed unless the row asks for it. The line discipline is the row's.
void set_line_discipline(termios& modes, TerminalMode mode, bool echo) {
  modes.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHOE | ECHOK | ECHONL);
  modes.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  modes.c_iflag |= ICRNL;
  switch (mode) {
    case TerminalMode::Canonical: break;
    case TerminalMode::NoCrToLf: modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL); break;
    case TerminalMode::NonCanonical: set_counts(modes, 1, 0); break;
    case TerminalMode::Raw: ::cfmakeraw(&modes); break;
    case TerminalMode::Timed: set_counts(modes, 0, 5); break;
    case TerminalMode::Polling: set_counts(modes, 0, 0); break;
    case TerminalMode::MinimumFive: set_counts(modes, 5, 0); break;
    case TerminalMode::ExclamationEndsLines: modes.c_cc[VEOL] = '!'; break;
    case TerminalMode::ExclamationEndsLines2: modes.c_cc[VEOL2] = '!'; break;
  }
  if (echo) modes.c_lflag |= ECHO;
}

bool open_terminal(Plumbing& p, TerminalMode mode, bool echo) {
  p.master.reset(::posix_openpt(O_RDWR | O_NOCTTY));
  if (!p.master.open() || ::grantpt(p.master.get()) != 0 || ::unlockpt(p.master.get()) != 0) {
    return false;
  }
  ::fcntl(p.master.get(), F_SETFD, FD_CLOEXEC);
  const char* name = ::ptsname(p.master.get());
  if (name == nullptr) return false;
  p.slave.reset(::open(name, O_RDWR | O_NOCTTY | O_CLOEXEC));
  if (!p.slave.open() || ::tcgetattr(p.slave.get(), &p.initial_modes) != 0) return false;
  termios modes = p.initial_modes;
  set_line_discipline(modes, mode, echo);
  // The size of a console window: a Windows console wraps what it echoes at its width.
  const winsize size{.ws_row = 25, .ws_col = 80, .ws_xpixel = 0, .ws_ypixel = 0};
  return ::tcsetattr(p.slave.get(), TCSANOW, &modes) == 0 &&
         ::ioctl(p.slave.get(), TIOCSWINSZ, &size) == 0;
}

Descriptor open_at(const std::string& path, int flags) {
  return Descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644));
}

Descriptor duplicate(const Descriptor& fd) {
  return Descriptor(::fcntl(fd.get(), F_DUPFD_CLOEXEC, 3));
}

// Fills a pipe up to room_left bytes and makes it non-blocking, as a slow reader that is
// far behind leaves it.
bool fill_nearly(Plumbing& p, bool nonblocking) {
  const int size = ::fcntl(p.child_out.get(), F_GETPIPE_SZ);
  if (size <= static_cast<int>(room_left) ||
      (nonblocking && ::fcntl(p.child_out.get(), F_SETFL, O_NONBLOCK) != 0)) {
    return false;
  }
  const std::string filling(static_cast<std::size_t>(size) - room_left, 'f');
  if (::write(p.child_out.get(), filling.data(), filling.size()) !=
      static_cast<ssize_t>(filling.size())) {
    return false;
  }
  p.filling = filling.size();
  if (!nonblocking) return true;
  p.out_flags = duplicate(p.child_out);
  return p.out_flags.open();
}

void plumb_stdin(const Case& row, const std::string& dir, Plumbing& p) {
  switch (row.in) {
    case Stdin::File:
      if (!write_file(dir + "/.stdin", row.input)) p.problem = "cannot write stdin's file";
      p.child_in = open_at(dir + "/.stdin", O_RDONLY);
      break;
    case Stdin::Pipe:
    case Stdin::PipeTrickle:
    case Stdin::PipeOpen:
    case Stdin::PipePieces: {
      Pipe pipe = make_pipe();
      p.child_in = std::move(pipe.read);
      p.feed = std::move(pipe.write);
      ::fcntl(p.feed.get(), F_SETFL, O_NONBLOCK);
      // The flag belongs to the pipe's reading end, which the program shares.
      if (row.stdin_nonblocking) ::fcntl(p.child_in.get(), F_SETFL, O_NONBLOCK);
      break;
    }
    case Stdin::DevNull: p.child_in = open_at("/dev/null", O_RDONLY); break;
    case Stdin::Closed: break;
    case Stdin::Directory: p.child_in = open_at(dir, O_RDONLY | O_DIRECTORY); break;
    case Stdin::Terminal:
      p.child_in = duplicate(p.slave);
      // The flag belongs to the terminal's open file, which stdout shares when it is there.
      if (row.stdin_nonblocking) ::fcntl(p.child_in.get(), F_SETFL, O_NONBLOCK);
      break;
  }
  if (row.in != Stdin::Closed && !p.child_in.open()) p.problem = "cannot set up stdin";
}

void plumb_stdout(const Case& row, const std::string& dir, Plumbing& p) {
  switch (row.out) {
    case Stdout::Pipe:
    case Stdout::PipeReaderQuits: {
      Pipe pipe = make_pipe();
      p.child_out = std::move(pipe.write);
      p.out_pipe = std::move(pipe.read);
      break;
    }
    case Stdout::File:
      p.out_file = dir + "/.stdout";
      p.child_out = open_at(p.out_file, O_WRONLY | O_CREAT | O_TRUNC);
      break;
    case Stdout::DevFull: p.child_out = open_at("/dev/full", O_WRONLY); break;
    case Stdout::ReadOnly:
      p.out_file = dir + "/.stdout";
      write_file(p.out_file, "");
      p.child_out = open_at(p.out_file, O_RDONLY);
      break;
    case Stdout::Closed: break;
    case Stdout::BrokenPipe:
      // The reading end is gone before the program starts.
      p.child_out = make_pipe().write;
      break;
    case Stdout::Terminal: p.child_out = duplicate(p.slave); break;
    case Stdout::PipeNearlyFull:
    case Stdout::PipeNearlyFullBlocking: {
      Pipe pipe = make_pipe();
      p.child_out = std::move(pipe.write);
      p.out_pipe = std::move(pipe.read);
      if (p.child_out.open() && !fill_nearly(p, row.out == Stdout::PipeNearlyFull)) {
        p.problem = "cannot fill stdout's pipe";
      }
      break;
    }
  }
  if (row.out != Stdout::Closed && !p.child_out.open()) p.problem = "cannot set up stdout";
}

void plumb_stderr(const Case& row, const std::string& dir, Plumbing& p) {
  if (row.err == Stderr::Pipe) {
    Pipe pipe = make_pipe();
    p.child_err = std::move(pipe.write);
    p.err_pipe = std::move(pipe.read);
  } else {
    p.err_file = dir + "/.stderr";
    p.child_err = open_at(p.err_file, O_WRONLY | O_CREAT | O_TRUNC);
  }
  if (!p.child_err.open()) p.problem = "cannot set up stderr";
}

Plumbing plumb(const Case& row, const std::string& dir) {
  Plumbing p;
  const bool terminal = row.in == Stdin::Terminal || row.out == Stdout::Terminal;
  if (terminal && !open_terminal(p, row.terminal_mode, row.echo)) p.problem = "no pseudo-terminal";
  plumb_stdin(row, dir, p);
  plumb_stdout(row, dir, p);
  plumb_stderr(row, dir, p);
  return p;
}

// The runner's environment, COMSPEC left out so that no interpreter of the machine leaks
// into a row and the variables the row changes left out, then the row's own variables in
// the row's order (which of two names that differ in case comes first is the row's choice).
std::vector<std::string> environment_of(const Case& row) {
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const auto equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  variables.erase("COMSPEC");
  for (const Env& change : row.env) variables.erase(change.name);
  std::vector<std::string> result;
  result.reserve(variables.size() + row.env.size());
  for (const auto& [name, value] : variables) result.push_back(name + "=" + value);
  for (const Env& change : row.env) {
    if (change.value) result.push_back(change.name + "=" + *change.value);
  }
  return result;
}

// The row's own limits for the program, set in the child before it becomes the program.
// A limit below what the runner's copy already uses only binds what comes after it.
void limit_program(const Case& row) {
  if (row.filler_environment_entries > 0) {
    // A program may start with an environment of a quarter of its stack limit, up to 6 MB.
    const rlimit stack{.rlim_cur = rlim_t{64} << 20, .rlim_max = RLIM_INFINITY};
    ::setrlimit(RLIMIT_STACK, &stack);
  }
  if (row.address_space_limit > 0) {
    const rlimit space{.rlim_cur = row.address_space_limit, .rlim_max = row.address_space_limit};
    ::setrlimit(RLIMIT_AS, &space);
  }
}

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> result;
  result.reserve(strings.size() + 1);
  for (std::string& s : strings) result.push_back(s.data());
  result.push_back(nullptr);
  return result;
}

// Makes `fd` the program's descriptor `target`, or closes `target` when `fd` is not open.
void place(const Descriptor& fd, int target) {
  if (!fd.open()) {
    ::close(target);
  } else {
    ::dup2(fd.get(), target);  // the copy does not inherit close-on-exec
  }
}

// The state the row's parent leaves the program in. Only async-signal-safe calls: this
// runs between fork and exec.
void apply_parent_state(const Case& row, const std::optional<User>& user) {
  for (int sig : row.ignored_signals) ::signal(sig, SIG_IGN);
  sigset_t blocked;
  ::sigemptyset(&blocked);
  for (int sig : row.blocked_signals) ::sigaddset(&blocked, sig);
  ::sigprocmask(SIG_BLOCK, &blocked, nullptr);
  if (row.file_size_limit >= 0) {
    const auto limit = static_cast<rlim_t>(row.file_size_limit);
    const rlimit file_size{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &file_size);
  }
  if (user &&
      (::setgroups(0, nullptr) != 0 || ::setgid(user->gid) != 0 || ::setuid(user->uid) != 0)) {
    static constexpr char message[] = "e2e_runner: cannot become the other user\n";
    [[maybe_unused]] auto ignored = ::write(2, message, sizeof message - 1);
    ::_exit(127);
  }
}

[[noreturn]] void become_program(const Plumbing& p, bool terminal, const std::string& cwd,
                                 std::vector<char*>& argv, std::vector<char*>& envp,
                                 const Case& row, const std::optional<User>& user) {
  ::setsid();
  if (terminal && row.controlling_terminal) ::ioctl(p.slave.get(), TIOCSCTTY, 0);
  place(p.child_in, 0);
  place(p.child_out, 1);
  place(p.child_err, 2);
  // The program starts as from a shell: default dispositions (SIGPIPE included), no mask.
  for (int sig = 1; sig < NSIG; ++sig) ::signal(sig, SIG_DFL);
  sigset_t none;
  ::sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  apply_parent_state(row, user);
  if (::chdir(cwd.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
  static constexpr char message[] = "e2e_runner: cannot start the program\n";
  [[maybe_unused]] auto ignored = ::write(2, message, sizeof message - 1);
  ::_exit(127);
}

// Reads what is there; false when the descriptor has reached its end (for a terminal: no
// slave side is open any more).
bool drain(Descriptor& fd, std::string& into) {
  char buffer[4096];
  const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
  if (n > 0) {
    into.append(buffer, static_cast<std::size_t>(n));
    return true;
  }
  if (n < 0 && (errno == EINTR || errno == EAGAIN)) return true;
  fd.reset();
  return false;
}

// Feeds stdin's pipe: everything at once, or one byte per gap. Closes it when done, unless
// the row keeps it open or writes it in pieces.
struct Feeder {
  Stdin mode;
  std::string rest;
  Clock::time_point next = Clock::now();

  void step(Descriptor& feed) {
    if (!feed.open() || mode == Stdin::PipePieces) return;
    if (!rest.empty() && (mode != Stdin::PipeTrickle || Clock::now() >= next)) {
      const std::size_t size = mode == Stdin::PipeTrickle ? 1 : rest.size();
      const ssize_t n = ::write(feed.get(), rest.data(), size);
      if (n > 0) rest.erase(0, static_cast<std::size_t>(n));
      if (n < 0 && errno != EAGAIN && errno != EINTR) rest.clear();  // the program is gone
      next = Clock::now() + trickle_gap;
    }
    if (rest.empty() && mode != Stdin::PipeOpen) feed.reset();
  }
};

// Wine's console reads the terminal in raw mode and edits the line itself. Until it has
// switched the terminal over, the line discipline would turn a typed CR into LF, which that
// console does not take as Enter.
bool in_raw_mode(const Descriptor& master) {
  termios modes{};
  return ::tcgetattr(master.get(), &modes) == 0 && (modes.c_lflag & ICANON) == 0;
}

// Types the dialogue's steps on the terminal, or writes them into stdin's pipe, as their
// expected bytes appear on stdout and their pauses pass. A pipe is closed after the last.
struct Typist {
  const std::vector<Step>& steps;
  bool windows;  // wine's console: cursor escapes on stdout, a raw terminal for typing
  bool into_pipe;
  const termios& initial_modes;  // from which another program sets a step's mode
  bool echo;
  std::size_t next = 0;
  std::size_t seen = 0;  // stdout up to here has been matched by earlier steps
  Clock::time_point last = Clock::now();

  void step(const std::string& out_so_far, Descriptor& target) {
    if (windows && !into_pipe && !in_raw_mode(target)) return;
    const std::string out = windows ? without_console_escapes(out_so_far) : out_so_far;
    while (next < steps.size()) {
      const std::size_t at = out.find(steps[next].expect, seen);
      if (at == std::string::npos) return;
      if (Clock::now() < last + std::chrono::milliseconds(steps[next].pause_ms)) return;
      seen = at + steps[next].expect.size();
      const std::string& text = steps[next].type;
      // The master side sets the modes of the program's side.
      if (steps[next].mode && target.open()) {
        termios modes = initial_modes;
        set_line_discipline(modes, *steps[next].mode, echo);
        ::tcsetattr(target.get(), TCSANOW, &modes);
      }
      // Closing the terminal's last master side hangs up the program's side.
      if (steps[next].hang_up ||
          (target.open() && ::write(target.get(), text.data(), text.size()) < 0)) {
        target.reset();
      }
      last = Clock::now();
      ++next;
    }
    if (into_pipe) target.reset();
  }
};

// A signal with the row's code: kill() for SI_USER, else queued as another process may.
void send_signal(pid_t pid, const SentSignal& send) {
  if (send.code == SI_USER) {
    ::kill(pid, send.signal);
    return;
  }
  siginfo_t info{};
  info.si_signo = send.signal;
  info.si_code = send.code;
  info.si_pid = ::getpid();
  info.si_uid = ::getuid();
  ::syscall(SYS_rt_sigqueueinfo, pid, send.signal, &info);
}

// The process sleeps in a system call: the state after its name in /proc/PID/stat is "S".
bool asleep(pid_t pid) {
  const std::string stat = read_file("/proc/" + std::to_string(pid) + "/stat");
  const std::size_t name_end = stat.rfind(')');
  return name_end != std::string::npos && stat.compare(name_end, 4, ") S ") == 0;
}

double seconds(const timeval& t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; }

// Starts the program with its descriptors, environment, directory and limits; closes the
// program's ends of the descriptors in the runner (a terminal ends when the program's side
// closes). 0 when it could not start, with the reason in `p.problem`.
pid_t start(const Case& row, const std::vector<std::string>& command, const std::string& dir,
            Plumbing& p) {
  std::vector<std::string> args = command;
  args.insert(args.end(), row.args.begin(), row.args.end());
  std::vector<std::string> env = environment_of(row);
  std::vector<char*> argv = pointers(args);
  std::vector<char*> envp = pointers(env);
  static char filler[] = "F=";
  envp.insert(envp.end() - 1, row.filler_environment_entries, filler);
  const std::string cwd = row.cwd.empty() ? dir : dir + "/" + row.cwd;
  const bool terminal = p.master.open();
  const std::optional<User> user = other_user(row);
  if (!row.unsearchable.empty() && ::geteuid() == 0 && !user) {
    p.problem = "no user \"nobody\" to run the program as";
    return 0;
  }

  const pid_t pid = ::fork();
  if (pid == 0) {
    limit_program(row);
    become_program(p, terminal, cwd, argv, envp, row, user);
  }
  p.child_in.reset();
  p.child_out.reset();
  p.child_err.reset();
  p.slave.reset();
  if (pid < 0) {
    p.problem = "cannot fork";
    return 0;
  }
  return pid;
}

// The runner's side of one run, from the program's start to its outcome: it feeds stdin,
// types the dialogue, sends the row's signal and reads stdout and stderr until the program
// has ended and its descriptors are done, or the time limit has passed.
class Session {
 public:
  Session(const Case& row, bool windows, Plumbing& p, Outcome& outcome)
      : row_(row),
        windows_(windows),
        p_(p),
        outcome_(outcome),
        feeder_{row.in, row.input},
        typist_{row.script, windows, row.in == Stdin::PipePieces, p.initial_modes, row.echo},
        hold_output_until_(Clock::now() + (row.out == Stdout::PipeNearlyFull ||
                                                   row.out == Stdout::PipeNearlyFullBlocking
                                               ? hold_output
                                               : Clock::duration{})),
        signal_sent_(!row.send) {}

  void run(pid_t pid) {
    const Clock::time_point deadline = Clock::now() + time_limit;
    for (;;) {
      talk(pid);
      const nfds_t open = read_a_while();
      if (row_.out == Stdout::PipeReaderQuits && outcome_.out.size() >= row_.expected_out.size()) {
        p_.out_pipe.reset();
      }
      rusage usage{};
      if (!ended_ && ::wait4(pid, &wait_status_, WNOHANG, &usage) == pid) note_end(usage);
      if (ended_ && (open == 0 || Clock::now() >= *ended_ + linger)) return;
      if (!ended_ && Clock::now() >= deadline) {
        ::kill(-pid, SIGKILL);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &wait_status_, 0);
        outcome_.timed_out = true;
        return;
      }
    }
  }

  // The outcome from what was read and how the program ended.
  void finish() {
    if (p_.filling > 0) {
      if (outcome_.out.compare(0, p_.filling, std::string(p_.filling, 'f')) == 0) {
        outcome_.out.erase(0, p_.filling);
      } else {
        outcome_.problem = "stdout lost the bytes that filled its pipe";
      }
    }
    if (row_.out == Stdout::Terminal) {
      outcome_.out = windows_ ? without_console_escapes(terminal_out_) : terminal_out_;
    } else if (!p_.out_file.empty()) {
      outcome_.out = read_file(p_.out_file);
    }
    if (!p_.err_file.empty()) outcome_.err = read_file(p_.err_file);
    if (!outcome_.timed_out) {
      if (WIFEXITED(wait_status_)) outcome_.status = WEXITSTATUS(wait_status_);
      if (WIFSIGNALED(wait_status_)) outcome_.signal = WTERMSIG(wait_status_);
    }
    if (typist_.next < row_.script.size()) {
      std::ostringstream text;
      text << "dialogue step " << typist_.next + 1 << " never saw its bytes:\n"
           << escaped(row_.script[typist_.next].expect, "    ");
      outcome_.problem = text.str();
    }
  }

 private:
  // The row's signal once its bytes have appeared, stdin's bytes (once the signal is sent,
  // and for a quitting reader once it has quit), the dialogue's next steps.
  void talk(pid_t pid) {
    if (!signal_sent_ && outcome_.out.find(row_.send->after) != std::string::npos &&
        (!row_.send->when_asleep || asleep(pid))) {
      send_signal(pid, *row_.send);
      signal_sent_ = true;
    }
    if ((row_.out != Stdout::PipeReaderQuits || !p_.out_pipe.open()) && signal_sent_) {
      feeder_.step(p_.feed);
    }
    if (typist_.next < row_.script.size()) {
      typist_.step(row_.out == Stdout::Terminal ? terminal_out_
                   : row_.out == Stdout::Pipe   ? outcome_.out
                                                : read_file(p_.out_file),
                   typist_.into_pipe ? p_.feed : p_.master);
    }
  }

  // Waits a poll's time for the open descriptors and reads what they have; the number of
  // descriptors still open. A nearly full stdout is left unread while it is held.
  nfds_t read_a_while() {
    pollfd fds[3];
    Descriptor* sources[3];
    std::string* sinks[3];
    nfds_t count = 0;
    for (auto [fd, sink] :
         {std::pair{&p_.out_pipe, &outcome_.out}, std::pair{&p_.err_pipe, &outcome_.err},
          std::pair{&p_.master, &terminal_out_}}) {
      if (!fd->open()) continue;
      if (fd == &p_.out_pipe && !ended_ && Clock::now() < hold_output_until_) continue;
      fds[count] = {fd->get(), POLLIN, 0};
      sources[count] = fd;
      sinks[count] = sink;
      ++count;
    }
    ::poll(fds, count, poll_milliseconds);
    for (nfds_t i = 0; i < count; ++i) {
      if (fds[i].revents != 0) drain(*sources[i], *sinks[i]);
    }
    return count;
  }

  void note_end(const rusage& usage) {
    ended_ = Clock::now();
    outcome_.cpu_seconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    outcome_.run_seconds = std::chrono::duration<double>(*ended_ - started_).count();
    // The descriptor's flags are the row's: the program must leave them as it found them.
    if (p_.out_flags.open() && (::fcntl(p_.out_flags.get(), F_GETFL) & O_NONBLOCK) == 0) {
      outcome_.problem = "the program made its non-blocking stdout blocking";
    }
    p_.out_flags.reset();  // the pipe can now reach its end
  }

  const Case& row_;
  const bool windows_;
  Plumbing& p_;
  Outcome& outcome_;
  Feeder feeder_;
  Typist typist_;
  std::string terminal_out_;
  const Clock::time_point hold_output_until_;
  const Clock::time_point started_ = Clock::now();
  bool signal_sent_;
  std::optional<Clock::time_point> ended_;
  int wait_status_ = 0;
};

}  // namespace

std::optional<User> other_user(const Case& row) {
  if (row.unsearchable.empty() || ::geteuid() != 0) return std::nullopt;
  const passwd* nobody = ::getpwnam("nobody");
  if (nobody == nullptr) return std::nullopt;
  return User{nobody->pw_uid, nobody->pw_gid};
}

Outcome launch(const Case& row, const std::vector<std::string>& command, Targets target,
               const std::string& dir) {
  Outcome outcome;
  Plumbing p = plumb(row, dir);
  if (p.problem.empty()) {
    const pid_t pid = start(row, command, dir, p);
    if (pid > 0) {
      Session session(row, is_windows(target), p, outcome);
      session.run(pid);
      session.finish();
    }
  }
  if (outcome.problem.empty()) outcome.problem = p.problem;
  return outcome;
}

void warm_up(const std::vector<std::string>& command) {
  std::vector<std::string> args = command;
  std::vector<char*> argv = pointers(args);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::setsid();
    const int null = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  int status = 0;
  if (pid > 0) ::waitpid(pid, &status, 0);
}

}  // namespace coulomb::e2e
