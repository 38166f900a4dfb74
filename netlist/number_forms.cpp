// Placeholder until the exact forms land.
#include "netlist/number_forms.h"
#include <cstdio>
char* format_int(char* out, int value) { return out + std::sprintf(out, "%d", value); }
char* format_fixed(char* out, double value) { return out + std::sprintf(out, "%7.6f", value); }
char* format_exponent(char* out, double value) { return out + std::sprintf(out, "%e", value); }
char* format_exponent14(char* out, double value) { return out + std::sprintf(out, "%14e", value); }
