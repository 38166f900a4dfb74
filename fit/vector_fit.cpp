#include "fit/vector_fit.h"

#include "model/host.h"

#include <Eigen/Dense>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <new>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Complex = std::complex<double>;
using Eigen::Index;
using Eigen::MatrixXcd;
using Eigen::MatrixXd;
using Eigen::VectorXd;

// Poles in the scaled frequency (rad/s over the highest angular frequency of the data),
// a real one or one member of a pair each, in the order of the basis columns.
using Poles = std::vector<Complex>;

constexpr int largest_order = RATIONAL_ORDER_LIMIT;
constexpr int iterations_per_order = 10;
constexpr double pole_tolerance = 1e-4;
constexpr double starting_damping = 0.01;
// A point where the error keeps falling by less than this over two additions is the
// data's own noise floor.
constexpr double stagnation_ratio = 0.95;
// Past the target, an addition is kept while the error stays above this share of the
// target and falls to at most refinement_gain of the model before.
constexpr double refinement_floor = 0.1;
constexpr double refinement_gain = 0.5;
// Pole pairs whose part of the response is below this share of the target are skimmed.
constexpr double skimming_share = 0.01;
// The compressed responses of the pole relocation leave out at most this share of the
// target as RMS error.
constexpr double compression_share = 0.01;
// The pole relocation reads this many points, spread over the file's, or this many per
// pole where that is more.
constexpr Index relocation_points = 1000;
constexpr Index relocation_points_per_pole = 10;
// The floating-point operations below which one more thread costs more than it saves.
constexpr double work_per_thread = 2e7;
// A model whose |S| between the points rises above this many times the data's largest
// rings: it is refused for a lower order.
constexpr double ringing_factor = 1.5;
constexpr int sweep_density = 10;
// A lowest frequency above this share of the highest leaves DC to extrapolation.
constexpr double dc_gap_share = 0.1;
// Points spanning less than this share of the highest frequency form a narrow band.
constexpr double narrow_band_share = 0.1;
// Entries below this share of the largest |S| are left out of a narrow band's phase slope.
constexpr double slope_entry_share = 0.1;

int pole_order(const Poles& poles)
{
    int order = 0;
    for (const Complex& pole : poles) {
        order += pole.imag() == 0.0 ? 1 : 2;
    }
    return order;
}

// The real basis: 1 / (s - p) for a real pole; for a pair, 1 / (s - p) + 1 / (s - p*) and
// j / (s - p) - j / (s - p*), whose real coefficients are the real and imaginary parts of
// the residue at p.
MatrixXcd basis(const VectorXd& omega, const Poles& poles)
{
    MatrixXcd phi(omega.size(), pole_order(poles));
    Index column = 0;
    for (const Complex& pole : poles) {
        if (pole.imag() == 0.0) {
            for (Index k = 0; k < omega.size(); ++k) {
                phi(k, column) = 1.0 / (Complex(0.0, omega(k)) - pole);
            }
            ++column;
        } else {
            for (Index k = 0; k < omega.size(); ++k) {
                const Complex s(0.0, omega(k));
                const Complex a = 1.0 / (s - pole);
                const Complex b = 1.0 / (s - std::conj(pole));
                phi(k, column) = a + b;
                phi(k, column + 1) = Complex(0.0, 1.0) * (a - b);
            }
            column += 2;
        }
    }
    return phi;
}

