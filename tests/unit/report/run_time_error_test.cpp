/*
 * Checks the text of run-time error reports at two levels. One helper joins the composed pieces
 * into a single string, so the first two tests compare whole reports and lengths, while the last
 * inspects the pieces directly because joining hides their boundaries.
 */
#include "report/run_time_error.hpp"

#include <gtest/gtest.h>

#include <string>

#include "errors/error_messages.hpp"

namespace coulomb {
namespace {

// Always passes CON as the unit; the Math and General rows expect it to be left out. The returned
// string owns its bytes, so it outlives the local pieces.
std::string report(int number, std::string_view text, StatementKind kind) {
  ReportPieces r;
  compose_error_report(r, number, text, kind, "CON");
  std::string bytes;
  for (std::string_view piece : r.pieces) bytes += piece;
  return bytes;
}

TEST(RunTimeErrorReport, Bytes) {
  struct Row {
    int number;
    std::string_view text;
    StatementKind kind;
    std::string_view bytes;
  };
  // Math is the row expecting an M before the number; the others expect F.
  const Row rows[] = {
      // number, text, kind, bytes
      {6501, "end of file encountered", StatementKind::Read,
       "\r\nrun-time error F6501: READ(CON)\r\n- end of file encountered\r\n"},
      {6422, "no space left on device", StatementKind::Write,
       "\r\nrun-time error F6422: WRITE(CON)\r\n- no space left on device\r\n"},
      {6103, "floating-point error: divide by zero", StatementKind::Math,
       "\r\nrun-time error M6103: MATH\r\n- floating-point error: divide by zero\r\n"},
      // No unit and no colon: the first line ends right after the number.
      {6700, "heap space limit exceeded", StatementKind::General,
       "\r\nrun-time error F6700\r\n- heap space limit exceeded\r\n"},
  };
  for (const Row& row : rows) EXPECT_EQ(report(row.number, row.text, row.kind), row.bytes);
}

TEST(RunTimeErrorReport, SizesOfTheReportsThatCanOccur) {
  // Framing takes 2+15+5+7+3+5+2 = 39 bytes, leaving 23 for the message.
  EXPECT_EQ(report(6501, error_message(6501), StatementKind::Read).size(), 62u);
  EXPECT_EQ(report(6101, error_message(6101), StatementKind::Read).size(), 54u);
}

TEST(RunTimeErrorReport, EachPieceIsItsOwnWrite) {
  ReportPieces r;
  compose_error_report(r, 6501, "end of file encountered", StatementKind::Read, "CON");
  // Moving a boundary, such as splitting off the closing parenthesis, fails here though the joined
  // bytes stay equal.
  const std::string_view expected[] = {
      "\r\n",    "run-time error ",         "F6501", ": READ(", "CON",
      ")\r\n- ", "end of file encountered", "\r\n"};
  for (size_t i = 0; i < r.pieces.size(); ++i) EXPECT_EQ(r.pieces[i], expected[i]) << i;
}

}  // namespace
}  // namespace coulomb
