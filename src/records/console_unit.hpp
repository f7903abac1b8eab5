// The record state of a console unit: every output and input statement goes through one.
#pragma once

#include "records/pending_line_end.hpp"

namespace coulomb {

struct ConsoleUnit {
  // A read gives at most 132 bytes: a console line of 130 characters and its CR LF, the
  // platform's console_line_size (console/standard_input.cpp checks that they agree).
  static constexpr int record_size = 132;

  const char* name = "CON";
  int descriptor = 0;
  char record[record_size] = {};
  int read_position = 0;  // next byte to take from the record
  int last_index = -1;    // last valid byte of the record; -1 when it is empty
  PendingLineEnd line_end;
  bool end_of_input = false;

  void empty() {
    read_position = 0;
    last_index = -1;
  }
};

}  // namespace coulomb
