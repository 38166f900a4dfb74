// The number forms of the library file and the console: "%d", "%7.6f", "%e", "%14e".
// Rounding: the exact value to 17 significant digits, half up on the magnitude; that
// digit string half up at the last digit shown. Three exponent digits; no minus sign
// for zero; a full stop whatever the locale. Each writes at `out` and returns the end.
#pragma once

#include <cstddef>

// Room for the longest form: "%7.6f" of -1.8e308 has 317 characters.
inline constexpr std::size_t NUMBER_FORM_CAPACITY = 330;

char* format_int(char* out, int value);          // "%d"
char* format_fixed(char* out, double value);     // "%7.6f"
char* format_exponent(char* out, double value);  // "%e", 13 or 14 characters
char* format_exponent14(char* out, double value); // "%14e", exactly 14 characters
// "%.16e" in the same form: 17 significant digits, which read back as the same double,
// for values that a simulator computes with rather than a table that it interpolates.
char* format_exponent17(char* out, double value);
