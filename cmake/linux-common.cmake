# What the Linux cross toolchain files share; they set COULOMB_LINUX_TRIPLET, the processor
# and, where the host cannot run the programs itself, COULOMB_LINUX_EMULATOR first.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_C_COMPILER ${COULOMB_LINUX_TRIPLET}-gcc)
set(CMAKE_CXX_COMPILER ${COULOMB_LINUX_TRIPLET}-g++)

# Libraries and headers come from the cross toolchain only, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${COULOMB_LINUX_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest runs the programs under qemu's user-mode emulator, which the e2e runner also puts in
# front of the program; the programs are static, so it needs no libraries of the target.
if(COULOMB_LINUX_EMULATOR)
  find_program(COULOMB_EMULATOR_PATH ${COULOMB_LINUX_EMULATOR} REQUIRED)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${COULOMB_EMULATOR_PATH})
endif()
