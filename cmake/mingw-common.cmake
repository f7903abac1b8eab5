# What both mingw-w64 toolchain files share; they set COULOMB_MINGW_TRIPLET first.
# The compilers with the POSIX thread model: GoogleTest needs std::mutex, which GCC 12's
# Win32 thread model lacks. The programs start no thread, and -static keeps the thread
# library out of the DLLs a program needs.
set(CMAKE_C_COMPILER ${COULOMB_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${COULOMB_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${COULOMB_MINGW_TRIPLET}-windres)

# Libraries and headers come from the cross toolchain only, programs from the host.
set(CMAKE_FIND_ROOT_PATH /usr/${COULOMB_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# CTest runs the Windows programs under wine, in the one prefix that every Windows build of
# the source tree shares (build/wine): a prefix takes 1.3 GB.
cmake_path(GET CMAKE_CURRENT_LIST_DIR PARENT_PATH coulomb_source_dir)
set(CMAKE_CROSSCOMPILING_EMULATOR
    ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh ${coulomb_source_dir}/build/wine)