// Runs work(0) to work(count - 1) on up to `threads` threads. False when the deadline
// passed before every item was started. Memory that an item cannot have ends the others
// too, and is reported by the caller's thread as Eigen reports it, as std::bad_alloc:
// escaping a helper thread, it would end the program.
template <class Work>
bool run_parallel(Index count, int threads, Clock::time_point deadline, const Work& work)
{
    std::atomic<Index> next{0};
    std::atomic<bool> late{false};
    std::atomic<bool> no_memory{false};
    const auto worker = [&] {
        for (;;) {
            if (late.load(std::memory_order_relaxed) || no_memory.load(std::memory_order_relaxed)) {
                return;
            }
            const Index item = next.fetch_add(1);
            if (item >= count) {
                return;
            }
            if (Clock::now() > deadline) {
                late.store(true, std::memory_order_relaxed);
                return;
            }
            try {
                work(item);
            } catch (const std::bad_alloc&) {
                no_memory.store(true, std::memory_order_relaxed);
                return;
            }
        }
    };
    const Index helpers = std::min<Index>(threads, count) - 1;
    std::vector<std::thread> pool;
    for (Index t = 0; t < helpers; ++t) {
        try {
            pool.emplace_back(worker);
        } catch (const std::system_error&) {
            break;  // fewer threads than asked for still do all the work
        }
    }
    worker();
    for (std::thread& thread : pool) {
        thread.join();
    }
    if (no_memory.load()) {
        throw std::bad_alloc();
    }
    return !late.load();
}

void make_stable(Poles& poles)
{
    for (Complex& pole : poles) {
        double real = -std::fabs(pole.real());
        if (real == 0.0) {
            // A pole on the axis has no damping at all; the least is taken.
            real = -1e-9 * std::max(std::fabs(pole.imag()), 1e-3);
        }
        pole = Complex(real, pole.imag());
    }
}

// The largest distance of a new pole from the nearest old one, relative to its size.
double pole_movement(const Poles& before, const Poles& after)
{
    double largest = 0.0;
    for (const Complex& pole : after) {
        double nearest = std::numeric_limits<double>::infinity();
        for (const Complex& old : before) {
            nearest = std::min(nearest, std::abs(pole - old));
        }
        largest = std::max(largest, nearest / std::max(std::abs(pole), 1e-300));
    }
    return largest;
}

// The fitted entries' coefficients: one row per basis column, then D.
MatrixXd fit_residues(const MatrixXcd& phi, const MatrixXcd& data)
{
    const Index points = phi.rows();
    const Index columns = phi.cols() + 1;
    MatrixXd a(2 * points, columns);
    a.topLeftCorner(points, columns - 1) = phi.real();
    a.bottomLeftCorner(points, columns - 1) = phi.imag();
    a.col(columns - 1).head(points).setOnes();
    a.col(columns - 1).tail(points).setZero();
    MatrixXd b(2 * points, data.cols());
    b.topRows(points) = data.real();
    b.bottomRows(points) = data.imag();
    VectorXd column_scale(columns);
    for (Index c = 0; c < columns; ++c) {
        const double norm = a.col(c).norm();
        column_scale(c) = norm > 0.0 ? 1.0 / norm : 1.0;
    }
    a = a * column_scale.asDiagonal();
    MatrixXd x = a.colPivHouseholderQr().solve(b);
    return column_scale.asDiagonal() * x;
}

struct Errors {
    double rms = 0.0;            // absolute
    double largest = 0.0;        // absolute
    Index largest_point = 0;
    VectorXd per_point;          // RMS over the entries at each point
};

struct Candidate {
    Poles poles;
    MatrixXd coefficients;
    Errors errors;
};

class Fitter {
public:
    Fitter(const VectorXd& omega, const MatrixXcd& data, double target, int threads,
           Clock::time_point deadline)
        : omega_(omega), data_(data), target_(target), threads_(threads), deadline_(deadline)
    {
        prepare_relocation();
    }

    bool late() const { return late_; }
    int iterations() const { return iterations_; }

    // Relocates the poles until they settle, or the iterations of one order are spent.
    Poles settle(Poles poles)
    {
        if (poles.empty()) {
            return poles;
        }
        select_points(pole_order(poles));
        for (int iteration = 0; iteration < iterations_per_order; ++iteration) {
            if (Clock::now() > deadline_) {
                late_ = true;
                break;
            }
            Poles next;
            if (!relocate(poles, next)) {
                late_ = true;
                break;
            }
            ++iterations_;
            const double moved = pole_movement(poles, next);
            poles = std::move(next);
            if (moved < pole_tolerance) {
                break;
            }
        }
        return poles;
    }

