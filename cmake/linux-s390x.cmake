# Big-endian s390x Linux; the programs run under qemu-s390x-static.
set(CMAKE_SYSTEM_PROCESSOR s390x)
set(COULOMB_LINUX_TRIPLET s390x-linux-gnu)
set(COULOMB_LINUX_EMULATOR qemu-s390x-static)
include(${CMAKE_CURRENT_LIST_DIR}/linux-common.cmake)
