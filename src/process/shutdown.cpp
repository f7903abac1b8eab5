// The end-of-run handling: the CR LF the console output still owes.
#include "console/output_statement.hpp"
#include "process/process.hpp"

namespace coulomb {

// Runs on the normal exit, from a trap handler too: it writes and does nothing else. The
// units live in static storage, so the end of the process releases them.
void end_of_run_handling() {
  static bool started = false;
  if (started) return;
  started = true;
  write_owed_line_end();
}

}  // namespace coulomb
