// Terminal bytes assembled into the lines a console gives: keys, line length, end of input.
#include "platform/terminal_line.hpp"

#include <cstring>

namespace platform {

ReadResult TerminalLines::read(TerminalSource& terminal, char* buffer, int size) {
  if (line_start_ == line_end_) {
    const ReadResult assembled = assemble(terminal);
    if (assembled.failed || assembled.count == 0) return assembled;
  }
  const int count = line_end_ - line_start_ < size ? line_end_ - line_start_ : size;
  std::memcpy(buffer, line_ + line_start_, static_cast<std::size_t>(count));
  line_start_ += count;
  return {count, false};
}

bool TerminalLines::next_byte(TerminalSource& terminal, char& c, ReadResult& result) {
  if (delivered_start_ == delivered_end_) {
    result = terminal.read(delivered_, sizeof delivered_);
    if (result.failed || result.count == 0) return false;
    delivered_start_ = 0;
    delivered_end_ = result.count;
  }
  c = delivered_[delivered_start_++];
  return true;
}

TerminalLines::Key TerminalLines::key(char c, bool canonical, int end_of_file_key) {
  if (c == '\n') return Key::LineFeed;
  // In canonical mode the terminal has edited the line and ends it with LF; a CR in it is
  // an ordinary character, as it is at a console. Otherwise every key comes as it is
  // typed, and Enter is LF or, with the CR-to-LF mapping off, CR.
  if (canonical) return Key::Character;
  if (c == '\r') {
    // A CR LF typed as the line end is one line end.
    if (delivered_start_ < delivered_end_ && delivered_[delivered_start_] == '\n') {
      ++delivered_start_;
    }
    return Key::Enter;
  }
  return c == end_of_file_key ? Key::EndOfFile : Key::Character;
}

ReadResult TerminalLines::assemble(TerminalSource& terminal) {
  if (input_ended_) {
    input_ended_ = false;
    return {0, false};
  }
  const bool canonical = terminal.canonical();
  const int end_of_file_key = canonical ? -1 : terminal.end_of_file_key();
  length_ = 0;
  too_long_ = false;
  for (;;) {
    char c;
    ReadResult result;
    if (!next_byte(terminal, c, result)) {
      if (result.failed || nothing_typed()) return result;
      // The end of the input after a partial line (the end-of-file key in mid-line and
      // once more): the line is handed out, and then the end.
      input_ended_ = true;
      return hand_out(false);
    }
    switch (key(c, canonical, end_of_file_key)) {
      case Key::LineFeed: return hand_out(true);
      case Key::Enter: return hand_out(false);
      // At the start of a line the end of the input; in mid-line the line waits for the
      // rest, as a canonical terminal does.
      case Key::EndOfFile:
        if (nothing_typed()) return {0, false};
        break;
      case Key::Character:
        if (length_ < line_size) {
          line_[length_++] = c;
        } else {
          too_long_ = true;
        }
        break;
    }
  }
}

ReadResult TerminalLines::hand_out(bool ended_by_line_feed) {
  // A line that arrives ending in CR LF keeps its one CR.
  if (ended_by_line_feed && !too_long_ && length_ > 0 && line_[length_ - 1] == '\r') --length_;
  line_[length_] = '\r';
  line_[length_ + 1] = '\n';
  line_start_ = 0;
  line_end_ = too_long_ || length_ + 2 > line_size ? line_size : length_ + 2;
  return {line_end_, false};
}

}  // namespace platform
