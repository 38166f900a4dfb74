// The rational fit of an N-port's sampled scattering matrix: relaxed vector fitting with
// poles shared by all entries, the order chosen by adding and skimming pole pairs. The
// fit neither prints nor throws; what it could not do is said by the report's warnings.
#pragma once

#include "model/rational_model.h"

#include <complex>
#include <cstddef>
#include <span>

// The most poles a model may have; the fit allows at most one less than the points too,
// but one for a single point, whose complex values a real constant cannot hold, and three
// for a narrow band (points within a tenth of the highest frequency), whose poles are
// placed at its centre rather than relocated.
inline constexpr int RATIONAL_ORDER_LIMIT = 200;
// The RMS error that the growth of the order must reach unless told otherwise.
inline constexpr double RATIONAL_ERROR_TARGET = 1e-3;
// How long the fit may take before it gives the best model it has.
inline constexpr double RATIONAL_TIME_LIMIT_SECONDS = 30.0;

struct RationalFitOptions {
    // The number of poles (a complex pair counts two); 0 chooses it.
    int order = 0;
    // The RMS error over all entries and points that the growth of the order must reach,
    // relative to the largest |S| of the data; past it the order grows on only while an
    // addition halves the error, down to a tenth of the target.
    double error_target = RATIONAL_ERROR_TARGET;
    // Past this, the fit stops and gives the best model it has.
    double time_limit_seconds = RATIONAL_TIME_LIMIT_SECONDS;
    // Worker threads for the pole relocation; 0 takes every processor the process may use.
    int threads = 0;
};

// Bits of RationalFitReport::warnings.
enum RationalFitWarning : unsigned {
    // The RMS error is above the target (the data's noise, or more poles than allowed).
    fit_target_not_reached = 1u << 0,
    // Fewer poles than asked or needed, so that the model does not ring between the points.
    fit_order_capped = 1u << 1,
    // The lowest frequency is far from DC, so the model's DC value is an extrapolation.
    fit_dc_extrapolated = 1u << 2,
    // The time limit ended the fit: the model is the best one found by then.
    fit_time_limit = 1u << 3,
    // The input was unusable (sizes that disagree, frequencies not increasing, values
    // not finite): the model is empty.
    fit_invalid_input = 1u << 4,
    // The memory the fit needs could not be had: the model is empty.
    fit_no_memory = 1u << 5,
};

struct RationalFitReport {
    int pole_count = 0;                // poles of the model, a complex pair counting two
    double rms_error = 0.0;            // over all entries and points, relative to the largest |S|
    double largest_error = 0.0;        // the largest |error| of any entry, relative likewise
    double largest_error_frequency_hz = 0.0;
    double largest_magnitude = 0.0;    // the largest |S| of the data, the errors' unit
    unsigned warnings = 0;             // RationalFitWarning bits
    int iterations = 0;                // pole relocations run, over all orders tried
};

struct RationalFit {
    RationalModel model;
    RationalFitReport report;
};

// Fits S(j 2 pi f) at `frequencies_hz` (increasing, at least one, 0 allowed). `samples`
// holds port_count * port_count values per point, point after point, entry (i, j) of a
// point at i * port_count + j.
RationalFit fit_rational_model(std::span<const double> frequencies_hz,
                               std::span<const std::complex<double>> samples, int port_count,
                               const RationalFitOptions& options = {});
