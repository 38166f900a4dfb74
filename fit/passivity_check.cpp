/*
 * Finds the frequency bands where the largest singular value of a rational scattering model rises
 * above 1. The model is turned into state-space form, and eigenvalues near the imaginary axis give
 * the frequencies where some singular value crosses 1. Those crossings cut the axis from zero to
 * infinity into intervals; a few probes decide which intervals lie above 1, neighbours are merged,
 * and each merged band is swept and refined for its peaks. An eigensolver failure comes back
 * through a solved flag, which must be read before an empty result is taken as having no crossings
 * or bands.
 */
#include "fit/passivity_check.h"

#include "fit/eigenvalues.h"
#include "fit/state_space.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace {

// Stands for the upper end of the last interval, where the model's value is D alone.
constexpr double INFINITE = std::numeric_limits<double>::infinity();

// An eigenvalue this close to the imaginary axis (relative to its size, or to the
// matrix) is taken as a crossing. A false crossing only splits an interval in two, which
// the sweep then classifies; a missed one would hide a band, so the margin is generous.
constexpr double AXIS_RELATIVE = 1e-4;
// Multiplied by the matrix's size, this keeps a margin for eigenvalues near zero, where the
// relative one shrinks to nothing: a matrix of size 10 gets 1e-8.
constexpr double AXIS_ABSOLUTE = 1e-9;

// Interior points only: the sweep places them at k/33 of the band, so neither edge is sampled.
constexpr int BAND_SAMPLES = 32;
// Each step keeps 0.618 of the bracket, so 40 steps leave about 4e-9 of its width.
constexpr int REFINE_STEPS = 40;
constexpr std::size_t MOST_LOCAL_PEAKS = 8;

// The sweeps and searches take this at thousands of frequencies: the largest eigenvalue
// of S'S costs a fraction of a singular value decomposition, and only the largest
// singular value is wanted, which it gives to a relative 1e-16 or so.
double sigma_at(const RationalModel& model, double omega)
{
    const Eigen::MatrixXcd value = evaluate_matrix(model, {0.0, omega});
    // With one port the singular value is the magnitude itself.
    if (value.size() == 1) {
        return std::abs(value(0, 0));
    }
    if (value.rows() == 2) {
        // The larger eigenvalue of the 2 x 2 S'S in the form that subtracts nothing, so
        // that equal singular values lose no digits.
        const double g11 = value.col(0).squaredNorm();
        const double g22 = value.col(1).squaredNorm();
        const double g12 = std::abs(value.col(0).dot(value.col(1)));
        // With g11 = 4, g22 = 1 and g12 = 0 this is sqrt(2.5 + 1.5) = 2.
        return std::sqrt(0.5 * (g11 + g22) + std::hypot(0.5 * (g11 - g22), g12));
    }
    const Eigen::MatrixXcd gram = value.adjoint() * value;
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXcd> eigen(gram, Eigen::EigenvaluesOnly);
    // Rounding can leave the eigenvalue of a nearly zero matrix slightly negative, and the square
    // root would then be NaN.
    return std::sqrt(std::max(0.0, eigen.eigenvalues().maxCoeff()));
}

double hz(double omega)
{
    return omega / (2.0 * std::numbers::pi);
}

// The largest pole magnitude. It is used as a divisor, so a model with no poles, or only poles at
// zero, gets 1.
double pole_scale(const RationalModel& model)
{
    double scale = 0.0;
    for (const std::complex<double> pole : model.poles) {
        scale = std::max(scale, std::abs(pole));
    }
    return scale > 0.0 ? scale : 1.0;
}

// The smallest pole magnitude, from which searches starting at DC take their first nonzero
// frequency. No poles, or a pole at zero, gives 1, so the result is always positive and finite.
double smallest_pole(const RationalModel& model)
{
    double smallest = INFINITE;
    for (const std::complex<double> pole : model.poles) {
        smallest = std::min(smallest, std::abs(pole));
    }
    return std::isfinite(smallest) && smallest > 0.0 ? smallest : 1.0;
}

Eigen::MatrixXd constant_matrix(const RationalModel& model)
{
    const Eigen::Index ports = model.port_count;
    Eigen::MatrixXd d(ports, ports);
    for (Eigen::Index i = 0; i < ports; ++i) {
        for (Eigen::Index j = 0; j < ports; ++j) {
            // D is stored row by row: with two ports, d(1, 0) comes from constant[2].
            d(i, j) = model.constant[static_cast<std::size_t>(i * ports + j)];
        }
    }
    return d;
}

