# The e2e rows of a cross build. The runner is a host program, so it is built by a host
# configure of this directory of its own; it starts the target's program itself, through
# the emulator when there is one (wine, qemu's user-mode emulator).
include(ExternalProject)
set(host_dir ${CMAKE_CURRENT_BINARY_DIR}/e2e-host)
set(COULOMB_E2E_RUNNER ${host_dir}/e2e_runner)
ExternalProject_Add(e2e_host_runner
  SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR}
  BINARY_DIR ${host_dir}
  CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${COULOMB_E2E_RUNNER}
  INSTALL_COMMAND "")

# Registers e2e.TARGET: the runner with the target's name and the options given, in front
# of the emulator and the program. The command names no target, so CTest prefixes no
# emulator. FIXTURES are the CTest fixtures the rows need. SHARES N registers the table as N
# tests e2e.TARGET.1 to e2e.TARGET.N instead, each with its share of the rows, which CTest
# may run side by side.
function(coulomb_cross_e2e target)
  cmake_parse_arguments(PARSE_ARGV 1 e2e "" "SHARES" "OPTIONS;FIXTURES")
  set(command ${COULOMB_E2E_RUNNER} --target ${target} ${e2e_OPTIONS})
  set(program -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:coulomb>)
  if(e2e_SHARES)
    set(tests)
    foreach(share RANGE 1 ${e2e_SHARES})
      list(APPEND tests e2e.${target}.${share})
      add_test(NAME e2e.${target}.${share}
               COMMAND ${command} --share ${share}/${e2e_SHARES} ${program})
    endforeach()
  else()
    set(tests e2e.${target})
    add_test(NAME e2e.${target} COMMAND ${command} ${program})
  endif()
  set_tests_properties(${tests} PROPERTIES LABELS e2e TIMEOUT 1800)
  if(e2e_FIXTURES)
    set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED "${e2e_FIXTURES}")
  endif()
endfunction()
