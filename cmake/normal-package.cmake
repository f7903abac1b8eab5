# Run by cpack after it wrote a package: the package rewritten by tools/normal-package.py.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND python3 ${CPACK_COULOMB_NORMAL_PACKAGE} ${package} $ENV{SOURCE_DATE_EPOCH}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
