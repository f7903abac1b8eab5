// Arbitrary bytes as standard input, cut into blocks: the calculator's two statements (a
// real item, then an integer item) and then what the pause takes, on a console and from a
// redirected file. The scan must end, give only its own error numbers and keep the record
// positions inside the record.
//
// Input layout: byte 0 chooses how the input ends (bit 0: a failed read instead of the end
// of input); bytes 1 to 3 are the sizes of the blocks, used in turn (each 1 to 160, so a
// read may be served in pieces); the rest are the bytes read.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "console/input_record.hpp"
#include "console/value_scanner.hpp"
#include "errors/error_numbers.hpp"

namespace {

void fail() { std::abort(); }

class BlockInput final : public coulomb::ByteSource {
 public:
  BlockInput(bool console, bool fails_at_end, const std::uint8_t* sizes, std::string_view bytes)
      : console_(console), fails_(fails_at_end), sizes_(sizes), bytes_(bytes) {}

  coulomb::SourceRead read(char* buffer, int size) override {
    if (bytes_.empty()) return {0, fails_};
    if (block_left_ == 0) block_left_ = 1 + sizes_[next_size_++ % 3] % 160;
    const int n = std::min({size, block_left_, int(bytes_.size())});
    std::memcpy(buffer, bytes_.data(), std::size_t(n));
    bytes_.remove_prefix(std::size_t(n));
    block_left_ -= n;
    return {n, false};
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

int run_statements(coulomb::InputStream& in) {
  coulomb::ValueScanner scanner;
  coulomb::ConsoleUnit& unit = in.unit;
  float real = 0;
  std::int32_t integer = 0;

  scanner.start();
  if (const int error = checked(unit, scanner.scan_real4(in, real))) return error;
  if (!std::isfinite(real)) fail();
  if (const int error = checked(unit, scanner.finish(in))) return error;

  scanner.start();
  if (const int error = checked(unit, scanner.scan_int4(in, integer))) return error;
  return checked(unit, scanner.finish(in));
}

void run(bool console, bool fails_at_end, const std::uint8_t* sizes, std::string_view bytes) {
  coulomb::ConsoleUnit unit;
  BlockInput source(console, fails_at_end, sizes, bytes);
  coulomb::InputStream in{unit, source};
  if (run_statements(in) != 0) return;
  // The pause takes characters up to the end of the input; every read consumes bytes, so
  // this ends.
  char c;
  while (checked(unit, coulomb::take_character(in, c)) == 0) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 4) return 0;
  const bool fails_at_end = (data[0] & 1) != 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data + 4), size - 4);
  run(true, fails_at_end, data + 1, bytes);
  run(false, fails_at_end, data + 1, bytes);
  return 0;
}
