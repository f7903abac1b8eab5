// Byte-string helpers of the runner: placeholders, terminal escapes, readable dumps.
#pragma once

#include <string>
#include <string_view>

namespace coulomb::e2e {

// Replaces "{dir}" by `dir` and "{windir}" by the Windows form of `dir` ("Z:\tmp\x").
std::string expand(std::string_view text, const std::string& dir);

// Removes the cursor hide and show sequences (ESC [ ? 25 l, ESC [ ? 25 h) that wine's
// console wraps around every write to a terminal; every other byte is kept.
std::string without_cursor_escapes(std::string_view text);

// The bytes as a C string literal body: \r, \n, \t, \\, \" and \xHH for the other control
// and non-ASCII bytes, with a line break after each \n so that dumps stay readable.
std::string escaped(std::string_view bytes, std::string_view indent);

}  // namespace coulomb::e2e
