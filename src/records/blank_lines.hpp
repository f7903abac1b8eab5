// The blank and empty lines that redirected input may bring before a value, passed over at
// once by the scan's runs.
#pragma once

#include <cstddef>
#include <string_view>

namespace coulomb {

// The length of the blank and empty lines (and the blanks of the next) that open `text`.
// Each LF finishes only its own line, and the scan goes on as after a blank; a CR finishes
// its line at the next LF, whatever comes between. A CR whose LF is not in the text stays
// for the character path, which reads on.
std::size_t leading_blank_lines(std::string_view text);

}  // namespace coulomb
