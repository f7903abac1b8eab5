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

# Every source of the core's folders, listed as the other libraries' are
# (tools/check-includes.py finds the core's folders here and checks that none is left out).
add_library(coulomb_core STATIC
  ${coulomb_source_dir}/errors/error_messages.cpp
  ${coulomb_source_dir}/numeric/extended.cpp
  ${coulomb_source_dir}/numeric/integer_conversion.cpp
  ${coulomb_source_dir}/numeric/powers_of_ten_extended.cpp
  ${coulomb_source_dir}/numeric/real_conversion.cpp
  ${coulomb_source_dir}/numeric/real_digits_estimate.cpp
  ${coulomb_source_dir}/numeric/real_digits_exact.cpp
  ${coulomb_source_dir}/numeric/real_fast_path.cpp
  ${coulomb_source_dir}/numeric/real_format.cpp
  ${coulomb_source_dir}/numeric/real_full_path.cpp
  ${coulomb_source_dir}/numeric/real_summary.cpp
  ${coulomb_source_dir}/records/blank_lines.cpp
  ${coulomb_source_dir}/records/input_record.cpp
  ${coulomb_source_dir}/records/output_record.cpp
  ${coulomb_source_dir}/records/value_scanner.cpp
)
target_include_directories(coulomb_core PUBLIC ${coulomb_source_dir})
target_link_libraries(coulomb_core PRIVATE coulomb_warnings coulomb_no_exceptions)
