// The scan of list-directed input: cuts the value for each item of an input statement out
// of the record stream, hands out repeated values, and converts and stores them. Each call
// returns 0 or the run-time error number that ends the program; the scanner never writes
// and never exits, and an item is stored only when its value converted without error.
#pragma once

#include <cstdint>

#include "records/input_record.hpp"
#include "records/value_summary.hpp"

namespace coulomb {

// How the scan takes the record: the program takes runs of blanks and digits at once; a
// character at a time is the plain path that the runs must agree with, kept for the tests.
enum class ScanPace { Runs, Characters };

class ValueScanner {
 public:
  explicit ValueScanner(ScanPace pace = ScanPace::Runs) : pace_(pace) {}

  // A new statement: the state takes its initial values.
  void start();

  // The value for the next item. A null value, an item after a value ended by "/", or an
  // error leaves the item as it was.
  int scan_real4(InputStream& in, float& item);
  int scan_int4(InputStream& in, std::int32_t& item);

  // The statement's end: the line of the last value is finished unless the scan has done
  // it already; a repeat count still pending is dropped.
  int finish(InputStream& in) const;

 private:
  enum class Mode { Normal, Parenthesised, Quoted };

  template <typename Value, typename Convert>
  int store(InputStream& in, Value& item, Convert convert);
  // Leaves in `found` whether there is a value text to convert for this item.
  int next_value(InputStream& in, bool& found);
  // Collects the characters of the next value up to its separator.
  int collect(InputStream& in);
  // Takes the digits and the passed-over blanks (and, redirected, blank lines) that come
  // next, as the character path would take them one by one, reading blocks as needed.
  int take_runs(InputStream& in);
  // The digits and the passed-over blanks that open the rest of the record.
  void take_runs_in_record(ConsoleUnit& unit);
  // A blank or tab now changes nothing: the value has not begun, or is parenthesised.
  bool passes_blanks_over() const;
  // A line end just taken inside a value: finishes its line.
  int line_end(InputStream& in);
  // One character of a quoted value, and of an unquoted one; `ended` is set when it ends
  // the value.
  int quoted_character(InputStream& in, char c, bool& ended);
  int character(char c, bool& ended);
  int start_repeat();
  void end_value(char separator);

  ScanPace pace_;
  char last_separator_ = ',';      // blank, comma or slash: what ended the previous value
  std::int32_t repeat_count_ = 0;  // copies of the value text still to hand out
  bool record_finished_ = false;   // the scan has finished the line of the last value
  Mode mode_ = Mode::Normal;
  char quote_ = 0;
  ValueSummary value_;  // stays after a conversion, for the repeats
};

}  // namespace coulomb
