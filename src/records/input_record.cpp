// Blocks of standard input read into the console input unit's record and taken from it.
#include "records/input_record.hpp"

#include <cstddef>
#include <cstring>

#include "errors/error_numbers.hpp"

namespace coulomb {

namespace {

constexpr char line_feed = '\n';

}  // namespace

int complete_block(InputStream& in, int first) {
  ConsoleUnit& unit = in.unit;
  // A failed read gives no bytes, not even those taken before it.
  unit.last_index = -1;
  if (first < 0) return error_number::file_not_open_for_reading;
  // A pipe, a socket or a slow writer hands a line over in pieces, each only part of it.
  int n = first;
  bool ended = n == 0;
  while (!ended && n < ConsoleUnit::record_size && unit.record[n - 1] != line_feed) {
    const int count = in.source.read(unit.record + n, ConsoleUnit::record_size - n);
    if (count < 0) return error_number::file_not_open_for_reading;
    ended = count == 0;
    n += count;
  }
  if (n == 0) {
    unit.end_of_input = true;
    return error_number::end_of_file_encountered;
  }
  unit.last_index = n - 1;
  // A last line without a line end reads as if it had one. Only a block that ended short
  // of its line end can get here, so there is room for the LF.
  if (ended) unit.record[++unit.last_index] = line_feed;
  // A console line holds at most 130 characters besides its CR LF.
  if (in.console && n == ConsoleUnit::record_size && unit.record[n - 1] != line_feed) {
    return error_number::terminal_buffer_overflow;
  }
  // A line whose last character is Ctrl-Z ends the input. The byte looked at is the third
  // from the end of the block's own bytes: on a console the character before CR LF, with
  // redirected input wherever that falls in the block.
  if (n >= 3 && unit.record[n - 3] == ctrl_z) {
    unit.end_of_input = true;
    return error_number::end_of_file_encountered;
  }
  return 0;
}

int take_character(InputStream& in, char& c) {
  ConsoleUnit& unit = in.unit;
  if (unit.read_position > unit.last_index) {
    if (const int error = read_block(in)) return error;
  }
  c = unit.record[unit.read_position++];
  return 0;
}

int finish_line(InputStream& in) {
  ConsoleUnit& unit = in.unit;
  if (in.console) {
    // A statement that has taken nothing still consumes one typed line.
    if (unit.read_position == 0 && unit.last_index == -1) {
      if (const int error = read_block(in)) return error;
    }
    unit.empty();
  } else {
    // The rest of the block after the line end stays for the next statement and the pause.
    // The line is searched for its LF, not taken a character at a time: a thrown-away rest
    // may be long.
    for (;;) {
      if (unit.read_position > unit.last_index) {
        if (const int error = read_block(in)) return error;
      }
      const char* const rest = unit.record + unit.read_position;
      const auto size = static_cast<std::size_t>(unit.last_index + 1 - unit.read_position);
      if (const void* const found = std::memchr(rest, line_feed, size)) {
        unit.read_position = int(static_cast<const char*>(found) - unit.record) + 1;
        break;
      }
      unit.read_position = unit.last_index + 1;
    }
  }
  // The user's Enter has ended the line on the screen.
  unit.line_end.ended_by_input();
  return 0;
}

}  // namespace coulomb
