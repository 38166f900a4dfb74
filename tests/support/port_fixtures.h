// Generated networks of many ports as the files of signal-integrity work hold them: a
// version 1 file with each matrix row over lines of at most four pairs, or a version 2
// file with the lower triangle of a reciprocal network. Every S-parameter follows a
// course of its own over frequency, so any two can be told apart, and the angles go
// round the circle, so the tables are unwrapped.
#pragma once

#include <string>

enum class PortFixtureLayout { VERSION_1_WRAPPED, VERSION_2_LOWER };

// `format` is "MA", "DB" or "RI"; the frequencies are in MHz, the references 50 ohms.
std::string port_fixture(int ports, PortFixtureLayout layout, const std::string& format, int points);
