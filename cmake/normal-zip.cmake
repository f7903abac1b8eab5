# Run by cpack after it wrote the Windows package: the zip rewritten by tools/normal-zip.py.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
  execute_process(COMMAND python3 ${CPACK_COULOMB_NORMAL_ZIP} ${package} $ENV{SOURCE_DATE_EPOCH}
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()
