// The record stream of the console input unit: blocks read from standard input into the
// unit's 132-byte record, taken a character at a time (the scan also takes runs of blanks
// and digits straight from the record).
#pragma once

#include "numeric/ctrl_z.hpp"
#include "records/console_unit.hpp"

namespace coulomb {

// What a read of a byte source gives when there is no usable input.
inline constexpr int read_failed = -1;

// Where the blocks come from: standard input in the program (standard_input.hpp), bytes of
// a test or a fuzzer elsewhere.
class ByteSource {
 public:
  // At most `size` bytes: their count, 0 at the end of input, or read_failed.
  virtual int read(char* buffer, int size) = 0;
  // A console (or another character device): a read gives one typed line. The answer
  // stays the same for the source's whole life.
  virtual bool is_character_device() const = 0;

 protected:
  ~ByteSource() = default;
};

struct InputStream {
  InputStream(ConsoleUnit& unit, ByteSource& source)
      : unit(unit), source(source), console(source.is_character_device()) {}

  ConsoleUnit& unit;
  ByteSource& source;
  // The source asked once: a block then costs a single call of the source.
  bool console;
};

// Each returns 0, or the error number that ends the program: terminal_buffer_overflow,
// file_not_open_for_reading or end_of_file_encountered.

// The rest of read_block after a first read of `first` bytes (or read_failed): the reads
// that complete the block, and what it tells.
int complete_block(InputStream& in, int first);

// Reads the next block into the record: as many reads as it takes to fill it, to end a
// line, or to meet the end of the input.
inline int read_block(InputStream& in) {
  ConsoleUnit& unit = in.unit;
  unit.read_position = 0;
  const int n = in.source.read(unit.record, ConsoleUnit::record_size);
  // The usual block costs no more: redirected, one read has filled it or ended its line,
  // and it holds no Ctrl-Z that ends the input (the third byte from its end).
  const bool whole = n == ConsoleUnit::record_size || (n >= 3 && unit.record[n - 1] == '\n');
  if (!whole || in.console || unit.record[n - 3] == ctrl_z) [[unlikely]] {
    return complete_block(in, n);
  }
  unit.last_index = n - 1;
  return 0;
}
// Takes the next character, reading a block when the record is used up.
int take_character(InputStream& in, char& c);
// Finishes the current line: on a console the rest of the typed line is dropped; otherwise
// the characters up to and including the next LF are taken. Clears the pending line end.
int finish_line(InputStream& in);

}  // namespace coulomb
