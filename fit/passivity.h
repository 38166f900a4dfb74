// Passivity of a rational scattering model: whether the data asks for it, and making
// the model passive by the smallest change of its residues and D that the data can see.
#pragma once

#include "fit/passivity_check.h"
#include "fit/scattering_samples.h"
#include "model/rational_model.h"

#include <complex>
#include <vector>

// Measured passive parts exceed 1 by calibration error, so data up to this is passive.
inline constexpr double PASSIVE_DATA_LIMIT = 1.05;

// The largest singular value over the samples, and the first frequency where it is.
SingularValuePeak largest_data_singular_value(const ScatteringSamples& data);

// Whether passivity is enforced: asked for, refused, or by the data's largest singular
// value against PASSIVE_DATA_LIMIT.
enum class PassiveChoice { automatic, yes, no };

enum class PassivityOutcome {
    // The model is passive: it was, or it was made so (by the steps, or scaled towards
    // its D where they did not end passive).
    passive,
    // Not even the model scaled to its D passed the check (its eigensolver failed on
    // them): the model is the steps' best, stable (its poles are those given) but not
    // passive.
    not_passive,
    // The data is not passive and the choice was automatic: the model is as given.
    active_data,
    // The choice was no: the model is as given.
    not_asked,
    // The samples do not have the model's port count, or no values: the model is as given.
    mismatched_data,
    // LAPACK's eigensolver failed on the model as given, so its bands are not known: the
    // model is as given.
    not_assessed,
    // The memory that enforcement needs could not be had: the model is as given.
    no_memory,
};

struct PassivityResult {
    PassivityOutcome outcome = PassivityOutcome::passive;
    RationalModel model;
    SingularValuePeak data_peak;
    // The model's largest singular value over all frequencies before and after.
    SingularValuePeak before;
    SingularValuePeak after;
    // RMS of the error over all entries and samples, relative to the data's largest |S|.
    double rms_error_before = 0.0;
    double rms_error_after = 0.0;
    // Residue perturbation steps taken (0 when the model was passive as given).
    int iterations = 0;
    // Whether `model` is not the one given (D or residues moved).
    bool changed = false;
};

inline constexpr int MOST_ENFORCEMENT_ITERATIONS = 50;

// The RMS error that enforcement aims to stay within: 1.5 times the fit's, or the fit's
// plus 1e-3, the larger.
inline double passivity_error_allowance(double rms_error_before)
{
    return rms_error_before * 1.5 > rms_error_before + 1e-3 ? rms_error_before * 1.5 : rms_error_before + 1e-3;
}

// The model's poles are kept: D is held below 1 first, then the residues and D change
// under linearised constraints, step by step; where 50 steps (or 10 without a lower
// peak) do not end in a passive model, the last resort is the model scaled towards its D. A reciprocal model stays
// reciprocal. The data must have the
// model's port count. Neither prints nor throws.
PassivityResult make_passive(const RationalModel& model, const ScatteringSamples& data, PassiveChoice choice);

// The RMS error of the model against the data, relative to the data's largest |S|.
double relative_rms_error(const RationalModel& model, const ScatteringSamples& data);

// The largest singular value of the model over all frequencies: the peak of its bands
// above 1 where it has any, otherwise found by a sweep over DC, the given frequencies, a
// grid from far below the slowest pole to far above the fastest and each resonance,
// refined about every local maximum.
SingularValuePeak largest_model_singular_value(const RationalModel& model, const std::vector<double>& frequency_hz);
