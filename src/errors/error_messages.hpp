// The message table: the text that a report gives for each statement error number.
#pragma once

#include <string_view>

namespace coulomb {

// The message of a statement error number; empty for a number the program never raises.
std::string_view error_message(int number);

}  // namespace coulomb
