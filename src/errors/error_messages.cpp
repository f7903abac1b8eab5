// The message table's texts, one for each statement error number.
#include "errors/error_messages.hpp"

#include "errors/error_numbers.hpp"

namespace coulomb {

namespace {

struct Message {
  int number;
  std::string_view text;
};

// The statement errors the program can raise. The floating-point traps compose their own
// texts (report/fp_traps.cpp), so the numbers they share here are the input errors.
constexpr Message messages[] = {
    {error_number::integer_overflow_on_input, "INTEGER overflow on input"},
    {error_number::invalid_integer, "invalid INTEGER"},
    {error_number::real_indefinite, "REAL indefinite ( uninitialized or previous error )"},
    {error_number::invalid_real, "invalid REAL"},
    {error_number::real_math_overflow, "REAL math overflow"},
    {error_number::multiple_radix_specifiers, "multiple radix specifiers"},
    {error_number::illegal_radix_specifier, "illegal radix specifier"},
    {error_number::terminal_buffer_overflow, "terminal buffer overflow"},
    {error_number::file_read_only_or_locked, "file read-only or locked against writing"},
    {error_number::no_space_left_on_device, "no space left on device"},
    {error_number::file_not_open_for_reading, "file not open for reading or file locked"},
    {error_number::end_of_file_encountered, "end of file encountered"},
    {error_number::positive_integer_expected_in_repeat_field,
     "positive integer expected in repeat field"},
    {error_number::multiple_repeat_field, "multiple repeat field"},
    {error_number::invalid_number_in_input, "invalid number in input"},
    {error_number::heap_space_limit_exceeded, "heap space limit exceeded"},
};

}  // namespace

// The first matching row wins, so a second row with the same number would never be reached.
std::string_view error_message(int number) {
  for (const Message& m : messages) {
    if (m.number == number) return m.text;
  }
  // An unlisted number gives an empty view, which write_error_report skips like any empty piece:
  // the report still goes out, with its number but no text.
  return {};
}

}  // namespace coulomb
