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
# emulator. FIXTURES are the CTest fixtures the rows need.
function(coulomb_cross_e2e target)
  cmake_parse_arguments(PARSE_ARGV 1 e2e "" "" "OPTIONS;FIXTURES")
  add_test(NAME e2e.${target}
           COMMAND ${COULOMB_E2E_RUNNER} --target ${target} ${e2e_OPTIONS} --
                   ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:coulomb>)
  set_tests_properties(e2e.${target} PROPERTIES LABELS e2e TIMEOUT 1800)
  if(e2e_FIXTURES)
    set_tests_properties(e2e.${target} PROPERTIES FIXTURES_REQUIRED "${e2e_FIXTURES}")
  endif()
endfunction()
