// Where a rational scattering model is not passive: the frequency bands, from 0 to
// infinity, in which the largest singular value of S(j * 2 * pi * f) exceeds 1.
// The band edges are the frequencies at which some singular value equals 1 exactly: the
// purely imaginary eigenvalues of the model's Hamiltonian matrix. Each band's peak is
// then found by a local sweep.
#pragma once

#include "model/rational_model.h"

#include <vector>

// The full Hamiltonian (2n x 2n for n states) finds every crossing; the half-size test
// (n x n) only those of a reciprocal model, whose S is symmetric: automatic takes it
// where the model is reciprocal within a relative 1e-9 and the full one elsewhere.
enum class HamiltonianTest { automatic, full, half_size };

// How far from symmetric, relative to the largest residue and the largest entry of D, a
// model may be and still count as reciprocal.
inline constexpr double RECIPROCAL_TOLERANCE = 1e-9;
// How far above 1 a singular value may be and still count as 1.
inline constexpr double PASSIVITY_TOLERANCE = 1e-9;

struct ViolationBand {
    double low_hz = 0.0;
    // Infinite when the band reaches infinite frequency (D itself is not below 1).
    double high_hz = 0.0;
    // The largest singular value in the band and where it is (infinite when it is D's).
    double peak_hz = 0.0;
    double peak_singular_value = 0.0;
    // Every local maximum the sweep found in the band above 1, the peak among them.
    std::vector<double> local_peaks_hz;
};

struct PassivityAssessment {
    // In ascending order of frequency, none overlapping.
    std::vector<ViolationBand> bands;
    // The largest singular value of D, the model at infinite frequency.
    double constant_singular_value = 0.0;
    bool half_size_used = false;
    // False when LAPACK's eigensolver failed: the bands are then not known.
    bool solved = true;
    // A singular value at 1 within the rounding of the model's numbers is passive: a
    // network of capacitors to ground is lossless at infinite frequency, a series resistor
    // at DC, and their models touch 1 there.
    bool passive() const
    {
        if (!solved || constant_singular_value > 1.0 + PASSIVITY_TOLERANCE) {
            return false;
        }
        for (const ViolationBand& band : bands) {
            if (band.peak_singular_value > 1.0 + PASSIVITY_TOLERANCE) {
                return false;
            }
        }
        return true;
    }
};

PassivityAssessment assess_passivity(const RationalModel& model,
                                     HamiltonianTest test = HamiltonianTest::automatic);

// The frequencies at which some singular value of S equals 1, ascending, by the given
// test (automatic chooses as above); they bound the bands. Empty for none, and when
// LAPACK fails (solved is then false).
std::vector<double> unit_crossings_hz(const RationalModel& model, HamiltonianTest test, bool& solved);

// Residues and D symmetric within relative_tolerance of the largest of each.
bool is_reciprocal(const RationalModel& model, double relative_tolerance);

double largest_singular_value(const RationalModel& model, double frequency_hz);

struct SingularValuePeak {
    double singular_value = 0.0;
    // Infinite when the peak is the model's value at infinite frequency, D.
    double frequency_hz = 0.0;
};

// The largest singular value between low_hz and high_hz (0 <= low_hz < high_hz, both
// finite) by golden-section search, on the logarithm of the frequency where low_hz > 0.
SingularValuePeak refine_singular_value_peak(const RationalModel& model, double low_hz, double high_hz);
