#include "platform/exception_codes.hpp"

namespace platform {

namespace {

bool trap_kind_from_mxcsr(std::uint32_t mxcsr, FpTrapKind& kind) {
  // MXCSR exception flags: bit 0 invalid, 2 zero divide, 3 overflow.
  constexpr std::uint32_t invalid = 1u << 0, zero_divide = 1u << 2, overflow = 1u << 3;
  if (mxcsr & invalid) {
    kind = FpTrapKind::Invalid;
  } else if (mxcsr & zero_divide) {
    kind = FpTrapKind::ZeroDivide;
  } else if (mxcsr & overflow) {
    kind = FpTrapKind::Overflow;
  } else {
    return false;
  }
  return true;
}

}  // namespace

bool trap_kind_of_exception(std::uint32_t code, std::uint32_t mxcsr, FpTrapKind& kind) {
  switch (code) {
    case 0xC0000090u: kind = FpTrapKind::Invalid; return true;
    case 0xC000008Eu: kind = FpTrapKind::ZeroDivide; return true;
    case 0xC0000091u: kind = FpTrapKind::Overflow; return true;
    case 0xC00002B5u:
    case 0xC00002B4u: return trap_kind_from_mxcsr(mxcsr, kind);
    default: return false;
  }
}

}  // namespace platform
