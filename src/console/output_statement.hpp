// List-directed output statements on the console: begin, pass the items in order, end.
// Nothing is written before the end; the items are copied as they are passed.
#pragma once

#include <string_view>

#include "records/console_unit.hpp"

namespace coulomb {

void begin_output_statement();
void output_text_item(std::string_view text);
void output_real4_item(float value);
// Lays the items out, writes the records to standard output and returns; a write failure
// that counts as an error ends the program with its report instead.
void end_output_statement();

// Before the input's prompt is answered or the pause message is written: when a record of
// the unit waits for its CR LF, writes it and returns true. The run still owes a CR LF.
bool end_waiting_record(ConsoleUnit& unit);

// The end of the run: writes the CR LF the console output unit still owes, if it owes one.
void write_owed_line_end();

}  // namespace coulomb
