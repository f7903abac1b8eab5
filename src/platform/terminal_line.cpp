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

ReadResult TerminalLines::deliver_typed(TerminalSource& terminal) {
  for (;;) {
    // No more than is there, which the read returns at once; a read of more would wait
    // for VMIN bytes. With nothing there, one byte: the read waits for it as the counts
    // say, until it comes (VMIN above 0) or at most VTIME (VMIN 0).
    const int waiting = terminal.available();
    const int room = int(sizeof delivered_);
    const int size = waiting <= 0 ? 1 : waiting < room ? waiting : room;
    const ReadResult result = terminal.read(delivered_, size);
    if (result.failed || result.count > 0) return result;
    // Nothing typed yet (a timed or polling read): the terminal is waited on, not read
    // again at once, which a hung-up terminal would answer with no bytes forever.
    if (!terminal.wait()) return {0, true};
  }
}

bool TerminalLines::next_byte(TerminalSource& terminal, bool canonical, char& c,
                              ReadResult& result) {
  if (delivered_start_ == delivered_end_) {
    result = canonical ? terminal.read(delivered_, sizeof delivered_) : deliver_typed(terminal);
    if (result.failed || result.count == 0) return false;
    delivered_start_ = 0;
    delivered_end_ = result.count;
  }
  c = delivered_[delivered_start_++];
  return true;
}

TerminalLines::Key TerminalLines::key(char c, const TerminalSettings& settings) {
  if (c == '\n') return Key::LineFeed;
  // In canonical mode the terminal has edited the line and ends it with LF; a CR in it is
  // an ordinary character, as it is at a console. Otherwise every key comes as it is
  // typed, and Enter is LF or, with the CR-to-LF mapping off, CR.
  if (settings.canonical) return Key::Character;
  if (c == '\r') return Key::Enter;
  return c == settings.end_of_file_key ? Key::EndOfFile : Key::Character;
}

ReadResult TerminalLines::assemble(TerminalSource& terminal) {
  if (input_ended_) {
    input_ended_ = false;
    return {0, false};
  }
  const TerminalSettings settings = terminal.settings();
  length_ = 0;
  too_long_ = false;
  for (;;) {
    char c;
    ReadResult result;
    if (!next_byte(terminal, settings.canonical, c, result)) {
      if (result.failed || nothing_typed()) return result;
      // The end of the input after a partial line (the end-of-file key in mid-line and
      // once more): the line is handed out, and then the end.
      input_ended_ = true;
      return hand_out(false);
    }
    // Enter typed as CR LF is one line end, however the reads split it.
    if (ended_by_return_) {
      ended_by_return_ = false;
      if (c == '\n') continue;
    }
    switch (key(c, settings)) {
      case Key::LineFeed: return hand_out(true);
      case Key::Enter: ended_by_return_ = true; return hand_out(false);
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
