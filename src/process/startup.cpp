// Start-up: the platform, the floating-point environment and the console units made ready
// before the program runs.
#include "console/unit_registry.hpp"
#include "platform/platform.hpp"
#include "process/process.hpp"
#include "report/fp_traps.hpp"

namespace coulomb {

void process_entry(ProgramEntry program) {
  // The platform layer records the version value and classifies the standard descriptors;
  // the command line is never looked at.
  platform::start_up();
  platform::set_fp_precision();
  // A flag left by the code that ran before the program would trap at the first
  // floating-point instruction once its exception is unmasked, and would be reported after
  // the computation where the processor cannot trap.
  platform::clear_fp_flags();

  create_console_units(platform::is_character_device(platform::standard_input),
                       platform::is_character_device(platform::standard_output));
  set_floating_point_exception_policy();
  platform::add_exit_routine(end_of_run_handling);

  platform::normal_exit(program());
}

}  // namespace coulomb
