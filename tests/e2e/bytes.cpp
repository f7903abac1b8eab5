/*
 * Turns the placeholders in test rows into real paths, strips console escape sequences from
 * captured output and renders bytes as quoted C-style text. Expansion and stripping share one
 * in-place replacement helper and work on a copy of their input.
 */
#include "bytes.hpp"

namespace coulomb::e2e {

namespace {

// The search resumes behind the inserted text, so a replacement containing `from` is not expanded
// again. `from` must not be empty: an empty match would be found forever.
void replace_all(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::string windows_path(std::string_view path) {
  std::string result = "Z:" + std::string(path);
  for (char& c : result) {
    if (c == '/') c = '\\';
  }
  return result;
}

std::string expand(std::string_view text, const Placeholders& values) {
  std::string result(text);
  // Each later pass also scans the paths inserted by earlier ones.
  replace_all(result, "{windir}", windows_path(values.dir));
  replace_all(result, "{dir}", values.dir);
  replace_all(result, "{recorder}", values.recorder);
  replace_all(result, "{interpreters}", values.interpreters);
  return result;
}

std::string without_console_escapes(std::string_view text) {
  std::string result(text);
  for (std::string_view escape : {"\x1b[?25l", "\x1b[?25h", "\x1b[K"}) {
    replace_all(result, escape, "");
  }
  return result;
}

std::string escaped(std::string_view bytes, std::string_view indent) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string result(indent);
  result += '"';
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    // Unsigned, so that bytes from 0x80 up give valid indexes into hex: 0xE9 becomes \xe9.
    const auto c = static_cast<unsigned char>(bytes[i]);
    switch (c) {
      case '\r': result += "\\r"; break;
      case '\t': result += "\\t"; break;
      case '\\': result += "\\\\"; break;
      case '"': result += "\\\""; break;
      case '\n':
        result += "\\n";
        // A final newline opens no further literal, which would be empty.
        if (i + 1 < bytes.size()) {
          result += "\"\n";
          result += indent;
          result += '"';
        }
        break;
      default:
        if (c < 0x20 || c >= 0x7f) {
          result += "\\x";
          result += hex[c >> 4];
          result += hex[c & 15];
        } else {
          result += static_cast<char>(c);
        }
    }
  }
  result += '"';
  return result;
}

}  // namespace coulomb::e2e