// The largest absolute row sum, which no eigenvalue's magnitude can exceed. An empty matrix has no
// maximum to take, so it gives 0.
double matrix_scale(const Eigen::MatrixXd& matrix)
{
    return matrix.size() == 0 ? 0.0 : matrix.cwiseAbs().rowwise().sum().maxCoeff();
}

// Crossings in the model's own units scaled by the largest pole, so that the matrices'
// entries are of order one whatever the frequencies.
std::vector<double> scaled_crossings(const StateSpaceMatrices& system, bool half_size, bool& solved)
{
    const Eigen::Index n = system.a.rows();
    const Eigen::Index ports = system.d.rows();
    const Eigen::MatrixXd identity = Eigen::MatrixXd::Identity(ports, ports);
    std::vector<double> crossings;
    // Without poles S is constant and nothing can cross. The solved flag is left as the caller set
    // it.
    if (n == 0) {
        return crossings;
    }
    if (half_size) {
        const Eigen::MatrixXd minus = system.a - system.b * (system.d - identity).partialPivLu().solve(system.c);
        const Eigen::MatrixXd plus = system.a - system.b * (system.d + identity).partialPivLu().solve(system.c);
        const Eigen::MatrixXd product = minus * plus;
        const double size = matrix_scale(product);
        const std::vector<std::complex<double>> values = real_matrix_eigenvalues(product);
        // The matrix has at least one row here, so an empty list can only mean that the
        // eigensolver failed.
        solved = !values.empty();
        for (const std::complex<double> value : values) {
            // s^2 = -omega^2 at a crossing: a real, negative eigenvalue.
            const double tolerance = AXIS_RELATIVE * std::abs(value) + AXIS_ABSOLUTE * size;
            if (std::abs(value.imag()) <= tolerance && value.real() <= tolerance) {
                // An eigenvalue of -0.25 gives a crossing at 0.5. One let through slightly above
                // zero by the tolerance is clamped to a crossing at 0.
                crossings.push_back(std::sqrt(std::max(0.0, -value.real())));
            }
        }
        return crossings;
    }
    // Both this and q are singular as soon as any singular value of D is 1, not just the largest.
    const Eigen::MatrixXd r = identity - system.d.transpose() * system.d;
    const Eigen::MatrixXd q = identity - system.d * system.d.transpose();
    const Eigen::PartialPivLU<Eigen::MatrixXd> r_lu(r);
    const Eigen::MatrixXd f = system.a + system.b * r_lu.solve(system.d.transpose() * system.c);
    Eigen::MatrixXd hamiltonian(2 * n, 2 * n);
    hamiltonian.topLeftCorner(n, n) = f;
    hamiltonian.topRightCorner(n, n) = system.b * r_lu.solve(system.b.transpose());
    hamiltonian.bottomLeftCorner(n, n) = -system.c.transpose() * q.partialPivLu().solve(system.c);
    hamiltonian.bottomRightCorner(n, n) = -f.transpose();
    // The size has to be taken before the matrix is moved into the eigensolver.
    const double size = matrix_scale(hamiltonian);
    const std::vector<std::complex<double>> values = real_matrix_eigenvalues(std::move(hamiltonian));
    solved = !values.empty();
    for (const std::complex<double> value : values) {
        // The eigenvalues of a real matrix come in conjugate pairs, so the upper half gives each
        // crossing once and without a sign.
        if (value.imag() >= 0.0 && std::abs(value.real()) <= AXIS_RELATIVE * std::abs(value) + AXIS_ABSOLUTE * size) {
            crossings.push_back(value.imag());
        }
    }
    return crossings;
}

// D with a singular value at 1 exactly makes the Hamiltonian undefined: the test is then
// taken for D moved inside by a part in 1e9, which moves the crossings as little.
RationalModel with_regular_constant(const RationalModel& model)
{
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(constant_matrix(model));
    for (Eigen::Index k = 0; k < svd.singularValues().size(); ++k) {
        if (std::abs(svd.singularValues()(k) - 1.0) < 1e-10) {
            RationalModel moved = model;
            for (double& value : moved.constant) {
                // Scaling all of D by one factor keeps a symmetric D symmetric. A singular value
                // of 1 becomes 0.999999999, ten times further from 1 than the test above asks.
                value *= 1.0 - 1e-9;
            }
            return moved;
        }
    }
    return model;
}

