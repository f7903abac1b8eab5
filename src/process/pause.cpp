// The pause: its message, the reply read from a console or from redirected input, and the
// command the reply holds.
#include "process/pause.hpp"

#include <cstring>
#include <string_view>

#include "console/output_statement.hpp"
#include "console/standard_input.hpp"
#include "console/unit_registry.hpp"
#include "platform/platform.hpp"
#include "process/command.hpp"
#include "records/input_record.hpp"
#include "report/run_time_error.hpp"

namespace coulomb {

namespace {

// The reply holds at most 128 characters, and a zero byte after them.
constexpr int reply_size = 128;

struct Reply {
  char chars[reply_size + 1];
  int length = 0;
};

// At a console one read gives at most 128 bytes of the typed line; the rest of a longer
// line is never read.
void read_console_reply(Reply& reply) {
  const int count = platform::read(platform::standard_input, reply.chars, reply_size);
  const std::string_view read(reply.chars, count == platform::read_failed ? 0 : size_t(count));
  reply.length = int(console_reply(read).size());
}

// Otherwise the reply is the next line of the input record stream, where the last input
// statement left it. A failed read or the end of input ends the program; the report names
// the last statement that ran.
void read_redirected_reply(Reply& reply) {
  InputStream in{select_input_unit(), standard_input_source()};
  char c;
  for (;;) {
    if (int error = take_character(in, c)) raise_run_time_error(error);
    if (c == '\n') break;
    if (c == '\r') {
      if (int error = take_character(in, c)) raise_run_time_error(error);
      break;
    }
    if (reply.length < reply_size) reply.chars[reply.length++] = c;
  }
}

void write_message(std::string_view message) {
  // The message and its line end go out in one write. A copy the heap refuses ends the run
  // with the 6700 report, as every memory request does (report/heap_limit.cpp).
  char* copy = new char[message.size() + 3];
  message.copy(copy, message.size());
  std::memcpy(copy + message.size(), "\r\n", 3);
  platform::write(platform::standard_output, copy, int(message.size() + 2));
  delete[] copy;
}

}  // namespace

std::string_view console_reply(std::string_view read) {
  return read.size() > 2 ? read.substr(0, read.size() - 2) : std::string_view{};
}

std::string_view command_of_reply(std::string_view reply) {
  reply = reply.substr(0, reply.find('\0'));
  const size_t last = reply.find_last_not_of(" \t");
  return last == std::string_view::npos ? std::string_view{} : reply.substr(0, last + 1);
}

void pause(std::string_view message) {
  // The open line is ended, and the run still owes a CR LF: the end of the run writes one
  // more after the reply.
  end_waiting_record(console_output_unit());
  write_message(message);

  Reply reply;
  if (platform::is_character_device(platform::standard_input)) {
    read_console_reply(reply);
  } else {
    read_redirected_reply(reply);
  }
  const size_t length = command_of_reply({reply.chars, size_t(reply.length)}).size();
  reply.chars[length] = '\0';

  // A reply of one character is a command too: many commands are one letter long.
  if (length > 0) run_command(reply.chars);
}

}  // namespace coulomb
