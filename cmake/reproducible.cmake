# The same source gives the same bytes whoever builds it, wherever and whenever. Every time
# stamp comes from SOURCE_DATE_EPOCH: the environment's when it is set, else the last
# commit's date in a git clone, else the date of the latest entry of packaging/changelog,
# the release's own.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(COULOMB_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  execute_process(COMMAND git -C ${PROJECT_SOURCE_DIR} log -1 --format=%ct
                  OUTPUT_VARIABLE COULOMB_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE git_status ERROR_QUIET)
  if(NOT git_status EQUAL 0 OR NOT COULOMB_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(STRINGS packaging/changelog changelog_trailer REGEX "^ -- " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*>  " "" changelog_date "${changelog_trailer}")
    execute_process(COMMAND date -u -d "${changelog_date}" +%s
                    OUTPUT_VARIABLE COULOMB_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE)
  endif()
endif()
if(NOT COULOMB_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  message(FATAL_ERROR "no SOURCE_DATE_EPOCH: not a git clone, and packaging/changelog's "
                      "latest entry has no date that `date -d` reads")
endif()

# No path of the build tree in what the compiler writes.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}/=)
# The linker of a Windows program writes the time stamp of its PE header (and the checksum
# over it) from SOURCE_DATE_EPOCH when that is set, else from the clock.
if(WIN32)
  set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env
                                SOURCE_DATE_EPOCH=${COULOMB_SOURCE_DATE_EPOCH})
endif()