// A frequency in radians per second, the unit of the internal searches, with the largest singular
// value there; hz() converts on the way out.
struct Sample {
    double omega;
    double sigma;
};

// Golden-section search for the largest singular value between low and high, in the
// logarithm of the frequency where the bracket spans a wide ratio.
Sample refine_peak(const RationalModel& model, double low, double high, bool logarithmic)
{
    // The search variable x is either omega or its logarithm. The logarithm needs low above zero,
    // which callers must see to.
    const auto to_omega = [logarithmic](double x) { return logarithmic ? std::exp(x) : x; };
    double a = logarithmic ? std::log(low) : low;
    double b = logarithmic ? std::log(high) : high;
    const double ratio = (std::sqrt(5.0) - 1.0) / 2.0;
    double x1 = b - ratio * (b - a);
    double x2 = a + ratio * (b - a);
    double f1 = sigma_at(model, to_omega(x1));
    double f2 = sigma_at(model, to_omega(x2));
    for (int step = 0; step < REFINE_STEPS; ++step) {
        // The larger of the two inner points keeps its side of the bracket. By the golden ratio
        // the surviving point falls where the next step needs it, so each step costs one new
        // evaluation.
        if (f1 > f2) {
            b = x2;
            x2 = x1;
            f2 = f1;
            x1 = b - ratio * (b - a);
            f1 = sigma_at(model, to_omega(x1));
        } else {
            a = x1;
            x1 = x2;
            f1 = f2;
            x2 = a + ratio * (b - a);
            f2 = sigma_at(model, to_omega(x2));
        }
    }
    // Only inner points are evaluated, never the bracket's ends, so the result can be lower than a
    // value the caller already has.
    return f1 > f2 ? Sample{to_omega(x1), f1} : Sample{to_omega(x2), f2};
}

// The sweep of one band: samples, then each local maximum above 1 refined between its
// neighbours. high may be infinite: the sweep then runs four decades past the poles.
ViolationBand sweep_band(const RationalModel& model, double low, double high, double constant_sigma)
{
    ViolationBand band;
    band.low_hz = hz(low);
    band.high_hz = std::isfinite(high) ? hz(high) : INFINITE;
    // A logarithmic grid cannot start at zero, so a band from DC starts a thousandth of the
    // smallest pole up, and DC itself is sampled separately.
    const double start = low > 0.0 ? low : 1e-3 * smallest_pole(model);
    const double end = std::isfinite(high) ? high : std::max(start, pole_scale(model)) * 1e4;
    // Even spacing serves a narrow band; beyond a ratio of 4 it would crowd the samples towards
    // the top end.
    const bool logarithmic = start > 0.0 && end / start > 4.0;
    std::vector<Sample> samples;
    if (low == 0.0) {
        samples.push_back({0.0, sigma_at(model, 0.0)});
    }
    for (int k = 1; k <= BAND_SAMPLES; ++k) {
        const double t = static_cast<double>(k) / (BAND_SAMPLES + 1);
        const double omega = logarithmic ? start * std::pow(end / start, t) : start + (end - start) * t;
        samples.push_back({omega, sigma_at(model, omega)});
    }
    std::vector<Sample> peaks;
    for (std::size_t k = 0; k < samples.size(); ++k) {
        // A missing neighbour counts as 1, the level at a band's edge, so the first and last
        // samples can be peaks too.
        const double before = k > 0 ? samples[k - 1].sigma : 1.0;
        const double after = k + 1 < samples.size() ? samples[k + 1].sigma : 1.0;
        if (samples[k].sigma > 1.0 && samples[k].sigma >= before && samples[k].sigma >= after) {
            const double left = k > 0 ? samples[k - 1].omega : low;
            const double right = k + 1 < samples.size() ? samples[k + 1].omega : end;
            Sample refined = samples[k];
            if (right > left && left > 0.0) {
                const Sample found = refine_peak(model, left, right, logarithmic);
                // The search assumes a single maximum in the bracket; where there are more it may
                // settle on a lower one, and the sample is then kept.
                if (found.sigma > refined.sigma) {
                    refined = found;
                }
            } else if (right > left) {
                // A bracket starting at DC is searched linearly, because the logarithm of zero is
                // not finite.
                const Sample found = refine_peak(model, left, right, false);
                if (found.sigma > refined.sigma) {
                    refined = found;
                }
            }
            peaks.push_back(refined);
        }
    }
    // Strongest first, so that the cut below drops the weakest peaks and the front one is the
    // band's peak.
    std::sort(peaks.begin(), peaks.end(), [](const Sample& x, const Sample& y) { return x.sigma > y.sigma; });
    if (peaks.size() > MOST_LOCAL_PEAKS) {
        peaks.resize(MOST_LOCAL_PEAKS);
    }
    band.peak_singular_value = 0.0;
    for (const Sample& peak : peaks) {
        band.local_peaks_hz.push_back(hz(peak.omega));
    }
    if (!peaks.empty()) {
        band.peak_hz = hz(peaks.front().omega);
        band.peak_singular_value = peaks.front().sigma;
    }
    // Towards infinite frequency the singular value tends to that of D, so D may exceed every
    // finite peak. The band's peak is then at infinity, while the local peaks stay at finite
    // frequencies.
    if (!std::isfinite(high) && constant_sigma > band.peak_singular_value) {
        band.peak_hz = INFINITE;
        band.peak_singular_value = constant_sigma;
    }
    if (band.local_peaks_hz.empty()) {
        // Above 1 between the samples only: the best sample stands for the peak.
        const auto best = std::max_element(samples.begin(), samples.end(),
                                           [](const Sample& x, const Sample& y) { return x.sigma < y.sigma; });
        band.local_peaks_hz.push_back(hz(best->omega));
        if (best->sigma > band.peak_singular_value) {
            band.peak_hz = hz(best->omega);
            band.peak_singular_value = best->sigma;
        }
    }
    // The peaks were in order of height until here; callers get them by rising frequency.
    std::sort(band.local_peaks_hz.begin(), band.local_peaks_hz.end());
    return band;
}

