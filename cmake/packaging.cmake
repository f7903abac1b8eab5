# The packages for users: a .deb of the native build, a .zip of each Windows build. They are
# written to the build tree's packages/ directory by `cmake --build BUILD --target package`.
set(CPACK_PACKAGE_NAME coulomb)
set(CPACK_PACKAGE_VENDOR "${COULOMB_COPYRIGHT_HOLDER}")
set(CPACK_PACKAGE_CONTACT "${COULOMB_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/packages)
set(CPACK_STRIP_FILES ON)
# The same bytes whatever the builder's umask and clock: the directories' modes are fixed
# (the files' are install()'s own), and cpack takes its time stamps from the build's
# SOURCE_DATE_EPOCH (see reproducible.cmake). What cpack still takes from the builder (a
# zip's owners and time zone, the modes of a .deb's members) is mended once the package is
# written.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/CPackSourceDate.cmake)
file(WRITE ${CPACK_PROJECT_CONFIG_FILE}
     "set(ENV{SOURCE_DATE_EPOCH} ${COULOMB_SOURCE_DATE_EPOCH})\n")
set(CPACK_POST_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/normal-package.cmake)
set(CPACK_COULOMB_NORMAL_PACKAGE ${PROJECT_SOURCE_DIR}/tools/normal-package.py)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(windows_kind win64)
  else()
    set(windows_kind win32)
  endif()
  set(CPACK_PACKAGE_FILE_NAME ${PROJECT_NAME}-${PROJECT_VERSION}-${windows_kind})
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION math)
  set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
  # The program is linked statically: it needs no other package, not even the C library.
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "")
  # The package holds what an install puts in place and the package checker's note.
  set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
                                   "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
  # The summary line comes from the project's description; this is the text under it.
  set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
      "coulomb asks for a distance in metres and a charge in elementary charges and
prints the electrostatic potential of the point charge in volts, in single
precision. Its console output ends every line in CR LF, and malformed input
ends it with a numbered run-time error report and exit status 1.")
endif()

include(CPack)
