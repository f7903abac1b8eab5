// The pause, and its reply cut to the command it holds (pure, so that the tests see it
// whole).
#pragma once

#include <string_view>

namespace coulomb {

// Ends the open console line, writes `message` and CR LF, reads one reply line and runs it
// as a command when it holds one.
void pause(std::string_view message);

// The reply in the bytes of one console read: at most 128 bytes of the typed line, whose
// last two are taken for the line end. Of a line of 127 characters or more, one or both of
// them are its characters, dropped all the same.
std::string_view console_reply(std::string_view read);

// The command a reply holds: it ends at the first zero byte, as the string passed on does,
// and loses its trailing blanks and tabs; leading ones stay. Empty when there is none.
std::string_view command_of_reply(std::string_view reply);

}  // namespace coulomb
