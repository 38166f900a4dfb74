// Every console text of the run, the usage text and the error reporter.
#pragma once

#include <string>
#include <string_view>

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
inline constexpr const char* USAGE_TEXT =
    "\nUsage: quorvel Touchstone_file [ Z1 Z2 [ Zi... ] ]\n"
    "\nExample: quorvel test2.s2p \n"
    "Result from the example: test2.lib \n\n"
    "The number of ports must be between 1 and 8.\n"
    "The data formats MA, DB, RI are supported.\n";
inline constexpr const char* CANNOT_OPEN_TEXT = "Can't open file\n";
inline constexpr const char* WOULD_OVERWRITE_TEXT = "Output file would overwrite the input file\n";
inline constexpr const char* CANNOT_WRITE_TEXT = "Can't write file\n";
inline constexpr const char* NO_MEMORY_TEXT = "Not enough memory\n";
inline constexpr const char* PORTS_MISSING_TEXT = "Number of ports missing in version 2 file\n";
inline constexpr const char* MIXED_MODE_TEXT = "Mixed-mode data is not supported\n";
inline constexpr const char* NO_DATA_TEXT = "\nNo data processed\n";
inline constexpr const char* COMPLETED_TEXT = "Processing completed\n";

// The message of ERR_PORT_COUNT, ERR_NO_OPTION_LINE or ERR_DATA_FORMAT; an empty text
// for any other code.
const char* error_text(int code);
// "Read data stopped after freq %14e. Check data file.\n"
std::string stop_text(double frequency_hz);
// "%d frequency values will be processed.\n"
std::string count_text(int point_count);
// "Warning: Values beyond the record ignored in line %lld.\n"
std::string values_beyond_text(long long line);

// "Number of ports must be N for this file.\n", with N as the file announces it.
std::string port_count_mismatch_text(std::string_view announced);
// "Version 2 file not understood: " + the keyword or the line + "\n"
std::string not_understood_text(std::string_view what);
// "Warning: File announces %lld frequency values.\n"
std::string announced_count_text(long long count);

// Puts a text on standard output as it stands, every byte of it: a line of the input
// that a message quotes may hold a NUL.
void print_text(std::string_view text);
void print_usage();
// Prints the message of `code` (error_text); any other code prints nothing.
void report_error(int code);
