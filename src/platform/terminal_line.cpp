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

ReadResult TerminalLines::assemble(TerminalSource& terminal) {
  if (input_ended_) {
    input_ended_ = false;
    return {0, false};
  }
  // In canonical mode the terminal has edited the line and ends it with LF; a CR in it is
  // an ordinary character, as it is at a console. Otherwise every key comes as it is typed,
  // and Enter is LF or, with the CR-to-LF mapping off, CR.
  const bool canonical = terminal.canonical();
  const int end_of_file_key = canonical ? -1 : terminal.end_of_file_key();
  int length = 0;
  bool too_long = false;
  bool line_feed = false;
  for (;;) {
    char c;
    ReadResult result;
    if (!next_byte(terminal, c, result)) {
      if (result.failed) return result;
      if (length == 0 && !too_long) return {0, false};
      // The end of the input after a partial line (the end-of-file key in mid-line and
      // once more): the line is handed out, and then the end.
      input_ended_ = true;
      break;
    }
    if (c == '\n') {
      line_feed = true;
      break;
    }
    if (!canonical && c == '\r') {
      // A CR LF typed as the line end is one line end.
      if (delivered_start_ < delivered_end_ && delivered_[delivered_start_] == '\n') {
        ++delivered_start_;
      }
      break;
    }
    if (!canonical && c == end_of_file_key) {
      // At the start of a line the end of the input; in mid-line the line waits for the
      // rest, as a canonical terminal does.
      if (length == 0 && !too_long) return {0, false};
      continue;
    }
    if (length < line_size) {
      line_[length++] = c;
    } else {
      too_long = true;
    }
  }
  // A line that arrives ending in CR LF keeps its one CR.
  if (line_feed && !too_long && length > 0 && line_[length - 1] == '\r') --length;
  line_[length] = '\r';
  line_[length + 1] = '\n';
  line_start_ = 0;
  line_end_ = too_long || length + 2 > line_size ? line_size : length + 2;
  return {line_end_, false};
}

}  // namespace platform
