// Every console text of the run driver, the usage text and the error reporter.
#pragma once

inline constexpr int ERR_PORT_COUNT = 1;
inline constexpr int ERR_NO_OPTION_LINE = 2;
inline constexpr int ERR_DATA_FORMAT = 3;

void print_usage();
void report_error(int code);
