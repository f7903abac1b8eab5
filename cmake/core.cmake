# The pure core: numeric/ (the conversions, the real printer, the extended arithmetic),
# records/ (the record layout, the record streams, the scanner) and errors/ (the error
# numbers and their message table). It reads bytes only through a ByteSource its caller
# provides and writes nothing, so it links nothing of the platform layer: the program, the
# tests, the fuzzers, the probe, the benchmarks and the exhaustive check all build it from
# this one list.
#
# Included by the project and by the stand-alone projects (fuzz/, tests/exhaustive/); it
# also brings the warning set they all compile with.
cmake_path(SET coulomb_source_dir NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../src)

include(${CMAKE_CURRENT_LIST_DIR}/warnings.cmake)

# No exception may leave the program's code: it is built without them, so a throw or a try
# in it does not compile, and the one exception the library would raise on its own, a
# refused memory request, becomes the 6700 report of the replaced operator new. The
# replacement is part of the program itself, not of the library the tests link.
add_library(coulomb_no_exceptions INTERFACE)
target_compile_options(coulomb_no_exceptions INTERFACE -fno-exceptions)

# The core's folders.
file(GLOB coulomb_core_sources CONFIGURE_DEPENDS
  ${coulomb_source_dir}/numeric/*.cpp
  ${coulomb_source_dir}/records/*.cpp
  ${coulomb_source_dir}/errors/*.cpp
)
add_library(coulomb_core STATIC ${coulomb_core_sources})
target_include_directories(coulomb_core PUBLIC ${coulomb_source_dir})
target_link_libraries(coulomb_core PRIVATE coulomb_warnings coulomb_no_exceptions)
