#include "app/calculator.hpp"
#include "console/console_unit.hpp"
#include "errors/fp_traps.hpp"
#include "platform/platform.hpp"
#include "process/process.hpp"

namespace coulomb {

void process_entry() {
  // The platform layer records the version value, classifies the standard descriptors and
  // captures the command line and the environment.
  platform::start_up();
  platform::set_fp_precision();
  platform::clear_fp_flags();

  create_console_units(platform::is_character_device(platform::standard_input),
                       platform::is_character_device(platform::standard_output));
  set_floating_point_exception_policy();
  platform::clear_fp_flags();
  platform::add_exit_routine(end_of_run_handling);

  platform::normal_exit(calculator_sequence());
}

}  // namespace coulomb
