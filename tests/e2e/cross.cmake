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

include(${CMAKE_CURRENT_LIST_DIR}/tests.cmake)
