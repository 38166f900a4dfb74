// The S-matrices of a network at its frequencies, as the rational fit and the passivity
// enforcement take them.
#pragma once

#include <complex>
#include <vector>

struct ScatteringSamples {
    int port_count = 0;
    std::vector<double> frequency_hz;
    // values[k * N * N + i * N + j] is entry (i, j), counted from 0, at frequency_hz[k].
    std::vector<std::complex<double>> values;
};
