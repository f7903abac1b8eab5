// Input statements: one scanner for every statement, the prompt's line ended before it reads,
// and each failure turned into its report.
#include "console/input_statement.hpp"

#include "console/output_statement.hpp"
#include "console/standard_input.hpp"
#include "console/unit_registry.hpp"
#include "records/input_record.hpp"
#include "records/value_scanner.hpp"
#include "report/run_time_error.hpp"

namespace coulomb {

namespace {

bool statement_set_up = false;

ValueScanner& scanner() {
  // One scanner serves every statement: start() gives it each statement's initial state.
  static ValueScanner instance;
  return instance;
}

// The console input unit and its stream, with the statement set up on the first call.
InputStream statement_stream() {
  ConsoleUnit& unit = select_input_unit();
  if (!statement_set_up) {
    statement_set_up = true;
    set_current_statement(StatementKind::Read, unit.name);
    // On the shared unit this ends the prompt's line, so the user types below it; the
    // user's Enter settles what the run still owes when the statement finishes a line.
    if (end_waiting_record(unit)) unit.empty();
    scanner().start();
  }
  return {unit, standard_input_source()};
}

void check(int error) {
  if (error != 0) raise_run_time_error(error);
}

}  // namespace

void begin_input_statement() { statement_set_up = false; }

void input_real4_item(float* item) {
  InputStream in = statement_stream();
  check(scanner().scan_real4(in, *item));
}

void input_int4_item(std::int32_t* item) {
  InputStream in = statement_stream();
  check(scanner().scan_int4(in, *item));
}

void end_input_statement() {
  // A statement without items is set up here: it still consumes one line.
  InputStream in = statement_stream();
  check(scanner().finish(in));
}

}  // namespace coulomb
