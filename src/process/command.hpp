// Running the pause's command, and where its interpreter is looked for (pure, so that every
// build tests the conventions of both platforms).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace coulomb {

// Runs `command` with the platform's command interpreter and waits for it; the
// interpreter's exit status, or -1 when none could be started.
int run_command(const char* command);

// The value of the first "NAME=value" entry of `entries` (ended by a null pointer) whose
// name equals `name`, without regard to letter case when `ignore_case`; null when there is
// none.
const char* environment_value(const char* const* entries, std::string_view name, bool ignore_case);

// How a platform writes a PATH value and the paths in it.
struct PathConvention {
  char list_separator;       // between the directories of PATH
  char directory_separator;  // added between a directory and a name; '/' ends one too
  bool (*is_absolute)(const char* path);
};

// The paths to try, in order, for the interpreter `name` along the PATH value `path`: each
// entry with its double quotes removed, the empty and relative ones skipped (a relative
// entry is the current directory in disguise), a separator added unless the directory
// ends in one.
std::vector<std::string> interpreter_candidates(std::string_view path, const char* name,
                                                const PathConvention& convention);

}  // namespace coulomb
