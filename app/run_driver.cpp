// Placeholder until the run driver lands.
#include "app/run_driver.h"
int run_conversion(int, const char* const*) { return 1; }
