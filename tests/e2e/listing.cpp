/*
 * Turns the case table into plain text that can be read or compared line by line. Each row becomes
 * a heading line followed by one indented "name: value" line per setting, built by small helpers
 * that return strings and joined by a single function that appends to the row's text. Byte strings
 * are escaped and their long runs of one byte folded, while enums, masks and optional parts become
 * words. Nothing is expanded or run here, and no state is kept between rows.
 */
#include "listing.hpp"

#include <string_view>

#include "bytes.hpp"

namespace coulomb::e2e {

namespace {

// A run is folded only when it is longer than this: 16 equal bytes stay in the literal, 17 become
// a count.
constexpr std::size_t long_run = 16;
constexpr std::string_view indent = "    ";  // of a value's lines after its first

// The bytes as a string literal, its later lines indented.
std::string literal(std::string_view bytes) { return escaped(bytes, indent).substr(indent.size()); }

// Walks the value run by run and holds short runs back until a long one, or the end, forces them
// out as one literal. With "ab", 20 blanks and "c", the run at 2 ends at 22, so "ab" is written,
// then the count 20 with one blank, and "c" follows after the loop.
std::string bytes_of(std::string_view bytes) {
  std::string result;
  std::size_t plain = 0;  // where the bytes not yet written begin
  for (std::size_t at = 0; at < bytes.size();) {
    std::size_t end = at;
    while (end < bytes.size() && bytes[end] == bytes[at]) ++end;
    if (end - at > long_run) {
      // Nothing is pending when a long run starts the value or directly follows another; without
      // this test an empty literal would appear there.
      if (plain < at) {
        result += literal(bytes.substr(plain, at - plain));
        result += ' ';
      }
      result += '{';
      result += std::to_string(end - at);
      result += " x ";
      result += literal(bytes.substr(at, 1));
      result += "} ";
      plain = end;
    }
    at = end;
  }
  // An empty value still gets its empty literal, so the field does not look left out.
  if (plain < bytes.size() || bytes.empty()) result += literal(bytes.substr(plain));
  return result;
}

// The value goes in as it is, so callers escape raw bytes first.
void field(std::string& out, std::string_view name, std::string_view value) {
  out += "  ";
  out += name;
  out += ": ";
  out += value;
  out += "\n";
}

// Names come in the order of target_names, whatever the mask; a bit that has no entry there is not
// shown.
std::string targets_of(unsigned mask) {
  std::string result;
  for (const auto& [name, target] : target_names) {
    if ((mask & target) == 0) continue;
    if (!result.empty()) result += ' ';
    result += name;
  }
  return result;
}

// Names are matched by position alone, so each array must follow the numeric values of its enum. A
// value past the end prints as its number: with nine names, 8 gives the last one and 9 gives "9".
template <typename Enum, std::size_t count>
std::string name_of(Enum value, const std::string_view (&names)[count]) {
  const auto index = static_cast<std::size_t>(value);
  return index < count ? std::string(names[index]) : std::to_string(index);
}

// A variable set to the empty string keeps its " = ", which tells it apart from one that is
// removed.
std::string env_of(const Env& change) {
  return change.name + (change.value ? " = " + bytes_of(*change.value) : " unset");
}

template <typename T>
std::string list_of(const std::vector<T>& values) {
  std::string result;
  for (const T& value : values) {
    if (!result.empty()) result += ' ';
    result += std::to_string(value);
  }
  return result.empty() ? "none" : result;
}

// The fields are written out by hand, so a new member of Case stays invisible in the listing until
// it gets a line here. Lists such as steps, files and arguments give one line per element and none
// when empty.
std::string row_listing(const Case& row) {
  static constexpr std::string_view stdin_names[] = {"file",      "pipe",        "pipe-trickle",
                                                     "pipe-open", "pipe-pieces", "dev-null",
                                                     "closed",    "directory",   "terminal"};
  static constexpr std::string_view stdout_names[] = {"pipe",
                                                      "file",
                                                      "dev-full",
                                                      "read-only",
                                                      "closed",
                                                      "broken-pipe",
                                                      "pipe-reader-quits",
                                                      "terminal",
                                                      "pipe-nearly-full"};
  static constexpr std::string_view stderr_names[] = {"pipe", "file"};
  static constexpr std::string_view mode_names[] = {"canonical",    "no-cr-to-lf", "non-canonical",
                                                    "raw",          "timed",       "polling",
                                                    "minimum-five", "eol-!",       "eol2-!"};
  std::string out = "row ";
  out += bytes_of(row.name);
  out += '\n';
  field(out, "targets", targets_of(row.targets));
  field(out, "stdin", name_of(row.in, stdin_names));
  field(out, "input", bytes_of(row.input));
  for (const Step& step : row.script) {
    // A step that hangs up shows no typed text, even if it holds some.
    field(out, "step",
          "after " + bytes_of(step.expect) + " and " + std::to_string(step.pause_ms) + " ms " +
              (step.mode ? "set " + name_of(*step.mode, mode_names) + ", " : "") +
              (step.hang_up ? "hang up" : "type " + bytes_of(step.type)));
  }
  field(out, "stdout", name_of(row.out, stdout_names));
  field(out, "stderr", name_of(row.err, stderr_names));
  for (const File& file : row.files) {
    // For a symlink only the link's target is listed; content and the executable flag are passed
    // over, as they are when the runner makes the files.
    field(out, "file",
          bytes_of(file.path) +
              (file.symlink_to.empty()
                   ? (file.executable ? " executable " : " ") + bytes_of(file.content)
                   : " symlink to " + bytes_of(file.symlink_to)));
  }
  for (const Env& change : row.env) field(out, "env", env_of(change));
  for (const Env& change : row.windows_env) field(out, "windows env", env_of(change));
  field(out, "cwd", bytes_of(row.cwd));
  for (const std::string& arg : row.args) field(out, "arg", bytes_of(arg));
  field(out, "terminal",
        name_of(row.terminal_mode, mode_names) + (row.echo ? " echo" : "") +
            (row.stdin_nonblocking ? " stdin-nonblocking" : ""));
  field(out, "blocked signals", list_of(row.blocked_signals));
  field(out, "ignored signals", list_of(row.ignored_signals));
  field(out, "file size limit", std::to_string(row.file_size_limit));
  if (row.send) {
    field(out, "send",
          "signal " + std::to_string(row.send->signal) + " code " + std::to_string(row.send->code) +
              " after " + bytes_of(row.send->after));
  }
  for (const std::string& path : row.unsearchable) field(out, "unsearchable", bytes_of(path));
  field(out, "filler environment entries", std::to_string(row.filler_environment_entries));
  field(out, "address space limit", std::to_string(row.address_space_limit));
  field(out, "waits idle", row.waits_idle ? "yes" : "no");
  field(out, "expected stdout", bytes_of(row.expected_out));
  field(out, "expected stderr", bytes_of(row.expected_err));
  field(out, "status", std::to_string(row.status));
  field(out, "signal", std::to_string(row.signal));
  for (const FileCheck& check : row.checks) {
    // A check without content means that the file must not exist, which differs from a check for
    // an empty file.
    field(
        out, "check",
        bytes_of(check.path) + (check.content ? " holds " + bytes_of(*check.content) : " absent"));
  }
  return out;
}

}  // namespace

// The closing count makes an added or dropped row show up at the end too; an empty table gives
// just "0 rows".
std::string listing(const std::vector<Case>& rows) {
  std::string out;
  for (const Case& row : rows) out += row_listing(row);
  out += std::to_string(rows.size()) + " rows\n";
  return out;
}

}  // namespace coulomb::e2e
