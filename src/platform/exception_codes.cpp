// Windows exception codes mapped to the trap kinds the program reports.
#include "platform/exception_codes.hpp"

#include "platform/fp_flags.hpp"

namespace platform {

bool trap_kind_of_exception(std::uint32_t code, std::optional<std::uint32_t> mxcsr,
                            FpTrapKind& kind) {
  switch (code) {
    case 0xC0000090u: kind = FpTrapKind::Invalid; return true;
    case 0xC000008Eu: kind = FpTrapKind::ZeroDivide; return true;
    case 0xC0000091u: kind = FpTrapKind::Overflow; return true;
    // The MXCSR exception flags: bit 0 invalid, 2 zero divide, 3 overflow.
    case 0xC00002B5u:
    case 0xC00002B4u:
      return mxcsr && first_flagged_trap((*mxcsr & 1u << 0) != 0, (*mxcsr & 1u << 2) != 0,
                                         (*mxcsr & 1u << 3) != 0, kind);
    default: return false;
  }
}

}  // namespace platform
