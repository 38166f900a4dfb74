#include "fit/passivity.h"

#include "fit/state_space.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

// The residue steps aim below 1 by this much at each constrained frequency, so that the
// linearised step does not land on 1 and the next peak nearby stays below it too.
constexpr double MARGIN = 1e-4;
// D is held this far below 1: the model's value at high frequency is D alone, and the
// residues cannot pull it down there.
constexpr double CONSTANT_MARGIN = 1e-3;
// Singular values this close to the target at a constrained frequency are held too, so
// that a step does not push a neighbour up past 1.
constexpr double HELD_BAND = 3.0 * MARGIN;
constexpr std::size_t MOST_CONSTRAINT_FREQUENCIES = 200;

Eigen::Index to_index(std::size_t value)
{
    return static_cast<Eigen::Index>(value);
}

std::complex<double> jomega(double frequency_hz)
{
    return {0.0, 2.0 * std::numbers::pi * frequency_hz};
}

Eigen::MatrixXcd data_matrix(const ScatteringSamples& data, std::size_t point)
{
    const Eigen::Index ports = data.port_count;
    const std::size_t entries = static_cast<std::size_t>(ports * ports);
    Eigen::MatrixXcd value(ports, ports);
    for (Eigen::Index e = 0; e < ports * ports; ++e) {
        value(e / ports, e % ports) = data.values[point * entries + static_cast<std::size_t>(e)];
    }
    return value;
}

double largest_data_magnitude(const ScatteringSamples& data)
{
    double largest = 0.0;
    for (const std::complex<double> value : data.values) {
        largest = std::max(largest, std::abs(value));
    }
    return largest;
}

// D with its singular values held to 1 - CONSTANT_MARGIN; unchanged when they are below.
bool hold_constant_below_one(RationalModel& model)
{
    const Eigen::Index ports = model.port_count;
    Eigen::MatrixXd d(ports, ports);
    for (Eigen::Index e = 0; e < ports * ports; ++e) {
        d(e / ports, e % ports) = model.constant[static_cast<std::size_t>(e)];
    }
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(d, Eigen::ComputeFullU | Eigen::ComputeFullV);
    const double limit = 1.0 - CONSTANT_MARGIN;
    if (ports == 0 || svd.singularValues()(0) <= limit) {
        return false;
    }
    const Eigen::VectorXd held = svd.singularValues().cwiseMin(limit);
    const Eigen::MatrixXd moved = svd.matrixU() * held.asDiagonal() * svd.matrixV().transpose();
    for (Eigen::Index e = 0; e < ports * ports; ++e) {
        model.constant[static_cast<std::size_t>(e)] = moved(e / ports, e % ports);
    }
    return true;
}

// The smallest solution of: minimise 1/2 x'Hx - c'x subject to x >= 0, for the small
// dense positive semidefinite H of the constraints' dual, by an active-set method (the
// quadratic form of Lawson and Hanson's non-negative least squares).
Eigen::VectorXd nonnegative_quadratic_minimum(const Eigen::MatrixXd& h, const Eigen::VectorXd& c)
{
    const Eigen::Index n = c.size();
    Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
    std::vector<bool> free(static_cast<std::size_t>(n), false);
    const double tolerance = 1e-13 * std::max(1.0, c.cwiseAbs().maxCoeff());
    const double ridge = 1e-13 * std::max(1e-300, h.diagonal().maxCoeff());
    for (Eigen::Index round = 0; round < 10 * n + 10; ++round) {
        const Eigen::VectorXd gradient = c - h * x;
        Eigen::Index entering = -1;
        double best = tolerance;
        for (Eigen::Index k = 0; k < n; ++k) {
            if (!free[static_cast<std::size_t>(k)] && gradient(k) > best) {
                best = gradient(k);
                entering = k;
            }
        }
        if (entering < 0) {
            break;
        }
        free[static_cast<std::size_t>(entering)] = true;
        for (Eigen::Index inner = 0; inner <= n; ++inner) {
            std::vector<Eigen::Index> set;
            for (Eigen::Index k = 0; k < n; ++k) {
                if (free[static_cast<std::size_t>(k)]) {
                    set.push_back(k);
                }
            }
            const Eigen::Index size = to_index(set.size());
            Eigen::MatrixXd reduced(size, size);
            Eigen::VectorXd right(size);
            for (Eigen::Index r = 0; r < size; ++r) {
                right(r) = c(set[static_cast<std::size_t>(r)]);
                for (Eigen::Index s = 0; s < size; ++s) {
                    reduced(r, s) = h(set[static_cast<std::size_t>(r)], set[static_cast<std::size_t>(s)]);
                }
                reduced(r, r) += ridge;
            }
            const Eigen::VectorXd z = reduced.ldlt().solve(right);
            double step = 1.0;
            for (Eigen::Index r = 0; r < size; ++r) {
                const Eigen::Index k = set[static_cast<std::size_t>(r)];
                if (z(r) <= 0.0) {
                    step = std::min(step, x(k) / (x(k) - z(r)));
                }
            }
            for (Eigen::Index r = 0; r < size; ++r) {
                const Eigen::Index k = set[static_cast<std::size_t>(r)];
                x(k) += step * (z(r) - x(k));
            }
            if (step >= 1.0) {
                break;
            }
            for (Eigen::Index r = 0; r < size; ++r) {
                const Eigen::Index k = set[static_cast<std::size_t>(r)];
                if (x(k) <= 1e-15 * std::max(1.0, std::abs(z(r)))) {
                    x(k) = 0.0;
                    free[static_cast<std::size_t>(k)] = false;
                }
            }
        }
    }
    return x;
}

