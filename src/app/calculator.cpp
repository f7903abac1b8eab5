// The calculator's sequence of statements, from the banner to the pause.
#include "app/calculator.hpp"

#include <cstdint>
#include <string_view>

#include "app/potential.hpp"
#include "console/input_statement.hpp"
#include "console/output_statement.hpp"
#include "process/pause.hpp"
#include "report/fp_traps.hpp"

namespace coulomb {

namespace {

// Each string becomes one output statement of its own, so the order of the rows is the picture.
constexpr std::string_view banner[] = {
    "*   *  *   *  ****       ***      *   *****",
    "*   *  *   *  *   *     *   *    **       *",
    "*   *  *   *  *   *         *   * *      *",
    "*****  *   *  ****        **   *  *     *",
    "*   *  *   *  *             *  *****    *",
    "*   *  *   *  *         *   *     *     *",
    "*   *   ***   *          ***      *     *   Orhun Tezmaki",
};

// Runs a whole statement per call, so it must not be called between another statement's begin and
// end: begin clears the items collected so far.
void write_line(std::string_view text) {
  begin_output_statement();
  output_text_item(text);
  end_output_statement();
}

void write_empty_line() {
  begin_output_statement();
  end_output_statement();
}

}  // namespace

int calculator_sequence() {
  // The zeros matter: a null value in the input leaves its item as it was, so a skipped distance
  // reaches the division as 0.
  float r = 0;
  std::int32_t z = 0;

  for (std::string_view line : banner) write_line(line);
  write_empty_line();

  write_line("Please enter the distance in meters:(r)");
  // Only resets the set-up flag; the first item call selects the unit and ends the prompt's
  // waiting line.
  begin_input_statement();
  input_real4_item(&r);
  end_input_statement();

  write_line("Please enter the particle charge: (z)");
  begin_input_statement();
  input_int4_item(&z);
  end_input_statement();

  // For r = 1 and z = 1 this gives about 1.437E-9.
  const float v = coulomb_potential(r, z);
  // An x87 exception waits for the next floating-point instruction; it must stop the
  // program before the result line.
  deliver_pending_floating_point_traps();

  // Nothing is written until the end call, which lays out text and value together.
  begin_output_statement();
  output_text_item("The Columb potential is ");
  output_real4_item(v);
  end_output_statement();
  write_empty_line();

  pause("Programi sonlandirmak icin enter a basiniz.");
  return 0;
}

}  // namespace coulomb
