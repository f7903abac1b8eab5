#include "records/value_scanner.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "support/scripted_source.hpp"

namespace coulomb {
namespace {

// Every item holds these bits before the statements: a null value leaves them.
constexpr std::uint32_t kept = 0xDEADBEEF;

struct Row {
  const char* name;
  Input input;
  std::vector<std::string> reads;
  std::vector<std::string> statements;  // the items of each statement: "r" real, "i" integer
  std::vector<std::uint32_t> items;     // the bits of every item afterwards, in order
  int error;         // of the statement that failed; the statements after it do not run
  std::string rest;  // what the pause takes afterwards, up to the end of input (no error)
};

struct Outcome {
  std::vector<std::uint32_t> items;
  int error = 0;
  std::string rest;
};

int scan_item(ValueScanner& scanner, InputStream& in, char kind, std::uint32_t& bits) {
  if (kind == 'r') {
    float value = std::bit_cast<float>(bits);
    const int error = scanner.scan_real4(in, value);
    bits = std::bit_cast<std::uint32_t>(value);
    return error;
  }
  std::int32_t value = std::bit_cast<std::int32_t>(bits);
  const int error = scanner.scan_int4(in, value);
  bits = std::bit_cast<std::uint32_t>(value);
  return error;
}

// Runs the statements as the input statements do: start, each item, finish.
int run_statements(ScriptedStream& stream, const std::vector<std::string>& statements,
                   std::vector<std::uint32_t>& items, ScanPace pace) {
  ValueScanner scanner(pace);
  std::size_t next_item = 0;
  for (const std::string& kinds : statements) {
    scanner.start();
    for (char kind : kinds) {
      if (const int error = scan_item(scanner, stream.in, kind, items[next_item++])) return error;
    }
    if (const int error = scanner.finish(stream.in)) return error;
  }
  return 0;
}

Outcome run(const Row& row, ScanPace pace) {
  ScriptedStream stream(row.input, row.reads);
  Outcome outcome;
  std::size_t item_count = 0;
  for (const std::string& kinds : row.statements) item_count += kinds.size();
  outcome.items.assign(item_count, kept);
  outcome.error = run_statements(stream, row.statements, outcome.items, pace);
  if (outcome.error == 0) outcome.rest = take_rest(stream.in);
  return outcome;
}

std::string hex(const std::vector<std::uint32_t>& items) {
  std::string text;
  for (std::uint32_t bits : items) {
    char word[12];
    std::snprintf(word, sizeof word, "0x%08X ", unsigned(bits));
    text += word;
  }
  return text;
}

// Every row runs twice: taking runs of blanks and digits at once, as the program does, and
// a character at a time.
void check(const Row& row) {
  for (const ScanPace pace : {ScanPace::Runs, ScanPace::Characters}) {
    const char* const way = pace == ScanPace::Runs ? " (runs)" : " (characters)";
    const Outcome outcome = run(row, pace);
    EXPECT_EQ(hex(outcome.items), hex(row.items)) << row.name << way;
    EXPECT_EQ(outcome.error, row.error) << row.name << way;
    if (row.error == 0) {
      EXPECT_EQ(outcome.rest, row.rest) << row.name << way;
    }
  }
}

constexpr Input console = Input::Console;
constexpr Input redirected = Input::Redirected;

// The calculator's sequence: a statement with a real item, then one with an integer item.
const std::vector<std::string> sequence = {"r", "i"};

constexpr std::uint32_t one = 0x3F800000, one_and_half = 0x3FC00000, two_and_half = 0x40200000,
                        five = 0x40A00000;

TEST(ValueScanner, LinesAndSeparators) {
  // clang-format off
  const Row rows[] = {
      // name, input, reads, statements, items, error, rest
      {"blank and empty lines are passed over", console,
       {"\r\n", " \t \r\n", "2.5\r\n", "\r\n", "7\r\n"}, sequence, {two_and_half, 7}, 0, ""},
      {"2.5 7, an empty line, 3", console, {"2.5 7\r\n", "\r\n", "3\r\n"}, sequence,
       {two_and_half, 3}, 0, ""},
      {"2.5 7 and 3 from a file", redirected, {"2.5 7\r\n3\r\n"}, sequence, {two_and_half, 3}, 0,
       ""},
      {"a second value on the line is dropped", console, {"1 2\r\n", "3\r\n"}, sequence,
       {one, 3}, 0, ""},
      {"a tab separates", console, {"1\t2\r\n", "3\r\n"}, sequence, {one, 3}, 0, ""},
      {"a comma is no decimal mark", console, {"1,5\r\n", "3\r\n"}, sequence, {one, 3}, 0, ""},
      {"a comma alone is a null value", console, {",\r\n", "3\r\n"}, sequence, {kept, 3}, 0, ""},
      {"a slash alone is a null value", console, {"/\r\n", "3\r\n"}, sequence, {kept, 3}, 0, ""},
      {"a leading comma: null, the rest dropped", console, {",5\r\n", "3\r\n"}, sequence,
       {kept, 3}, 0, ""},
      // The line end that ends a value finishes its line: the next line is the reply's.
      {"a value ended by the line end costs one line", console, {"2.5\r\n", "3\r\n", "\r\n"},
       sequence, {two_and_half, 3}, 0, "\r\n"},
      {"a value ended by the line end, from a file", redirected, {"2.5\n3\n\n"}, sequence,
       {two_and_half, 3}, 0, "\n"},
      {"the rest of a block stays for later", redirected, {"2.5 9\n7 8\nreply\n"}, sequence,
       {two_and_half, 7}, 0, "reply\n"},
      {"a last line without LF", redirected, {"1.5\n3"}, sequence, {one_and_half, 3}, 0, ""},
      {"only a last line without LF", redirected, {"1.5"}, sequence, {one_and_half, kept}, 6501,
       ""},
      // A pipe read that stops inside a line is only part of it (issue 9: it was taken for
      // a last line, 12 and 3).
      {"a pipe read that stops inside a line", redirected, {"12", "3\n4\n"}, sequence,
       {0x42F60000, 4}, 0, ""},
      {"a statement without items consumes a line", console, {"1\r\n", "2\r\n"}, {"", "i"},
       {2}, 0, ""},
      {"a statement without items after a finished line", console,
       {"2.5\r\n", "9\r\n", "3\r\n"}, {"r", "", "i"}, {two_and_half, 3}, 0, ""},
      {"a statement without items, from a file", redirected, {"1\n2\n"}, {"", "i"}, {2}, 0, ""},
      {"a conversion error", console, {"1\r\n", "1.5\r\n"}, sequence, {one, kept}, 6101, ""},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

TEST(ValueScanner, RepeatCountsAndSlashes) {
  // clang-format off
  const Row rows[] = {
      // name, input, reads, statements, items, error, rest
      {"3*2.5", console, {"3*2.5\r\n", "9\r\n"}, {"rrr"},
       {two_and_half, two_and_half, two_and_half}, 0, "9\r\n"},
      {"each copy is converted for its own item", console, {"3*2\r\n", "9\r\n"}, {"rii"},
       {0x40000000, 2, 2}, 0, "9\r\n"},
      {"the copies run out", console, {"2*2.5 7\r\n", "9\r\n"}, {"rrr"},
       {two_and_half, two_and_half, 0x40E00000}, 0, "9\r\n"},
      {"a pending repeat count is dropped at the end", console, {"3*2.5\r\n", "3\r\n"},
       sequence, {two_and_half, 3}, 0, ""},
      {"2* 7: null copies", console, {"2* 7\r\n", "9\r\n"}, {"rrr"}, {kept, kept, 0x40E00000},
       0, "9\r\n"},
      {"3* alone: null copies", console, {"3*\r\n", "9\r\n"}, {"rrr"}, {kept, kept, kept}, 0,
       "9\r\n"},
      // The scan finishes the line when the line end ends a repeated null value, so the next
      // statement gets the next line.
      {"2* and Enter", console, {"2*\r\n", "3\r\n"}, sequence, {kept, 3}, 0, ""},
      {"2* and a line end in a file", redirected, {"2*\n3\n"}, sequence, {kept, 3}, 0, ""},
      // "1*" keeps a count of zero: blanks after it are passed over as before a value, and a
      // later "*" is not a second repeat field.
      {"1* 5", console, {"1* 5\r\n", "9\r\n"}, {"r"}, {five}, 0, "9\r\n"},
      {"1* and Enter waits for the value", console, {"1*\r\n", "5\r\n", "9\r\n"}, {"r"}, {five},
       0, "9\r\n"},
      {"1*2*3", console, {"1*2*3\r\n"}, {"rr"}, {0x40400000, 0x40400000}, 0, ""},
      {"2*3*4", console, {"2*3*4\r\n"}, {"r"}, {kept}, 6503, ""},
      {"0*1", console, {"0*1\r\n"}, {"r"}, {kept}, 6502, ""},
      {"*1", console, {"*1\r\n"}, {"r"}, {kept}, 6502, ""},
      {"-2*1", console, {"-2*1\r\n"}, {"r"}, {kept}, 6502, ""},
      {"1.5*2: the count is an integer", console, {"1.5*2\r\n"}, {"r"}, {kept}, 6101, ""},
      {"a slash keeps the further items", console, {"1/2\r\n", "9\r\n"}, {"rr"}, {one, kept}, 0,
       "9\r\n"},
      {"a slash after a repeated value", console, {"2*5/\r\n", "9\r\n"}, {"rrr"},
       {five, five, kept}, 0, "9\r\n"},
      {"a blank and a comma are one separator", console, {"1 , 2\r\n"}, {"rr"},
       {one, 0x40000000}, 0, ""},
      {"a second comma is a null value", console, {"1 ,,2\r\n"}, {"rrr"},
       {one, kept, 0x40000000}, 0, ""},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

TEST(ValueScanner, QuotedAndParenthesisedValues) {
  // clang-format off
  const Row rows[] = {
      // name, input, reads, statements, items, error, rest
      {"a quoted value is no number", console, {"'abc'\r\n"}, sequence, {kept, kept}, 6504, ""},
      {"not even a quoted number", console, {"\"1\"\r\n"}, sequence, {kept, kept}, 6504, ""},
      {"an empty quoted value is null", console, {"''\r\n", "3\r\n"}, sequence, {kept, 3}, 0,
       ""},
      {"an empty quoted value in a file", redirected, {"''\n3\n"}, sequence, {kept, 3}, 0, ""},
      {"repeated empty quotes", console, {"2*''\r\n"}, {"rr"}, {kept, kept}, 0, ""},
      {"a quote inside a value is a character", console, {"1'2'\r\n"}, sequence, {kept, kept},
       6103, ""},
      // Only empty quotes are a null value: a doubled quote or blanks inside are characters.
      {"a doubled quote inside a quoted value", console, {"'a''b'\r\n"}, sequence,
       {kept, kept}, 6504, ""},
      {"a doubled quote alone", redirected, {"''''\n3\n"}, sequence, {kept, kept}, 6504, ""},
      {"doubled double quotes", console, {"\"1\"\"2\"\r\n"}, sequence, {kept, kept}, 6504, ""},
      {"quoted blanks", console, {"'  '\r\n", "3\r\n"}, sequence, {kept, kept}, 6504, ""},
      {"a quoted blank in a file", redirected, {"\" \"\n3\n"}, sequence, {kept, kept}, 6504,
       ""},
      // A quoted value going on to the next line loses that line's first character: here
      // the "x", so the quotes hold nothing.
      {"a quoted value over two lines", console, {"'\r\n", "x'\r\n", "3\r\n"}, sequence,
       {kept, 3}, 0, ""},
      {"a parenthesised value is no number", console, {"(1,2)\r\n"}, sequence, {kept, kept},
       6504, ""},
      {"empty parentheses are null", console, {"( )\r\n", "3\r\n"}, sequence, {kept, 3}, 0, ""},
      {"parentheses over three lines", console, {"(1\r\n", "\r\n", "2)\r\n"}, sequence,
       {kept, kept}, 6504, ""},
      {"empty parentheses over two lines", console, {"(\r\n", ")\r\n", "3\r\n"}, sequence,
       {kept, 3}, 0, ""},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

TEST(ValueScanner, ConsoleLinesAndEndOfInput) {
  // clang-format off
  const Row rows[] = {
      // name, input, reads, statements, items, error, rest
      {"a console line of 130 characters", console, {std::string(129, ' ') + "5\r\n", "3\r\n"},
       sequence, {five, 3}, 0, ""},
      {"a console line of 131 characters", console, {std::string(130, ' ') + "5\r\n"},
       sequence, {kept, kept}, 6407, ""},
      {"the line is refused before its value is used", console,
       {std::string("5").append(130, ' ').append("\r\n")}, sequence, {kept, kept}, 6407, ""},
      // A console read gives one typed line; whatever else it gives goes with that line.
      {"a blank line drops the rest of its console read", console, {" \r\n2.5\r\n", "7\r\n",
       "3\r\n"}, sequence, {0x40E00000, 3}, 0, ""},
      // After a full block without LF the search for the line's LF stays in the block's own
      // bytes: the byte after them is the record's read position, here 10, an LF.
      {"a value and a line longer than a block", redirected,
       {"111111111 " + std::string(300, 'y') + "\n1\n"}, sequence, {0x4CD3ED79, 1}, 0, ""},
      {"redirected lines of any length", redirected,
       {std::string(300, ' ') + "5 " + std::string(300, 'x') + "\n3\n"}, sequence, {five, 3}, 0,
       ""},
      {"Ctrl-Z and Enter", console, {"\x1A\r\n"}, sequence, {kept, kept}, 6501, ""},
      {"a value before Ctrl-Z is lost", console, {"1.5\x1A\r\n"}, sequence, {kept, kept}, 6501,
       ""},
      {"Ctrl-Z at the second prompt", console, {"5\r\n", "\x1A\r\n"}, sequence, {five, kept},
       6501, ""},
      // Anywhere else Ctrl-Z is an ordinary character; the integer conversion stops at it.
      {"Ctrl-Z inside a console line", console, {"5\r\n", "7\x1A" "9 2\r\n"}, sequence,
       {five, 7}, 0, ""},
      {"Ctrl-Z on a line of its own in a file", redirected, {"5\n\x1A\n7\n"}, sequence,
       {five, 0}, 0, "7\n"},
      // With redirected input the byte looked at is the third from the end of the block.
      {"Ctrl-Z third from the end of a file", redirected, {"5\r\n\x1A\r\n"}, sequence,
       {kept, kept}, 6501, ""},
      {"Ctrl-Z last in a file", redirected, {"5\r\n7\r\n\x1A"}, sequence, {five, 7}, 0,
       "\x1A\n"},
      {"the appended LF does not count", redirected, {"5\n7\n\x1A" "x"}, sequence, {five, 7}, 0,
       "\x1A" "x\n"},
      {"Ctrl-Z third from the end of a full block", redirected,
       {std::string(129, ' ') + "\x1A  5\n"}, sequence, {kept, kept}, 6501, ""},
      {"no input at the console", console, {}, sequence, {kept, kept}, 6501, ""},
      {"an empty file", redirected, {}, sequence, {kept, kept}, 6501, ""},
      {"blank lines up to the end", redirected, {"\n \t\n\n"}, sequence, {kept, kept}, 6501,
       ""},
      {"no line for the second statement", redirected, {"1.5\n"}, sequence,
       {one_and_half, kept}, 6501, ""},
      // A full block gets no LF: a file that ends right after it ends inside the value.
      {"a file ending at a block's end without LF", redirected, {std::string(131, ' ') + "5"},
       sequence, {kept, kept}, 6501, ""},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

TEST(ValueScanner, BlocksAndLongValues) {
  const std::string megabyte_of_blanks(1 << 20, ' ');
  // clang-format off
  const Row rows[] = {
      // name, input, reads, statements, items, error, rest
      {"a value across two blocks", redirected, {std::string(130, ' ') + "2.5\n7\n"}, sequence,
       {two_and_half, 7}, 0, ""},
      {"a value across two full pipe reads", redirected,
       {std::string(130, ' ') + "12", "3.5\n7\n"}, sequence, {0x42F70000, 7}, 0, ""},
      {"a CR LF across two blocks", redirected, {std::string(128, ' ') + "2.5\r\n7\r\n"},
       sequence, {two_and_half, 7}, 0, ""},
      {"a line end across two blocks after a blank", redirected,
       {std::string(127, ' ') + "2.5 \r\n7\r\n"}, sequence, {two_and_half, 7}, 0, ""},
      // Cut at 259 characters these would read as 1E+258 (6104) and as 0.
      {"1000-digit values are converted whole", redirected,
       {std::string("1").append(999, '0').append("e-999\n").append(1000, '0').append("42\n")},
       sequence, {one, 42}, 0, ""},
      // The value is kept only as what the conversions need of it, for either kind of item.
      {"a repeated 1000-digit value for a real and an integer", redirected,
       {"2*" + std::string(999, '0') + "7\n"}, {"ri"}, {0x40E00000, 7}, 0, ""},
      {"a megabyte of blanks before and after", redirected,
       {megabyte_of_blanks + "2.5" + megabyte_of_blanks + "\n" + megabyte_of_blanks + "7\n"},
       sequence, {two_and_half, 7}, 0, ""},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

// The runs that the scan takes at once, at their edges: where a run stops, what it must not
// pass over, and the line ends inside it.
TEST(ValueScanner, RunsOfBlanksAndDigits) {
  std::string items;  // 300 bytes of further items after a value
  for (int i = 0; i < 25; ++i) items += "1,1*1,,,";
  items += std::string(100, ',');
  // clang-format off
  const Row rows[] = {
      // name, input, reads, statements, items, error, rest
      {"blank lines with tabs, from a file", redirected, {" \t \n\t\n\n  2.5\n7\n"}, sequence,
       {two_and_half, 7}, 0, ""},
      {"blank lines ended by CR LF, from a file", redirected, {"  \r\n \r\n2.5\r\n7\r\n"},
       sequence, {two_and_half, 7}, 0, ""},
      // Redirected, a CR finishes its line at the next LF, whatever stands between.
      {"a CR among blanks drops the rest of its line", redirected, {" \r 9 \n2.5\n7\n"},
       sequence, {two_and_half, 7}, 0, ""},
      {"a CR whose line ends in a digit", redirected, {" \r 9\n2.5\n7\n"}, sequence,
       {two_and_half, 7}, 0, ""},
      {"blank lines inside empty parentheses", redirected, {"(\n \n\n )\n7\n"}, sequence,
       {kept, 7}, 0, ""},
      // After a repeat count a blank ends the value: blank lines there are not passed over.
      {"a repeat count before blank lines", redirected, {"2*\n \n5\n7\n"}, {"rr", "i"},
       {kept, kept, 5}, 0, "7\n"},
      {"digits inside quotes", redirected, {"'12345' 7\n"}, {"r"}, {kept}, 6504, ""},
      // A CR among the blank lines is passed over with its line when its LF is in the block;
      // otherwise the character path reads on to the LF.
      {"a CR at a block's end, its LF in the next", redirected,
       {std::string(131, ' ') + "\r\n2.5\n7\n"}, sequence, {two_and_half, 7}, 0, ""},
      {"a CR whose line goes on into the next block", redirected,
       {std::string(125, ' ') + "\r99 9 9 9\n2.5\n7\n"}, sequence, {two_and_half, 7}, 0, ""},
      {"empty lines ending LF and CR LF in turn", redirected, {"\n\r\n\r\n\n\t\r\n2.5\n7\n"},
       sequence, {two_and_half, 7}, 0, ""},
      {"a CR not followed by LF, then CR LF", redirected, {" \r \r\n\r\n2.5\n7\n"},
       sequence, {two_and_half, 7}, 0, ""},
      {"an LF at the 132nd byte", redirected, {std::string(131, ' ') + "\n2.5\n7\n"},
       sequence, {two_and_half, 7}, 0, ""},
      {"a blank line of 130 characters and CR LF", redirected,
       {std::string(130, ' ') + "\r\n" + std::string(130, ' ') + "\r\n2.5\r\n7\r\n"},
       sequence, {two_and_half, 7}, 0, ""},
      {"a value ending a line of 130 characters", redirected,
       {std::string(127, ' ') + "2.5\r\n7\r\n"}, sequence, {two_and_half, 7}, 0, ""},
      {"a value, blanks and CR LF", redirected, {"\r\n2.5  \t \r\n \r\n7 \r\n"}, sequence,
       {two_and_half, 7}, 0, ""},
      // The rest of a value's line is thrown away up to its LF, however many blocks it fills.
      {"an item list cut by the block's end", redirected, {"2.5," + items + "\n7\n"}, sequence,
       {two_and_half, 7}, 0, ""},
      {"an item list cut by pipe reads", redirected, {"2.5," + items.substr(0, 90), items + "\n7",
       "\n"}, sequence, {two_and_half, 7}, 0, ""},
      {"an item list up to the end of input", redirected, {"2.5\n7," + items}, sequence,
       {two_and_half, 7}, 0, ""},
      {"digits cut by a pipe read and a block's end", redirected,
       {std::string(120, ' ') + "1234", std::string(130, '0') + "e-130\n7\n"}, sequence,
       {0x449A4000, 7}, 0, ""},
  };
  // clang-format on
  for (const Row& row : rows) check(row);
}

// A value at each place of a line of blanks longer than a block: the blank-line test must
// see its one byte in whichever chunk and lane it falls.
TEST(ValueScanner, AValueAtEachPlaceOfALongBlankLine) {
  for (std::size_t blanks = 0; blanks <= 140; ++blanks) {
    for (const char* line_end : {"\n", "\r\n"}) {
      const std::string name = std::to_string(blanks) + " blanks before";
      check({name.c_str(),
             redirected,
             {std::string(blanks, ' ') + "7" + std::string(60, ' ') + line_end + "2\n3\n"},
             sequence,
             {0x40E00000, 2},
             0,
             "3\n"});
    }
  }
}

// The blank lines that the runs take a chunk at a time, with their line ends and the byte
// that stops them at each place in a chunk and a block.
TEST(ValueScanner, BlankLinesAtEachPlace) {
  std::vector<Row> rows;
  const auto add = [&rows](std::string text) {
    rows.push_back(
        {"", redirected, {std::move(text) + "2.5\n7\n"}, sequence, {two_and_half, 7}, 0, ""});
  };
  for (std::size_t blanks = 0; blanks <= 40; ++blanks) {
    const std::string before(blanks, ' ');
    for (const char* line_end : {"\n", "\r\n"}) {
      add(before + line_end);                                    // the value after it
      add(before + line_end + std::string(23, ' ') + line_end);  // a second blank line
      add(before + line_end + before);                           // the value's own blanks
    }
    add(before + "\t \n");                            // a tab, left to the byte path
    add(before + "\r 9 \n" + before + "\n");          // a CR drops the rest of its line
    add(before + "\r\r\n");                           // a CR whose next byte is none of its LF
    add(before + "\n" + std::string(7, ' ') + "\n");  // a blank line one word long
  }
  // Blocks of 132 bytes whose last byte is a CR or an LF, and blocks cut where a chunk ends.
  for (std::size_t blanks : {115U, 116U, 130U, 131U, 132U, 133U}) {
    add(std::string(blanks, ' ') + "\r\n");
    add(std::string(blanks, ' ') + "\n\r\n");
  }
  rows.push_back({"a pipe read cut after a CR",
                  redirected,
                  {std::string(31, ' ') + "\r", "\n" + std::string(31, ' ') + "\n2.5\n7\n"},
                  sequence,
                  {two_and_half, 7},
                  0,
                  ""});
  rows.push_back({"a value after 32 blank lines of one LF each",
                  redirected,
                  {std::string(32, '\n') + "2.5\n7\n"},
                  sequence,
                  {two_and_half, 7},
                  0,
                  ""});
  // Bytes that a looser test would take for blanks or line ends, in a chunk of blanks, stop
  // the run where the character path stops: both paces give the same outcome, whatever the value
  // makes of it.
  for (const char stop : {'\0', '\x02', '\x08', '\x0B', '\x0C', '"', '(', '*', '\x8A', '\xA0'}) {
    const Row row{
        "",       redirected, {std::string(20, ' ') + stop + std::string(20, ' ') + "\n2.5\n7\n"},
        sequence, {},         0,
        ""};
    const Outcome runs = run(row, ScanPace::Runs);
    const Outcome characters = run(row, ScanPace::Characters);
    EXPECT_EQ(hex(runs.items), hex(characters.items)) << int(stop);
    EXPECT_EQ(runs.error, characters.error) << int(stop);
    EXPECT_EQ(runs.rest, characters.rest) << int(stop);
  }
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string name = "row " + std::to_string(i);
    rows[i].name = name.c_str();
    check(rows[i]);
  }
}

TEST(ValueScanner, FailedRead) {
  struct FailRow {
    const char* name;
    Input input;
    std::vector<std::string> reads;  // then a failed read
    std::vector<std::uint32_t> items;
  };
  // clang-format off
  const FailRow rows[] = {
      // name, input, reads, items
      {"at the console", console, {}, {kept, kept}},
      {"redirected", redirected, {}, {kept, kept}},
      {"inside a value", redirected, {std::string(131, ' ') + "1"}, {kept, kept}},
      {"at the second statement", redirected, {"1.5\n"}, {one_and_half, kept}},
  };
  // clang-format on
  for (const FailRow& row : rows) {
    std::vector<std::string> reads = row.reads;
    reads.push_back(failed_read);
    ScriptedStream stream(row.input, reads);
    std::vector<std::uint32_t> items(2, kept);
    EXPECT_EQ(run_statements(stream, sequence, items, ScanPace::Runs), 6500) << row.name;
    EXPECT_EQ(hex(items), hex(row.items)) << row.name;
    EXPECT_FALSE(stream.unit.end_of_input) << row.name;
  }
}

}  // namespace
}  // namespace coulomb
