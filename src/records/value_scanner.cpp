// The list-directed scan: value texts cut from the record stream, repeat counts, and the
// conversion and store of each item.
#include "records/value_scanner.hpp"

#include <cstddef>
#include <string_view>

#include "errors/error_numbers.hpp"
#include "numeric/character_runs.hpp"
#include "numeric/integer_conversion.hpp"
#include "numeric/real_conversion.hpp"
#include "records/blank_lines.hpp"

namespace coulomb {

namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// The bytes of the record still to take.
std::string_view rest_of_record(const ConsoleUnit& unit) {
  return {unit.record + unit.read_position, std::size_t(unit.last_index + 1 - unit.read_position)};
}

}  // namespace

void ValueScanner::start() {
  last_separator_ = ',';
  repeat_count_ = 0;
  record_finished_ = false;
  mode_ = Mode::Normal;
  quote_ = 0;
  value_.clear();
}

template <typename Value, typename Convert>
int ValueScanner::store(InputStream& in, Value& item, Convert convert) {
  bool found = false;
  if (const int error = next_value(in, found); error != 0 || !found) return error;
  // A quoted or parenthesised text is no number; an empty one, "''" or "()", is a null
  // value and never gets here.
  if (mode_ != Mode::Normal) return error_number::invalid_number_in_input;
  const auto result = convert(value_);
  if (result.error == 0) item = result.value;
  return result.error;
}

int ValueScanner::scan_real4(InputStream& in, float& item) {
  return store(in, item, [](const ValueSummary& value) { return convert_real(value.real()); });
}

int ValueScanner::scan_int4(InputStream& in, std::int32_t& item) {
  return store(in, item,
               [](const ValueSummary& value) { return convert_integer(value.integer()); });
}

int ValueScanner::finish(InputStream& in) const { return record_finished_ ? 0 : finish_line(in); }

int ValueScanner::next_value(InputStream& in, bool& found) {
  if (repeat_count_ != 0) {
    --repeat_count_;
    found = !value_.empty();
    return 0;
  }
  // After a value ended by a slash the further items keep their values.
  if (last_separator_ == '/') {
    found = false;
    return 0;
  }
  const int error = collect(in);
  found = error == 0 && !value_.empty();
  return error;
}

int ValueScanner::collect(InputStream& in) {
  record_finished_ = false;
  value_.clear();
  mode_ = Mode::Normal;
  for (;;) {
    if (pace_ == ScanPace::Runs) {
      if (const int error = take_runs(in)) return error;
    }
    char c;
    if (const int error = take_character(in, c)) return error;
    if (is_line_end(c)) {
      if (const int error = line_end(in)) return error;
      if (mode_ == Mode::Quoted) continue;
      c = ' ';  // outside quotes a line end separates as a blank does
    }
    bool ended = false;
    const int error = mode_ == Mode::Quoted ? quoted_character(in, c, ended) : character(c, ended);
    if (error != 0 || ended) return error;
  }
}

int ValueScanner::take_runs(InputStream& in) {
  ConsoleUnit& unit = in.unit;
  // Redirected blank lines before a value are passed over block after block: nothing that
  // chooses them changes while they last. On a console every line end drops the rest of
  // the typed line: the character path takes it.
  if (!in.console && value_.empty() && passes_blanks_over()) {
    for (;;) {
      unit.read_position += int(leading_blank_lines(rest_of_record(unit)));
      if (unit.read_position <= unit.last_index) break;
      if (const int error = read_block(in)) return error;
    }
  }
  // A used-up record is read again at once, as taking the next character would.
  for (;;) {
    take_runs_in_record(unit);
    if (unit.read_position <= unit.last_index) return 0;
    if (const int error = read_block(in)) return error;
  }
}

inline void ValueScanner::take_runs_in_record(ConsoleUnit& unit) {
  const std::string_view rest = rest_of_record(unit);
  std::size_t taken = 0;
  // A digit belongs to the value in every mode (no quote character is a digit).
  if (!rest.empty() && rest[0] >= '0' && rest[0] <= '9') {
    taken = leading_digits(rest);
    value_.add_digits(rest.substr(0, taken));
  }
  if (passes_blanks_over()) taken += leading_blanks(rest.substr(taken));
  unit.read_position += int(taken);
}

bool ValueScanner::passes_blanks_over() const {
  if (mode_ == Mode::Quoted) return false;
  return (value_.empty() && repeat_count_ == 0) || mode_ == Mode::Parenthesised;
}

int ValueScanner::line_end(InputStream& in) {
  // finish_line takes the line end itself.
  --in.unit.read_position;
  if (const int error = finish_line(in)) return error;
  if (mode_ == Mode::Quoted) {
    // A quoted value that goes on to the next line loses that line's first character.
    char lost;
    return take_character(in, lost);
  }
  // A value that the line end ends has its line finished: the statement's end must not
  // finish the next one. A repeat count alone ("2*" and Enter) is such a value too.
  if (!value_.empty() || (repeat_count_ != 0 && mode_ == Mode::Normal)) record_finished_ = true;
  return 0;
}

int ValueScanner::quoted_character(InputStream& in, char c, bool& ended) {
  if (c != quote_) {
    value_.add(c);
    return 0;
  }
  if (const int error = take_character(in, c)) return error;
  if (c == quote_) {  // a doubled quote stands for one
    value_.add(c);
    return 0;
  }
  // The character after the closing quote is its separator; a line end stays for the
  // statement's end to finish.
  if (c == '\n') --in.unit.read_position;
  end_value(c);
  ended = true;
  return 0;
}

int ValueScanner::character(char c, bool& ended) {
  switch (c) {
    case ' ':
    case '\t':
      // Leading blanks and blank or empty lines are passed over.
      if (passes_blanks_over()) return 0;
      end_value(' ');
      ended = true;
      return 0;
    case '(':
      if (!value_.empty()) break;
      mode_ = Mode::Parenthesised;
      return 0;
    case ')':
      if (mode_ != Mode::Parenthesised) break;
      end_value(' ');
      ended = true;
      return 0;
    case '\'':
    case '"':
      if (!value_.empty()) break;
      mode_ = Mode::Quoted;
      quote_ = c;
      return 0;
    case '*': return start_repeat();
    case ',':
      // A comma after a blank separator joins it into one separator.
      if (value_.empty() && last_separator_ == ' ' && repeat_count_ == 0) {
        last_separator_ = ',';
        return 0;
      }
      if (mode_ == Mode::Parenthesised) break;  // inside parentheses it belongs to the value
      end_value(',');
      ended = true;
      return 0;
    case '/':
      end_value('/');
      ended = true;
      return 0;
    default: break;
  }
  value_.add(c);
  return 0;
}

int ValueScanner::start_repeat() {
  if (repeat_count_ != 0) return error_number::multiple_repeat_field;
  const IntegerResult count = convert_integer(value_.integer());
  if (count.error != 0) return count.error;
  if (count.value < 1) return error_number::positive_integer_expected_in_repeat_field;
  // The count kept is the copies still to hand out after the first: "1*" keeps zero, so
  // "1* 5" passes the blank over and "1*2*3" is not a second repeat field.
  repeat_count_ = count.value - 1;
  value_.clear();
  return 0;
}

void ValueScanner::end_value(char separator) {
  // A line end, a tab or ")" ends a value as a blank does.
  const bool blank = is_line_end(separator) || separator == '\t' || separator == ')';
  last_separator_ = blank ? ' ' : separator;
}

}  // namespace coulomb
