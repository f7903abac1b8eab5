# Registers the e2e rows of TARGET as eight tests, e2e.TARGET.1 to e2e.TARGET.8, each with
# its share of the rows, which the test presets run side by side: the RUNNER with the
# target's name and the options given, in front of the emulator, if any, and the program.
# The command names no target, so CTest prefixes no emulator. FIXTURES are the CTest
# fixtures the rows need.
function(coulomb_e2e_tests target)
  cmake_parse_arguments(PARSE_ARGV 1 e2e "" "RUNNER" "OPTIONS;FIXTURES")
  set(shares 8)
  set(tests)
  foreach(share RANGE 1 ${shares})
    list(APPEND tests e2e.${target}.${share})
    add_test(NAME e2e.${target}.${share}
             COMMAND ${e2e_RUNNER} --target ${target} ${e2e_OPTIONS} --share ${share}/${shares}
                     -- ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:coulomb>)
  endforeach()
  set_tests_properties(${tests} PROPERTIES LABELS e2e TIMEOUT 1800)
  if(e2e_FIXTURES)
    set_tests_properties(${tests} PROPERTIES FIXTURES_REQUIRED "${e2e_FIXTURES}")
  endif()
endfunction()