    Candidate evaluate(Poles poles) const
    {
        Candidate candidate;
        const MatrixXcd phi = basis(omega_, poles);
        candidate.coefficients = fit_residues(phi, data_);
        const Index n = phi.cols();
        MatrixXcd error = data_ - phi * candidate.coefficients.topRows(n).cast<Complex>();
        error.rowwise() -= candidate.coefficients.row(n).cast<Complex>();
        const MatrixXd magnitude = error.cwiseAbs2();
        Errors& errors = candidate.errors;
        errors.per_point = (magnitude.rowwise().sum() / static_cast<double>(data_.cols())).cwiseSqrt();
        errors.rms = std::sqrt(magnitude.sum() / static_cast<double>(magnitude.size()));
        Index entry = 0;
        errors.largest = std::sqrt(magnitude.maxCoeff(&errors.largest_point, &entry));
        candidate.poles = std::move(poles);
        return candidate;
    }

    // How much of the response each pole (or pair) carries, RMS over all entries and points.
    std::vector<double> pole_shares(const Candidate& candidate) const
    {
        const MatrixXcd phi = basis(omega_, candidate.poles);
        std::vector<double> shares;
        Index column = 0;
        const double count = static_cast<double>(data_.size());
        for (const Complex& pole : candidate.poles) {
            const Index width = pole.imag() == 0.0 ? 1 : 2;
            const MatrixXcd part = phi.middleCols(column, width)
                                   * candidate.coefficients.middleRows(column, width).cast<Complex>();
            shares.push_back(std::sqrt(part.squaredNorm() / count));
            column += width;
        }
        return shares;
    }

private:
    // The responses the relocation fits: the leading real combinations of the entries
    // (the rest carry less than a small share of the target).
    void prepare_relocation()
    {
        const MatrixXd gram = data_.real().transpose() * data_.real() + data_.imag().transpose() * data_.imag();
        Eigen::SelfAdjointEigenSolver<MatrixXd> solver(gram);
        if (solver.info() != Eigen::Success) {
            all_responses_ = data_;
            return;
        }
        // Eigenvalues ascending: the smallest are left out while their sum stays small.
        const VectorXd& energy = solver.eigenvalues();
        const double allowed = std::pow(compression_share * target_, 2.0) * static_cast<double>(data_.size());
        Index dropped = 0;
        double sum = 0.0;
        while (dropped + 1 < energy.size() && sum + std::max(energy(dropped), 0.0) <= allowed) {
            sum += std::max(energy(dropped), 0.0);
            ++dropped;
        }
        const Index used = energy.size() - dropped;
        all_responses_ = data_ * solver.eigenvectors().rightCols(used).cast<Complex>();
    }

    // The points the relocation of `order` poles reads: a spread of the file's, enough
    // for the order, so that a long file's relocation costs what a short one's does.
    void select_points(int order)
    {
        const Index points = omega_.size();
        const Index kept = std::min(points, std::max(relocation_points, relocation_points_per_pole * order));
        if (kept == omega_sub_.size()) {
            return;
        }
        omega_sub_.resize(kept);
        responses_.resize(kept, all_responses_.cols());
        for (Index r = 0; r < kept; ++r) {
            const Index row = kept == 1 ? 0 : (r * (points - 1) + (kept - 1) / 2) / (kept - 1);
            omega_sub_(r) = omega_(row);
            responses_.row(r) = all_responses_.row(row);
        }
    }

