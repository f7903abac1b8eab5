// coulomb-probe: the program's pure conversions, one request per line, for developers and
// for checking other implementations against this one.
//
// Reads lines from standard input. A line ends at LF (a last line without one counts as
// well); its command is everything before the first blank, its argument everything after
// that blank up to the LF, byte for byte (a CR, a Ctrl-Z or a zero byte included). Writes
// exactly one LF-terminated line for every line read:
//
//   real TEXT          -> "ok XXXXXXXX"  the single-precision result, 8 upper-case hex digits
//                         "err NNNN"     the run-time error number
//   int TEXT           -> "ok N"         the 32-bit result in signed decimal
//                         "err NNNN"
//   format XXXXXXXX    -> the 15-column real field of that single-precision bit pattern,
//                         between double quotes: "   1.437061E-09"
//   v RRRRRRRR Z       -> the potential for r (a single-precision bit pattern) and z (a
//                         decimal 32-bit integer), computed in the program's floating-point
//                         environment with the exceptions masked:
//                         "ok XXXXXXXX"  the single-precision V
//                         "trap Invalid", "trap ZeroDivide" or "trap Overflow"
//   anything else      -> "bad request"
//
// Both streams are binary: no byte is translated on the way in or out.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "app/potential.hpp"
#include "numeric/integer_conversion.hpp"
#include "numeric/real_conversion.hpp"
#include "numeric/real_format.hpp"
#include "platform/platform.hpp"

namespace {

bool read_line(std::string& line) {
  line.clear();
  int c;
  while ((c = std::getchar()) != EOF && c != '\n') line.push_back(static_cast<char>(c));
  return c == '\n' || !line.empty();
}

void write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stdout); }

std::string hex8(std::uint32_t value) {
  static constexpr char digits[] = "0123456789ABCDEF";
  std::string text(8, '0');
  for (std::size_t i = 8; i-- > 0; value >>= 4) text[i] = digits[value & 15];
  return text;
}

bool parse_hex8(std::string_view text, std::uint32_t& value) {
  if (text.size() != 8) return false;
  value = 0;
  for (char c : text) {
    int digit = -1;
    if (c >= '0' && c <= '9') digit = c - '0';
    if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    if (digit < 0) return false;
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return true;
}

std::string error_reply(int error) { return "err " + std::to_string(error); }

std::string real_reply(std::string_view text) {
  const coulomb::RealResult result = coulomb::convert_real(text);
  if (result.error != 0) return error_reply(result.error);
  return "ok " + hex8(std::bit_cast<std::uint32_t>(result.value));
}

std::string int_reply(std::string_view text) {
  const coulomb::IntegerResult result = coulomb::convert_integer(text);
  if (result.error != 0) return error_reply(result.error);
  return "ok " + std::to_string(result.value);
}

std::string format_reply(std::string_view text) {
  std::uint32_t bits;
  if (!parse_hex8(text, bits)) return "bad request";
  const coulomb::RealText real = coulomb::format_real(std::bit_cast<float>(bits));
  std::string field(static_cast<std::size_t>(coulomb::real_field_width - real.length), ' ');
  field.append(real.chars, static_cast<std::size_t>(real.length));
  return '"' + field + '"';
}

std::string potential_reply(std::string_view text) {
  const std::size_t blank = text.find(' ');
  std::uint32_t r_bits;
  if (blank == std::string_view::npos || !parse_hex8(text.substr(0, blank), r_bits)) {
    return "bad request";
  }
  const coulomb::IntegerResult z = coulomb::convert_integer(text.substr(blank + 1));
  if (z.error != 0) return "bad request";
  platform::clear_fp_flags();
  const float v = coulomb::coulomb_potential(std::bit_cast<float>(r_bits), z.value);
  static constexpr const char* trap_names[] = {"Invalid", "ZeroDivide", "Overflow"};
  platform::FpTrapKind kind;
  if (platform::flagged_fp_trap(kind)) return std::string("trap ") + trap_names[int(kind)];
  return "ok " + hex8(std::bit_cast<std::uint32_t>(v));
}

std::string reply(std::string_view line) {
  const std::size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return "bad request";
  const std::string_view command = line.substr(0, blank);
  const std::string_view argument = line.substr(blank + 1);
  if (command == "real") return real_reply(argument);
  if (command == "int") return int_reply(argument);
  if (command == "format") return format_reply(argument);
  if (command == "v") return potential_reply(argument);
  return "bad request";
}

}  // namespace

int main() {
  // 53-bit intermediate precision as in the program; the traps stay masked, so an exception
  // only leaves its flag.
  platform::set_fp_precision();
#ifdef _WIN32
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  std::string line;
  while (read_line(line)) {
    write(reply(line));
    write("\n");
  }
  return 0;
}
