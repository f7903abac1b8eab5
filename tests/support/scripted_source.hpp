// A byte source that serves scripted reads, for the tests of the record stream and of the
// scanner that reads through it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "records/console_unit.hpp"
#include "records/input_record.hpp"
#include "support/input.hpp"

namespace coulomb {

// A read that fails, in a script of reads.
inline const std::string failed_read = "<failed>";

// Serves each scripted read once: on a console each is a typed line, otherwise what one
// read of a file or pipe returns. At most as many bytes as asked for go out (the rest of a
// read comes with the next call); after the script, the end of input.
class ScriptedSource final : public ByteSource {
 public:
  ScriptedSource(Input input, std::vector<std::string> reads)
      : reads_(std::move(reads)), console_(input == Input::Console) {}

  int read(char* buffer, int size) override {
    ++calls;
    if (next_ == reads_.size()) return 0;
    if (reads_[next_] == failed_read) {
      ++next_;
      return read_failed;
    }
    const std::string& bytes = reads_[next_];
    const int n = std::min(size, int(bytes.size() - offset_));
    std::memcpy(buffer, bytes.data() + offset_, std::size_t(n));
    offset_ += std::size_t(n);
    if (offset_ == bytes.size()) {
      ++next_;
      offset_ = 0;
    }
    return n;
  }
  bool is_character_device() const override { return console_; }

  int calls = 0;

 private:
  std::vector<std::string> reads_;
  std::size_t next_ = 0;
  std::size_t offset_ = 0;  // into the read at next_
  bool console_;
};

// The console input unit reading from a script.
struct ScriptedStream {
  ScriptedStream(Input input, std::vector<std::string> reads) : source(input, std::move(reads)) {}
  ConsoleUnit unit;
  ScriptedSource source;
  InputStream in{unit, source};
};

// Every character up to the end of input: what the pause takes on the redirected path, or
// the next statement on a console.
inline std::string take_rest(InputStream& in) {
  std::string rest;
  char c;
  while (take_character(in, c) == 0) rest += c;
  return rest;
}

}  // namespace coulomb