// The residue perturbation problem: the change of C, as one m x N^2 matrix whose column
// i * N + j is the change of entry (i, j)'s residues in real form, minimising the
// squared error at the data's points. The Gram matrix of the per-port state responses
// at those points is the same for every entry.
class ResidueProblem {
public:
    ResidueProblem(const RationalModel& model, const ScatteringSamples& data)
        : model_(model), ports_(model.port_count), states_(states_per_port(model))
    {
        const std::size_t points = data.frequency_hz.size();
        const Eigen::Index entries = ports_ * ports_;
        Eigen::MatrixXcd responses(states_, to_index(points));
        Eigen::MatrixXcd errors(to_index(points), entries);
        for (std::size_t k = 0; k < points; ++k) {
            const std::complex<double> s = jomega(data.frequency_hz[k]);
            responses.col(to_index(k)) = port_state_response(model, s);
            const Eigen::MatrixXcd error = evaluate_matrix(model, s) - data_matrix(data, k);
            for (Eigen::Index e = 0; e < entries; ++e) {
                errors(to_index(k), e) = error(e / ports_, e % ports_);
            }
        }
        Eigen::MatrixXd gram = (responses * responses.adjoint()).real();
        // The states' responses differ by the poles' magnitudes: scaled to a unit diagonal,
        // the small ridge that keeps the factor defined is the same for every state.
        scale_ = gram.diagonal().cwiseMax(1e-300).cwiseSqrt().cwiseInverse();
        gram = scale_.asDiagonal() * gram * scale_.asDiagonal();
        gram.diagonal().array() += 1e-12;
        factor_.compute(gram);
        const Eigen::MatrixXd gradient = (responses * errors.conjugate()).real();
        unconstrained_ = -solve(gradient);
        change_ = Eigen::MatrixXd::Zero(states_, entries);
        base_ = residue_matrix(model);
    }

    // G^-1 x for each column of x.
    Eigen::MatrixXd solve(const Eigen::MatrixXd& x) const
    {
        return scale_.asDiagonal() * factor_.solve(scale_.asDiagonal() * x);
    }

    const Eigen::MatrixXd& unconstrained() const { return unconstrained_; }
    void set_change(const Eigen::MatrixXd& change) { change_ = change; }
    const Eigen::MatrixXd& change() const { return change_; }

    RationalModel current() const
    {
        Eigen::MatrixXd c = base_;
        for (Eigen::Index e = 0; e < ports_ * ports_; ++e) {
            c.row(e / ports_).segment((e % ports_) * states_, states_) += change_.col(e).transpose();
        }
        return with_residue_matrix(model_, c);
    }

