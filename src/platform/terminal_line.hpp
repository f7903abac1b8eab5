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
  // The keys besides LF that end a line in canonical mode; -1 where unset.
  int end_of_line_keys[2];
};

enum class Readiness { Readable, NotYet, HungUp };

// The terminal as the line assembly sees it. Another program may change its settings at
// any moment, so they are asked for again before every read.
class TerminalSource {
 public:
  // The terminal's settings as they are now.
  virtual TerminalSettings settings() = 0;
  // One read of the terminal, at most `size` bytes. The assembly reads only what is there
  // to be read: a line (or the piece of one that the end-of-file key handed over) in
  // canonical mode, where a count of 0 is the end-of-file key at the start of a line;
  // otherwise bytes that `available` counted.
  virtual ReadResult read(char* buffer, int size) = 0;
  // The bytes that a read would return at once: in canonical mode those of lines the
  // terminal has handed over.
  virtual int available() = 0;
  // Waits until something can be read, or a short while at most, since the settings may
  // change meanwhile in a way the wait cannot see. In canonical mode Readable includes the
  // end-of-file key, which `available` does not count.
  virtual Readiness wait() = 0;
  // Whether a byte can be read now or comes within `milliseconds`.
  virtual bool byte_within(int milliseconds) = 0;

 protected:
  ~TerminalSource() = default;
};

class TerminalLines {
 public:
  // An LF that follows a CR this closely is part of its Enter (a terminal that sends Enter
  // as CR LF sends both at once; at 1200 baud the LF follows in 8.3 ms); a person's keys
  // come farther apart, even at the fastest key repeat (about 30 a second).
  static constexpr int same_burst_ms = 10;

  // At most `size` bytes of the current line, the rest coming with the next calls; a new
  // line is assembled when the current one is used up. The line holds what was typed and
  // CR LF, at most 132 bytes of it: a console line holds 130 characters besides its CR LF,
  // so a longer line gives 132 bytes that do not end in LF, and the characters beyond those
  // are read and dropped, never left behind for the next program to read the terminal.
  // Outside canonical mode no byte after the line's end is read: it stays in the terminal
  // for the next reader. A hang-up is a failed read.
  ReadResult read(TerminalSource& terminal, char* buffer, int size);

 private:
  static constexpr int line_size = console_line_size;

  // What a byte that the terminal delivered does to the line.
  enum class Key { Character, LineEnd, Enter, EndOfFile };

  ReadResult assemble(TerminalSource& terminal);
  Key key(char c) const;
  bool nothing_typed() const { return length_ == 0 && !too_long_; }
  // The line assembled so far, with its CR LF, becomes the current line.
  ReadResult hand_out(bool ended_by_line_feed);
  // The next byte the terminal delivered, reading when none is left; false at a read of no
  // bytes (in canonical mode the end-of-file key) or after a failed read, which `result`
  // then tells.
  bool next_byte(TerminalSource& terminal, char& c, ReadResult& result);
  // Reads once something is there, as the settings of the moment allow.
  ReadResult deliver(TerminalSource& terminal);
  // The next key typed, an LF that is part of an Enter passed over; the end-of-file key for
  // a read of no bytes. False after a failed read, which `result` then tells.
  bool next_key(TerminalSource& terminal, Key& k, char& c, ReadResult& result);
  // A character of the line; what goes beyond the line's room is dropped.
  void keep(char c);

  char line_[line_size + 2] = {};  // room for the CR LF after 132 characters
  int line_start_ = 0;
  int line_end_ = 0;
  int length_ = 0;         // characters kept of the line being assembled
  bool too_long_ = false;  // it had more than the line holds
  // Typed since the terminal last handed a piece over (a line's end, or the end-of-file
  // key in mid-line), in whatever mode.
  bool piece_typed_ = false;
  // What a read of the terminal gave and the line has not taken. A canonical read holds one
  // line at most, which the terminal keeps shorter than this.
  char delivered_[4096] = {};
  int delivered_start_ = 0;
  int delivered_end_ = 0;
  TerminalSettings settings_ = {};  // those of the last read
  bool input_ended_ = false;        // the end of the input came after a partial line
  // A CR ended the last line and another byte followed in the same burst: an LF that comes
  // next is part of its Enter.
  bool line_feed_may_follow_ = false;
};

}  // namespace platform
