// The console units of the run and which descriptor each statement points them at.
#pragma once

#include "records/console_unit.hpp"

namespace coulomb {

// Start-up: when standard input and standard output are both character devices, one unit
// serves both directions (the shared console unit); otherwise output has a unit of its own
// on standard output.
void create_console_units(bool input_is_character_device, bool output_is_character_device);

// The unit lookup of a statement, which changes the shared unit: it points it at the
// statement's descriptor, and an output statement also sets its read position back to 0.
ConsoleUnit& select_output_unit();
ConsoleUnit& select_input_unit();

// The unit that output statements use, changing nothing: for a look at its pending line end.
ConsoleUnit& console_output_unit();

}  // namespace coulomb
