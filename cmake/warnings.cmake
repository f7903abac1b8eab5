# The warning set every project of the tree compiles with: the program, the tests, the
# stand-alone projects (fuzz/, tests/exhaustive/) and the host build of the e2e runner.
add_library(coulomb_warnings INTERFACE)
target_compile_options(coulomb_warnings INTERFACE -Wall -Wextra -Werror -Wconversion -Wsign-conversion)
