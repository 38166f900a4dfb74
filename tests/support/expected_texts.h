// The texts that the tests expect, written once: every console text of the command and
// the worked one-port example with the library it must give. They are typed out here,
// not taken from the program, so that a changed message in the program fails the tests.
#pragma once

#include <cstddef>
#include <string>

inline const std::string BANNER = "\nS-parameter to SPICE circuit converter V0.97\n";
inline const std::string VERSION_LINE = "quorvel 0.97\n";
inline const std::string PROMPT = "Number of ports e.g. 2 or 0 for help:";
inline const std::string USAGE =
    "\nUsage: quorvel Touchstone_file [ Z1 Z2 [ Zi... ] ]\n"
    "\nExample: quorvel test2.s2p \n"
    "Result from the example: test2.lib \n\n"
    "The number of ports must be between 1 and 8.\n"
    "The data formats MA, DB, RI are supported.\n";
inline const std::string PORT_COUNT_ERROR = "Number of ports must be between 1 and 8.\n";
inline const std::string NO_OPTION_LINE = "# not found in input file\n";
inline const std::string BAD_FORMAT_WORD = "# No valid data format specifier: MA,DB,RI\n";
inline const std::string CANNOT_OPEN = "Can't open file\n";
inline const std::string CANNOT_WRITE = "Can't write file\n";
inline const std::string WOULD_OVERWRITE = "Output file would overwrite the input file\n";
inline const std::string NO_MEMORY = "Not enough memory\n";
inline const std::string NO_DATA = "\nNo data processed\n";
inline const std::string COMPLETED = "Processing completed\n";

inline std::string ports_of_name_message(const std::string& announced)
{
    return "Number of ports must be " + announced + " for this file.\n";
}

inline std::string count_message(std::size_t points)
{
    return std::to_string(points) + " frequency values will be processed.\n";
}

inline std::string values_beyond_message(long long line)
{
    return "Warning: Values beyond the record ignored in line " + std::to_string(line) + ".\n";
}

// `shown` is the frequency as the message shows it, "%14e" with three exponent digits.
inline std::string stop_message(const std::string& shown)
{
    return "Read data stopped after freq " + shown + ". Check data file.\n";
}

// load.s1p, converted with the answer 1 at the prompt, gives LOAD_LIBRARY.
inline const std::string LOAD_TOUCHSTONE =
    "! one-port load\n"
    "# MHz S MA R 50\n"
    "100 0.5 -170\n"
    "200 0.4 170\n";
inline const std::string LOAD_LIBRARY =
    ".SUBCKT load 1 2 \r\n"
    "* one-port load\r\n"
    "* MHz S MA R 50\r\n"
    "* Z1=50.000000\r\n"
    "\r\n"
    "R1N 1 10 -5.000000e+001\r\n"
    "R1P 10 11 1.000000e+002\r\n"
    "\r\n"
    "*S11 FREQ MAG PHASE\r\n"
    "E11 11 2 FREQ {V(10,2)}= MAG\r\n"
    "+( 1.000000e+008, 5.000000e-001,-1.700000e+002)\r\n"
    "+( 2.000000e+008, 4.000000e-001,-1.900000e+002)\r\n"
    "\r\n"
    ".ENDS\r\n";
