// Byte-string helpers of the runner: placeholders, terminal escapes, readable dumps.
#pragma once

#include <string>
#include <string_view>

namespace coulomb::e2e {

// A POSIX path as a Windows program under wine sees it: "/tmp/x" is "Z:\tmp\x".
std::string windows_path(std::string_view path);

// What a row's placeholders stand for: "{dir}" is the case's directory and "{windir}" the
// same for a Windows program; "{recorder}" is the Windows path of the command-line recorder
// without its ".exe"; "{interpreters}" the Windows path of the directory that holds the
// recorder as "cmd.exe".
struct Placeholders {
  std::string dir;
  std::string recorder;
  std::string interpreters;
};
std::string expand(std::string_view text, const Placeholders& values);

// Removes the escape sequences that wine's console adds on a terminal: cursor hide and
// show (ESC [ ? 25 l, ESC [ ? 25 h) around every write, and erase to the end of the line
// (ESC [ K) after an echoed line that it wrapped. Every other byte is kept.
std::string without_console_escapes(std::string_view text);

// The bytes as a C string literal body: \r, \n, \t, \\, \" and \xHH for the other control
// and non-ASCII bytes, with a line break after each \n so that dumps stay readable.
std::string escaped(std::string_view bytes, std::string_view indent);

}  // namespace coulomb::e2e
