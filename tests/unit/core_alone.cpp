// Linked with every object of the core and nothing else: that the link succeeds is the
// check. The run converts one value, so the program is not empty of the core's code.
#include "numeric/real_conversion.hpp"

int main() { return coulomb::convert_real("1").error; }