    // One relaxed iteration: for each response h, a QR of [Phi, -h Phi~] whose lower right
    // block R22 holds what h says of sigma's coefficients; the blocks stacked with the
    // relaxation row give sigma, whose zeros are the new poles.
    bool relocate(const Poles& poles, Poles& next) const
    {
        const MatrixXcd phi = basis(omega_sub_, poles);
        const Index m = phi.rows();
        const Index n = phi.cols();
        const Index columns = n + 1;
        const Index block_rows = std::min(columns, 2 * m - columns);
        if (block_rows <= 0) {
            next = poles;
            return true;
        }
        MatrixXd left(2 * m, columns);
        left.topLeftCorner(m, n) = phi.real();
        left.bottomLeftCorner(m, n) = phi.imag();
        left.col(n).head(m).setOnes();
        left.col(n).tail(m).setZero();

        const Index responses = responses_.cols();
        MatrixXd stacked = MatrixXd::Zero(responses * block_rows + 1, columns);
        // A thread is worth its start only for some milliseconds of work.
        const double work = 8.0 * static_cast<double>(m) * static_cast<double>(columns * columns)
                            * static_cast<double>(responses);
        const int threads = static_cast<int>(std::clamp(work / work_per_thread, 1.0, static_cast<double>(threads_)));
        const bool in_time = run_parallel(responses, threads, deadline_, [&](Index r) {
            MatrixXd a(2 * m, 2 * columns);
            a.leftCols(columns) = left;
            for (Index k = 0; k < m; ++k) {
                const Complex h = responses_(k, r);
                for (Index c = 0; c < n; ++c) {
                    const Complex value = -h * phi(k, c);
                    a(k, columns + c) = value.real();
                    a(m + k, columns + c) = value.imag();
                }
                a(k, columns + n) = -h.real();
                a(m + k, columns + n) = -h.imag();
            }
            Eigen::HouseholderQR<Eigen::Ref<MatrixXd>> qr(a);
            stacked.middleRows(r * block_rows, block_rows) =
                qr.matrixQR().block(columns, columns, block_rows, columns).triangularView<Eigen::Upper>();
        });
        if (!in_time) {
            return false;
        }

        // sigma's real part summed over the points is held at the point count, so that
        // sigma = 0 is no solution; the row weighs like the responses' average.
        const Index last = stacked.rows() - 1;
        const double weight = responses_.norm() / static_cast<double>(responses_.rows());
        for (Index c = 0; c < n; ++c) {
            stacked(last, c) = weight * phi.col(c).real().sum();
        }
        stacked(last, n) = weight * static_cast<double>(m);
        VectorXd rhs = VectorXd::Zero(stacked.rows());
        rhs(last) = weight * static_cast<double>(m);

        VectorXd column_scale(columns);
        for (Index c = 0; c < columns; ++c) {
            const double norm = stacked.col(c).norm();
            column_scale(c) = norm > 0.0 ? 1.0 / norm : 1.0;
        }
        VectorXd x = column_scale.asDiagonal()
                     * (stacked * column_scale.asDiagonal()).colPivHouseholderQr().solve(rhs);
        double d_tilde = x(n);
        VectorXd c_tilde = x.head(n);
        if (!(std::fabs(d_tilde) > 1e-8) || !x.allFinite()) {
            // sigma's constant near zero makes its zeros meaningless: fixed at 1 instead.
            const MatrixXd blocks = stacked.topRows(last).leftCols(n) * column_scale.head(n).asDiagonal();
            c_tilde = column_scale.head(n).asDiagonal() * blocks.colPivHouseholderQr().solve(-stacked.topRows(last).col(n));
            d_tilde = 1.0;
        }

        MatrixXd state = MatrixXd::Zero(n, n);
        VectorXd input = VectorXd::Zero(n);
        Index column = 0;
        for (const Complex& pole : poles) {
            if (pole.imag() == 0.0) {
                state(column, column) = pole.real();
                input(column) = 1.0;
                ++column;
            } else {
                state(column, column) = pole.real();
                state(column, column + 1) = pole.imag();
                state(column + 1, column) = -pole.imag();
                state(column + 1, column + 1) = pole.real();
                input(column) = 2.0;
                column += 2;
            }
        }
        state -= input * c_tilde.transpose() / d_tilde;
        if (!state.allFinite()) {
            next = poles;
            return true;
        }
        Eigen::EigenSolver<MatrixXd> solver(state, false);
        if (solver.info() != Eigen::Success) {
            next = poles;
            return true;
        }
        next.clear();
        for (Index k = 0; k < n; ++k) {
            const Complex zero = solver.eigenvalues()(k);
            if (zero.imag() >= 0.0) {
                next.push_back(zero);
            }
        }
        if (pole_order(next) != n) {
            next = poles;
            return true;
        }
        make_stable(next);
        return true;
    }

