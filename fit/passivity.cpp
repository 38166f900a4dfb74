#include "fit/passivity.h"

#include "fit/state_space.h"
#include "model/host.h"
#include "model/worker_pool.h"

#include <Eigen/Dense>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstddef>
#include <functional>
#include <limits>
#include <new>
#include <numbers>

namespace {

constexpr double INFINITE = std::numeric_limits<double>::infinity();

// The residue steps aim below 1 by this much at each constrained frequency, so that the
// linearised step does not land on 1 and the next peak nearby stays below it too.
constexpr double MARGIN = 1e-4;
constexpr double LARGEST_MARGIN = 1e-2;
// D is held this far below 1: the model's value at high frequency is D alone, and the
// residues cannot pull it down there.
constexpr double CONSTANT_MARGIN = 1e-3;
// Every singular value at least this large at a constrained frequency is held, not only
// those above 1: a step large enough to bring one down from far above 1 can push another
// up past it.
constexpr double HELD_SINGULAR_VALUE = 0.5;
// D's singular values this close to its largest are held as one cluster.
constexpr double CLUSTER_WIDTH = 0.05;
constexpr std::size_t MOST_CONSTRAINT_FREQUENCIES = 400;
// The sweep between the Hamiltonian's checks: points a decade, and how many points
// above 1 that are no local maximum it adds as constraints at most.
constexpr int GRID_PER_DECADE = 100;
constexpr std::size_t MOST_SWEPT_CONSTRAINTS = 40;
// The grid's local maxima below this are taken as they are: the grid holds each
// resonance and its half-widths, so a peak between its points is not far above them.
constexpr double REFINED_FROM = 0.95;
// Points held across each band the Hamiltonian finds, besides its local peaks.
constexpr int BAND_CONSTRAINTS = 5;
// The weight of the change over the whole grid against that at the data's points, each
// as a whole.
constexpr double GRID_WEIGHT = 1e-4;
// Bisection steps of the last resort, the model scaled towards its D.
constexpr int SCALING_STEPS = 10;
// Steps without a lower peak after which enforcement stops before its 50.
constexpr int STALLED_ITERATIONS = 10;
// The cuts of earlier steps kept at most, the newest.
constexpr std::size_t MOST_KEPT_CUTS = 400;

Eigen::Index to_index(std::size_t value)
{
    return static_cast<Eigen::Index>(value);
}

// The sweeps' frequencies a thread takes at a time (a step's decompositions, which cost
// a hundred times a sweep's point, go one at a time), and the least work (frequencies
// times the model's entries and poles) that is worth a thread's start.
constexpr std::size_t FREQUENCIES_PER_TAKE = 16;
constexpr double WORK_PER_THREAD = 5e5;

// f(k) for every k below count, on the pool's threads where there is one, each taking
// `per_take` at a time as it goes. Memory that f could not have is thrown again on the
// calling thread, where enforcement reports it.
void for_each_index(WorkerPool* pool, std::size_t count, std::size_t per_take,
                    const std::function<void(std::size_t)>& f)
{
    if (pool == nullptr || pool->size() == 1 || count <= per_take) {
        for (std::size_t k = 0; k < count; ++k) {
            f(k);
        }
        return;
    }
    std::atomic<std::size_t> next{0};
    std::atomic<bool> no_memory{false};
    pool->run([&](int) {
        for (;;) {
            const std::size_t start = next.fetch_add(per_take);
            if (start >= count || no_memory.load(std::memory_order_relaxed)) {
                return;
            }
            try {
                for (std::size_t k = start; k < std::min(count, start + per_take); ++k) {
                    f(k);
                }
            } catch (const std::bad_alloc&) {
                no_memory.store(true);
                return;
            }
        }
    });
    if (no_memory.load()) {
        throw std::bad_alloc();
    }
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
bool hold_constant_below_one(RationalModel& model, bool reciprocal)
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
    Eigen::MatrixXd moved = svd.matrixU() * held.asDiagonal() * svd.matrixV().transpose();
    if (reciprocal) {
        // The held D of a symmetric D is symmetric but for the rounding of the factors.
        moved = (0.5 * (moved + moved.transpose())).eval();
    }
    for (Eigen::Index e = 0; e < ports * ports; ++e) {
        model.constant[static_cast<std::size_t>(e)] = moved(e / ports, e % ports);
    }
    return true;
}

// The constraints' dual, H = A' G^-1 A for the constraint rows A and the Gram matrix G,
// column by column as the method below asks for them: it reads the columns of the
// constraints that it frees, a few dozen or hundreds, where forming all of H would cost
// as many columns again as there are constraints (thousands of them at a large step).
class DualColumns {
public:
    DualColumns(Eigen::Ref<const Eigen::MatrixXd> rows, Eigen::Ref<const Eigen::MatrixXd> solved)
        : rows_(rows), solved_(solved), columns_(static_cast<std::size_t>(rows.cols()))
    {
    }

