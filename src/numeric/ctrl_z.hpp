// Ctrl-Z, the console's end-of-file character: a line whose last character it is ends the
// input (records/input_record.cpp), and in an integer it ends the number.
#pragma once

namespace coulomb {

inline constexpr char ctrl_z = 26;

}  // namespace coulomb
