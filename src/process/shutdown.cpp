// The end-of-run handling: the CR LF the console output still owes.
#include "console/output_statement.hpp"
#include "process/process.hpp"

namespace coulomb {

// Runs on the normal exit, from a trap handler too, and once only, as every exit routine
// does: it writes and does nothing else. The units live in static storage, so the end of
// the process releases them.
void end_of_run_handling() { write_owed_line_end(); }

}  // namespace coulomb
