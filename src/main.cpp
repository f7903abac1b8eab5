#include "process/process.hpp"

int main() { coulomb::process_entry(); }
