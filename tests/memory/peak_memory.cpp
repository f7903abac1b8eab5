// peak_memory PROGRAM: the peak resident memory of two sessions of the program, a plain one
// and one whose value for r has 50 million characters ("000...01", which is 1). The reply
// at the pause is a command that copies the program's peak (VmHWM, from /proc) into a file
// while the program waits for it, all its input scanned. Fails unless both sessions print
// the same bytes and end with status 0, and the long one needs at most twice the memory of
// the plain one.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>

namespace {

constexpr std::size_t long_value_size = 50'000'000;
constexpr std::size_t chunk = 1 << 20;

struct Session {
  long peak_kb = -1;
  std::string out;
  int status = -1;
};

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// r's value of `length` characters, z = 1, and the reply; written a piece at a time, so
// that this program's own memory stays small.
bool write_input(const std::string& path, std::size_t length, const std::string& reply) {
  std::ofstream file(path, std::ios::binary);
  const std::string zeros(chunk, '0');
  std::size_t left = length - 1;
  for (; left >= chunk; left -= chunk) file << zeros;
  file << zeros.substr(0, left) << "1\n1\n" << reply << "\n";
  return static_cast<bool>(file);
}

std::optional<Session> run(const char* program, std::size_t length, const std::string& dir) {
  const std::string in = dir + "/in";
  const std::string out = dir + "/out";
  const std::string peak = dir + "/peak";
  // The interpreter's parent is the program, waiting for the command to end.
  if (!write_input(in, length, "grep VmHWM /proc/$PPID/status > " + peak)) return std::nullopt;
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int in_fd = ::open(in.c_str(), O_RDONLY);
    const int out_fd = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in_fd < 0 || out_fd < 0 || ::dup2(in_fd, 0) < 0 || ::dup2(out_fd, 1) < 0) ::_exit(127);
    ::setenv("COMSPEC", "/bin/sh", 1);
    ::execl(program, program, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (pid < 0) return std::nullopt;
  int status = 0;
  ::waitpid(pid, &status, 0);

  Session session;
  session.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  session.out = read_file(out);
  const std::string line = read_file(peak);  // "VmHWM:   1234 kB"
  if (line.rfind("VmHWM:", 0) == 0) session.peak_kb = std::strtol(line.c_str() + 6, nullptr, 10);
  for (const std::string& file : {in, out, peak}) std::remove(file.c_str());
  return session;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: peak_memory PROGRAM\n";
    return 2;
  }
  char dir[] = "/tmp/coulomb-memory-XXXXXX";
  if (::mkdtemp(dir) == nullptr) return 2;
  const std::optional<Session> plain = run(argv[1], 1, dir);
  const std::optional<Session> long_value = run(argv[1], long_value_size, dir);
  ::rmdir(dir);
  if (!plain || !long_value) {
    std::cout << "FAIL cannot write the program's input\n";
    return 1;
  }

  std::cout << "peak resident memory: plain session " << plain->peak_kb << " kB, with a value of "
            << long_value_size << " characters " << long_value->peak_kb << " kB\n";
  bool ok = true;
  if (plain->status != 0 || long_value->status != 0) {
    std::cout << "FAIL exit status " << plain->status << " and " << long_value->status
              << ", expected 0\n";
    ok = false;
  }
  if (plain->out != long_value->out || plain->out.empty()) {
    std::cout << "FAIL the two sessions print different bytes\n";
    ok = false;
  }
  if (plain->peak_kb <= 0 || long_value->peak_kb <= 0) {
    std::cout << "FAIL no peak read at the pause\n";
    ok = false;
  } else if (long_value->peak_kb > 2 * plain->peak_kb) {
    std::cout << "FAIL the long value needs more than twice the plain session's memory\n";
    ok = false;
  }
  if (ok) std::cout << "PASS within twice the plain session's memory\n";
  return ok ? 0 : 1;
}
