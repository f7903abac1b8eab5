# The runner's targets, written from the table of targets (cmake/targets.txt) into
# targets.hpp in the build tree: each e2e name once, in the table's order, as a mask bit of
# its own, with the masks of the targets that run under wine (windows), under qemu
# (emulated) and every POSIX one (native).
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/targets.cmake)
set(names)
set(bits "")
set(table "")
set(windows)
set(emulated)
set(native)
foreach(preset IN LISTS COULOMB_TARGET_PRESETS)
  set(name ${COULOMB_TARGET_${preset}_E2E})
  if(name IN_LIST names)
    continue()
  endif()
  list(LENGTH names bit)
  list(APPEND names ${name})
  string(REPLACE "-" "_" mask ${name})
  string(APPEND bits "  ${mask} = 1U << ${bit},\n")
  string(APPEND table "    {\"${name}\", ${mask}},\n")
  if(COULOMB_TARGET_${preset}_RUNS STREQUAL wine)
    list(APPEND windows ${mask})
  else()
    list(APPEND native ${mask})
    if(COULOMB_TARGET_${preset}_RUNS STREQUAL qemu)
      list(APPEND emulated ${mask})
    endif()
  endif()
endforeach()
foreach(group windows emulated native)
  list(JOIN ${group} " | " ${group})
  if(NOT ${group})
    set(${group} 0U)
  endif()
endforeach()
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/targets.hpp CONTENT [[
// Written by tests/e2e/targets.cmake from cmake/targets.txt, the table of targets.
#pragma once

#include <string_view>

namespace coulomb::e2e {

enum Targets : unsigned {
@bits@  windows = @windows@,
  emulated = @emulated@,
  native = @native@,
  all = native | windows,
};

struct TargetName {
  std::string_view name;  // the runner's --target, and the listing's
  Targets target;
};

inline constexpr TargetName target_names[] = {
@table@};

}  // namespace coulomb::e2e
]] @ONLY)
