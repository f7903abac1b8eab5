// The floating-point exception policy and the report each fatal trap gives.
#include "report/fp_traps.hpp"

#include "errors/error_numbers.hpp"
#include "report/run_time_error.hpp"

namespace coulomb {

namespace {

// The text refers to a string literal, so copies of the report stay valid without owning storage.
struct TrapReport {
  int number;
  std::string_view text;
};

TrapReport trap_report(FpTrapKind kind) {
  switch (kind) {
    case FpTrapKind::Invalid: return {error_number::math_invalid, "floating-point error: invalid"};
    case FpTrapKind::ZeroDivide:
      return {error_number::math_divide_by_zero, "floating-point error: divide by zero"};
    // Overflow leaves the switch for the final return, which also gives any value outside the
    // enumerators a report.
    case FpTrapKind::Overflow: break;
  }
  return {error_number::math_overflow, "floating-point error: overflow"};
}

}  // namespace

void on_floating_point_trap(FpTrapKind kind) {
  const TrapReport report = trap_report(kind);
  // Math selects the letter M and drops the unit name, so a zero divide prints "M6103: MATH"; the
  // call never returns, as [[noreturn]] here requires.
  write_error_report(report.number, report.text, StatementKind::Math);
}

void set_floating_point_exception_policy() { platform::set_fp_traps(on_floating_point_trap); }

void deliver_pending_floating_point_traps() { platform::deliver_pending_fp_traps(); }

}  // namespace coulomb
