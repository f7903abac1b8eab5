// Runs the program under test once, for real, in the setup that a row of the table asks for.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "case.hpp"

namespace coulomb::e2e {

// The user a row's program runs as, when it is not the runner's own: "nobody" for a row
// with unsearchable directories when the runner is root, who can search any directory.
struct User {
  uid_t uid;
  gid_t gid;
};
std::optional<User> other_user(const Case& row);

struct Outcome {
  std::string out;  // stdout as the runner could see it (empty when nobody can read it)
  std::string err;
  std::optional<int> status;  // the exit status, when the program exited
  int signal = 0;             // the signal that ended the program, when one did
  bool timed_out = false;
  double cpu_seconds = 0;  // the program's user and system time, once it has ended
  double run_seconds = 0;  // from its start to its end
  std::string problem;     // a setup that failed, or a dialogue step that was never reached
};

// `row` has its placeholders expanded already; `dir` is its directory, `command` the
// program and its arguments with absolute paths.
Outcome launch(const Case& row, const std::vector<std::string>& command, Targets target,
               const std::string& dir);

// Runs the program once with all standard descriptors on /dev/null and waits for it. A
// first start of wine leaves helper processes behind that keep the descriptors they were
// given; after this they hold /dev/null instead of a case's pipes.
void warm_up(const std::vector<std::string>& command);

}  // namespace coulomb::e2e
