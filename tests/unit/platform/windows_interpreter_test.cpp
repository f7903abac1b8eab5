#include "platform/windows_interpreter.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace platform {
namespace {

struct Row {
  const char* name;
  std::uint32_t version;
  std::string_view interpreter;
};

// A version value holds the major version in its lowest byte and the minor one in the
// next; the Windows NT family keeps its build number in the upper half, below bit 31.
TEST(WindowsInterpreter, FallbackOfEachFamily) {
  // clang-format off
  const Row rows[] = {
      // name                          version      interpreter
      {"Windows 95, 4.0",              0xC0000004u, "command.com"},
      {"Windows 98, 4.10",             0xC0000A04u, "command.com"},
      {"Windows Me, 4.90",             0xC0005A04u, "command.com"},
      {"bit 31 alone",                 0x80000000u, "command.com"},
      {"Windows NT 4.0, build 1381",   0x05650004u, "cmd.exe"},
      {"Windows XP, 5.1, build 2600",  0x0A280105u, "cmd.exe"},
      {"Windows 8, 6.2, build 9200",   0x23F00206u, "cmd.exe"},
      {"every bit but 31",             0x7FFFFFFFu, "cmd.exe"},
      {"no bit at all",                0x00000000u, "cmd.exe"},
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_EQ(windows_fallback_interpreter(row.version), row.interpreter) << row.name;
  }
}

}  // namespace
}  // namespace platform