    // One step: the change of least error with every singular value above the held band
    // at the given frequencies linearised about the current model and held below 1.
    void step(const std::vector<double>& frequencies_hz)
    {
        const RationalModel now = current();
        const Eigen::Index entries = ports_ * ports_;
        std::vector<Eigen::VectorXd> rows;
        std::vector<double> bounds;
        for (const double frequency : frequencies_hz) {
            const std::complex<double> s = jomega(frequency);
            const Eigen::JacobiSVD<Eigen::MatrixXcd> svd(evaluate_matrix(now, s),
                                                         Eigen::ComputeFullU | Eigen::ComputeFullV);
            const Eigen::VectorXcd response = port_state_response(model_, s);
            for (Eigen::Index k = 0; k < ports_; ++k) {
                const double sigma = svd.singularValues()(k);
                if (sigma < 1.0 - MARGIN - HELD_BAND) {
                    break;
                }
                // d sigma = Re(u' dS v), and entry (i, j) of dS is its residues' change
                // times the state response.
                Eigen::VectorXd row(states_ * entries);
                for (Eigen::Index e = 0; e < entries; ++e) {
                    const std::complex<double> weight =
                        std::conj(svd.matrixU()(e / ports_, k)) * svd.matrixV()(e % ports_, k);
                    row.segment(e * states_, states_) = (weight * response).real();
                }
                const Eigen::Map<const Eigen::VectorXd> flat(change_.data(), change_.size());
                rows.push_back(row);
                bounds.push_back(1.0 - MARGIN - sigma + row.dot(flat));
            }
        }
        if (rows.empty()) {
            return;
        }
        const Eigen::Index count = to_index(rows.size());
        Eigen::MatrixXd constraint(states_ * entries, count);
        for (Eigen::Index r = 0; r < count; ++r) {
            constraint.col(r) = rows[static_cast<std::size_t>(r)];
        }
        // G^-1 applied to every m-long block of every constraint row at once.
        const Eigen::Map<const Eigen::MatrixXd> blocks(constraint.data(), states_, entries * count);
        const Eigen::MatrixXd solved_blocks = solve(blocks);
        const Eigen::Map<const Eigen::MatrixXd> solved(solved_blocks.data(), states_ * entries, count);
        const Eigen::MatrixXd dual = constraint.transpose() * solved;
        const Eigen::Map<const Eigen::VectorXd> free_change(unconstrained_.data(), unconstrained_.size());
        Eigen::VectorXd excess(count);
        for (Eigen::Index r = 0; r < count; ++r) {
            excess(r) = constraint.col(r).dot(free_change) - bounds[static_cast<std::size_t>(r)];
        }
        const Eigen::VectorXd multipliers = nonnegative_quadratic_minimum(dual, excess);
        const Eigen::VectorXd flat_change = free_change - solved * multipliers;
        change_ = Eigen::Map<const Eigen::MatrixXd>(flat_change.data(), states_, entries);
    }

private:
    RationalModel model_;
    Eigen::Index ports_;
    Eigen::Index states_;
    Eigen::VectorXd scale_;
    Eigen::LDLT<Eigen::MatrixXd> factor_;
    Eigen::MatrixXd unconstrained_;
    Eigen::MatrixXd change_;
    Eigen::MatrixXd base_;
};

SingularValuePeak largest_of_bands(const PassivityAssessment& assessment)
{
    SingularValuePeak peak;
    for (const ViolationBand& band : assessment.bands) {
        if (band.peak_singular_value > peak.singular_value) {
            peak = {band.peak_singular_value, band.peak_hz};
        }
    }
    return peak;
}

SingularValuePeak model_peak(const RationalModel& model, const PassivityAssessment& assessment,
                             const std::vector<double>& frequency_hz)
{
    if (!assessment.bands.empty()) {
        return largest_of_bands(assessment);
    }
    std::vector<double> grid{0.0};
    grid.insert(grid.end(), frequency_hz.begin(), frequency_hz.end());
    std::sort(grid.begin(), grid.end());
    const double last = grid.back() > 0.0 ? grid.back() : 1.0;
    for (int k = 1; k <= 40; ++k) {
        grid.push_back(last * std::pow(100.0, k / 40.0));
    }
    std::sort(grid.begin(), grid.end());
    grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
    std::size_t best = 0;
    double best_sigma = -1.0;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        const double sigma = largest_singular_value(model, grid[k]);
        if (sigma > best_sigma) {
            best_sigma = sigma;
            best = k;
        }
    }
    SingularValuePeak peak{best_sigma, grid[best]};
    const double low = best > 0 ? grid[best - 1] : grid[best];
    const double high = best + 1 < grid.size() ? grid[best + 1] : grid[best] * 2.0;
    if (high > low) {
        const SingularValuePeak refined = refine_singular_value_peak(model, low, high);
        if (refined.singular_value > peak.singular_value) {
            peak = refined;
        }
    }
    if (assessment.constant_singular_value > peak.singular_value) {
        peak = {assessment.constant_singular_value, INFINITE};
    }
    return peak;
}

bool samples_fit(const RationalModel& model, const ScatteringSamples& data)
{
    const std::size_t entries = entry_count(model);
    return data.port_count == model.port_count && model.port_count > 0 && !data.frequency_hz.empty() &&
           data.values.size() == data.frequency_hz.size() * entries;
}

