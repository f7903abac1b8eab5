// List-directed output statements on the console: begin, pass the items in order, end.
// Nothing is written before the end; the items are copied as they are passed.
#pragma once

#include <string_view>

namespace coulomb {

void begin_output_statement();
void output_text_item(std::string_view text);
void output_real4_item(float value);
// Lays the items out, writes the records to standard output and returns; a write failure
// that counts as an error ends the program with its report instead.
void end_output_statement();

// Writes the CR LF that ends an open line to standard output; the result is not looked at.
// The caller decides what becomes of the pending line end.
void write_line_end();

}  // namespace coulomb
