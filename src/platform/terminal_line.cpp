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

ReadResult TerminalLines::deliver(TerminalSource& terminal) {
  bool readable = false;
  for (;;) {
    // The settings of this moment decide the read. A read of bytes that are there returns
    // at once, whatever the counts (VMIN, VTIME) say. Outside canonical mode it takes one
    // byte: where a line ends is known only once its last byte is read, and what follows
    // belongs to the next reader.
    settings_ = terminal.settings();
    const int waiting = terminal.available();
    if (settings_.canonical ? readable || waiting > 0 : waiting > 0) {
      const ReadResult result =
          terminal.read(delivered_, settings_.canonical ? int(sizeof delivered_) : 1);
      // Outside canonical mode no bytes mean that nothing is typed yet.
      if (result.failed || result.count > 0 || settings_.canonical) return result;
    }
    // Waited on, never read again at once: a hung-up terminal would give no bytes forever.
    const Readiness readiness = terminal.wait();
    if (readiness == Readiness::HungUp) return {0, true};
    readable = readiness == Readiness::Readable;
  }
}

bool TerminalLines::next_byte(TerminalSource& terminal, char& c, ReadResult& result) {
  if (delivered_start_ == delivered_end_) {
    result = deliver(terminal);
    if (result.failed || result.count == 0) return false;
    delivered_start_ = 0;
    delivered_end_ = result.count;
  }
  c = delivered_[delivered_start_++];
  return true;
}

TerminalLines::Key TerminalLines::key(char c) const {
  if (c == '\n') return Key::LineEnd;
  const int k = static_cast<unsigned char>(c);
  if (settings_.canonical) {
    // The terminal has edited the line and ends it with LF or with one of its end-of-line
    // keys, the last byte of the read. A CR in it is an ordinary character, as it is at a
    // console, and so is an end-of-line key in mid-line (typed after the quoting key).
    const bool last = delivered_start_ == delivered_end_;
    const bool end_of_line =
        k == settings_.end_of_line_keys[0] || k == settings_.end_of_line_keys[1];
    return last && end_of_line ? Key::LineEnd : Key::Character;
  }
  // Otherwise every key comes as it is typed, and Enter is LF or, with the CR-to-LF
  // mapping off, CR.
  if (c == '\r') return Key::Enter;
  return k == settings_.end_of_file_key ? Key::EndOfFile : Key::Character;
}

bool TerminalLines::next_key(TerminalSource& terminal, Key& k, char& c, ReadResult& result) {
  for (;;) {
    // A read of no bytes in canonical mode is the end-of-file key where the terminal's
    // own line was empty.
    if (!next_byte(terminal, c, result)) {
      k = Key::EndOfFile;
      return !result.failed;
    }
    // Enter typed as CR LF is one line end when both come in one burst.
    const bool part_of_enter = line_feed_may_follow_ && c == '\n';
    line_feed_may_follow_ = false;
    if (!part_of_enter) {
      k = key(c);
      return true;
    }
  }
}

void TerminalLines::keep(char c) {
  if (length_ < line_size) {
    line_[length_++] = c;
  } else {
    too_long_ = true;
  }
  // A canonical read that ends without a line end is a piece the end-of-file key handed
  // over.
  piece_typed_ = !settings_.canonical || delivered_start_ != delivered_end_;
}

ReadResult TerminalLines::assemble(TerminalSource& terminal) {
  if (input_ended_) {
    input_ended_ = false;
    return {0, false};
  }
  length_ = 0;
  too_long_ = false;
  for (;;) {
    Key k = Key::Character;
    char c = 0;
    ReadResult result = {0, false};
    if (!next_key(terminal, k, c, result)) return result;
    switch (k) {
      case Key::LineEnd: piece_typed_ = false; return hand_out(true);
      case Key::Enter:
        piece_typed_ = false;
        line_feed_may_follow_ = terminal.byte_within(same_burst_ms);
        return hand_out(false);
      // As in canonical mode: in mid-piece a hand-over, and the line goes on (even for a
      // piece typed in another mode); at the start of a piece the end of the input, after
      // the line's pieces are handed out.
      case Key::EndOfFile:
        if (piece_typed_) {
          piece_typed_ = false;
          break;
        }
        if (nothing_typed()) return {0, false};
        input_ended_ = true;
        return hand_out(false);
      case Key::Character: keep(c); break;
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
