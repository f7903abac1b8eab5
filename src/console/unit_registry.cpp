#include "console/unit_registry.hpp"

#include "platform/platform.hpp"

namespace coulomb {

namespace {

// The units live in static storage: creating one is then a matter of initialising it,
// which cannot fail and costs start-up nothing; the end of the process releases them.
ConsoleUnit input;
ConsoleUnit separate_output;
bool output_is_separate = false;

}  // namespace

void create_console_units(bool input_is_character_device, bool output_is_character_device) {
  input = ConsoleUnit{};
  output_is_separate = !(input_is_character_device && output_is_character_device);
  if (output_is_separate) {
    separate_output = ConsoleUnit{};
    separate_output.descriptor = platform::standard_output;
  }
  input.descriptor = platform::standard_input;
}

ConsoleUnit& console_output_unit() { return output_is_separate ? separate_output : input; }

ConsoleUnit& select_output_unit() {
  if (output_is_separate) return separate_output;
  input.descriptor = platform::standard_output;
  input.read_position = 0;
  return input;
}

ConsoleUnit& select_input_unit() {
  input.descriptor = platform::standard_input;
  return input;
}

}  // namespace coulomb
