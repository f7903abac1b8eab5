// Standard input as the byte source of the console input unit.
#include "console/standard_input.hpp"

#include "platform/platform.hpp"
#include "records/console_unit.hpp"

namespace coulomb {

namespace {

class StandardInput final : public ByteSource {
 public:
  // The platform's failure value is the source's, and a console line fits the unit's
  // record: the read passes straight through.
  static_assert(platform::read_failed == read_failed);
  static_assert(platform::console_line_size == ConsoleUnit::record_size);
  int read(char* buffer, int size) override {
    return platform::read(platform::standard_input, buffer, size);
  }
  bool is_character_device() const override {
    return platform::is_character_device(platform::standard_input);
  }
};

StandardInput standard_input_bytes;

}  // namespace

ByteSource& standard_input_source() { return standard_input_bytes; }

}  // namespace coulomb