    const VectorXd& omega_;
    const MatrixXcd& data_;
    double target_;
    int threads_;
    Clock::time_point deadline_;
    MatrixXcd all_responses_;
    VectorXd omega_sub_;
    MatrixXcd responses_;
    bool late_ = false;
    int iterations_ = 0;
};

// The angular frequency at a fractional point index.
double omega_at(const VectorXd& omega, double position)
{
    const Index last = omega.size() - 1;
    const double clamped = std::clamp(position, 0.0, static_cast<double>(last));
    const auto below = static_cast<Index>(std::floor(clamped));
    const Index above = std::min(below + 1, last);
    const double t = clamped - static_cast<double>(below);
    return omega(below) * (1.0 - t) + omega(above) * t;
}

Complex starting_pair(double omega)
{
    return {-starting_damping * omega, omega};
}

// Pairs spread over the points (so over the band as the file samples it), and one real
// pole for an odd order.
Poles starting_poles(const VectorXd& omega, int order)
{
    Poles poles;
    const int pairs = order / 2;
    const double last = static_cast<double>(omega.size() - 1);
    const double floor_omega = std::max(omega(omega.size() - 1), 1.0) * 1e-3;
    for (int p = 0; p < pairs; ++p) {
        const double position = (p + 0.5) * last / pairs;
        poles.push_back(starting_pair(std::max(omega_at(omega, position), floor_omega)));
    }
    if (order % 2 == 1) {
        poles.push_back({-std::max(omega_at(omega, last / 2.0), floor_omega), 0.0});
    }
    return poles;
}

// A first order from the data: each turn of an entry about its centre over the band (two
// crossings of the real part, the centre being the entry's mean) wants about one pole
// pair. A crossing counts only when the real part passes from below -h to above h or
// back, h being a tenth of the entry's spread or three times its noise (taken from the
// second differences, which smooth data keep small), so that noise adds no turns. Entries
// whose spread is below the target need no pole.
int starting_order(const MatrixXcd& data, double target, int cap)
{
    const Index points = data.rows();
    Index turns = 0;
    for (Index e = 0; points >= 3 && e < data.cols(); ++e) {
        const Eigen::VectorXcd centred = data.col(e).array() - data.col(e).mean();
        const double spread = std::sqrt(centred.squaredNorm() / static_cast<double>(points));
        if (!(spread > target)) {
            continue;
        }
        double curvature = 0.0;
        for (Index k = 1; k + 1 < points; ++k) {
            curvature += std::norm(centred(k + 1) - 2.0 * centred(k) + centred(k - 1));
        }
        const double noise = std::sqrt(curvature / static_cast<double>(points - 2) / 6.0);
        const double h = std::max(0.1 * spread, 3.0 * noise);
        int side = 0;
        Index crossings = 0;
        for (Index k = 0; k < points; ++k) {
            const double x = centred(k).real();
            const int now = x > h ? 1 : (x < -h ? -1 : side);
            crossings += side != 0 && now != side ? 1 : 0;
            side = now;
        }
        turns = std::max(turns, crossings / 2);
    }
    const Index order = std::max<Index>(4, 2 * turns);
    return static_cast<int>(std::min<Index>(order, cap));
}

