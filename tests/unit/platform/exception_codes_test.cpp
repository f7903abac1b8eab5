/*
 * Feeds pairs of exception code and MXCSR value to trap_kind_of_exception and compares the kind it
 * reports with the one in the row. Codes that name one exception are expected to decide alone,
 * whatever the flags say. The two codes for multiple faults or traps are expected to be settled by
 * the flags, invalid before zero divide before overflow: 0x000D sets all three and gives Invalid,
 * 0x000C gives ZeroDivide.
 */
#include "platform/exception_codes.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

namespace platform {
namespace {

struct Row {
  const char* name;
  std::uint32_t code;
  std::optional<std::uint32_t> mxcsr;  // none: a build without SSE
  std::optional<FpTrapKind> kind;      // none: left to the platform
};

// MXCSR: the exception flags in bits 0 to 5, the masks in 7 to 12 (0x1F80 masks all).
TEST(ExceptionCodes, TrapKinds) {
  // clang-format off
  const Row rows[] = {
      // name                           code        mxcsr   kind
      {"invalid operation",             0xC0000090, 0,      FpTrapKind::Invalid},
      {"division by zero",              0xC000008E, 0,      FpTrapKind::ZeroDivide},
      {"overflow",                      0xC0000091, 0,      FpTrapKind::Overflow},
      {"the code decides, not the flags", 0xC0000091, 0x0001, FpTrapKind::Overflow},
      {"multiple traps: invalid flagged", 0xC00002B5, 0x1F81, FpTrapKind::Invalid},
      {"multiple traps: zero divide",   0xC00002B5, 0x0004, FpTrapKind::ZeroDivide},
      {"multiple traps: overflow",      0xC00002B5, 0x0008, FpTrapKind::Overflow},
      {"multiple traps: invalid first", 0xC00002B5, 0x000D, FpTrapKind::Invalid},
      {"multiple traps: zero divide before overflow",
                                        0xC00002B5, 0x000C, FpTrapKind::ZeroDivide},
      {"multiple faults: overflow",     0xC00002B4, 0x0028, FpTrapKind::Overflow},
      {"multiple traps without SSE",    0xC00002B5, std::nullopt, std::nullopt},
      {"multiple traps, only inexact and underflow flagged",
                                        0xC00002B5, 0x0030, std::nullopt},
      {"multiple traps, denormal flagged", 0xC00002B4, 0x0002, std::nullopt},
      {"inexact result",                0xC000008F, 0x0020, std::nullopt},
      {"underflow",                     0xC0000093, 0x0010, std::nullopt},
      {"denormal operand",              0xC000008D, 0,      std::nullopt},
      {"stack check",                   0xC0000092, 0,      std::nullopt},
      {"access violation",              0xC0000005, 0x0001, std::nullopt},
      {"integer division by zero",      0xC0000094, 0x0004, std::nullopt},
  };
  // clang-format on
  for (const Row& row : rows) {
    // The answer comes in two parts, the return value and this output argument. The starting value
    // only keeps it initialized; it is read below only after a true return.
    FpTrapKind kind = FpTrapKind::Invalid;
    const bool trapped = trap_kind_of_exception(row.code, row.mxcsr, kind);
    // Folding both parts into one optional lets a single comparison cover them: a refused code
    // becomes nullopt and matches rows without a kind, so whatever kind holds then has no effect.
    EXPECT_EQ(trapped ? std::optional(kind) : std::nullopt, row.kind) << row.name;
  }
}

}  // namespace
}  // namespace platform
