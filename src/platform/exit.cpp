// The normal exit, the same on every platform: the exit routines, then the quick exit.
#include "platform/platform.hpp"

namespace platform {

namespace {

ExitRoutine exit_routines[4];
int exit_routine_count = 0;

}  // namespace

void add_exit_routine(ExitRoutine routine) { exit_routines[exit_routine_count++] = routine; }

void normal_exit(int status) {
  // Each routine runs once, even if one of them ends up here again.
  while (exit_routine_count > 0) exit_routines[--exit_routine_count]();
  quick_exit(status);
}

}  // namespace platform
