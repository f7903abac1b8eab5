// List-directed input statements on the console: begin, pass the items in order, end.
// Each item's value is scanned and stored when the item is passed; every failure ends the
// program with its report.
#pragma once

#include <cstdint>

namespace coulomb {

void begin_input_statement();
// The result is a status the sequence does not use: 0 when the item was handled.
int input_real4_item(float* item);
int input_int4_item(std::int32_t* item);
void end_input_statement();

}  // namespace coulomb
