// The texts that the tests and the fuzz checks expect, written once: every console text
// of the command and the worked one-port example with the library it must give. They
// are typed out here, not taken from the program, so that a changed message in the
// program fails the tests; only the version comes from the build, as the program's does.
#pragma once

#include <cstddef>
#include <string>

#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION comes from the build (the project's version in CMakeLists.txt)"
#endif

inline const std::string BANNER = "\nS-parameter to SPICE circuit converter V" QUORVEL_VERSION "\n";
inline const std::string VERSION_LINE = "quorvel " QUORVEL_VERSION "\n";
inline const std::string PROMPT = "Number of ports e.g. 2 or 0 for help:";
// The usage text and the dialogue's refusal as a run that could have had no more than 8
// ports shows them, and as a run that asked for more does.
inline std::string usage_naming(const std::string& highest)
{
    return "\nUsage: quorvel Touchstone_file [ Z1 Z2 [ Zi... ] ]\n"
           "       quorvel --rational [ --rational-order N ] [ --rational-error E ]\n"
           "               [ --rational-passive yes|no ] Touchstone_file [ Z1 Z2 [ Zi... ] ]\n"
           "\nExample: quorvel test2.s2p \n"
           "Result from the example: test2.lib \n\n"
           "The number of ports must be between 1 and " +
           highest +
           ".\nThe data formats MA, DB, RI are supported.\n"
           "--rational writes a rational model that transient analysis takes: N poles\n"
           "(1 to 200; chosen when not given) and an RMS error target E relative to the\n"
           "largest |S| (above 0 and below 1; 1e-3 when not given); the model is made\n"
           "passive where the data's largest singular value is at most 1.05, or as\n"
           "--rational-passive says.\n";
}
inline const std::string USAGE = usage_naming("8");
inline const std::string USAGE_64 = usage_naming("64");
inline const std::string PORT_COUNT_ERROR = "Number of ports must be between 1 and 8.\n";
inline const std::string PORT_COUNT_ERROR_64 = "Number of ports must be between 1 and 64.\n";
inline const std::string NO_OPTION_LINE = "# not found in input file\n";
inline const std::string BAD_FORMAT_WORD = "# No valid data format specifier: MA,DB,RI\n";
inline const std::string CANNOT_OPEN = "Can't open file\n";
inline const std::string CANNOT_WRITE = "Can't write file\n";
inline const std::string WOULD_OVERWRITE = "Output file would overwrite the input file\n";
inline const std::string NO_MEMORY = "Not enough memory\n";
inline const std::string PORTS_MISSING = "Number of ports missing in version 2 file\n";
inline const std::string MIXED_MODE = "Mixed-mode data is not supported\n";
inline const std::string NO_DATA = "\nNo data processed\n";
inline const std::string COMPLETED = "Processing completed\n";

// The messages that carry a datum, as the text before it and the text after it.
inline const std::string PORTS_OF_FILE_HEAD = "Number of ports must be ";
inline const std::string PORTS_OF_FILE_TAIL = " for this file.\n";
inline const std::string COUNT_TAIL = " frequency values will be processed.\n";
inline const std::string ANNOUNCED_HEAD = "Warning: File announces ";
inline const std::string ANNOUNCED_TAIL = " frequency values.\n";
inline const std::string VALUES_BEYOND_HEAD = "Warning: Values beyond the record ignored in line ";
inline const std::string VALUES_BEYOND_TAIL = ".\n";
inline const std::string STOP_HEAD = "Read data stopped after freq ";
inline const std::string STOP_TAIL = ". Check data file.\n";
inline const std::string FIRST_RECORD_STOP_HEAD = "Read data stopped at the first record, line ";
inline const std::string NOISE_HEAD = "Noise parameters from line ";
inline const std::string NOISE_TAIL = " on are not converted.\n";
inline const std::string IMPEDANCE_HEAD = "Impedance must be a positive number of ohms: ";
inline const std::string NOT_UNDERSTOOD_HEAD = "Version 2 file not understood: ";

