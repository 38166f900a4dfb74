// Every console text of the run: the fixed ones, the refusals' and those with a number.
#pragma once

#include "app/arguments.h"
#include "fit/passivity.h"
#include "fit/vector_fit.h"
#include "model/refusal.h"

#include <string>
#include <string_view>
#include <vector>

// The build gives the project's version, the one version number of the tree.
#ifndef QUORVEL_VERSION
#error "QUORVEL_VERSION must be defined by the build"
#endif

// Users and scripts read these lines: they are kept byte for byte.
inline constexpr const char* BANNER_TEXT = "\nS-parameter to SPICE circuit converter V" QUORVEL_VERSION "\n";
inline constexpr const char* VERSION_TEXT = "quorvel " QUORVEL_VERSION "\n";
inline constexpr const char* PROMPT_TEXT = "Number of ports e.g. 2 or 0 for help:";
inline constexpr const char* ANSWER_ACCEPTED_TEXT = "\n";
// The usage text, around the highest port count it names (the datum of USAGE).
inline constexpr const char* USAGE_HEAD =
    "\nUsage: quorvel Touchstone_file [ Z1 Z2 [ Zi... ] ]\n"
    "       quorvel --rational [ --rational-order N ] [ --rational-error E ]\n"
    "               [ --rational-passive yes|no ] Touchstone_file [ Z1 Z2 [ Zi... ] ]\n"
    "\nExample: quorvel test2.s2p \n"
    "Result from the example: test2.lib \n\n"
    "The number of ports must be between 1 and ";
inline constexpr const char* USAGE_TAIL =
    ".\nThe data formats MA, DB, RI are supported.\n"
    "--rational writes a rational model that transient analysis takes: N poles\n"
    "(1 to 200; chosen when not given) and an RMS error target E relative to the\n"
    "largest |S| (above 0 and below 1; 1e-3 when not given); the model is made\n"
    "passive where the data's largest singular value is at most 1.05, or as\n"
    "--rational-passive says.\n";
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

// The rational model's report. The console's line:
// "Rational model: %d poles, RMS error %e, largest error %e at %e Hz.\n"
std::string rational_report_text(const RationalFitReport& report);
// One "Warning: ...\n" for each way in which the model falls short, in a fixed order.
std::vector<std::string> rational_warning_texts(const RationalFitReport& report, const RationalArguments& rational);
// What became of the model's passivity, without its line end: one of
// "Passive: largest singular value %e (was %e at %e Hz), RMS error %e (was %e)."
// "Active data (largest singular value %e at %e Hz): passivity not enforced."
// "Passivity not enforced (--rational-passive no): largest singular value %e at %e Hz."
// "Warning: Not passive after %d iterations: ..." and "Warning: The passivity check failed ...".
// The RMS error before is the fit's report's, and after too where the model was kept.
std::string passivity_line(const PassivityResult& result, const RationalFitReport& report);
// "Warning: Passive at the cost of accuracy: ..." where making the model passive raised
// its RMS error above ACCURACY_ALLOWANCE allows; empty otherwise.
std::string passivity_cost_line(const PassivityResult& result, const RationalFitReport& report);
// The library's comment lines, without their "* " and line ends: the report line naming
// the options that made the model ("Rational model (--rational --rational-order 12): ..."),
// the warnings, then the passivity lines.
std::vector<std::string> rational_comment_lines(const RationalFitReport& report, const RationalArguments& rational,
                                                const std::vector<std::string>& passivity);

// Puts a text on standard output as it stands, every byte of it: a line of the input
// that a message quotes may hold a NUL.
void print_text(std::string_view text);
