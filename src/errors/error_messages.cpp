#include "errors/run_time_error.hpp"

namespace coulomb {

namespace {

struct Message {
  int number;
  std::string_view text;
};

// The statement errors the program can raise. The floating-point traps compose their own
// texts (fp_traps.cpp), so 6101, 6103 and 6104 here are the input errors.
constexpr Message messages[] = {
    {6100, "INTEGER overflow on input"},
    {6101, "invalid INTEGER"},
    {6102, "REAL indefinite ( uninitialized or previous error )"},
    {6103, "invalid REAL"},
    {6104, "REAL math overflow"},
    {6302, "multiple radix specifiers"},
    {6303, "illegal radix specifier"},
    {6407, "terminal buffer overflow"},
    {6421, "file read-only or locked against writing"},
    {6422, "no space left on device"},
    {6500, "file not open for reading or file locked"},
    {6501, "end of file encountered"},
    {6502, "positive integer expected in repeat field"},
    {6503, "multiple repeat field"},
    {6504, "invalid number in input"},
    {6700, "heap space limit exceeded"},
};

}  // namespace

std::string_view error_message(int number) {
  for (const Message& m : messages) {
    if (m.number == number) return m.text;
  }
  return {};
}

}  // namespace coulomb