// The rational model's texts. The refusals of its options are each followed by USAGE.
inline std::string option_without_rational_message(const std::string& option)
{
    return "Option " + option + " needs --rational before it\n";
}
inline const std::string UNKNOWN_OPTION_HEAD = "Option not known: ";
inline const std::string REPEATED_OPTION_HEAD = "Option given twice: ";
inline const std::string BAD_ORDER_HEAD = "Value of --rational-order not taken (a whole number from 1 to 200): ";
inline const std::string BAD_ERROR_HEAD = "Value of --rational-error not taken (a number above 0 and below 1): ";
inline const std::string BAD_PASSIVE_HEAD = "Value of --rational-passive not taken (yes or no): ";
inline const std::string NOTHING_TO_FIT_HEAD = "No rational model: ";
inline const std::string RATIONAL_REPORT_HEAD = "Rational model: ";
inline const std::string TIME_LIMIT_WARNING =
    "Warning: The fit reached its time limit of 30 s; the model is the best one found by then.\n";
inline const std::string TARGET_WARNING_HEAD = "Warning: The RMS error target ";
inline const std::string TARGET_WARNING_TAIL = " was not reached.\n";
inline const std::string CAPPED_WARNING =
    "Warning: Fewer poles than asked or needed, so that the model does not ring between the points.\n";
inline const std::string DC_WARNING =
    "Warning: The lowest frequency is far from DC; the model's DC value is extrapolated.\n";
// The passivity line's forms, each a pattern (ECMAScript) of the whole line with its line
// end, the %e fields as groups: singular value after, before, its frequency, RMS error
// after and before; the active data's singular value and frequency; the not enforced
// model's singular value and frequency.
inline const std::string E_FIELD = R"((-?\d\.\d{6}e[+-]\d{3}|inf))";
inline const std::string PASSIVE_LINE = "Passive: largest singular value " + E_FIELD + " \\(was " + E_FIELD + " at " +
                                        E_FIELD + " Hz\\), RMS error " + E_FIELD + " \\(was " + E_FIELD + "\\)\\.\n";
inline const std::string NOT_PASSIVE_LINE = "Warning: Not passive after \\d+ iterations: largest singular value " + E_FIELD +
                                            " \\(was " + E_FIELD + " at " + E_FIELD + " Hz\\), RMS error " + E_FIELD +
                                            " \\(was " + E_FIELD + "\\); the model written is the best stable one found\\.\n";
inline const std::string ACTIVE_LINE =
    "Active data \\(largest singular value " + E_FIELD + " at " + E_FIELD + " Hz\\): passivity not enforced\\.\n";
inline const std::string COST_WARNING =
    "Warning: Passive at the cost of accuracy: the RMS error is above 1.5 times the fit's and 1e-3 above it; the "
    "model had to change where the data leave it free.\n";
inline const std::string NOT_ASKED_LINE = "Passivity not enforced \\(--rational-passive no\\): largest singular value " +
                                          E_FIELD + " at " + E_FIELD + " Hz\\.\n";

// `announced` is the port count as the file's name or its [Number of Ports] writes it.
inline std::string ports_of_name_message(const std::string& announced)
{
    return PORTS_OF_FILE_HEAD + announced + PORTS_OF_FILE_TAIL;
}

inline std::string count_message(std::size_t points)
{
    return std::to_string(points) + COUNT_TAIL;
}

inline std::string announced_message(const std::string& announced)
{
    return ANNOUNCED_HEAD + announced + ANNOUNCED_TAIL;
}

inline std::string values_beyond_message(long long line)
{
    return VALUES_BEYOND_HEAD + std::to_string(line) + VALUES_BEYOND_TAIL;
}

// `shown` is the frequency as the message shows it, "%14e" with three exponent digits.
inline std::string stop_message(const std::string& shown)
{
    return STOP_HEAD + shown + STOP_TAIL;
}

// `line` counts the input's lines from 1.
inline std::string first_record_stop_message(long long line)
{
    return FIRST_RECORD_STOP_HEAD + std::to_string(line) + STOP_TAIL;
}

inline std::string noise_message(long long line)
{
    return NOISE_HEAD + std::to_string(line) + NOISE_TAIL;
}

// `word` as typed on the command line.
inline std::string impedance_message(const std::string& word)
{
    return IMPEDANCE_HEAD + word + "\n";
}

// `line` is the line or the keyword as the message names it.
inline std::string not_understood_message(const std::string& line)
{
    return NOT_UNDERSTOOD_HEAD + line + "\n";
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
