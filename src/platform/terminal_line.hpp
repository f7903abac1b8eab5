// What a console gives a program that reads it, made from what a POSIX terminal delivers
// in whatever mode it is in: one whole typed line a read, ending in one CR LF, or the end
// of the input. Pure: the terminal is reached only through the source it is given.
#pragma once

#include "platform/platform.hpp"

namespace platform {

// What a read of the terminal, and of the lines assembled from it, gives.
struct ReadResult {
  int count;    // 0 at the end of input
  bool failed;  // no usable input
};

// How the terminal hands over what is typed.
struct TerminalSettings {
  // Canonical mode: the terminal edits the line itself and hands it over when it ends.
  bool canonical;
  // The end-of-file key, for the modes where the terminal leaves it to the program; -1
  // when it has none.
  int end_of_file_key;
};

// The terminal as the line assembly sees it.
class TerminalSource {
 public:
  // The terminal's settings as they are now.
  virtual TerminalSettings settings() = 0;
  // One read of the terminal, at most `size` bytes. In canonical mode it waits for a line,
  // and a count of 0 is the end-of-file key at the start of a line. Otherwise it returns as
  // the terminal's counts say (VMIN, VTIME), and a count of 0 means nothing has been typed
  // yet; a read of no more bytes than are available returns at once, whatever VMIN is.
  virtual ReadResult read(char* buffer, int size) = 0;
  // Non-canonical mode: the bytes that a read would return at once.
  virtual int available() = 0;
  // Non-canonical mode: waits until something can be read; false when the terminal has
  // hung up.
  virtual bool wait() = 0;

 protected:
  ~TerminalSource() = default;
};

class TerminalLines {
 public:
  // At most `size` bytes of the current line, the rest coming with the next calls; a new
  // line is assembled when the current one is used up, asking the terminal for its
  // settings once. The line holds what was typed and CR LF, at most 132 bytes of it: a
  // console line holds 130 characters besides its CR LF, so a longer line gives 132 bytes
  // that do not end in LF, and the characters beyond those are read and dropped, never left
  // behind for the next program to read the terminal. A hang-up is a failed read.
  ReadResult read(TerminalSource& terminal, char* buffer, int size);

 private:
  static constexpr int line_size = console_line_size;

  // What a byte that the terminal delivered does to the line.
  enum class Key { Character, LineFeed, Enter, EndOfFile };

  ReadResult assemble(TerminalSource& terminal);
  static Key key(char c, const TerminalSettings& settings);
  bool nothing_typed() const { return length_ == 0 && !too_long_; }
  // The line assembled so far, with its CR LF, becomes the current line.
  ReadResult hand_out(bool ended_by_line_feed);
  // The next byte the terminal delivered, reading when none is left; false at the end of
  // the input or after a failed read, which `result` then tells.
  bool next_byte(TerminalSource& terminal, bool canonical, char& c, ReadResult& result);
  // Reads in non-canonical mode: what is there, waiting while nothing is.
  ReadResult deliver_typed(TerminalSource& terminal);

  char line_[line_size + 2] = {};  // room for the CR LF after 132 characters
  int line_start_ = 0;
  int line_end_ = 0;
  int length_ = 0;            // characters kept of the line being assembled
  bool too_long_ = false;     // it had more than the line holds
  char delivered_[256] = {};  // what a read of the terminal gave and the line has not taken
  int delivered_start_ = 0;
  int delivered_end_ = 0;
  bool input_ended_ = false;  // the end of the input came after a partial line
  // A CR ended the last line: an LF that comes next, in whatever read, is part of its Enter.
  bool ended_by_return_ = false;
};

}  // namespace platform
