// Arbitrary bytes as standard input, cut into blocks: the calculator's two statements (a
// real item, then an integer item) and then what the pause takes, on a console and from a
// redirected file. The scan must end, give only its own error numbers and keep the record
// positions inside the record. It runs twice, taking runs of blanks and digits at once and
// a character at a time, and both must agree on every result and every record position.
// Redirected, the lines that finish_line throws away (searched for their LF) must leave the
// record as taking them a character at a time does. The bytes are also one value text for
// the value summary, whose digit runs must give the summary of their characters.
//
// Input layout: byte 0 chooses how the input ends (bit 0: a failed read instead of the end
// of input) and whether the unit starts with a pending line end (bit 1); bytes 1 to 3 are
// the sizes of the blocks, used in turn (each 1 to 160, so a read may be served in pieces),
// and byte 1 also where the summary's digit runs are cut; the rest are the bytes read.
#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "errors/error_numbers.hpp"
#include "records/input_record.hpp"
#include "records/value_scanner.hpp"
#include "records/value_summary.hpp"
#include "support/summary_by_runs.hpp"

namespace {

void fail() { std::abort(); }

class BlockInput final : public coulomb::ByteSource {
 public:
  BlockInput(bool console, bool fails_at_end, const std::uint8_t* sizes, std::string_view bytes)
      : console_(console), fails_(fails_at_end), sizes_(sizes), bytes_(bytes) {}

  int read(char* buffer, int size) override {
    if (bytes_.empty()) return fails_ ? coulomb::read_failed : 0;
    if (block_left_ == 0) block_left_ = 1 + sizes_[next_size_++ % 3] % 160;
    const int n = std::min({size, block_left_, int(bytes_.size())});
    std::memcpy(buffer, bytes_.data(), std::size_t(n));
    bytes_.remove_prefix(std::size_t(n));
    block_left_ -= n;
    return n;
  }
  bool is_character_device() const override { return console_; }

 private:
  bool console_;
  bool fails_;
  const std::uint8_t* sizes_;
  std::string_view bytes_;
  int block_left_ = 0;
  unsigned next_size_ = 0;
};

// The errors a scan may report: the conversions', the record stream's and its own.
bool is_listed(int error) {
  using namespace coulomb::error_number;
  switch (error) {
    case 0:
    case integer_overflow_on_input:
    case invalid_integer:
    case real_indefinite:
    case invalid_real:
    case real_math_overflow:
    case multiple_radix_specifiers:
    case illegal_radix_specifier:
    case terminal_buffer_overflow:
    case file_not_open_for_reading:
    case end_of_file_encountered:
    case positive_integer_expected_in_repeat_field:
    case multiple_repeat_field:
    case invalid_number_in_input: return true;
    default: return false;
  }
}

// Every call leaves the positions inside the 132-byte record.
int checked(coulomb::ConsoleUnit& unit, int error) {
  if (!is_listed(error)) fail();
  if (unit.last_index < -1 || unit.last_index >= coulomb::ConsoleUnit::record_size) fail();
  if (unit.read_position < 0 || unit.read_position > unit.last_index + 1) fail();
  return error;
}

// What one run gives, step by step: each call's error and the record's state after it,
// the items, and what the pause takes. The pending line end counts on a console only:
// redirected input has an output unit of its own, so nothing reads the input unit's.
struct Trace {
  bool console;
  std::vector<int> steps;
  std::string rest;

  void step(const coulomb::ConsoleUnit& unit, int error) {
    steps.insert(steps.end(), {error, unit.read_position, unit.last_index, unit.end_of_input,
                               console && unit.line_end.run_owes()});
  }
  bool operator==(const Trace&) const = default;
};

int run_statements(coulomb::InputStream& in, coulomb::ScanPace pace, Trace& trace) {
  coulomb::ValueScanner scanner(pace);
  coulomb::ConsoleUnit& unit = in.unit;
  float real = 0;
  std::int32_t integer = 0;
  const auto step = [&](int error) {
    trace.step(unit, checked(unit, error));
    return error;
  };

  scanner.start();
  const int real_error = step(scanner.scan_real4(in, real));
  trace.steps.push_back(int(std::bit_cast<std::uint32_t>(real)));
  if (real_error != 0) return real_error;
  if (!std::isfinite(real)) fail();
  if (const int error = step(scanner.finish(in))) return error;

  scanner.start();
  const int integer_error = step(scanner.scan_int4(in, integer));
  trace.steps.push_back(integer);
  if (integer_error != 0) return integer_error;
  return step(scanner.finish(in));
}

Trace run(bool console, std::uint8_t options, const std::uint8_t* sizes, std::string_view bytes,
          coulomb::ScanPace pace) {
  coulomb::ConsoleUnit unit;
  // The input statement has ended the prompt's line; the run still owes a CR LF.
  if ((options & 2) != 0) unit.line_end.ended_early();
  BlockInput source(console, (options & 1) != 0, sizes, bytes);
  coulomb::InputStream in{unit, source};
  Trace trace{console, {}, {}};
  if (run_statements(in, pace, trace) != 0) return trace;
  // The pause takes characters up to the end of the input; every read consumes bytes, so
  // this ends.
  char c;
  while (checked(unit, coulomb::take_character(in, c)) == 0) trace.rest += c;
  return trace;
}

// A redirected line thrown away a character at a time, as finish_line did before it
// searched for the LF.
int finish_line_by_characters(coulomb::InputStream& in) {
  char c;
  do {
    if (const int error = coulomb::take_character(in, c)) return error;
  } while (c != '\n');
  in.unit.line_end.ended_by_input();
  return 0;
}

// Line after line of the redirected bytes until the input ends: each thrown away by
// finish_line and by characters, with the same error and the same record afterwards.
void compare_line_ends(std::uint8_t options, const std::uint8_t* sizes, std::string_view bytes) {
  coulomb::ConsoleUnit searched, by_characters;
  if ((options & 2) != 0) {
    searched.line_end.ended_early();
    by_characters.line_end.ended_early();
  }
  BlockInput searched_source(false, (options & 1) != 0, sizes, bytes);
  BlockInput by_characters_source(false, (options & 1) != 0, sizes, bytes);
  coulomb::InputStream searched_in{searched, searched_source};
  coulomb::InputStream by_characters_in{by_characters, by_characters_source};
  const auto state = [](const coulomb::ConsoleUnit& unit) {
    const std::string_view record(unit.record, std::size_t(unit.last_index + 1));
    return std::tuple(record, unit.read_position, unit.end_of_input, unit.line_end.run_owes());
  };
  for (;;) {
    const int error = checked(searched, coulomb::finish_line(searched_in));
    if (error != finish_line_by_characters(by_characters_in)) fail();
    if (state(searched) != state(by_characters)) fail();
    if (error != 0) return;
  }
}

// The bytes as one value text: by characters, and with each run of digits handed over as
// two runs cut `cut` digits in.
void compare_summaries(std::string_view text, std::size_t cut) {
  const coulomb::ValueSummary by_characters = coulomb::ValueSummary::of(text);
  const coulomb::ValueSummary by_runs = coulomb::summary_by_runs(text, cut);
  if (!(by_runs == by_characters)) fail();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 4), size - 4);
  for (const bool console : {true, false}) {
    if (run(console, data[0], data + 1, bytes, coulomb::ScanPace::Runs) !=
        run(console, data[0], data + 1, bytes, coulomb::ScanPace::Characters)) {
      fail();
    }
  }
  compare_line_ends(data[0], data + 1, bytes);
  compare_summaries(bytes, data[1]);
  return 0;
}