    double diagonal(Eigen::Index k) const { return rows_.col(k).dot(solved_.col(k)); }

    const Eigen::VectorXd& column(Eigen::Index k)
    {
        Eigen::VectorXd& column = columns_[static_cast<std::size_t>(k)];
        if (column.size() == 0) {
            column = rows_.transpose() * solved_.col(k);
        }
        return column;
    }

private:
    Eigen::Ref<const Eigen::MatrixXd> rows_;
    Eigen::Ref<const Eigen::MatrixXd> solved_;
    std::vector<Eigen::VectorXd> columns_;
};

// The smallest solution of: minimise 1/2 x'Hx - c'x subject to x >= 0, for the dense
// positive semidefinite H of the constraints' dual, by an active-set method (the
// quadratic form of Lawson and Hanson's non-negative least squares).
Eigen::VectorXd nonnegative_quadratic_minimum(DualColumns& h, const Eigen::VectorXd& c)
{
    const Eigen::Index n = c.size();
    Eigen::VectorXd x = Eigen::VectorXd::Zero(n);
    std::vector<bool> free(static_cast<std::size_t>(n), false);
    const double tolerance = 1e-13 * std::max(1.0, c.cwiseAbs().maxCoeff());
    double largest_diagonal = 1e-300;
    for (Eigen::Index k = 0; k < n; ++k) {
        largest_diagonal = std::max(largest_diagonal, h.diagonal(k));
    }
    const double ridge = 1e-13 * largest_diagonal;
    // The gradient c - Hx follows each change of x by the columns of H that it moves,
    // which costs n per moved value where forming it anew costs n^2; it is formed anew
    // (from the columns of the values not 0, every one of them freed once) before the
    // method ends, so that rounding cannot end it early.
    Eigen::VectorXd gradient = c;
    const auto entering_index = [&]() {
        Eigen::Index entering = -1;
        double best = tolerance;
        for (Eigen::Index k = 0; k < n; ++k) {
            if (!free[static_cast<std::size_t>(k)] && gradient(k) > best) {
                best = gradient(k);
                entering = k;
            }
        }
        return entering;
    };
    for (Eigen::Index round = 0; round < 10 * n + 10; ++round) {
        Eigen::Index entering = entering_index();
        if (entering < 0) {
            gradient = c;
            for (Eigen::Index k = 0; k < n; ++k) {
                if (x(k) != 0.0) {
                    gradient -= x(k) * h.column(k);
                }
            }
            entering = entering_index();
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
            for (Eigen::Index s = 0; s < size; ++s) {
                const Eigen::VectorXd& column = h.column(set[static_cast<std::size_t>(s)]);
                right(s) = c(set[static_cast<std::size_t>(s)]);
                for (Eigen::Index r = 0; r < size; ++r) {
                    reduced(r, s) = column(set[static_cast<std::size_t>(r)]);
                }
                reduced(s, s) += ridge;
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
                const double moved = step * (z(r) - x(k));
                x(k) += moved;
                gradient -= moved * h.column(k);
            }
            if (step >= 1.0) {
                break;
            }
            for (Eigen::Index r = 0; r < size; ++r) {
                const Eigen::Index k = set[static_cast<std::size_t>(r)];
                if (x(k) <= 1e-15 * std::max(1.0, std::abs(z(r)))) {
                    gradient += x(k) * h.column(k);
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
    // The change of each entry: its residues in real form, then its D. A reciprocal
    // model's changes are symmetric too: entry (j, i) changes as (i, j) does. `grid` holds
    // frequencies over the whole axis where a change is weighed too, weakly: measured at
    // the data's points alone, a change could grow without bound between and beyond them,
    // where the data says nothing, for the least error at them.
    ResidueProblem(const RationalModel& model, const ScatteringSamples& data, const std::vector<double>& grid,
                   bool reciprocal, WorkerPool* pool)
        : model_(model), ports_(model.port_count), states_(states_per_port(model)), coefficients_(states_ + 1),
          reciprocal_(reciprocal), pool_(pool)
    {
        const std::size_t points = data.frequency_hz.size();
        const Eigen::Index entries = ports_ * ports_;
        Eigen::MatrixXcd responses(coefficients_, to_index(points));
        Eigen::MatrixXcd errors(to_index(points), entries);
        for (std::size_t k = 0; k < points; ++k) {
            responses.col(to_index(k)) = response(data.frequency_hz[k]);
            const Eigen::MatrixXcd error = evaluate_matrix(model, jomega(data.frequency_hz[k])) - data_matrix(data, k);
            for (Eigen::Index e = 0; e < entries; ++e) {
                errors(to_index(k), e) = error(e / ports_, e % ports_);
            }
        }
        Eigen::MatrixXd gram = (responses * responses.adjoint()).real();
        Eigen::MatrixXcd grid_responses(coefficients_, to_index(grid.size()));
        for (std::size_t k = 0; k < grid.size(); ++k) {
            grid_responses.col(to_index(k)) = response(grid[k]);
        }
        const double grid_weight =
            grid.empty() ? 0.0 : GRID_WEIGHT * static_cast<double>(points) / static_cast<double>(grid.size());
        gram += grid_weight * (grid_responses * grid_responses.adjoint()).real();
        // The states' responses differ by the poles' magnitudes: scaled to a unit diagonal,
        // the small ridge that keeps the factor defined is the same for every state.
        scale_ = gram.diagonal().cwiseMax(1e-300).cwiseSqrt().cwiseInverse();
        gram = scale_.asDiagonal() * gram * scale_.asDiagonal();
        gram.diagonal().array() += 1e-12;
        factor_.compute(gram);
        const Eigen::MatrixXd gradient = (responses * errors.conjugate()).real();
        // The steps apply G^-1 to thousands of columns, which a product with it does at
        // several times the speed of the factor's solves.
        inverse_ = solve(Eigen::MatrixXd::Identity(coefficients_, coefficients_));
        unconstrained_ = -solve(gradient);
        if (reciprocal_) {
            // The least-squares change among the symmetric ones, as the Gram matrix is
            // every entry's: the mean of the two entries' own.
            symmetrise(unconstrained_);
        }
        change_ = Eigen::MatrixXd::Zero(coefficients_, entries);
        base_ = residue_matrix(model);
    }

    // G^-1 x for each column of x.
    Eigen::MatrixXd solve(const Eigen::MatrixXd& x) const
    {
        return scale_.asDiagonal() * factor_.solve(scale_.asDiagonal() * x);
    }

    RationalModel current() const
    {
        Eigen::MatrixXd c = base_;
        for (Eigen::Index e = 0; e < ports_ * ports_; ++e) {
            c.row(e / ports_).segment((e % ports_) * states_, states_) += change_.col(e).head(states_).transpose();
        }
        RationalModel now = with_residue_matrix(model_, c);
        for (Eigen::Index e = 0; e < ports_ * ports_; ++e) {
            now.constant[static_cast<std::size_t>(e)] += change_(states_, e);
        }
        return now;
    }

    // One step: the change of least error with every singular value above the held band
    // at the given frequencies (infinity among them: D) linearised about the current
    // model and held below 1.
    void step(const std::vector<double>& frequencies_hz, double margin)
    {
        const RationalModel now = current();
        const Eigen::Index entries = ports_ * ports_;
        std::vector<Eigen::VectorXd> rows;
        std::vector<double> bounds;
        std::vector<std::size_t> cuts;
        std::vector<Eigen::JacobiSVD<Eigen::MatrixXcd>> decompositions(frequencies_hz.size());
        for_each_index(pool_, frequencies_hz.size(), 1, [&](std::size_t f) {
            const double frequency = frequencies_hz[f];
            const Eigen::MatrixXcd value = std::isfinite(frequency) ? evaluate_matrix(now, jomega(frequency))
                                                                    : constant_of(now).cast<std::complex<double>>().eval();
            decompositions[f].compute(value, Eigen::ComputeFullU | Eigen::ComputeFullV);
        });
        for (std::size_t f = 0; f < frequencies_hz.size(); ++f) {
            const double frequency = frequencies_hz[f];
            const bool at_infinity = !std::isfinite(frequency);
            const Eigen::JacobiSVD<Eigen::MatrixXcd>& svd = decompositions[f];
            const Eigen::VectorXcd basis = response(frequency);
            // D is held further below 1 than the rest: far above the poles it is the model.
            const double limit = at_infinity ? 1.0 - std::max(margin, CONSTANT_MARGIN) : 1.0 - margin;
            const Eigen::Map<const Eigen::VectorXd> flat(change_.data(), change_.size());
            // Re(u' (S + dS) v) for unit u and v is at most the largest singular value of
            // S + dS, and linear in the change: held below the limit, a constraint.
            const auto hold = [&](const Eigen::VectorXcd& u, const Eigen::VectorXcd& v, double value) {
                // Entry (i, j) of dS is its coefficients' change times the basis.
                Eigen::VectorXd row(coefficients_ * entries);
                for (Eigen::Index e = 0; e < entries; ++e) {
                    const Eigen::Index i = e / ports_;
                    const Eigen::Index j = e % ports_;
                    std::complex<double> weight = std::conj(u(i)) * v(j);
                    if (reciprocal_) {
                        // For a symmetric change, the same constraint in a form that
                        // keeps the step symmetric.
                        weight = 0.5 * (weight + std::conj(u(j)) * v(i));
                    }
                    row.segment(e * coefficients_, coefficients_) = (weight * basis).real();
                }
                rows.push_back(row);
                bounds.push_back(limit - value + row.dot(flat));
                if (value > limit) {
                    // The largest singular value is convex in the change (S is affine in
                    // it), so this linearisation bounds it from below wherever the change
                    // goes: a cut that the later steps keep, or the steps could go round
                    // in circles. The others' are not bounds, but kept likewise they led
                    // nearer the data (6.4e-2 against 0.34 and 0.50 on a 3-port whose fit
                    // has D = 37, with the sums of the largest or the largest alone).
                    cuts.push_back(rows.size() - 1);
                }
            };
            const Eigen::VectorXd& sigma = svd.singularValues();
            Eigen::Index held = 0;
            while (held < ports_ && sigma(held) >= HELD_SINGULAR_VALUE) {
                // d sigma = Re(u' dS v) for each singular value alone.
                hold(svd.matrixU().col(held), svd.matrixV().col(held), sigma(held));
                ++held;
            }
            if (!at_infinity) {
                continue;
            }
            // D held below 1 has its singular values above the limit brought to it, equal:
            // a cluster, whose values a change moves as the eigenvalues of its block of
            // U' dS V, off-diagonal terms and all, which the values alone do not hold. Its
            // pairs' mixed vectors hold them too.
            const std::complex<double> phases[] = {{1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0}, {0.0, -1.0}};
            for (Eigen::Index a = 0; a < held && sigma(0) - sigma(a) <= CLUSTER_WIDTH; ++a) {
                for (Eigen::Index b = a + 1; b < held && sigma(0) - sigma(b) <= CLUSTER_WIDTH; ++b) {
                    for (const std::complex<double> phase : phases) {
                        hold((svd.matrixU().col(a) + phase * svd.matrixU().col(b)) / std::sqrt(2.0),
                             (svd.matrixV().col(a) + phase * svd.matrixV().col(b)) / std::sqrt(2.0),
                             0.5 * (sigma(a) + sigma(b)));
                    }
                }
            }
        }
        // The earlier steps' cuts hold too; this step's join them, the oldest beyond
        // MOST_KEPT_CUTS dropped.
        rows.insert(rows.end(), kept_rows_.begin(), kept_rows_.end());
        bounds.insert(bounds.end(), kept_bounds_.begin(), kept_bounds_.end());
        for (const std::size_t cut : cuts) {
            kept_rows_.push_back(rows[cut]);
            kept_bounds_.push_back(bounds[cut]);
        }
        if (kept_rows_.size() > MOST_KEPT_CUTS) {
            const auto dropped = static_cast<std::ptrdiff_t>(kept_rows_.size() - MOST_KEPT_CUTS);
            kept_rows_.erase(kept_rows_.begin(), kept_rows_.begin() + dropped);
            kept_bounds_.erase(kept_bounds_.begin(), kept_bounds_.begin() + dropped);
        }
        if (rows.empty()) {
            return;
        }
        const Eigen::Index count = to_index(rows.size());
        Eigen::MatrixXd constraint(coefficients_ * entries, count);
        for (Eigen::Index r = 0; r < count; ++r) {
            constraint.col(r) = rows[static_cast<std::size_t>(r)];
        }
        // G^-1 applied to every entry's block of every constraint row at once.
        const Eigen::Map<const Eigen::MatrixXd> blocks(constraint.data(), coefficients_, entries * count);
        const Eigen::MatrixXd solved_blocks = inverse_ * blocks;
        const Eigen::Map<const Eigen::MatrixXd> solved(solved_blocks.data(), coefficients_ * entries, count);
        DualColumns dual(constraint, solved);
        const Eigen::Map<const Eigen::VectorXd> free_change(unconstrained_.data(), unconstrained_.size());
        Eigen::VectorXd excess(count);
        for (Eigen::Index r = 0; r < count; ++r) {
            excess(r) = constraint.col(r).dot(free_change) - bounds[static_cast<std::size_t>(r)];
        }
        const Eigen::VectorXd multipliers = nonnegative_quadratic_minimum(dual, excess);
        const Eigen::VectorXd flat_change = free_change - solved * multipliers;
        change_ = Eigen::Map<const Eigen::MatrixXd>(flat_change.data(), coefficients_, entries);
    }

private:
    // An entry's coefficients' part of S at the frequency: the states' responses, then
    // 1 for D; at infinity D's alone.
    Eigen::VectorXcd response(double frequency_hz) const
    {
        Eigen::VectorXcd basis = Eigen::VectorXcd::Zero(coefficients_);
        if (std::isfinite(frequency_hz)) {
            basis.head(states_) = port_state_response(model_, jomega(frequency_hz));
        }
        basis(states_) = 1.0;
        return basis;
    }

    Eigen::MatrixXd constant_of(const RationalModel& model) const
    {
        Eigen::MatrixXd d(ports_, ports_);
        for (Eigen::Index e = 0; e < ports_ * ports_; ++e) {
            d(e / ports_, e % ports_) = model.constant[static_cast<std::size_t>(e)];
        }
        return d;
    }

    // Columns (i, j) and (j, i) of a change replaced by their mean.
    void symmetrise(Eigen::MatrixXd& change) const
    {
        for (Eigen::Index i = 0; i < ports_; ++i) {
            for (Eigen::Index j = i + 1; j < ports_; ++j) {
                const Eigen::VectorXd mean = 0.5 * (change.col(i * ports_ + j) + change.col(j * ports_ + i));
                change.col(i * ports_ + j) = mean;
                change.col(j * ports_ + i) = mean;
            }
        }
    }

    RationalModel model_;
    Eigen::Index ports_;
    Eigen::Index states_;
    Eigen::Index coefficients_;
    bool reciprocal_;
    WorkerPool* pool_;
    Eigen::VectorXd scale_;
    Eigen::LDLT<Eigen::MatrixXd> factor_;
    Eigen::MatrixXd inverse_;
    Eigen::MatrixXd unconstrained_;
    Eigen::MatrixXd change_;
    Eigen::MatrixXd base_;
    // The cuts of the steps so far, oldest first, each as a row and its bound.
    std::vector<Eigen::VectorXd> kept_rows_;
    std::vector<double> kept_bounds_;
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
        if (std::isfinite(known) && std::abs(known - frequency) <= 1e-9 * std::max(known, frequency)) {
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

namespace {

// The threads for sweeps of `frequencies` points: one per WORK_PER_THREAD of their
// estimated operations (the model's value, then the eigenvalues of S'S), at most the
// processors the process may use.
int sweep_threads(const RationalModel& model, std::size_t frequencies)
{
    const double ports = model.port_count;
    const double per_frequency = 10.0 * ports * ports * static_cast<double>(model.poles.size() + 1)
                                 + 30.0 * ports * ports * ports;
    const double threads = static_cast<double>(frequencies) * per_frequency / WORK_PER_THREAD;
    const auto cores = static_cast<double>(std::max<std::size_t>(usable_cores().size(), 1));
    return static_cast<int>(std::clamp(threads, 1.0, cores));
}

// The frequencies (Hz) at which the sweep between the Hamiltonian's checks looks for
// violations: DC, the data's points, a grid of GRID_PER_DECADE a decade from far below
// the slowest pole to far above the fastest and the data's last point, and about each
// resonance, its half-widths. Enforcement keeps the poles, so one grid serves every step.
std::vector<double> violation_grid(const RationalModel& model, const std::vector<double>& data_hz)
{
    std::vector<double> grid{0.0};
    if (model.poles.empty()) {
        // S is D at every frequency.
        return grid;
    }
    grid.insert(grid.end(), data_hz.begin(), data_hz.end());
    double low = INFINITE;
    double high = data_hz.empty() ? 0.0 : data_hz.back() * 2.0 * std::numbers::pi;
    for (const std::complex<double> pole : model.poles) {
        low = std::min(low, std::abs(pole));
        high = std::max(high, std::abs(pole));
        if (pole.imag() != 0.0) {
            for (const double widths : {-3.0, -1.5, -0.5, 0.0, 0.5, 1.5, 3.0}) {
                const double omega = pole.imag() + widths * std::abs(pole.real());
                if (omega > 0.0) {
                    grid.push_back(omega / (2.0 * std::numbers::pi));
                }
            }
        }
    }
    if (!std::isfinite(low) || low <= 0.0) {
        low = high > 0.0 ? high : 1.0;
    }
    if (high <= 0.0) {
        high = low;
    }
    const double first = std::log10(low * 1e-3);
    const double last = std::log10(high * 1e3);
    const int count = static_cast<int>(std::ceil((last - first) * GRID_PER_DECADE));
    for (int k = 0; k <= count; ++k) {
        const double omega = std::pow(10.0, first + (last - first) * k / std::max(count, 1));
        grid.push_back(omega / (2.0 * std::numbers::pi));
    }
    for (const double factor : {1e4, 1e6, 1e9}) {
        grid.push_back(high * factor / (2.0 * std::numbers::pi));
    }
    std::sort(grid.begin(), grid.end());
    grid.erase(std::unique(grid.begin(), grid.end()), grid.end());
    return grid;
}

double constant_singular_value(const RationalModel& model)
{
    const Eigen::Index ports = model.port_count;
    Eigen::MatrixXd d(ports, ports);
    for (Eigen::Index e = 0; e < ports * ports; ++e) {
        d(e / ports, e % ports) = model.constant[static_cast<std::size_t>(e)];
    }
    const Eigen::JacobiSVD<Eigen::MatrixXd> svd(d);
    return ports > 0 ? svd.singularValues()(0) : 0.0;
}

struct SweptViolations {
    // Each local maximum above 1, refined, then the other points above 1, largest first.
    std::vector<double> frequencies_hz;
    SingularValuePeak largest;
};

// The grid's local maxima, each refined between its neighbours; those above 1 and, up to
// MOST_SWEPT_CONSTRAINTS in all, the points above 1 that are no maximum. The largest is
// refined where it is near 1 or above.
SweptViolations sweep_violations(const RationalModel& model, const std::vector<double>& grid, WorkerPool* pool)
{
    std::vector<double> sigma(grid.size());
    for_each_index(pool, grid.size(), FREQUENCIES_PER_TAKE,
                   [&](std::size_t k) { sigma[k] = largest_singular_value(model, grid[k]); });
    // A model flat across the grid (such as a splitter's from one point, 1 at every
    // frequency) would have every point a maximum by its rounding alone: a plateau's
    // points are taken as they are. A maximum far below 1 is no violation; refined, it
    // would only cost time.
    std::vector<std::size_t> maxima;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        const bool above_left = k == 0 || sigma[k] >= sigma[k - 1];
        const bool above_right = k + 1 == grid.size() || sigma[k] >= sigma[k + 1];
        const double above = sigma[k] * (1.0 - 1e-12);
        const bool rises = (k > 0 && above > sigma[k - 1]) || (k + 1 < grid.size() && above > sigma[k + 1]);
        if (above_left && above_right && rises && sigma[k] > REFINED_FROM) {
            maxima.push_back(k);
        }
    }
    std::vector<SingularValuePeak> refined(maxima.size());
    for_each_index(pool, maxima.size(), 1, [&](std::size_t m) {
        const std::size_t k = maxima[m];
        refined[m] = {sigma[k], grid[k]};
        const double low = k > 0 ? grid[k - 1] : grid[k];
        const double high = k + 1 < grid.size() ? grid[k + 1] : grid[k] * 2.0;
        if (high > low) {
            const SingularValuePeak found = refine_singular_value_peak(model, low, high);
            if (found.singular_value > refined[m].singular_value) {
                refined[m] = found;
            }
        }
    });
    SweptViolations found;
    std::vector<std::pair<double, double>> others;
    std::size_t next_maximum = 0;
    for (std::size_t k = 0; k < grid.size(); ++k) {
        SingularValuePeak peak{sigma[k], grid[k]};
        if (next_maximum < maxima.size() && maxima[next_maximum] == k) {
            peak = refined[next_maximum++];
            if (peak.singular_value > 1.0 + PASSIVITY_TOLERANCE) {
                found.frequencies_hz.push_back(peak.frequency_hz);
            }
        } else if (sigma[k] > 1.0 + PASSIVITY_TOLERANCE) {
            others.emplace_back(sigma[k], grid[k]);
        }
        if (peak.singular_value > found.largest.singular_value) {
            found.largest = peak;
        }
    }
    std::sort(others.begin(), others.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    for (const auto& [value, frequency] : others) {
        if (found.frequencies_hz.size() >= MOST_SWEPT_CONSTRAINTS) {
            break;
        }
        found.frequencies_hz.push_back(frequency);
    }
    return found;
}

// What the Hamiltonian's bands ask to hold: each band's local peaks and a few points
// across it, where its edges are finite.
std::vector<double> band_constraints(const PassivityAssessment& assessment)
{
    std::vector<double> frequencies;
    for (const ViolationBand& band : assessment.bands) {
        frequencies.insert(frequencies.end(), band.local_peaks_hz.begin(), band.local_peaks_hz.end());
        if (std::isfinite(band.high_hz) && band.high_hz > band.low_hz) {
            for (int k = 1; k <= BAND_CONSTRAINTS; ++k) {
                const double t = static_cast<double>(k) / (BAND_CONSTRAINTS + 1);
                frequencies.push_back(band.low_hz > 0.0 ? band.low_hz * std::pow(band.high_hz / band.low_hz, t)
                                                        : band.high_hz * t);
            }
        }
    }
    return frequencies;
}

// Where the steps did not end in a passive model: the models between the best one found
// and its D alone, D + alpha (S - D) for alpha from 1 down to 0, are passive near 0, as D
// is held below 1. The largest alpha that the sweep and then the Hamiltonian pass, by
// bisection; false when not even D alone passes (the eigensolver failed).
bool scale_towards_constant(const RationalModel& best, const std::vector<double>& grid, bool reciprocal,
                            WorkerPool* pool, RationalModel& passive, SingularValuePeak& peak)
{
    RationalModel base = best;
    hold_constant_below_one(base, reciprocal);
    const auto scaled = [&base](double alpha) {
        RationalModel model = base;
        for (std::complex<double>& residue : model.residues) {
            residue *= alpha;
        }
        return model;
    };
    const auto passes = [&grid, pool](const RationalModel& model, SingularValuePeak& found) {
        const SweptViolations swept = sweep_violations(model, grid, pool);
        found = swept.largest;
        return swept.frequencies_hz.empty() && assess_passivity(model).passive();
    };
    double low = 0.0;
    double high = 1.0;
    bool any = false;
    for (int step = 0; step < SCALING_STEPS; ++step) {
        const double alpha = 0.5 * (low + high);
        const RationalModel model = scaled(alpha);
        SingularValuePeak found;
        if (passes(model, found)) {
            low = alpha;
            passive = model;
            peak = found;
            any = true;
        } else {
            high = alpha;
        }
    }
    if (!any) {
        passive = scaled(0.0);
        return passes(passive, peak);
    }
    return true;
}

PassivityResult enforce(const RationalModel& model, const ScatteringSamples& data, PassiveChoice choice)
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
    // The sweep first: where it finds a violation the model is not passive, and the
    // Hamiltonian, which costs most at many states, is left for the model enforcement
    // makes; where it finds none, the Hamiltonian decides.
    const std::vector<double> grid = violation_grid(model, data.frequency_hz);
    WorkerPool pool(sweep_threads(model, grid.size()));
    const SweptViolations swept = sweep_violations(model, grid, &pool);
    const double constant_sigma = constant_singular_value(model);
    result.before = swept.largest;
    // A peak that is D's value, approached far above the poles, is D's.
    if (constant_sigma >= result.before.singular_value * (1.0 - 1e-9)) {
        result.before = {constant_sigma, INFINITE};
    }
    result.after = result.before;
    if (choice == PassiveChoice::no) {
        result.outcome = PassivityOutcome::not_asked;
        return result;
    }
    if (choice == PassiveChoice::automatic && result.data_peak.singular_value > PASSIVE_DATA_LIMIT) {
        result.outcome = PassivityOutcome::active_data;
        return result;
    }
    PassivityAssessment first;
    const bool assessed = swept.frequencies_hz.empty() && constant_sigma <= 1.0 + PASSIVITY_TOLERANCE;
    if (assessed) {
        first = assess_passivity(model);
        if (!first.solved) {
            result.outcome = PassivityOutcome::not_assessed;
            return result;
        }
        if (first.passive()) {
            result.outcome = PassivityOutcome::passive;
            return result;
        }
        result.before = largest_of_bands(first);
        result.after = result.before;
    }
    RationalModel held = model;
    const bool reciprocal = is_reciprocal(model, RECIPROCAL_TOLERANCE);
    const bool constant_moved = hold_constant_below_one(held, reciprocal);
    ResidueProblem problem(held, data, grid, reciprocal, &pool);
    // D is held at infinity in every step, so that the residues and D that fit the data
    // best take back what moving it cost without taking D above 1 again.
    std::vector<double> frequencies{INFINITE};
    if (constant_moved) {
        problem.step(frequencies, MARGIN);
    }
    // Between the Hamiltonian's checks, which cost most at many states, the sweep finds
    // what is left to hold; the Hamiltonian has the last word.
    RationalModel best = problem.current();
    SingularValuePeak best_peak{INFINITE, INFINITE};
    double best_peak_before = INFINITE;
    int best_iteration = 0;
    double margin = MARGIN;
    for (int iteration = 0;; ++iteration) {
        const RationalModel current = problem.current();
        std::vector<double> found;
        SingularValuePeak peak;
        if (iteration == 0 && !constant_moved) {
            found = assessed ? band_constraints(first) : swept.frequencies_hz;
            peak = result.before;
        } else {
            const SweptViolations left = sweep_violations(current, grid, &pool);
            found = left.frequencies_hz;
            peak = left.largest;
            if (found.empty()) {
                const PassivityAssessment assessment = assess_passivity(current);
                if (!assessment.solved) {
                    result.iterations = iteration;
                    break;
                }
                if (assessment.passive()) {
                    result.outcome = PassivityOutcome::passive;
                    result.changed = true;
                    result.model = current;
                    result.iterations = iteration;
                    result.after = peak;
                    result.rms_error_after = relative_rms_error(current, data);
                    return result;
                }
                found = band_constraints(assessment);
                peak = largest_of_bands(assessment);
            }
        }
        if (peak.singular_value < best_peak.singular_value) {
            best_peak = peak;
            best = current;
            best_iteration = iteration;
        }
        // Steps that have not lowered the peak for a while will not: the last resort
        // below is as good then as after all of them.
        if (iteration == MOST_ENFORCEMENT_ITERATIONS || iteration - best_iteration >= STALLED_ITERATIONS) {
            result.iterations = iteration;
            break;
        }
        for (const double frequency : found) {
            add_frequency(frequencies, frequency);
        }
        // A step that did not bring the peak down by a tenth of its excess over the best
        // so far was spoiled by the linearisation: the next aims further below 1.
        if (iteration > 0 && peak.singular_value > 1.0 + 0.9 * (best_peak_before - 1.0)) {
            margin = std::min(2.0 * margin, LARGEST_MARGIN);
        }
        best_peak_before = best_peak.singular_value;
        problem.step(frequencies, margin);
    }
    result.changed = true;
    SingularValuePeak scaled_peak;
    if (scale_towards_constant(best, grid, reciprocal, &pool, result.model, scaled_peak)) {
        result.outcome = PassivityOutcome::passive;
        result.after = scaled_peak;
    } else {
        result.outcome = PassivityOutcome::not_passive;
        result.model = best;
        result.after = best_peak;
    }
    result.rms_error_after = relative_rms_error(result.model, data);
    return result;
}

} // namespace

PassivityResult make_passive(const RationalModel& model, const ScatteringSamples& data, PassiveChoice choice)
{
    // Eigen reports memory it cannot have by throwing; enforcement reports it as its result.
    try {
        return enforce(model, data, choice);
    } catch (const std::bad_alloc&) {
        PassivityResult result;
        result.outcome = PassivityOutcome::no_memory;
        result.model = model;
        return result;
    }
}

SingularValuePeak largest_model_singular_value(const RationalModel& model, const std::vector<double>& frequency_hz)
{
    const PassivityAssessment assessment = assess_passivity(model);
    if (!assessment.bands.empty()) {
        return largest_of_bands(assessment);
    }
    const std::vector<double> grid = violation_grid(model, frequency_hz);
    WorkerPool pool(sweep_threads(model, grid.size()));
    SingularValuePeak peak = sweep_violations(model, grid, &pool).largest;
    if (assessment.constant_singular_value >= peak.singular_value * (1.0 - 1e-9)) {
        peak = {assessment.constant_singular_value, INFINITE};
    }
    return peak;
}
