# What is installed beside the program. Natively: the manual page and the changelog,
# compressed as Debian keeps them, the copyright file in Debian's machine-readable form (the
# licence text taken from LICENSE) and the package checker's note on the static link. On
# Windows: the read-me and the licence, with CR LF line ends.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS LICENSE packaging/changelog
                                                     doc/coulomb.1 packaging/README-windows.txt)
# LICENSE's third line names the years and the holder: "Copyright (c) 2026 coulomb maintainers".
file(STRINGS LICENSE license_lines)
list(GET license_lines 2 copyright_line)
if(NOT copyright_line MATCHES "^Copyright \\(c\\) ([-0-9, ]+) (.+)$")
  message(FATAL_ERROR "LICENSE: no \"Copyright (c) YEARS HOLDER\" on its third line")
endif()
set(copyright "${CMAKE_MATCH_1} ${CMAKE_MATCH_2}")
set(COULOMB_COPYRIGHT_HOLDER "${CMAKE_MATCH_2}")

# The version is project(VERSION)'s; the changelog's latest entry, the manual page's title
# line and the Windows read-me's first line name it too. Every document that does not is
# told at once, so that a version bump takes one configure to mend.
string(REPLACE "." "\\." version_pattern ${PROJECT_VERSION})
set(version_mismatches "")
file(STRINGS packaging/changelog changelog_lines)
list(GET changelog_lines 0 changelog_title)
if(NOT changelog_title MATCHES "^coulomb \\(${version_pattern}\\) ")
  string(APPEND version_mismatches "\n  packaging/changelog's latest entry: ${changelog_title}")
endif()
file(STRINGS doc/coulomb.1 manual_title LIMIT_COUNT 1)
if(NOT manual_title MATCHES "^\\.TH COULOMB 1 [-0-9]+ \"coulomb ${version_pattern}\" ")
  string(APPEND version_mismatches "\n  doc/coulomb.1's title line: ${manual_title}")
endif()
file(STRINGS packaging/README-windows.txt windows_title LIMIT_COUNT 1)
if(NOT windows_title MATCHES "^coulomb ${version_pattern} ")
  string(APPEND version_mismatches "\n  packaging/README-windows.txt's first line: ${windows_title}")
endif()
if(version_mismatches)
  message(FATAL_ERROR "these documents do not name version ${PROJECT_VERSION}:"
                      "${version_mismatches}")
endif()
# The changelog's latest entry also names the maintainer of the packages.
list(FILTER changelog_lines INCLUDE REGEX "^ -- ")
list(GET changelog_lines 0 changelog_trailer)
string(REGEX REPLACE "^ -- (.*>)  .*" "\\1" COULOMB_MAINTAINER "${changelog_trailer}")

if(WIN32)
  install(FILES packaging/README-windows.txt DESTINATION . RENAME README.txt)
  file(READ LICENSE license)
  string(REPLACE "\n" "\r\n" license "${license}")
  file(WRITE ${CMAKE_BINARY_DIR}/LICENSE.txt "${license}")
  install(FILES ${CMAKE_BINARY_DIR}/LICENSE.txt DESTINATION .)
  return()
endif()

# The copyright file: the licence's terms, after its title and copyright line, as one field:
# each line indented by a blank, an empty line written as " .".
file(READ LICENSE license_body)
string(REGEX REPLACE "^[^\n]*\n\n[^\n]*\n\n(.*)\n$" "\\1" license_body "${license_body}")
string(REPLACE "\n\n" "\n.\n" license_body "${license_body}")
string(REPLACE "\n" "\n " license_body " ${license_body}")
file(WRITE ${CMAKE_BINARY_DIR}/copyright
"Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/
Upstream-Name: ${PROJECT_NAME}
Upstream-Contact: ${COULOMB_MAINTAINER}

Files: *
Copyright: ${copyright}
License: MIT
Comment: The test vectors under tests/data/ in the source tree, which the package
 does not hold, carry their own licences.

License: MIT
${license_body}
")

function(coulomb_compressed source output)
  add_custom_command(OUTPUT ${output} COMMAND gzip -9 -n -c ${source} > ${output}
                     DEPENDS ${source})
endfunction()
set(manual ${CMAKE_BINARY_DIR}/coulomb.1.gz)
set(changelog ${CMAKE_BINARY_DIR}/changelog.gz)
coulomb_compressed(${PROJECT_SOURCE_DIR}/doc/coulomb.1 ${manual})
coulomb_compressed(${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog})
# Built with the program, so that an install after building only the program finds them.
add_custom_target(coulomb_documents DEPENDS ${manual} ${changelog})
add_dependencies(coulomb coulomb_documents)

install(FILES ${manual} DESTINATION share/man/man1)
install(FILES ${changelog} ${CMAKE_BINARY_DIR}/copyright DESTINATION share/doc/coulomb)
# The package checker's note belongs to the .deb alone (see packaging.cmake), not to a plain
# install into a prefix.
install(FILES packaging/lintian-overrides DESTINATION share/lintian/overrides RENAME coulomb
        COMPONENT debian EXCLUDE_FROM_ALL)