// The largest |S| of any entry on a sweep ten times denser than the points, in chunks
// spread over the threads.
double peak_between_points(const VectorXd& omega, const Candidate& candidate, int threads)
{
    const Index points = omega.size();
    if (points < 2) {
        return 0.0;
    }
    const Index dense = (points - 1) * sweep_density + 1;
    // Small enough that every thread's share of the sweep stays at a megabyte or two.
    constexpr Index chunk = 512;
    const Index n = static_cast<Index>(pole_order(candidate.poles));
    const MatrixXcd residues = candidate.coefficients.topRows(n).cast<Complex>();
    const Eigen::RowVectorXcd constant = candidate.coefficients.row(n).cast<Complex>();
    const Index chunks = (dense + chunk - 1) / chunk;
    std::vector<double> peaks(static_cast<std::size_t>(chunks), 0.0);
    run_parallel(chunks, threads, Clock::time_point::max(), [&](Index c) {
        const Index start = c * chunk;
        const Index count = std::min(chunk, dense - start);
        VectorXd sweep(count);
        for (Index k = 0; k < count; ++k) {
            sweep(k) = omega_at(omega, static_cast<double>(start + k) / sweep_density);
        }
        MatrixXcd values = basis(sweep, candidate.poles) * residues;
        values.rowwise() += constant;
        peaks[static_cast<std::size_t>(c)] = values.cwiseAbs().maxCoeff();
    });
    return *std::max_element(peaks.begin(), peaks.end());
}

// Pairs that one addition brings: about a tenth of the order, so that the two additions
// that judge a gain span a fifth more poles, not twice as many.
int pairs_per_addition(int order)
{
    return std::clamp((order + 10) / 20, 1, 4);
}

// The poles of the next order: pairs whose part of the response is below `skim_below`
// make room, and new pairs start at the largest peaks of the error over the band (one
// real pole where only one more is allowed).
Poles next_poles(const Candidate& candidate, const std::vector<double>& shares, const VectorXd& omega,
                 double skim_below, int cap)
{
    Poles poles;
    for (std::size_t p = 0; p < candidate.poles.size(); ++p) {
        if (shares[p] >= skim_below) {
            poles.push_back(candidate.poles[p]);
        }
    }
    const VectorXd& error = candidate.errors.per_point;
    const Index points = error.size();
    std::vector<Index> peaks;
    for (Index k = 0; k < points; ++k) {
        const bool above_left = k == 0 || error(k) >= error(k - 1);
        const bool above_right = k + 1 == points || error(k) >= error(k + 1);
        if (above_left && above_right) {
            peaks.push_back(k);
        }
    }
    std::stable_sort(peaks.begin(), peaks.end(), [&](Index a, Index b) { return error(a) > error(b); });
    const int room = cap - pole_order(poles);
    const int pairs = std::min({pairs_per_addition(pole_order(candidate.poles)), room / 2,
                                static_cast<int>(peaks.size())});
    const double floor_omega = omega(points - 1) * 1e-3;
    for (int a = 0; a < pairs; ++a) {
        poles.push_back(starting_pair(std::max(omega(peaks[static_cast<std::size_t>(a)]), floor_omega)));
    }
    if (pairs == 0 && room >= 1 && !peaks.empty()) {
        poles.push_back({-std::max(omega(peaks.front()), floor_omega), 0.0});
    }
    return poles;
}

// A narrow band's points fix each entry's value, slope and curvature there, but not where
// the poles lie: relocated, a pair settles anywhere, often far from the band with large
// residues that cancel in it, and the model climbs far above the data at DC and beyond.
// Such a band gets one real pole at its centre and one pair there whose damping matches
// the steepest turn of the phase of the entries that count (a second-order all-pass of
// damping a delays by 2 / a at its resonance), kept where it reaches the target: smooth
// terms that stay near the data's size outside the band. Three points still leave each
// entry's four coefficients a least-squares fit. Empty where the band is not narrow, the
// points are fewer than three, or the model misses the target (a resonance in the band,
// which the relocation can place).
Candidate narrow_band_model(const VectorXd& omega, const MatrixXcd& data, double largest, double target,
                            const Fitter& fitter)
{
    const Index points = omega.size();
    const double low = omega(0);
    const double high = omega(points - 1);
    const double width = high - low;
    if (points < 3 || !(low > 0.0) || !(width < narrow_band_share * high)) {
        return {};
    }
    double delay = 0.0;
    for (Index e = 0; largest > 0.0 && e < data.cols(); ++e) {
        if (!(data.col(e).cwiseAbs().minCoeff() >= slope_entry_share * largest)) {
            continue;
        }
        double turn = 0.0;
        for (Index k = 1; k < points; ++k) {
            turn += std::arg(data(k, e) / data(k - 1, e));
        }
        delay = std::max(delay, std::fabs(turn) / width);
    }
    const double centre = 0.5 * (low + high);
    // No sharper than the band itself shows, no duller than the centre's frequency.
    const double damping = delay > 0.0 ? std::clamp(2.0 / delay, 0.5 * width, centre) : centre;
    Candidate model = fitter.evaluate({Complex(-centre, 0.0), Complex(-damping, centre)});
    if (!(model.errors.rms <= target)) {
        return {};
    }
    return model;
}

