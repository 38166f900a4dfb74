// A rational macromodel of an N-port's scattering matrix, with poles shared by all
// entries:
//   S(s) = D + sum over real poles p of R / (s - p)
//            + sum over complex pairs of R / (s - p) + conj(R) / (s - conj(p)),
// with s = j * 2 * pi * f in rad/s. It is what the rational fit produces and what the
// state-space circuit writer and the passivity check take. Indices count from 0 here:
// the model is linear algebra, not a record of the file.
#pragma once

#include <complex>
#include <cstddef>
#include <vector>

struct RationalModel {
    int port_count = 0;
    // Poles in rad/s, every one with a negative real part. A real pole has imaginary part
    // exactly 0; a complex pair is held once, by its member with positive imaginary part.
    std::vector<std::complex<double>> poles;
    // residues[k * N * N + i * N + j]: the residue of entry (i, j) at poles[k] (real for a
    // real pole; for a pair, the residue of the member held, its partner's is the conjugate).
    std::vector<std::complex<double>> residues;
    // constant[i * N + j]: D, the value at infinite frequency.
    std::vector<double> constant;
};

inline std::size_t entry_count(const RationalModel& model)
{
    const auto n = static_cast<std::size_t>(model.port_count);
    return n * n;
}

// Entry (i, j) of S(j * 2 * pi * frequency_hz).
std::complex<double> evaluate_entry(const RationalModel& model, int i, int j, double frequency_hz);
