// The console units: every output and input statement goes through one of them.
#pragma once

namespace coulomb {

struct ConsoleUnit {
  // A read gives at most 132 bytes: a console line of 130 characters and its CR LF.
  static constexpr int record_size = 132;

  const char* name = "CON";
  int descriptor = 0;
  char record[record_size] = {};
  int read_position = 0;          // next byte to take from the record
  int last_index = -1;            // last valid byte of the record; -1 when it is empty
  bool pending_line_end = false;  // an output record still waits for its CR LF
  bool end_of_input = false;

  void empty() {
    read_position = 0;
    last_index = -1;
  }
};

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