// Whether the model rises above 1 between two neighbouring edges. If the crossings are complete,
// the largest singular value stays on one side of 1 in between, so one point would do; several
// guard against a probe that lands on a touch.
bool interval_exceeds(const RationalModel& model, double low, double high, double constant_sigma)
{
    if (!std::isfinite(high)) {
        if (constant_sigma > 1.0) {
            return true;
        }
        // An interval from DC to infinity has no edge to scale from, so the probes are set by the
        // smallest pole: a pole at 100 puts them at 150, 300, 1000 and 10000.
        const double start = low > 0.0 ? low : smallest_pole(model);
        for (const double factor : {1.5, 3.0, 10.0, 100.0}) {
            if (sigma_at(model, start * factor) > 1.0) {
                return true;
            }
        }
        return low == 0.0 && sigma_at(model, 0.0) > 1.0;
    }
    if (low == 0.0 && sigma_at(model, 0.0) > 1.0) {
        return true;
    }
    for (const double t : {0.25, 0.5, 0.75}) {
        if (sigma_at(model, low + (high - low) * t) > 1.0) {
            return true;
        }
    }
    return false;
}

// The half-size form holds only for a symmetric model. Automatic checks for that; an explicit
// half_size is taken on the caller's word.
bool use_half_size(const RationalModel& model, HamiltonianTest test)
{
    switch (test) {
    case HamiltonianTest::full:
        return false;
    case HamiltonianTest::half_size:
        return true;
    case HamiltonianTest::automatic:
        break;
    }
    return is_reciprocal(model, RECIPROCAL_TOLERANCE);
}

} // namespace

// Compares each entry with its transposed one, for the residues and for D separately, so that
// large residues cannot hide an asymmetric D. The residue limit is relative to the largest over
// all poles: with 100 as the largest and a tolerance of 1e-6, differences up to 1e-4 pass. An
// all-zero model is reciprocal.
bool is_reciprocal(const RationalModel& model, double relative_tolerance)
{
    const std::size_t ports = static_cast<std::size_t>(model.port_count);
    const std::size_t entries = ports * ports;
    double residue_size = 0.0;
    double residue_asymmetry = 0.0;
    for (std::size_t k = 0; k < model.poles.size(); ++k) {
        for (std::size_t i = 0; i < ports; ++i) {
            for (std::size_t j = 0; j < ports; ++j) {
                // Residues lie pole after pole, each a matrix by rows: with two ports, k = 1, i =
                // 0, j = 1 is element 5 and its mirror is element 6.
                const std::complex<double> value = model.residues[k * entries + i * ports + j];
                residue_size = std::max(residue_size, std::abs(value));
                residue_asymmetry =
                    std::max(residue_asymmetry, std::abs(value - model.residues[k * entries + j * ports + i]));
            }
        }
    }
    double constant_size = 0.0;
    double constant_asymmetry = 0.0;
    for (std::size_t i = 0; i < ports; ++i) {
        for (std::size_t j = 0; j < ports; ++j) {
            constant_size = std::max(constant_size, std::abs(model.constant[i * ports + j]));
            constant_asymmetry =
                std::max(constant_asymmetry, std::abs(model.constant[i * ports + j] - model.constant[j * ports + i]));
        }
    }
    return residue_asymmetry <= relative_tolerance * residue_size &&
           constant_asymmetry <= relative_tolerance * constant_size;
}

