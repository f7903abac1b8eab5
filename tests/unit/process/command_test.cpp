/*
 * Checks how a PATH-like list becomes candidate paths for an interpreter, and how a value is found
 * among environment entries. Both path conventions are written out here as data, so the POSIX and
 * the Windows rows run on every build. A separate test then holds the build's own platform
 * functions and constants against the matching one of the two.
 */
#include "process/command.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "platform/platform.hpp"

namespace coulomb {
namespace {

// An empty path is fine: its first character is the terminating zero, which is no slash.
bool posix_absolute(const char* path) { return path[0] == '/'; }

// A drive with a separator, or a leading separator (a root or a server).
bool windows_absolute(const char* path) {
  // The cast matters because isalpha is undefined for negative char values. The && keeps short
  // paths in bounds: path[1] is read only after a letter, and path[2] below only after a colon. So
  // "C:" compares its terminating zero and is relative, as "C:x" is.
  const bool drive = std::isalpha(static_cast<unsigned char>(path[0])) != 0 && path[1] == ':';
  const char first = drive ? path[2] : path[0];
  return first == '\\' || first == '/';
}

const PathConvention posix{':', '/', posix_absolute};
const PathConvention windows{';', '\\', windows_absolute};

using Paths = std::vector<std::string>;

// A separator is added only where the directory lacks one: "D:/" gives "D:/sh", but "c:/tools"
// gives "c:/tools\sh". Quotes go before an entry is judged, so a pair of quotes alone counts as
// empty. A backslash before a quote does not escape it.
TEST(InterpreterCandidates, PathDirectoriesInOrder) {
  struct Row {
    const char* name;
    const PathConvention& convention;
    const char* path;
    Paths candidates;
  };
  // clang-format off
  const Row rows[] = {
      {"posix: each directory in order", posix, "/usr/bin:/bin", {"/usr/bin/sh", "/bin/sh"}},
      {"posix: a directory ending in a separator", posix, "/usr/bin/:/", {"/usr/bin/sh", "/sh"}},
      {"posix: empty entries skipped", posix, "::/bin::", {"/bin/sh"}},
      {"posix: relative entries skipped", posix, ".:bin:./x:/bin", {"/bin/sh"}},
      {"posix: quotes removed anywhere", posix, "\"/usr/bin\":/b\"i\"n", {"/usr/bin/sh", "/bin/sh"}},
      {"posix: nothing but quotes is empty", posix, "\"\":/bin", {"/bin/sh"}},
      {"posix: a quoted relative entry", posix, "\".\":\"bin\"", {}},
      {"posix: a backslash is no separator", posix, "/opt\\", {"/opt\\/sh"}},
      {"posix: a semicolon is part of the name", posix, "/a;/b", {"/a;/b/sh"}},
      {"posix: an empty PATH", posix, "", {}},
      {"windows: each directory in order", windows, "C:\\Windows\\system32;D:\\bin",
       {"C:\\Windows\\system32\\sh", "D:\\bin\\sh"}},
      {"windows: a directory ending in either separator", windows, "C:\\;D:/;\\\\srv\\share\\",
       {"C:\\sh", "D:/sh", "\\\\srv\\share\\sh"}},
      {"windows: forward slashes are absolute too", windows, "c:/tools;/bin",
       {"c:/tools\\sh", "/bin\\sh"}},
      {"windows: empty and relative entries skipped", windows, ";.;C:bin;bin\\x;;C:\\bin;",
       {"C:\\bin\\sh"}},
      {"windows: quotes removed", windows, "\"C:\\Program Files\\x\";\"D:\\\"",
       {"C:\\Program Files\\x\\sh", "D:\\sh"}},
      {"windows: a colon is part of the name", windows, "\\a:\\b", {"\\a:\\b\\sh"}},
  };
  // clang-format on
  for (const Row& row : rows) {
    EXPECT_EQ(interpreter_candidates(row.path, "sh", row.convention), row.candidates) << row.name;
  }
}

// The conventions above are the platforms' own: this build's is one of them.
TEST(InterpreterCandidates, TheBuildsOwnConvention) {
#ifdef _WIN32
  const PathConvention& own = windows;
#else
  const PathConvention& own = posix;
#endif
  EXPECT_EQ(platform::path_list_separator, own.list_separator);
  EXPECT_EQ(platform::directory_separator, own.directory_separator);
#ifdef _WIN32
  EXPECT_TRUE(platform::variable_names_ignore_case);
#else
  EXPECT_FALSE(platform::variable_names_ignore_case);
#endif
  // The same paths serve both builds, though the answers differ: "\" is absolute only under the
  // Windows rules, "/" under both, and the empty path under neither.
  for (const char* path : {"/", "\\", "C:\\", "c:/", "C:", "C:x", ".", "x", "\\\\srv", ""}) {
    EXPECT_EQ(platform::is_absolute_path(path), own.is_absolute(path)) << path;
  }
}

// The entries hold near misses: PATHEXT starts with the name, XPATH ends with it, and a bare PATH
// has no equals sign. Ignoring case, PATH stops at "Path=/first"; with case kept it goes on to
// "/second". The closing null marks the end of the array.
TEST(EnvironmentValue, FirstEntryOfTheName) {
  const char* const entries[] = {"PATHEXT=.COM", "XPATH=x",  "PATH", "Path=/first",
                                 "PATH=/second", "COMSPEC=", nullptr};
  struct Row {
    const char* name;
    bool ignore_case;
    const char* value;  // null: none
  };
  const Row rows[] = {
      {"PATH", true, "/first"},  {"path", true, "/first"},   {"COMSPEC", true, ""},
      {"comspec", true, ""},     {"PAT", true, nullptr},     {"SHELL", true, nullptr},
      {"PATHEXT", true, ".COM"}, {"PATH", false, "/second"}, {"Path", false, "/first"},
      {"path", false, nullptr},  {"COMSPEC", false, ""},     {"comspec", false, nullptr},
  };
  // Comparing the raw pointers would compare addresses, and a std::string cannot be made from
  // null. The added quotes keep a variable set to nothing apart from one that is not there.
  const auto shown = [](const char* value) {
    return value == nullptr ? "(none)" : '"' + std::string(value) + '"';
  };
  for (const Row& row : rows) {
    EXPECT_EQ(shown(environment_value(entries, row.name, row.ignore_case)), shown(row.value))
        << row.name << (row.ignore_case ? " in any case" : "");
  }
}

}  // namespace
}  // namespace coulomb
