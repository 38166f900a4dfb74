// A plain reader of a version 1 Touchstone file's S-parameters for the fit's bench and
// tests: the port count from the name's .sNp, the option line's unit and format, then
// every number after it. It checks little; the conversion's own reader is the real one.
#pragma once

#include <complex>
#include <string>
#include <vector>

struct TouchstoneSamples {
    int port_count = 0;
    std::vector<double> frequencies_hz;
    std::vector<std::complex<double>> samples;  // point-major, entry (i, j) at i * N + j
    std::string error;                          // empty when the file was read
};

TouchstoneSamples read_touchstone_samples(const std::string& path);
