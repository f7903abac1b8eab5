// The x86 floating-point control and status registers, for the platform files only
// (fp_unit.hpp chooses them).
//
// x87 control word 0x02F2, the environment of the computation:
//   bit  15..12 11..10  9..8  7  6   5  4  3  2  1  0
//        0000   00      10    1  1   1  1  0  0  1  0
//               round   prec         PM UM OM ZM DM IM
//               nearest 53 bits      masks: 1 = masked, 0 = traps
// MXCSR: the same masks sit in bits 7..12 (IM 7, DM 8, ZM 9, OM 10, UM 11, PM 12) and the
// exception flags in bits 0..5.
#pragma once

#include <cstdint>

namespace platform::x86 {

inline constexpr std::uint16_t x87_precision_mask = 0x0300;
inline constexpr std::uint16_t x87_precision_53 = 0x0200;
inline constexpr std::uint16_t x87_exception_masks = 0x003F;
inline constexpr std::uint16_t x87_trap_policy = 0x00F2;  // bits 6 and 7, DM, UM, PM

inline constexpr std::uint32_t sse_flags = 0x003F;
inline constexpr std::uint32_t sse_trap_unmask = (1u << 7) | (1u << 9) | (1u << 10);

inline std::uint16_t x87_control_word() {
  std::uint16_t cw;
  asm volatile("fnstcw %0" : "=m"(cw));
  return cw;
}
inline void set_x87_control_word(std::uint16_t cw) { asm volatile("fldcw %0" : : "m"(cw)); }
inline void clear_x87_exceptions() { asm volatile("fnclex"); }

#if defined(__x86_64__) || defined(__SSE__)
inline std::uint32_t mxcsr() {
  std::uint32_t csr;
  asm volatile("stmxcsr %0" : "=m"(csr));
  return csr;
}
inline void set_mxcsr(std::uint32_t csr) { asm volatile("ldmxcsr %0" : : "m"(csr)); }
#endif

inline void set_precision_53() {
  set_x87_control_word(
      std::uint16_t((x87_control_word() & ~x87_precision_mask) | x87_precision_53));
}

inline void unmask_traps() {
  set_x87_control_word(
      std::uint16_t((x87_control_word() & ~x87_exception_masks) | x87_trap_policy));
#if defined(__x86_64__)
  set_mxcsr(mxcsr() & ~sse_trap_unmask);
#endif
}

// A waiting x87 exception is raised at the next floating-point instruction; this is one.
inline void wait_for_exceptions() { asm volatile("fwait"); }

inline void clear_flags() {
  clear_x87_exceptions();
#if defined(__x86_64__)
  set_mxcsr(mxcsr() & ~sse_flags);
#endif
}

}  // namespace platform::x86
