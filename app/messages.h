// Every console text of the run driver, the usage text and the error reporter.
#pragma once

inline constexpr int ERR_PORT_COUNT = 1;
inline constexpr int ERR_NO_OPTION_LINE = 2;
inline constexpr int ERR_DATA_FORMAT = 3;

// The build gives the project's version, the one version number of the tree.
#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must be defined by the build"
#endif

// Users and scripts read these lines: they are kept byte for byte.
inline constexpr const char* BANNER_TEXT = "\nS-parameter to SPICE circuit converter V" QUORVEL_VERSION "\n";
inline constexpr const char* VERSION_TEXT = "quorvel " QUORVEL_VERSION "\n";
inline constexpr const char* PROMPT_TEXT = "Number of ports e.g. 2 or 0 for help:";
inline constexpr const char* ANSWER_ACCEPTED_TEXT = "\n";
inline constexpr const char* CANNOT_OPEN_TEXT = "Can't open file\n";
inline constexpr const char* WOULD_OVERWRITE_TEXT = "Output file would overwrite the input file\n";
inline constexpr const char* CANNOT_WRITE_TEXT = "Can't write file\n";
inline constexpr const char* NO_DATA_TEXT = "\nNo data processed\n";
inline constexpr const char* COMPLETED_TEXT = "Processing completed\n";

// Puts a text on standard output as it stands.
void print_text(const char* text);
void print_usage();
// Prints the message of ERR_PORT_COUNT, ERR_NO_OPTION_LINE or ERR_DATA_FORMAT;
// any other code prints nothing.
void report_error(int code);
