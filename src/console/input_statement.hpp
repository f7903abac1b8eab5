// List-directed input statements on the console: begin, pass the items in order, end.
// Each item's value is scanned and stored when the item is passed; every failure ends the
// program with its report.
#pragma once

#include <cstdint>

namespace coulomb {

void begin_input_statement();
// Each returns once the item holds its value (or keeps it, for a null value).
void input_real4_item(float* item);
void input_int4_item(std::int32_t* item);
void end_input_statement();

}  // namespace coulomb
