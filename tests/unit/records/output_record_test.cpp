#include "records/output_record.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace coulomb {
namespace {

using Item = OutputItem;
Item text(std::string s) { return {false, 0, std::move(s)}; }
Item real(float v) { return {true, v, {}}; }

class RecordCollector final : public RecordSink {
 public:
  void write_record(std::string_view record) override { records.emplace_back(record); }
  std::vector<std::string> records;
};

std::vector<std::string> records_of(const std::vector<Item>& items) {
  RecordCollector sink;
  lay_out(items, sink);
  return sink.records;
}

using Records = std::vector<std::string>;

TEST(RecordLayout, Statements) {
  const std::string s78(78, 'x');
  const std::string s79(79, 'y');
  const std::string s100(100, 'z');
  const std::string s70(70, 'w');
  struct Row {
    const char* name;
    std::vector<Item> items;
    Records records;  // each with its carriage-control blank
  };
  const Row rows[] = {
      {"no items", {}, {" "}},
      {"one text", {text("abc")}, {" abc"}},
      {"trailing blanks kept", {text("ab  ")}, {" ab  "}},
      {"empty text", {text("")}, {" "}},
      {"text then real: no separator blank",
       {text("The Columb potential is "), real(1.0f)},
       {" The Columb potential is        1.000000"}},
      {"real then text", {real(1.0f), text("x")}, {"        1.000000x"}},
      {"two reals: one blank between the fields",
       {real(1.0f), real(-2.0f)},
       {"        1.000000       -2.000000"}},
      {"a text between reals resets the separator",
       {real(1.0f), text("|"), real(2.0f)},
       {"        1.000000|       2.000000"}},
      {"the longest form fills its field", {real(-9999999.0f)}, {" -9999999.000000"}},
      {"78 characters fit", {text(s78)}, {" " + s78}},
      // A text that reaches the last column ends the record at once; the statement's end
      // then writes one more, the carriage-control blank alone.
      {"79 characters end the record", {text(s79)}, {" " + s79, " "}},
      {"the 79th column ends the record across items",
       {text(s78), text("+")},
       {" " + s78 + "+", " "}},
      {"100 characters: two records",
       {text(s100)},
       {" " + s100.substr(0, 79), " " + s100.substr(79)}},
      // A field that does not fit moves to a record of its own, whole, after that record's
      // carriage-control blank.
      {"real carried to a new record", {text(s70), real(1.0f)}, {" " + s70, "        1.000000"}},
      {"five reals: the fifth is carried",
       {real(1.0f), real(1.0f), real(1.0f), real(1.0f), real(-9999999.0f)},
       {"        1.000000        1.000000        1.000000        1.000000", "  -9999999.000000"}},
  };
  for (const Row& row : rows) EXPECT_EQ(records_of(row.items), row.records) << row.name;
}

}  // namespace
}  // namespace coulomb
