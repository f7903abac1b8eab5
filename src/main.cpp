// The program: the calculator's sequence inside the process frame.
#include "app/calculator.hpp"
#include "process/process.hpp"

int main() { coulomb::process_entry(coulomb::calculator_sequence); }
