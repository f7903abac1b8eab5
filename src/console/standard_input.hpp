// The console input unit's byte source in the program: standard input.
#pragma once

#include "records/input_record.hpp"

namespace coulomb {

ByteSource& standard_input_source();

}  // namespace coulomb
