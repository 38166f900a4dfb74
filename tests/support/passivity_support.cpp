#include "support/passivity_support.h"

#include "support/rational_support.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

extern "C" void dgeev_(const char* jobvl, const char* jobvr, const int* n, double* a, const int* lda, double* wr,
                       double* wi, double* vl, const int* ldvl, double* vr, const int* ldvr, double* work,
                       const int* lwork, int* info, std::size_t jobvl_length, std::size_t jobvr_length);

namespace {

using Matrix = Eigen::MatrixXd;
using ComplexMatrix = Eigen::MatrixXcd;
using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

Matrix from_rows(const std::vector<double>& values, int rows, int columns)
{
    return Eigen::Map<const RowMajor>(values.data(), rows, columns);
}

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// Port m driven by 1 V behind Z_m, the others ended in theirs: a_m = 1 / (2 sqrt(Z_m)) and
// b_l = (2 V_l - [l = m]) / (2 sqrt(Z_l)), so S_lm = (2 V_l - [l = m]) sqrt(Z_m / Z_l).
ComplexMatrix s_of_pin_voltages(const ComplexMatrix& voltages, const std::vector<double>& impedance)
{
    const Eigen::Index n = voltages.rows();
    ComplexMatrix s(n, n);
    for (Eigen::Index l = 0; l < n; ++l) {
        for (Eigen::Index m = 0; m < n; ++m) {
            s(l, m) = (2.0 * voltages(l, m) - (l == m ? 1.0 : 0.0)) *
                      std::sqrt(impedance[static_cast<std::size_t>(m)] / impedance[static_cast<std::size_t>(l)]);
        }
    }
    return s;
}

// The eigenvalues (and, when asked, the right eigenvectors) of a real matrix by LAPACK,
// which runs at full speed in unoptimised and sanitizer builds too. False when it fails.
bool eigen_decomposition(Matrix a, Eigen::VectorXcd& values, ComplexMatrix* vectors)
{
    const int n = static_cast<int>(a.rows());
    values.resize(n);
    if (vectors != nullptr) vectors->resize(n, n);
    if (n == 0) return true;
    std::vector<double> wr(ix(n)), wi(ix(n));
    Matrix right(vectors != nullptr ? n : 1, vectors != nullptr ? n : 1);
    const int one = 1, ldvr = static_cast<int>(right.rows());
    double unused = 0, size = 0;
    int query = -1, info = 0;
    const char* job = vectors != nullptr ? "V" : "N";
    dgeev_("N", job, &n, a.data(), &n, wr.data(), wi.data(), &unused, &one, right.data(), &ldvr, &size, &query,
           &info, 1, 1);
    int lwork = static_cast<int>(size);
    std::vector<double> work(ix(std::max(lwork, 1)));
    dgeev_("N", job, &n, a.data(), &n, wr.data(), wi.data(), &unused, &one, right.data(), &ldvr, work.data(),
           &lwork, &info, 1, 1);
    if (info != 0) return false;
    values.resize(n);
    for (int k = 0; k < n; ++k) values(k) = {wr[ix(k)], wi[ix(k)]};
    if (vectors != nullptr) {
        // A complex pair's vectors are held as the real and imaginary parts of the first.
        vectors->resize(n, n);
        for (int k = 0; k < n; ++k) {
            if (wi[ix(k)] == 0) {
                vectors->col(k) = right.col(k).cast<Complex>();
            } else if (k + 1 < n) {
                vectors->col(k) = right.col(k).cast<Complex>() + Complex(0, 1) * right.col(k + 1).cast<Complex>();
                vectors->col(k + 1) = vectors->col(k).conjugate();
                ++k;
            }
        }
    }
    return true;
}

}  // namespace

