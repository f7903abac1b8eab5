// The record stream of the console input unit: blocks read from standard input into the
// unit's 132-byte record, taken a character at a time (the scan also takes runs of blanks
// and digits straight from the record).
#pragma once

#include "records/console_unit.hpp"

namespace coulomb {

struct SourceRead {
  int count;    // 0 at the end of input
  bool failed;  // no usable input
};

// Where the blocks come from: standard input in the program (standard_input.hpp), bytes of
// a test or a fuzzer elsewhere.
class ByteSource {
 public:
  // At most `size` bytes; a count of 0 is the end of input.
  virtual SourceRead read(char* buffer, int size) = 0;
  // A console (or another character device): a read gives one typed line.
  virtual bool is_character_device() const = 0;

 protected:
  ~ByteSource() = default;
};

struct InputStream {
  ConsoleUnit& unit;
  ByteSource& source;
};

// Each returns 0, or the error number that ends the program: terminal_buffer_overflow,
// file_not_open_for_reading or end_of_file_encountered.

// Reads the next block into the record: as many reads as it takes to fill it, to end a
// line, or to meet the end of the input.
int read_block(InputStream& in);
// Takes the next character, reading a block when the record is used up.
int take_character(InputStream& in, char& c);
// Finishes the current line: on a console the rest of the typed line is dropped; otherwise
// the characters up to and including the next LF are taken. Clears the pending line end.
int finish_line(InputStream& in);

}  // namespace coulomb
