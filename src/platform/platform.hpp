// The only door to the operating system. Everything the program asks of the platform is
// here, in the program's own terms; posix.cpp and win32.cpp implement it, and what the two
// share has a file of its own (environment.cpp, write_loop.cpp, fp_flags.cpp, exit.cpp).
// This header includes nothing of the program's.
#pragma once

#include <cstdint>

namespace platform {

// --- Start-up -------------------------------------------------------------------------

// The standard descriptors.
inline constexpr int standard_input = 0;
inline constexpr int standard_output = 1;
inline constexpr int standard_error = 2;

// Records the version value, classifies descriptors 0, 1 and 2 and makes a closed pipe or a
// file-size limit an ordinary write failure. Runs once, before anything else. (The
// environment is taken when first asked for; the command line is never read.)
void start_up();

// The platform version value, for fallback_interpreter; bit 31 is set on the Windows 9x
// family (never elsewhere).
std::uint32_t version();

// Console, NUL device or serial port, or a descriptor whose handle is missing or of an
// unknown type.
bool is_character_device(int descriptor);

// The environment the process started with, taken on the first call: "NAME=value" strings
// without the entries whose first character is "=", ending with a null pointer.
const char* const* environment();

// --- Byte transfers -------------------------------------------------------------------

// What a read gives when there is no usable input: a directory, a closed descriptor, an
// I/O error.
inline constexpr int read_failed = -1;

// The most a read of a console gives: a line of 130 characters and its CR LF.
inline constexpr int console_line_size = 132;

// Reads at most `size` bytes, untranslated, waiting for them when the descriptor does not
// wait by itself: their count, 0 at the end of input (a pipe whose writing end has closed
// included), or read_failed. On a terminal, whatever its mode, one call gives at most one
// whole typed line, ending in one CR LF as a console gives it, at most console_line_size
// bytes of it; the rest of the line is kept for the next call.
int read(int descriptor, char* buffer, int size);

enum class WriteCause {
  None,          // everything was written
  DeviceFull,    // no space left, or a write that transferred nothing without an error
  AccessDenied,  // a read-only or locked handle
  Other,         // a closed pipe, an invalid handle, an I/O error: the bytes are lost
};

struct WriteResult {
  int count;
  WriteCause cause;
};

// Writes all `size` bytes, untranslated, continuing short writes until done or an error
// (write_loop.cpp); a descriptor that cannot take bytes yet (non-blocking) is waited for.
WriteResult write(int descriptor, const char* bytes, int size);

// --- Floating point -------------------------------------------------------------------

enum class FpTrapKind { Invalid, ZeroDivide, Overflow };
using FpTrapHandler = void (*)(FpTrapKind);

// Intermediate results get a 53-bit significand; rounding and masks are left alone.
void set_fp_precision();
// Invalid operation, division by zero and overflow trap to `handler`, which must not
// return; denormal operand, underflow and inexact stay masked.
void set_fp_traps(FpTrapHandler handler);
void clear_fp_flags();
// Delivers a trapping exception that is flagged but has not reached the handler yet
// (an x87 exception waits for the next floating-point instruction; some processors
// cannot trap at all). Returns when nothing is pending.
void deliver_pending_fp_traps();
// For tools that compute with traps masked: the trapping exception that is flagged, in
// the order invalid, zero divide, overflow; returns false when none is.
bool flagged_fp_trap(FpTrapKind& kind);

// --- The pause's command --------------------------------------------------------------

enum class StartFailure { None, NotFound, AccessDenied, Other };

struct StartResult {
  int status;  // the program's exit code; -1 when it did not start or its status is gone
  StartFailure failure;
};

// The platform's command interpreter convention.
extern const char* const command_switch;  // "/c" or "-c"
extern const char path_list_separator;    // ';' or ':'
extern const char directory_separator;    // '\\' or '/'
// Whether the environment's variable names are the same in any letter case: on Windows.
extern const bool variable_names_ignore_case;
// "cmd.exe", or "command.com" for a `version` of the Windows 9x family; "sh" on POSIX.
const char* fallback_interpreter(std::uint32_t version);

// Whether `path` names the same place whatever the current directory: "/..." on POSIX; on
// Windows a drive with a separator ("C:\...") or a leading separator ("\...", "\\server\...").
bool is_absolute_path(const char* path);

// Starts the program at `path` with the arguments `name`, `command_switch` and `command`
// (on Windows the command line of the three joined by single blanks), sharing the
// standard handles and the environment, and waits for it to end. `path` is taken as it
// stands, relative to the current directory when it names no directory; Windows tries the
// extensions .com, .exe, .bat and .cmd after a last component without a ".".
StartResult run_program(const char* path, const char* name, const char* command);

// --- Exit -----------------------------------------------------------------------------

using ExitRoutine = void (*)();
// Adds a routine for the normal exit to run, the last one added first.
void add_exit_routine(ExitRoutine routine);
// Runs the exit routines once, then ends the process. Safe inside the trap handler.
[[noreturn]] void normal_exit(int status);
// Ends the process at once, running nothing.
[[noreturn]] void quick_exit(int status);

}  // namespace platform