NetlistSweep sweep_netlist(const Netlist& netlist, const std::vector<double>& impedance, double last_hz)
{
    NetlistSweep sweep;
    if (netlist.capacitors.empty()) {
        // No states: S is the same at every frequency, solved directly.
        const Solution solution = solve_netlist(netlist, {0.0, last_hz, 1e9 * last_hz}, impedance);
        sweep.error = solution.error;
        for (const SolvedPoint& point : solution.points) {
            const auto n = static_cast<Eigen::Index>(impedance.size());
            ComplexMatrix s(n, n);
            for (Eigen::Index e = 0; e < n * n; ++e) s(e / n, e % n) = point.power_wave_s[static_cast<std::size_t>(e)];
            const double sigma = Eigen::JacobiSVD<ComplexMatrix>(s).singularValues()(0);
            if (sigma > sweep.largest) {
                sweep.largest = sigma;
                sweep.at_hz = point.frequency_hz;
            }
            ++sweep.points;
        }
        return sweep;
    }
    const StateSpace system = reduce_to_state_space(circuit_matrices(netlist, impedance));
    if (!system.error.empty()) {
        sweep.error = system.error;
        return sweep;
    }
    const int n = system.states, p = system.ports;
    const Matrix a = from_rows(system.a, n, n), b = from_rows(system.b, n, p);
    const Matrix c = from_rows(system.c_out, p, n), d = from_rows(system.d_out, p, p);
    Eigen::VectorXcd lambda;
    ComplexMatrix vectors;
    if (!eigen_decomposition(a, lambda, &vectors)) {
        sweep.error = "no eigen decomposition of the state matrix";
        return sweep;
    }
    const ComplexMatrix cx = c.cast<Complex>() * vectors;
    const ComplexMatrix xb = vectors.partialPivLu().solve(b.cast<Complex>());
    auto pin_voltages = [&](double f) {
        const Complex s(0, 2 * std::numbers::pi * f);
        ComplexMatrix h = d.cast<Complex>();
        for (int k = 0; k < n; ++k) h += cx.col(k) * (xb.row(k) / (s - lambda(k)));
        return h;
    };
    auto direct_pin_voltages = [&](double f) {
        const Complex s(0, 2 * std::numbers::pi * f);
        const ComplexMatrix resolvent = s * ComplexMatrix::Identity(n, n) - a.cast<Complex>();
        return ComplexMatrix(d.cast<Complex>() + c.cast<Complex>() * resolvent.partialPivLu().solve(b.cast<Complex>()));
    };

    std::vector<double> grid{0.0};
    for (int k = 1; k <= 4000; ++k) grid.push_back(last_hz * k / 4000);
    for (int k = 1; k <= 2000; ++k) grid.push_back(last_hz * std::pow(100.0, k / 2000.0));
    for (int k = 0; k < n; ++k) {
        const double centre = std::abs(lambda(k).imag()), width = std::abs(lambda(k).real());
        for (double step : {-1.0, -0.5, -0.25, 0.0, 0.25, 0.5, 1.0}) {
            const double f = (centre + step * width) / (2 * std::numbers::pi);
            if (f > 0 && f < 100 * last_hz) grid.push_back(f);
        }
    }
    for (double factor : {1e3, 1e4, 1e6, 1e9}) grid.push_back(last_hz * factor);

    // The decomposition against a direct solve, where it could lose digits.
    for (std::size_t k = 0; k < grid.size(); k += grid.size() / 16 + 1) {
        const ComplexMatrix fast = pin_voltages(grid[k]), direct = direct_pin_voltages(grid[k]);
        if ((fast - direct).norm() > 1e-8 * std::max(1.0, direct.norm())) {
            sweep.error = "the eigen decomposition is off by " + std::to_string((fast - direct).norm()) + " at " +
                          std::to_string(grid[k]) + " Hz";
            return sweep;
        }
    }
    for (const double f : grid) {
        const double sigma =
            Eigen::JacobiSVD<ComplexMatrix>(s_of_pin_voltages(pin_voltages(f), impedance)).singularValues()(0);
        if (sigma > sweep.largest) {
            sweep.largest = sigma;
            sweep.at_hz = f;
        }
    }
    sweep.points = grid.size();
    return sweep;
}

std::vector<Complex> terminated_natural_frequencies(const Netlist& netlist, const std::vector<double>& impedance,
                                                    int port, Termination termination, std::string& error)
{
    // The netlist with every port ended in its impedance, driven by a source u behind it:
    // x' = A x + B u, pin voltages v = C x + D u. Open, the pin takes no current, so the
    // source stands at the pin voltage: u_p = v_p; shorted, the pin voltage is 0.
    error.clear();
    if (netlist.capacitors.empty()) return {};  // no states, no natural frequencies
    const StateSpace system = reduce_to_state_space(circuit_matrices(netlist, impedance));
    error = system.error;
    if (!error.empty()) return {};
    const int n = system.states, p = system.ports;
    const Matrix a = from_rows(system.a, n, n), b = from_rows(system.b, n, p);
    const Matrix c = from_rows(system.c_out, p, n), d = from_rows(system.d_out, p, p);
    const double direct = d(port, port);
    const double gain = termination == Termination::open ? 1.0 - direct : direct;
    if (!(std::abs(gain) > 1e-12)) {
        error = "the port's direct gain leaves no closed loop";
        return {};
    }
    // u_p = (C_p x) / (1 - D_pp) when open, -(C_p x) / D_pp when shorted.
    const double factor = termination == Termination::open ? 1.0 / gain : -1.0 / gain;
    const Matrix closed = a + factor * b.col(port) * c.row(port);
    Eigen::VectorXcd values;
    if (!eigen_decomposition(closed, values, nullptr)) {
        error = "no eigenvalues of the closed loop";
        return {};
    }
    return std::vector<Complex>(values.begin(), values.end());
}
