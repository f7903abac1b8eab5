// The run-time error numbers, each named after its message (error_messages.cpp). The
// floating-point traps report under three of the input numbers with texts of their own.
#pragma once

namespace coulomb::error_number {

inline constexpr int integer_overflow_on_input = 6100;
inline constexpr int invalid_integer = 6101;
inline constexpr int real_indefinite = 6102;
inline constexpr int invalid_real = 6103;
inline constexpr int real_math_overflow = 6104;
inline constexpr int multiple_radix_specifiers = 6302;
inline constexpr int illegal_radix_specifier = 6303;
inline constexpr int terminal_buffer_overflow = 6407;
inline constexpr int file_read_only_or_locked = 6421;
inline constexpr int no_space_left_on_device = 6422;
inline constexpr int file_not_open_for_reading = 6500;
inline constexpr int end_of_file_encountered = 6501;
inline constexpr int positive_integer_expected_in_repeat_field = 6502;
inline constexpr int multiple_repeat_field = 6503;
inline constexpr int invalid_number_in_input = 6504;
inline constexpr int heap_space_limit_exceeded = 6700;

inline constexpr int math_invalid = 6101;
inline constexpr int math_divide_by_zero = 6103;
inline constexpr int math_overflow = 6104;

}  // namespace coulomb::error_number
