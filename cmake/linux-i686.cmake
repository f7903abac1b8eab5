# 32-bit x86 Linux (x87 arithmetic); the x86-64 kernel runs the programs itself.
set(CMAKE_SYSTEM_PROCESSOR i686)
set(COULOMB_LINUX_TRIPLET i686-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/linux-common.cmake)
