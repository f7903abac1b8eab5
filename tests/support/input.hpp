// Where the tests' input comes from: a console, where each read is a typed line, or a file
// or pipe.
#pragma once

namespace coulomb {

enum class Input { Console, Redirected };

}  // namespace coulomb
