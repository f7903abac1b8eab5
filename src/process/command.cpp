// Running the pause's command: the interpreter found through the environment, and the
// fallback when none starts.
#include "process/command.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.hpp"

namespace coulomb {

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

bool ends_directory(std::string_view dir, char directory_separator) {
  const char last = dir.back();
  return last == '/' || last == directory_separator;
}

}  // namespace

const char* environment_value(const char* const* entries, std::string_view name, bool ignore_case) {
  for (const char* const* entry = entries; *entry != nullptr; ++entry) {
    const std::string_view e = *entry;
    if (e.size() <= name.size() || e[name.size()] != '=') continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      same = ignore_case ? lower(e[i]) == lower(name[i]) : e[i] == name[i];
    }
    if (same) return *entry + name.size() + 1;
  }
  return nullptr;
}

std::vector<std::string> interpreter_candidates(std::string_view path, const char* name,
                                                const PathConvention& convention) {
  std::vector<std::string> candidates;
  std::string dir;
  for (std::string_view rest = path; !rest.empty();) {
    const size_t end = rest.find(convention.list_separator);
    dir.clear();
    for (char c : rest.substr(0, end)) {
      if (c != '"') dir += c;
    }
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    if (dir.empty() || !convention.is_absolute(dir.c_str())) continue;
    std::string& candidate = candidates.emplace_back(dir);
    if (!ends_directory(dir, convention.directory_separator)) {
      candidate += convention.directory_separator;
    }
    candidate += name;
  }
  return candidates;
}

namespace {

// The fallback interpreter is looked for in the absolute PATH directories only, never in
// the current directory, where anybody may have left a program of that name. A directory
// that does not hold it, or cannot be searched, passes the search on to the next, as a
// shell's search does.
platform::StartResult run_fallback(const char* command) {
  const char* name = platform::fallback_interpreter(platform::version());
  platform::StartResult result{-1, platform::StartFailure::NotFound};
  // The platform's own rule for the names: "path" is another variable on POSIX.
  const char* path =
      environment_value(platform::environment(), "PATH", platform::variable_names_ignore_case);
  if (path == nullptr) return result;
  const PathConvention convention{platform::path_list_separator, platform::directory_separator,
                                  platform::is_absolute_path};
  for (const std::string& candidate : interpreter_candidates(path, name, convention)) {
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
  // COMSPEC is found in any letter case, on every platform.
  if (const char* comspec = environment_value(platform::environment(), "COMSPEC", true)) {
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
