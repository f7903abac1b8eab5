# 64-bit ARM Linux; the programs run under qemu-aarch64-static.
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(COULOMB_LINUX_TRIPLET aarch64-linux-gnu)
set(COULOMB_LINUX_EMULATOR qemu-aarch64-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-common.cmake)
