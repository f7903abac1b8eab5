// The numbered run-time error report: the one place where every detected failure ends.
#pragma once

#include <array>
#include <string_view>

namespace coulomb {

// The kind of statement a report names. Write and Read are followed by the unit's name;
// Math (floating-point traps) and General (a failed memory request) are not.
enum class StatementKind { Write, Read, Math, General };

// Output and input statements call this as they start executing, before anything in them
// can fail; nothing else changes it.
void set_current_statement(StatementKind kind, const char* unit_name);

// Writes the report for `number` with the current statement kind, or with `kind`, and ends
// the process with status 1 through the normal exit.
[[noreturn]] void raise_run_time_error(int number);
[[noreturn]] void raise_run_time_error(int number, StatementKind kind);

// Writes the report, each piece in one write to standard error, then ends the process
// with status 1 through the normal exit.
[[noreturn]] void write_error_report(int number, std::string_view text, StatementKind kind);

// The pieces of a report in the order they are written: "\r\n", "run-time error ", the
// letter and number, the label, the unit name and ")\r\n- ", the text and "\r\n". The
// unit name and the piece after it are empty for Math and General, which name no unit.
struct ReportPieces {
  char number[6];  // the letter and four digits, "F6501"
  std::array<std::string_view, 8> pieces;
};
void compose_error_report(ReportPieces& report, int number, std::string_view text,
                          StatementKind kind, std::string_view unit_name);

}  // namespace coulomb
