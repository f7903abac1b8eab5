// The process frame: start-up and the end-of-run handling.
#pragma once

namespace coulomb {

// The process entry: start-up, the program's own sequence once, the normal exit with the
// status it returns. Never returns.
using ProgramEntry = int (*)();
[[noreturn]] void process_entry(ProgramEntry program);

// The shutdown routine of the console units; start-up registers it as the exit routine.
void end_of_run_handling();

}  // namespace coulomb
