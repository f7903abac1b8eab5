// What a console gives a program that reads it, made from what a POSIX terminal delivers
// in whatever mode it is in: one whole typed line a read, ending in one CR LF, or the end
// of the input. Pure: the terminal is reached only through the source it is given.
#pragma once

#include "platform/platform.hpp"

namespace platform {

// The terminal as the line assembly sees it.
class TerminalSource {
 public:
  // What the terminal has, at most `size` bytes, as one read of it returns them; waits
  // until there is something. A count of 0 is the end-of-file key at the start of a line.
  virtual ReadResult read(char* buffer, int size) = 0;
  // Canonical mode: the terminal edits the line itself and hands it over when it ends.
  virtual bool canonical() = 0;
  // The end-of-file key, for the modes where the terminal leaves it to the program; -1
  // when it has none.
  virtual int end_of_file_key() = 0;

 protected:
  ~TerminalSource() = default;
};

class TerminalLines {
 public:
  // At most `size` bytes of the current line, the rest coming with the next calls; a new
  // line is assembled when the current one is used up. The line holds what was typed and
  // CR LF, at most 132 bytes of it: a console line holds 130 characters besides its CR LF,
  // so a longer line gives 132 bytes that do not end in LF, and the characters beyond those
  // are read and dropped, never left behind for the next program to read the terminal.
  ReadResult read(TerminalSource& terminal, char* buffer, int size);

 private:
  static constexpr int line_size = 132;

  // What a byte that the terminal delivered does to the line.
  enum class Key { Character, LineFeed, Enter, EndOfFile };

  ReadResult assemble(TerminalSource& terminal);
  Key key(char c, bool canonical, int end_of_file_key);
  bool nothing_typed() const { return length_ == 0 && !too_long_; }
  // The line assembled so far, with its CR LF, becomes the current line.
  ReadResult hand_out(bool ended_by_line_feed);
  // The next byte the terminal delivered, reading when none is left; false at the end of
  // the input or after a failed read, which `result` then tells.
  bool next_byte(TerminalSource& terminal, char& c, ReadResult& result);

  char line_[line_size + 2] = {};  // room for the CR LF after 132 characters
  int line_start_ = 0;
  int line_end_ = 0;
  int length_ = 0;            // characters kept of the line being assembled
  bool too_long_ = false;     // it had more than the line holds
  char delivered_[256] = {};  // what a read of the terminal gave and the line has not taken
  int delivered_start_ = 0;
  int delivered_end_ = 0;
  bool input_ended_ = false;  // the end of the input came after a partial line
};

}  // namespace platform
