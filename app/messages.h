// Every console text of the run: the fixed ones, the refusals' and those with a number.
#pragma once

#include "model/refusal.h"

#include <string>
#include <string_view>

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
inline constexpr const char* NO_DATA_TEXT = "\nNo data processed\n";
inline constexpr const char* COMPLETED_TEXT = "Processing completed\n";

// The message of a refusal, with its datum where it has one; NO_ROOM_TO_START has none.
// NO_DATA_TEXT follows every one of them.
std::string refusal_text(const Refusal& refusal);
// "Read data stopped after freq %14e. Check data file.\n"
std::string stop_text(double frequency_hz);
// "Read data stopped at the first record, line %lld. Check data file.\n"
std::string first_record_stop_text(long long line);
// "%d frequency values will be processed.\n"
std::string count_text(int point_count);
// "Noise parameters from line %lld on are not converted.\n"
std::string noise_text(long long line);
// "Warning: Values beyond the record ignored in line %lld.\n"
std::string values_beyond_text(long long line);
// "Warning: File announces %lld frequency values.\n"
std::string announced_count_text(long long count);

// Puts a text on standard output as it stands, every byte of it: a line of the input
// that a message quotes may hold a NUL.
void print_text(std::string_view text);
