// The two-line report on standard error, naming the statement that failed, and the exit
// with status 1.
#include "report/run_time_error.hpp"

#include "errors/error_messages.hpp"
#include "platform/platform.hpp"

namespace coulomb {

namespace {

StatementKind current_kind = StatementKind::General;
const char* current_unit_name = "";

std::string_view label(StatementKind kind) {
  switch (kind) {
    case StatementKind::Write: return ": WRITE(";
    case StatementKind::Read: return ": READ(";
    case StatementKind::Math: return ": MATH\r\n- ";
    case StatementKind::General: break;
  }
  return "\r\n- ";
}

bool names_unit(StatementKind kind) {
  return kind == StatementKind::Write || kind == StatementKind::Read;
}

}  // namespace

void set_current_statement(StatementKind kind, const char* unit_name) {
  current_kind = kind;
  current_unit_name = unit_name;
}

void compose_error_report(ReportPieces& report, int number, std::string_view text,
                          StatementKind kind, std::string_view unit_name) {
  // Numbers run from 6000 to 6999: always four digits behind the letter.
  report.number[0] = kind == StatementKind::Math ? 'M' : 'F';
  for (int i = 4, n = number; i >= 1; --i, n /= 10) report.number[i] = char('0' + n % 10);
  report.number[5] = '\0';
  std::string_view unit = names_unit(kind) ? unit_name : std::string_view{};
  std::string_view unit_end = names_unit(kind) ? ")\r\n- " : std::string_view{};
  report.pieces = {"\r\n",
                   "run-time error ",
                   std::string_view(report.number, 5),
                   label(kind),
                   unit,
                   unit_end,
                   text,
                   "\r\n"};
}

void write_error_report(int number, std::string_view text, StatementKind kind) {
  ReportPieces report;
  compose_error_report(report, number, text, kind, current_unit_name);
  // A piece that cannot be written is lost; the others still go out.
  for (std::string_view piece : report.pieces) {
    if (!piece.empty()) platform::write(platform::standard_error, piece.data(), int(piece.size()));
  }
  platform::normal_exit(1);
}

void raise_run_time_error(int number, StatementKind kind) {
  write_error_report(number, error_message(number), kind);
}

void raise_run_time_error(int number) { raise_run_time_error(number, current_kind); }

}  // namespace coulomb