double largest_singular_value(const RationalModel& model, double frequency_hz)
{
    return sigma_at(model, 2.0 * std::numbers::pi * frequency_hz);
}

// The bracket must hold one maximum for the result to be its peak. A low end of zero switches the
// search to linear frequency.
SingularValuePeak refine_singular_value_peak(const RationalModel& model, double low_hz, double high_hz)
{
    const double to_omega = 2.0 * std::numbers::pi;
    const Sample found = refine_peak(model, low_hz * to_omega, high_hz * to_omega, low_hz > 0.0);
    return {found.sigma, hz(found.omega)};
}

// The sorted, distinct frequencies where some singular value of the model is 1. An empty list
// means no crossings only when solved is true.
std::vector<double> unit_crossings_hz(const RationalModel& model, HamiltonianTest test, bool& solved)
{
    // Set first because a model without poles returns before the eigensolver could report
    // anything.
    solved = true;
    const RationalModel regular = with_regular_constant(model);
    const double scale = pole_scale(regular);
    StateSpaceMatrices system = realise_state_space(regular);
    system.a /= scale;
    // Dividing A and C by the scale, and leaving B and D, gives the same S at frequencies divided
    // by the scale; the crossings are multiplied back below.
    system.c /= scale;
    std::vector<double> crossings = scaled_crossings(system, use_half_size(regular, test), solved);
    for (double& crossing : crossings) {
        crossing = hz(crossing * scale);
    }
    std::sort(crossings.begin(), crossings.end());
    std::vector<double> distinct;
    for (const double crossing : crossings) {
        // Crossings equal but for rounding would make an interval of no width.
        if (distinct.empty() || crossing > distinct.back() * (1.0 + 1e-12)) {
            distinct.push_back(crossing);
        }
    }
    return distinct;
}

// Only the crossings come from the slightly moved D; the probes, the sweeps and D's own singular
// value use the model as given.
PassivityAssessment assess_passivity(const RationalModel& model, HamiltonianTest test)
{
    PassivityAssessment assessment;
    const Eigen::JacobiSVD<Eigen::MatrixXd> constant_svd(constant_matrix(model));
    assessment.constant_singular_value =
        constant_svd.singularValues().size() > 0 ? constant_svd.singularValues()(0) : 0.0;
    assessment.half_size_used = use_half_size(model, test);
    const std::vector<double> crossings_hz = unit_crossings_hz(model, test, assessment.solved);
    if (!assessment.solved) {
        // The bands are empty here because they are unknown, not because the model is passive.
        return assessment;
    }
    std::vector<double> edges{0.0};
    for (const double crossing : crossings_hz) {
        const double omega = 2.0 * std::numbers::pi * crossing;
        // DC is already the first edge, so a crossing there adds none.
        if (omega > 0.0) {
            edges.push_back(omega);
        }
    }
    edges.push_back(INFINITE);
    const double constant_sigma = assessment.constant_singular_value;
    std::size_t k = 0;
    while (k + 1 < edges.size()) {
        // A crossing may belong to a smaller singular value while the largest stays on its side of
        // 1, so an edge alone does not tell which side is above.
        if (!interval_exceeds(model, edges[k], edges[k + 1], constant_sigma)) {
            ++k;
            continue;
        }
        // Neighbouring intervals above 1 are one band: their common edge was a touch, or
        // an eigenvalue taken as a crossing that is none.
        std::size_t last = k + 1;
        while (last + 1 < edges.size() && interval_exceeds(model, edges[last], edges[last + 1], constant_sigma)) {
            ++last;
        }
        assessment.bands.push_back(sweep_band(model, edges[k], edges[last], constant_sigma));
        // Continues from the band's upper edge. With edges 0, a, b and infinity and only a to b
        // above 1, k goes from 1 to 2 and the last interval is tested next.
        k = last;
    }
    return assessment;
}
