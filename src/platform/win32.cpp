// The platform layer on Windows: the Win32 handles and calls directly, never the C
// runtime's stdio or its text mode.
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>

#include <cstring>
#include <string>
#include <utility>

#include "platform/environment_entries.hpp"
#include "platform/exception_codes.hpp"
#include "platform/fp_flags.hpp"
#include "platform/fp_unit.hpp"
#include "platform/platform.hpp"
#include "platform/windows_interpreter.hpp"
#include "platform/write_loop.hpp"

namespace platform {

namespace {

std::uint32_t version_value;

struct StandardDescriptor {
  HANDLE handle;  // null when the handle is missing or of an unknown type
  bool character_device;
};
StandardDescriptor standard[3];

StandardDescriptor classify(DWORD which) {
  const HANDLE handle = GetStdHandle(which);
  // A missing handle, or one the system cannot type, is used as a console would be: as a
  // character device, whose transfers then fail.
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return {nullptr, true};
  const DWORD type = GetFileType(handle);
  if (type == FILE_TYPE_UNKNOWN) return {nullptr, true};
  return {handle, type == FILE_TYPE_CHAR};
}

// --- Floating-point traps -------------------------------------------------------------

bool trap_kind(const EXCEPTION_POINTERS& exception, FpTrapKind& kind) {
#if defined(__x86_64__)
  // The 64-bit build computes with SSE: a trap may need the MXCSR saved with it.
  const std::optional<std::uint32_t> mxcsr = exception.ContextRecord->MxCsr;
#else
  const std::optional<std::uint32_t> mxcsr;  // the 32-bit build computes on the x87 unit
#endif
  return trap_kind_of_exception(exception.ExceptionRecord->ExceptionCode, mxcsr, kind);
}

// A vectored handler sees the exception first, before any frame-based handler, and does
// not depend on who set the unhandled-exception filter last (the C runtime sets one of its
// own at start-up). The handler never returns, so being first takes nothing from anyone.
LONG CALLBACK on_exception(EXCEPTION_POINTERS* exception) {
  FpTrapKind kind;
  if (!trap_kind(*exception, kind)) return EXCEPTION_CONTINUE_SEARCH;
  // The report must not meet the same exception again on its first x87 instruction.
  fp_unit::clear_flags();
  trap_handler(kind);
  return EXCEPTION_CONTINUE_SEARCH;  // not reached: the handler ends the process
}

// --- Starting a program ---------------------------------------------------------------

bool is_separator(char c) { return c == '\\' || c == '/' || c == ':'; }

StartFailure start_failure(DWORD error) {
  switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE: return StartFailure::NotFound;
    case ERROR_ACCESS_DENIED: return StartFailure::AccessDenied;
    default: return StartFailure::Other;
  }
}

// The file to start for `path`, with its attributes: a name without a directory is taken
// in the current directory (no search), and a last component without a "." gets the first
// of the extensions that names an existing file. The name is empty when none exists.
struct ProgramFile {
  std::string name;
  DWORD attributes = INVALID_FILE_ATTRIBUTES;
};

ProgramFile existing(std::string name) {
  const DWORD attributes = GetFileAttributesA(name.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {};
  return {std::move(name), attributes};
}

ProgramFile program_file(const char* path) {
  const char* last_component = path;
  for (const char* c = path; *c; ++c) {
    if (is_separator(*c)) last_component = c + 1;
  }
  const std::string file = last_component == path ? std::string(".\\") + path : std::string(path);
  if (std::strchr(last_component, '.')) return existing(file);
  for (const char* extension : {".com", ".exe", ".bat", ".cmd"}) {
    ProgramFile found = existing(file + extension);
    if (!found.name.empty()) return found;
  }
  return {};
}

}  // namespace

// --- Start-up -------------------------------------------------------------------------

void start_up() {
  version_value = GetVersion();
  standard[standard_input] = classify(STD_INPUT_HANDLE);
  standard[standard_output] = classify(STD_OUTPUT_HANDLE);
  standard[standard_error] = classify(STD_ERROR_HANDLE);
}

std::uint32_t version() { return version_value; }

bool is_character_device(int descriptor) { return standard[descriptor].character_device; }

void for_each_environment_entry(EntryVisit visit, void* context) {
  // The block is taken once and stays allocated for the whole run: the table points into it.
  static const char* const block = [] {
    const char* strings = GetEnvironmentStringsA();
    return strings != nullptr ? strings : "";
  }();
  for (const char* entry = block; *entry; entry += std::strlen(entry) + 1) visit(entry, context);
}

// --- Byte transfers -------------------------------------------------------------------

int read(int descriptor, char* buffer, int size) {
  DWORD count;
  if (ReadFile(standard[descriptor].handle, buffer, DWORD(size), &count, nullptr))
    return int(count);
  // The writing end of the pipe has closed: that is the end of the input.
  if (GetLastError() == ERROR_BROKEN_PIPE) return 0;
  return read_failed;
}

Transfer transfer(int descriptor, const char* bytes, int size) {
  DWORD count;
  if (WriteFile(standard[descriptor].handle, bytes, DWORD(size), &count, nullptr))
    return {int(count), false, WriteCause::None};
  switch (GetLastError()) {
    case ERROR_DISK_FULL: return {0, false, WriteCause::DeviceFull};
    case ERROR_ACCESS_DENIED:
    case ERROR_LOCK_VIOLATION: return {0, false, WriteCause::AccessDenied};
    default: return {0, false, WriteCause::Other};
  }
}

// --- Floating point -------------------------------------------------------------------

void set_fp_precision() { fp_unit::set_precision_53(); }

void set_fp_traps(FpTrapHandler handler) {
  trap_handler = handler;
  AddVectoredExceptionHandler(1, on_exception);
  fp_unit::unmask_traps();
}

// --- The pause's command --------------------------------------------------------------

const char* const command_switch = "/c";
const char path_list_separator = ';';
const char directory_separator = '\\';
const bool variable_names_ignore_case = true;

const char* fallback_interpreter(std::uint32_t version) {
  return windows_fallback_interpreter(version);
}

bool is_absolute_path(const char* path) {
  const bool drive = ((path[0] | 0x20) >= 'a' && (path[0] | 0x20) <= 'z') && path[1] == ':';
  return drive ? path[2] == '\\' || path[2] == '/' : path[0] == '\\' || path[0] == '/';
}

StartResult run_program(const char* path, const char* name, const char* command) {
  const ProgramFile file = program_file(path);
  if (file.name.empty()) return {-1, StartFailure::NotFound};
  // Windows refuses to start a directory as access denied; wine says invalid handle.
  if (file.attributes & FILE_ATTRIBUTE_DIRECTORY) return {-1, StartFailure::AccessDenied};
  // The interpreter gets its command line as one string: the three parts joined by
  // single blanks, nothing quoted.
  std::string command_line = std::string(name) + ' ' + command_switch + ' ' + command;
  STARTUPINFOA startup_info = {};
  startup_info.cb = sizeof startup_info;
  PROCESS_INFORMATION process;
  if (!CreateProcessA(file.name.c_str(), command_line.data(), nullptr, nullptr, TRUE, 0, nullptr,
                      nullptr, &startup_info, &process))
    return {-1, start_failure(GetLastError())};
  WaitForSingleObject(process.hProcess, INFINITE);
  DWORD status;
  GetExitCodeProcess(process.hProcess, &status);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  return {int(status), StartFailure::None};
}

// --- Exit -----------------------------------------------------------------------------

void quick_exit(int status) { ExitProcess(UINT(status)); }

}  // namespace platform
