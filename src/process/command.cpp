#include <string>
#include <string_view>

#include "platform/platform.hpp"
#include "process/process.hpp"

namespace coulomb {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

// The value of the first environment entry whose name equals `name` without regard to
// letter case; null when there is none.
const char* environment_value(std::string_view name) {
  for (const char* const* entry = platform::environment(); *entry != nullptr; ++entry) {
    const std::string_view e = *entry;
    if (e.size() <= name.size() || e[name.size()] != '=') continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) same = lower(e[i]) == lower(name[i]);
    if (same) return *entry + name.size() + 1;
  }
  return nullptr;
}

bool ends_directory(std::string_view dir) {
  const char last = dir.back();
  return last == '/' || last == platform::directory_separator;
}

// The fallback interpreter is looked for in the absolute PATH directories only, never in
// the current directory, where anybody may have left a program of that name: a relative
// entry (".", "bin") is the current directory in disguise. A directory that does not hold
// it, or cannot be searched, passes the search on to the next, as a shell's search does.
platform::StartResult run_fallback(const char* command) {
  const char* name = platform::fallback_interpreter(platform::version());
  platform::StartResult result{-1, platform::StartFailure::NotFound};
  const char* path = environment_value("PATH");
  if (path == nullptr) return result;
  std::string dir;
  std::string candidate;
  for (std::string_view rest = path; !rest.empty();) {
    const size_t end = rest.find(platform::path_list_separator);
    dir.clear();
    for (char c : rest.substr(0, end)) {
      if (c != '"') dir += c;
    }
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (dir.empty() || !platform::is_absolute_path(dir.c_str())) continue;
    candidate = dir;
    if (!ends_directory(dir)) candidate += platform::directory_separator;
    candidate += name;
    result = platform::run_program(candidate.c_str(), name, command);
    if (result.failure != platform::StartFailure::NotFound &&
        result.failure != platform::StartFailure::AccessDenied) {
      break;
    }
  }
  return result;
}

}  // namespace

int run_command(const char* command) {
  if (const char* comspec = environment_value("COMSPEC")) {
    const platform::StartResult r = platform::run_program(comspec, comspec, command);
    if (r.failure == platform::StartFailure::None) return r.status;
    if (r.failure != platform::StartFailure::NotFound &&
        r.failure != platform::StartFailure::AccessDenied) {
      return -1;
    }
  }
  return run_fallback(command).status;
}

}  // namespace coulomb