void add_frequency(std::vector<double>& frequencies, double frequency)
{
    if (!std::isfinite(frequency)) {
        return;
    }
    for (const double known : frequencies) {
        if (std::abs(known - frequency) <= 1e-9 * std::max(known, frequency)) {
            return;
        }
    }
    if (frequencies.size() < MOST_CONSTRAINT_FREQUENCIES) {
        frequencies.push_back(frequency);
    }
}

} // namespace

SingularValuePeak largest_data_singular_value(const ScatteringSamples& data)
{
    SingularValuePeak peak;
    const std::size_t entries = static_cast<std::size_t>(data.port_count * data.port_count);
    if (entries == 0) {
        return peak;
    }
    for (std::size_t k = 0; k < data.frequency_hz.size() && (k + 1) * entries <= data.values.size(); ++k) {
        const Eigen::JacobiSVD<Eigen::MatrixXcd> svd(data_matrix(data, k));
        if (svd.singularValues()(0) > peak.singular_value) {
            peak = {svd.singularValues()(0), data.frequency_hz[k]};
        }
    }
    return peak;
}

double relative_rms_error(const RationalModel& model, const ScatteringSamples& data)
{
    if (!samples_fit(model, data)) {
        return 0.0;
    }
    const std::size_t entries = entry_count(model);
    const Eigen::Index ports = model.port_count;
    double sum = 0.0;
    for (std::size_t k = 0; k < data.frequency_hz.size(); ++k) {
        const Eigen::MatrixXcd value = evaluate_matrix(model, jomega(data.frequency_hz[k]));
        for (Eigen::Index e = 0; e < ports * ports; ++e) {
            sum += std::norm(value(e / ports, e % ports) - data.values[k * entries + static_cast<std::size_t>(e)]);
        }
    }
    const double largest = largest_data_magnitude(data);
    const double rms = std::sqrt(sum / static_cast<double>(data.values.size()));
    return largest > 0.0 ? rms / largest : rms;
}

SingularValuePeak largest_model_singular_value(const RationalModel& model, const std::vector<double>& frequency_hz)
{
    return model_peak(model, assess_passivity(model), frequency_hz);
}

PassivityResult make_passive(const RationalModel& model, const ScatteringSamples& data, PassiveChoice choice)
{
    PassivityResult result;
    result.model = model;
    if (!samples_fit(model, data)) {
        result.outcome = PassivityOutcome::mismatched_data;
        return result;
    }
    result.data_peak = largest_data_singular_value(data);
    result.rms_error_before = relative_rms_error(model, data);
    result.rms_error_after = result.rms_error_before;
    const PassivityAssessment first = assess_passivity(model);
    result.before = model_peak(model, first, data.frequency_hz);
    result.after = result.before;
    if (choice == PassiveChoice::no) {
        result.outcome = PassivityOutcome::not_asked;
        return result;
    }
    if (choice == PassiveChoice::automatic && result.data_peak.singular_value > PASSIVE_DATA_LIMIT) {
        result.outcome = PassivityOutcome::active_data;
        return result;
    }
    if (first.passive()) {
        result.outcome = PassivityOutcome::passive;
        return result;
    }
    RationalModel held = model;
    const bool constant_moved = hold_constant_below_one(held);
    ResidueProblem problem(held, data);
    if (constant_moved) {
        // The residues that fit the data best with the new D take back what moving it cost.
        problem.set_change(problem.unconstrained());
    }
    std::vector<double> frequencies;
    RationalModel best = problem.current();
    double best_peak = INFINITE;
    for (int iteration = 0;; ++iteration) {
        const RationalModel current = problem.current();
        const PassivityAssessment assessment = assess_passivity(current);
        if (assessment.passive()) {
            result.outcome = PassivityOutcome::passive;
            result.model = current;
            result.iterations = iteration;
            result.after = model_peak(current, assessment, data.frequency_hz);
            result.rms_error_after = relative_rms_error(current, data);
            return result;
        }
        const SingularValuePeak peak = largest_of_bands(assessment);
        if (assessment.solved && peak.singular_value < best_peak) {
            best_peak = peak.singular_value;
            best = current;
        }
        if (iteration == MOST_ENFORCEMENT_ITERATIONS || !assessment.solved) {
            result.iterations = iteration;
            break;
        }
        for (const ViolationBand& band : assessment.bands) {
            for (const double frequency : band.local_peaks_hz) {
                add_frequency(frequencies, frequency);
            }
        }
        problem.step(frequencies);
    }
    result.outcome = PassivityOutcome::not_passive;
    result.model = best;
    result.after = model_peak(best, assess_passivity(best), data.frequency_hz);
    result.rms_error_after = relative_rms_error(best, data);
    return result;
}