// Grows the order from a first guess by adding and skimming until the error reaches the
// target, two additions gain less than 5 % (the data's own noise), or the cap. Past the
// target, while the error is still above a tenth of it, an addition that at least halves
// the error is cheap and kept; the first that does not is dropped and the growth ends.
Candidate grow_order(Fitter& fitter, const VectorXd& omega, const MatrixXcd& data, double target, int cap,
                     unsigned& warnings)
{
    Candidate current = fitter.evaluate(fitter.settle(starting_poles(omega, starting_order(data, target, cap))));
    Candidate best = current;
    // The lowest error after each addition: one that made it worse must not end the
    // growth alone, nor one that improved on a worse model.
    std::vector<double> history{best.errors.rms};
    for (;;) {
        const bool reached = best.errors.rms <= target;
        if (fitter.late()) {
            break;
        }
        if (pole_order(current.poles) >= cap) {
            if (cap < largest_order && !reached) {
                warnings |= fit_order_capped;
            }
            break;
        }
        if (reached ? best.errors.rms <= refinement_floor * target
                    : history.size() >= 3 && history.back() > stagnation_ratio * history[history.size() - 3]) {
            break;
        }
        Candidate next = fitter.evaluate(
            fitter.settle(next_poles(current, fitter.pole_shares(current), omega, skimming_share * target, cap)));
        if (reached) {
            if (!(next.errors.rms <= refinement_gain * best.errors.rms)) {
                break;
            }
            best = next;
        } else if (next.errors.rms < best.errors.rms) {
            best = next;
        }
        history.push_back(best.errors.rms);
        current = std::move(next);
    }
    return best;
}

bool valid_input(std::span<const double> frequencies, std::span<const Complex> samples, int ports)
{
    if (ports < 1 || frequencies.empty()) {
        return false;
    }
    const auto entries = static_cast<std::size_t>(ports) * static_cast<std::size_t>(ports);
    if (samples.size() / entries != frequencies.size() || samples.size() % entries != 0) {
        return false;
    }
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        if (!std::isfinite(frequencies[k]) || frequencies[k] < 0.0
            || (k > 0 && !(frequencies[k] > frequencies[k - 1]))) {
            return false;
        }
    }
    return std::all_of(samples.begin(), samples.end(), [](const Complex& value) {
        return std::isfinite(value.real()) && std::isfinite(value.imag());
    });
}

