// The process frame: start-up, the end-of-run handling, and the pause with its command.
#pragma once

#include <string_view>

namespace coulomb {

// The process entry: start-up, the program's own sequence once, the normal exit with the
// status it returns. Never returns.
using ProgramEntry = int (*)();
[[noreturn]] void process_entry(ProgramEntry program);

// The shutdown routine of the console units; start-up registers it as the exit routine.
void end_of_run_handling();

// Ends the open console line, writes `message` and CR LF, reads one reply line and runs it
// as a command when it holds one.
void pause(std::string_view message);

// Runs `command` with the platform's command interpreter and waits for it; the
// interpreter's exit status, or -1 when none could be started.
int run_command(const char* command);

}  // namespace coulomb
