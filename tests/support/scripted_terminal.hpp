// A terminal that serves a script, for the tests of the line assembly: typed bytes, waits
// with nothing typed, hang-ups and failed reads, and settings that another program changes
// between any two steps.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/terminal_line.hpp"

namespace platform {

// Steps of a script besides typed bytes. A read of no bytes: in canonical mode the
// end-of-file key at the start of a line, otherwise a wait that passes with nothing typed.
// A read that fails, and a hang-up, after which every wait reports it.
inline const std::string no_bytes = "<no bytes>";
inline const std::string failed = "<failed>";
inline const std::string hang_up = "<hang-up>";
// The step after this one comes in the same burst as the one before it; any other step
// comes later, once the terminal has been waited on.
inline const std::string at_once = "<at once>";
// Settings that another program sets: they take effect after the step before, while the
// line assembly waits.
inline const std::string to_canonical = "<canonical>";
inline const std::string to_non_canonical = "<non-canonical>";
inline std::string eol(char key) { return "<eol " + std::string(1, key) + ">"; }
inline std::string eol2(char key) { return "<eol2 " + std::string(1, key) + ">"; }

enum Mode { canonical, non_canonical };

// In canonical mode each step of typed bytes is what one read returns (a line, or the piece
// that the end-of-file key handed over), otherwise a burst of typed bytes. The end-of-file
// key is Ctrl-D. After the script, a wait reports a hang-up, so that a row that reads too
// far shows it. The terminal notes what a real one would punish: a read of more than is
// there (outside canonical mode it would wait for VMIN bytes, in canonical mode for a
// line), a read without a question about the settings since the last wait or read, and
// waiting on after a hang-up (or without end).
class ScriptedTerminal final : public TerminalSource {
 public:
  ScriptedTerminal(Mode mode, std::vector<std::string> steps)
      : canonical_(mode == canonical), steps_(std::move(steps)) {
    arrived_ = !changes_settings();
  }

  TerminalSettings settings() override {
    asked_ = true;
    return {canonical_, 4, {eol_, eol2_}};
  }
  ReadResult read(char* buffer, int size) override {
    if (!asked_) read_with_old_settings = true;
    asked_ = false;
    if (!arrived_ || at_end() || head() == hang_up || (head() == no_bytes && !canonical_)) {
      read_beyond_available = true;
      return {0, true};
    }
    if (head() == failed || head() == no_bytes) {
      const bool fails = head() == failed;
      advance();
      return {0, fails};
    }
    const std::string& bytes = head();
    const int there = int(bytes.size() - offset_);
    if (size > there && !canonical_) read_beyond_available = true;
    const int n = std::min(size, there);
    std::memcpy(buffer, bytes.data() + offset_, std::size_t(n));
    offset_ += std::size_t(n);
    if (offset_ == bytes.size()) advance();
    return {n, false};
  }
  int available() override {
    if (!arrived_ || at_end() || head() == no_bytes || head() == hang_up) return 0;
    return head() == failed ? 1 : int(head().size() - offset_);
  }
  Readiness wait() override {
    asked_ = false;
    if (hung_up_ || ++waits_ > 100'000) {
      waited_in_vain = true;
      return Readiness::HungUp;
    }
    if (!arrived_) {
      while (changes_settings()) change_settings(steps_[next_++]);
      arrived_ = true;
    }
    hung_up_ = at_end() || head() == hang_up;
    if (hung_up_) return Readiness::HungUp;
    if (head() == no_bytes && !canonical_) {
      advance();
      return Readiness::NotYet;
    }
    return Readiness::Readable;
  }
  bool byte_within(int /*milliseconds*/) override { return available() > 0; }

  // The steps not reached yet, and how far into the current one the reads have come.
  std::size_t steps_taken() const { return next_; }
  std::size_t offset() const { return offset_; }
  // The typed bytes that no read has taken.
  std::string left() const {
    std::string rest;
    for (std::size_t i = next_; i < steps_.size(); ++i) {
      if (steps_[i].empty() || steps_[i][0] != '<') {
        rest += steps_[i].substr(i == next_ ? offset_ : 0);
      }
    }
    return rest;
  }

  bool read_beyond_available = false;
  bool read_with_old_settings = false;
  bool waited_in_vain = false;

 private:
  bool at_end() const { return next_ == steps_.size(); }
  const std::string& head() const { return steps_[next_]; }
  bool changes_settings() const {
    return !at_end() &&
           (head() == to_canonical || head() == to_non_canonical || head().rfind("<eol", 0) == 0);
  }
  void change_settings(const std::string& step) {
    if (step == to_canonical || step == to_non_canonical) {
      canonical_ = step == to_canonical;
    } else {
      (step[4] == '2' ? eol2_ : eol_) = static_cast<unsigned char>(step[step.size() - 2]);
    }
  }
  // The next step comes later, unless it is marked to come at once.
  void advance() {
    ++next_;
    offset_ = 0;
    arrived_ = !at_end() && head() == at_once;
    if (arrived_) ++next_;
  }

  bool canonical_;
  int eol_ = -1;
  int eol2_ = -1;
  std::vector<std::string> steps_;
  std::size_t next_ = 0;
  std::size_t offset_ = 0;  // into the step at next_
  bool arrived_;            // the step at next_ is there to be read
  bool asked_ = false;
  bool hung_up_ = false;  // a wait has reported the hang-up
  int waits_ = 0;
};

}  // namespace platform
