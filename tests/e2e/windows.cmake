# The e2e rows of a Windows build, included by a cross build's tests/CMakeLists.txt: the
# host runner starts the Windows program under wine, in the prefix the unit tests use (whose
# creation also takes wine's own COMSPEC out of its registry, see wine-run.sh).
include(${CMAKE_CURRENT_LIST_DIR}/cross.cmake)

# The helper programs of the Windows rows: 32-bit programs, which both targets can start.
find_program(COULOMB_E2E_MINGW_CXX NAMES i686-w64-mingw32-g++-posix i686-w64-mingw32-g++
             REQUIRED)
function(windows_helper name)
  set(exe ${CMAKE_CURRENT_BINARY_DIR}/${name}.exe)
  set(source ${CMAKE_CURRENT_LIST_DIR}/${name}.cpp)
  add_custom_command(
    OUTPUT ${exe}
    COMMAND ${COULOMB_E2E_MINGW_CXX} -std=c++20 -O2 -static -Wall -Wextra -Werror -o ${exe}
            ${source}
    DEPENDS ${source}
    COMMENT "Building the e2e helper ${name} for Windows")
  set(${name} ${exe} PARENT_SCOPE)
endfunction()

# The stand-in interpreter; the same recorder as the fallback interpreter "cmd.exe" that the
# rows find through PATH; the launcher that gives the program an environment of the row's
# choosing.
windows_helper(command_line_recorder)
windows_helper(environment_launcher)
set(recorder ${command_line_recorder})
set(launcher ${environment_launcher})
set(fallback_recorder ${CMAKE_CURRENT_BINARY_DIR}/interpreters/cmd.exe)
add_custom_command(
  OUTPUT ${fallback_recorder}
  COMMAND ${CMAKE_COMMAND} -E copy ${recorder} ${fallback_recorder}
  DEPENDS ${recorder})
add_custom_target(e2e_windows_helpers ALL DEPENDS ${recorder} ${fallback_recorder} ${launcher})

# The table's shares run four at a time under one wine server: some ten seconds. One row
# after another, the table takes some four minutes, most of it wine's own work around each
# row (a row that ends at once may take two to four seconds there), which side by side the
# rows do not wait for.
coulomb_e2e_tests(${COULOMB_E2E_TARGET} RUNNER ${COULOMB_E2E_RUNNER}
                  OPTIONS --recorder ${recorder} --launcher ${launcher} FIXTURES wine)
