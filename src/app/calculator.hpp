// The program's own sequence: banner, the two values, the potential, the pause.
#pragma once

namespace coulomb {

// Runs once and returns 0; every failure ends the program inside the statement that met it.
int calculator_sequence();

}  // namespace coulomb
