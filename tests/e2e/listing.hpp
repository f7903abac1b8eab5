// The case table as text, every field of every row spelled out, for a reviewer to read or
// to compare two versions of the table with diff.
#pragma once

#include <string>
#include <vector>

#include "case.hpp"

namespace coulomb::e2e {

// The rows in table order, placeholders as written. A run of more than 16 equal bytes
// is written as {COUNT x 'BYTE'} so that the rows of ten million blanks stay readable.
std::string listing(const std::vector<Case>& rows);

}  // namespace coulomb::e2e
