#include "console/output_statement.hpp"
#include "console/unit_registry.hpp"
#include "process/process.hpp"

namespace coulomb {

// Runs on the normal exit, from a trap handler too: it writes and does nothing else. The
// units live in static storage, so the end of the process releases them.
void end_of_run_handling() {
  static bool started = false;
  if (started) return;
  started = true;
  if (console_output_unit().pending_line_end) write_line_end();
}

}  // namespace coulomb