RationalFit fit_valid_input(std::span<const double> frequencies_hz, std::span<const Complex> samples,
                            int port_count, const RationalFitOptions& options)
{
    const Clock::time_point start = Clock::now();
    RationalFit result;
    RationalFitReport& report = result.report;
    const auto points = static_cast<Index>(frequencies_hz.size());
    const Index entries = static_cast<Index>(port_count) * port_count;

    // Scaled so that the highest frequency is 1, which keeps the basis well conditioned.
    const double omega_scale = frequencies_hz.back() > 0.0 ? 2.0 * std::numbers::pi * frequencies_hz.back() : 1.0;
    VectorXd omega(points);
    MatrixXcd data(points, entries);
    for (Index k = 0; k < points; ++k) {
        omega(k) = 2.0 * std::numbers::pi * frequencies_hz[static_cast<std::size_t>(k)] / omega_scale;
        for (Index e = 0; e < entries; ++e) {
            data(k, e) = samples[static_cast<std::size_t>(k * entries + e)];
        }
    }
    const double largest = data.cwiseAbs().maxCoeff();
    const double unit = largest > 0.0 ? largest : 1.0;
    report.largest_magnitude = largest;
    const double target_relative = options.error_target > 0.0 ? options.error_target : RATIONAL_ERROR_TARGET;
    const double target = target_relative * unit;

    const int threads = options.threads > 0 ? options.threads : static_cast<int>(usable_cores().size());
    const double limit = options.time_limit_seconds > 0.0 ? options.time_limit_seconds : RATIONAL_TIME_LIMIT_SECONDS;
    const Clock::time_point deadline =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
    Fitter fitter(omega, data, target, threads, deadline);

    // One point still takes one pole: a real constant alone cannot hold its complex value.
    const int cap = static_cast<int>(std::clamp<Index>(points - 1, 1, largest_order));
    unsigned warnings = 0;
    Candidate best;
    if (options.order > 0) {
        int order = options.order;
        if (order > cap) {
            order = cap;
            warnings |= fit_order_capped;
        }
        best = fitter.evaluate(fitter.settle(starting_poles(omega, order)));
    } else {
        best = narrow_band_model(omega, data, largest, target, fitter);
        if (best.poles.empty()) {
            best = grow_order(fitter, omega, data, target, cap, warnings);
        }
    }

    // A model that rings between the points is refused for lower orders until one does not.
    while (pole_order(best.poles) > 0 && peak_between_points(omega, best, threads) > ringing_factor * unit) {
        // Past the time limit the order is halved, so that the search ends soon.
        const int order = pole_order(best.poles);
        const int lower = fitter.late() ? order / 2 : order - (order >= 2 ? 2 : 1);
        best = fitter.evaluate(fitter.settle(starting_poles(omega, lower)));
        warnings |= fit_order_capped;
    }

    if (fitter.late()) {
        warnings |= fit_time_limit;
    }
    if (best.errors.rms > target) {
        warnings |= fit_target_not_reached;
    }
    if (frequencies_hz.front() > dc_gap_share * frequencies_hz.back()) {
        warnings |= fit_dc_extrapolated;
    }

    RationalModel& model = result.model;
    model.port_count = port_count;
    const auto n = static_cast<Index>(pole_order(best.poles));
    Index column = 0;
    for (const Complex& pole : best.poles) {
        model.poles.push_back(pole * omega_scale);
        for (Index e = 0; e < entries; ++e) {
            const double real = best.coefficients(column, e);
            const double imag = pole.imag() == 0.0 ? 0.0 : best.coefficients(column + 1, e);
            model.residues.push_back(Complex(real, imag) * omega_scale);
        }
        column += pole.imag() == 0.0 ? 1 : 2;
    }
    for (Index e = 0; e < entries; ++e) {
        model.constant.push_back(best.coefficients(n, e));
    }

    report.pole_count = static_cast<int>(n);
    report.rms_error = best.errors.rms / unit;
    report.largest_error = best.errors.largest / unit;
    report.largest_error_frequency_hz = frequencies_hz[static_cast<std::size_t>(best.errors.largest_point)];
    report.warnings = warnings;
    report.iterations = fitter.iterations();
    return result;
}

}  // namespace

RationalFit fit_rational_model(std::span<const double> frequencies_hz, std::span<const Complex> samples,
                               int port_count, const RationalFitOptions& options)
{
    RationalFit result;
    if (!valid_input(frequencies_hz, samples, port_count)) {
        result.report.warnings = fit_invalid_input;
        return result;
    }
    // Eigen reports memory it cannot have by throwing; the fit reports it as its result.
    try {
        result = fit_valid_input(frequencies_hz, samples, port_count, options);
    } catch (const std::bad_alloc&) {
        result = RationalFit{};
        result.report.warnings = fit_no_memory;
    }
    return result;
}
