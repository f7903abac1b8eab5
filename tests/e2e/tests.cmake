# Registers e2e.TARGET: the RUNNER with the target's name and the options given, in front of
# the emulator, if any, and the program. The command names no target, so CTest prefixes no
# emulator. FIXTURES are the CTest fixtures the rows need. SHARES N registers the table as N
# tests e2e.TARGET.1 to e2e.TARGET.N instead, each with its share of the rows, which CTest
# may run side by side.
function(coulomb_e2e_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 e2e "" "RUNNER;SHARES" "OPTIONS;FIXTURES")
  set(command ${e2e_RUNNER} --target ${target} ${e2e_OPTIONS})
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
