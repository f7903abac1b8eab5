// The CR LF that an output record leaves unwritten, and what still owes it.
#pragma once

namespace coulomb {

// An output record is written without its CR LF, which is held back for whatever comes
// next on the line. The next record, the input statement's prompt and the pause end that
// line first; ending it early still leaves the run owing one CR LF for its end, unless the
// user's Enter finishes a line of input, which ends the line on the screen.
class PendingLineEnd {
 public:
  // A record was written: it waits for its CR LF.
  void record_written() { state_ = State::record_waits; }
  bool record_waits() const { return state_ == State::record_waits; }

  // Its CR LF was written before the input's prompt or the pause message: the run still
  // owes a CR LF for its end.
  void ended_early() { state_ = State::run_owes; }

  // The user's Enter finished a line of input: nothing is owed any more.
  void ended_by_input() { state_ = State::none; }

  // The end of the run writes one CR LF if this holds.
  bool run_owes() const { return state_ != State::none; }

 private:
  enum class State { none, record_waits, run_owes };
  State state_ = State::none;
};

}  // namespace coulomb
