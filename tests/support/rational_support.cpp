/*
 * Supplies rational scattering models and works out in the time domain what a circuit does at its
 * pins. Models come from a formula or from hand-solved circuits, and rational_library turns one
 * into netlist text. Circuit matrices go through reduce_to_state_space, whose result feeds the
 * natural frequencies and the responses. Its error has to be looked at first, because the four
 * matrices stay empty when it is set. The ramp response is computed in two ways, by eigenvectors
 * and by matrix exponential, so that one can be held against the other.
 */
#include "support/rational_support.h"

#include "model/network_data.h"
#include "netlist/output_stream.h"
#include "netlist/rational_circuit.h"
#include "netlist/subcircuit_writer.h"

#include <Eigen/Dense>
#include <unsupported/Eigen/MatrixFunctions>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace {

using Matrix = Eigen::MatrixXd;
using RowMajor = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, Eigen::RowMajor>;

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// The return converts to column-major storage and so copies: the result does not depend on
// `values` afterwards. `values` must hold rows * columns numbers, row by row.
Matrix from_rows(const std::vector<double>& values, int rows, int columns)
{
    return Eigen::Map<const RowMajor>(values.data(), rows, columns);
}

std::vector<double> to_rows(const Matrix& m)
{
    std::vector<double> values(static_cast<std::size_t>(m.rows() * m.cols()));
    Eigen::Map<RowMajor>(values.data(), m.rows(), m.cols()) = m;
    return values;
}

}  // namespace

// Fills a model by formula, so the same ports and poles give the same model. The phase weighs i
// and j differently, so S_ij and S_ji differ and a transposed matrix would show.
RationalModel spread_model(int ports, const std::vector<Complex>& poles)
{
    RationalModel model;
    model.port_count = ports;
    model.poles = poles;
    const std::size_t entries = ix(ports) * ix(ports);
    // Residues scale with |p|, so a pole at 1e3 shows as much in S as one at 1e11. With four poles
    // the share is 0.2, and a residue's size lies between 0.1 |p| and 0.2 |p|.
    const double share = 0.4 / std::sqrt(static_cast<double>(poles.size()));
    for (std::size_t k = 0; k < poles.size(); ++k) {
        for (int i = 0; i < ports; ++i) {
            for (int j = 0; j < ports; ++j) {
                const double phase = 1.3 * static_cast<double>(k) + 0.7 * i + 1.1 * j + 0.3 * i * j + 0.5;
                const double size = std::abs(poles[k]) * share * (0.5 + 0.5 * std::abs(std::sin(phase)));
                // A real pole stands alone, without a conjugate partner, so its residue must be
                // real for the response in time to be real.
                const Complex residue = poles[k].imag() == 0.0 ? Complex(size * std::cos(phase), 0.0)
                                                               : std::polar(size, 2.0 * phase);
                model.residues.push_back(residue);
            }
        }
    }
    for (std::size_t e = 0; e < entries; ++e) model.constant.push_back(0.2 * std::cos(0.9 * static_cast<double>(e) + 0.4));
    return model;
}

namespace {

constexpr Complex J{0, 1};

double angular(double frequency_hz)
{
    return 2 * std::numbers::pi * frequency_hz;
}

// A one-port of R, L and C in series from the pin to the reference, in Z0:
// S = 1 - (2 Z0 / L) s / ((s - p)(s - conj p)).
HandModel series_rlc(double r, double l, double c, double z0)
{
    // With 10 ohms, 10 nH, 1 pF and 50 ohms sigma is -3e9 and 1 / (LC) is 1e20, so the imaginary
    // part is sqrt(9.1e19) = 9.54e9 rad/s, or 1518 MHz. The circuit must be underdamped, or the
    // root is of a negative number.
    const double sigma = -(r + z0) / (2 * l);
    const Complex pole(sigma, std::sqrt(1 / (l * c) - sigma * sigma));
    RationalModel model;
    model.port_count = 1;
    model.poles = {pole};
    model.residues = {-(2 * z0 / l) * pole / (pole - std::conj(pole))};
    model.constant = {1.0};
    auto network = [=](double f) {
        // Takes S straight from the impedance, without the poles, so it is a second route to the
        // model's values. It needs f above 0, as the capacitor's term divides by it.
        const Complex z = r + J * angular(f) * l + 1.0 / (J * angular(f) * c);
        return SMatrix{(z - z0) / (z + z0)};
    };
    return {"1 port, a series RLC to ground, ringing at 1518 MHz", model, {z0}, network};
}

// A capacitor from a through line to the reference, both ports in Z0: p = -2 / (C Z0),
// S11 = S22 = -1 - p / (s - p), S21 = S12 = -p / (s - p).
HandModel shunt_capacitor(double c, double z0)
{
    const double pole = -2 / (c * z0);
    RationalModel model;
    model.port_count = 2;
    model.poles = {{pole, 0}};
    // All four entries share the residue -p; reflection and transmission differ only in the
    // constant, -1 against 0. At DC this gives S11 = 0 and S21 = 1, a plain through line.
    model.residues = std::vector<Complex>(4, -pole);
    model.constant = {-1, 0, 0, -1};
    auto network = [=](double f) {
        const Complex y = J * angular(f) * c * z0;
        const Complex s11 = -y / (2.0 + y), s21 = 2.0 / (2.0 + y);
        return SMatrix{s11, s21, s21, s11};
    };
    return {"2 ports, a shunt capacitor, its pole at 49 GHz", model, {z0, z0}, network};
}

// A capacitor in series between port 1 in Z1 and port 2 in Z2: p = -1 / (C (Z1 + Z2)),
// S11 = (Z2 - Z1 + 2 Z1 (-p) / (s - p)) / (Z1 + Z2), S21 = k s / (s - p),
// k = 2 sqrt(Z1 Z2) / (Z1 + Z2).
HandModel series_capacitor(double c, double z1, double z2)
{
    // For 1 uF between 50 and 75 ohms the pole is -1 / (1e-6 * 125) = -8000 rad/s, or 1273 Hz. At
    // DC S11 is 0.2 + 0.8 = 1, as the capacitor is open there.
    const double sum = z1 + z2, pole = -1 / (c * sum), k = 2 * std::sqrt(z1 * z2) / sum;
    RationalModel model;
    model.port_count = 2;
    model.poles = {{pole, 0}};
    model.residues = {-pole * 2 * z1 / sum, k * pole, k * pole, -pole * 2 * z2 / sum};
    model.constant = {(z2 - z1) / sum, k, k, (z1 - z2) / sum};
    auto network = [=](double f) {
        const Complex zs = 1.0 / (J * angular(f) * c), total = zs + sum;
        const Complex s21 = 2 * std::sqrt(z1 * z2) / total;
        return SMatrix{(zs + z2 - z1) / total, s21, s21, (zs + z1 - z2) / total};
    };
    return {"2 ports, a series capacitor between 50 and 75 ohms, its pole at 1273 Hz", model, {z1, z2}, network};
}

}  // namespace

std::vector<HandModel> hand_made_models()
{
    // The models from spread_model have no circuit formula behind them, so their last member is
    // empty; the three circuits at the end carry one. The quality of a pair is its imaginary part
    // over twice its damping: 5e9 / (2 * 1e7) = 250.
    return {
        {"1 port, one real pole", spread_model(1, {{-1e9, 0}}), {50}, {}},
        {"1 port, a pair and a real pole, 75 ohms", spread_model(1, {{-2e8, 6e9}, {-5e9, 0}}), {75}, {}},
        {"2 ports, 50 and 75 ohms, poles from 1e3 to 1e11",
         spread_model(2, {{-1e3, 0}, {-3e5, 2e6}, {-4e7, 0}, {-1e9, 2e10}, {-1e11, 0}}), {50, 75}, {}},
        {"2 ports, 50 and 75 ohms, one decade", spread_model(2, {{-2e8, 0}, {-1e8, 1e9}, {-1e9, 0}}), {50, 75}, {}},
        {"4 ports, 25 to 100 ohms", spread_model(4, {{-2e4, 0}, {-1e6, 3e7}, {-5e8, 1e10}, {-8e10, 0}}),
         {25, 50, 75, 100}, {}},
        {"4 ports, pairs of quality up to 250", spread_model(4, {{-1e7, 5e9}, {-3e8, 9e9}, {-2e9, 4e10}}),
         {50, 50, 50, 50}, {}},
        series_rlc(10, 10e-9, 1e-12, 50),
        shunt_capacitor(0.13e-12, 50),
        series_capacitor(1e-6, 50, 75),
    };
}

std::string rational_library(const std::string& name, const RationalModel& model, const std::vector<double>& impedance,
                             const std::vector<std::string_view>& comment_lines)
{
    std::string text;
    auto out = std::make_unique<OutputStream>();
    // The stream writes into `text`, so `text` has to exist until the stream is closed, and it is
    // returned only after that.
    open_output_memory(*out, text);
    if (model.port_count <= MAX_PORTS) {
        NetworkData network;
        network.port_count = model.port_count;
        network.subcircuit_name = name;
        write_first_line(*out, network);
    } else {
        std::string line = ".SUBCKT " + name + " ";
        // One pin for each port and a last one for the reference: two ports give "1 2 3 ".
        for (int pin = 1; pin <= model.port_count + 1; ++pin) line += std::to_string(pin) + " ";
        write_text(*out, line + "\n");
    }
    write_rational_circuit(*out, model, impedance, comment_lines);
    write_closing_line(*out);
    close_output(*out);
    return text;
}

// Solves G v + C v' = B u for the form x' = A x + B u, pins = C x + D u. Unknowns that C touches
// become the states x; the others, y, follow from them at once and are eliminated.
StateSpace reduce_to_state_space(const CircuitMatrices& matrices)
{
    StateSpace system;
    const int n = matrices.size;
    system.ports = matrices.ports;
    const Matrix g = from_rows(matrices.g, n, n), c = from_rows(matrices.c, n, n);
    const Matrix b = from_rows(matrices.b, n, matrices.ports);
    std::vector<int> x, y, place(ix(n));
    for (int i = 0; i < n; ++i) {
        const bool dynamic = c.row(i).cwiseAbs().maxCoeff() > 0 || c.col(i).cwiseAbs().maxCoeff() > 0;
        // The size before the push is the unknown's position within its own group, which the pin
        // rows look up below.
        place[ix(i)] = static_cast<int>((dynamic ? x : y).size());
        (dynamic ? x : y).push_back(i);
    }
    system.states = static_cast<int>(x.size());
    const Eigen::FullPivLU<Matrix> gyy(g(y, y));
    const Eigen::FullPivLU<Matrix> cxx(c(x, x));
    // Both blocks must be invertible. A capacitor between two nodes that touch no other capacitor
    // gives the block [c -c; -c c], which is singular, and ends here with the error set.
    if (!gyy.isInvertible() || !cxx.isInvertible()) {
        system.error = "the circuit has no state-space form";
        return system;
    }
    // The rows of y read Gyx x + Gyy y = By u, so y = Gyy^-1 By u - Gyy^-1 Gyx x. Putting this
    // into the rows of x gives A and B.
    const Matrix gyy_gyx = gyy.solve(g(y, x)), gyy_by = gyy.solve(b(y, Eigen::all));
    const Matrix a = -cxx.solve(g(x, x) - g(x, y) * gyy_gyx);
    const Matrix bx = cxx.solve(b(x, Eigen::all) - g(x, y) * gyy_by);
    Matrix c_out = Matrix::Zero(matrices.ports, system.states), d_out = Matrix::Zero(matrices.ports, matrices.ports);
    for (int p = 0; p < matrices.ports; ++p) {
        const int pin = matrices.pin[ix(p)];
        const bool dynamic = std::find(x.begin(), x.end(), pin) != x.end();
        // A pin that is itself a state is read off directly and has no direct path from the
        // sources. Another pin takes its row of the solution for y.
        if (dynamic) {
            c_out(p, place[ix(pin)]) = 1.0;
        } else {
            c_out.row(p) = -gyy_gyx.row(place[ix(pin)]);
            d_out.row(p) = gyy_by.row(place[ix(pin)]);
        }
    }
    system.a = to_rows(a);
    system.b = to_rows(bx);
    system.c_out = to_rows(c_out);
    system.d_out = to_rows(d_out);
    return system;
}

// In rad/s, with both members of a complex pair, whereas a model's pole list holds one member for
// the pair.
std::vector<Complex> natural_frequencies(const StateSpace& system)
{
    const Eigen::EigenSolver<Matrix> solver(from_rows(system.a, system.states, system.states), false);
    const Eigen::VectorXcd values = solver.eigenvalues();
    return std::vector<Complex>(values.begin(), values.end());
}

namespace {

// (e^z - 1) / z and (e^z - 1 - z) / z^2, by their series where the differences would
// cancel.
Complex phi1(Complex z)
{
    if (std::abs(z) > 0.5) return (std::exp(z) - 1.0) / z;
    Complex sum = 0, term = 1;
    // Term k is z^(k-1) / k!, so twenty terms leave a remainder below 1e-25 at |z| = 0.5. At z = 0
    // the sum is 1, where the quotient would be 0 / 0.
    for (int k = 1; k <= 20; ++k) {
        sum += term;
        term *= z / static_cast<double>(k + 1);
    }
    return sum;
}

Complex phi2(Complex z)
{
    // At z = 1e-9 the true numerator is about 5e-19, far below the rounding of e^z near 1, so the
    // quotient would hold no correct digit.
    if (std::abs(z) > 0.5) return (std::exp(z) - 1.0 - z) / (z * z);
    Complex sum = 0, term = 0.5;
    for (int k = 1; k <= 20; ++k) {
        sum += term;
        term *= z / static_cast<double>(k + 2);
    }
    return sum;
}

}  // namespace

// The times may come in any order, as each is computed from the start. A time at or before 0 gives
// zero volts, which pulse_response relies on. A rise of 0 makes a plain step, since the ramp
// branch is then never entered.
Response ramp_step_response(const StateSpace& system, int driven, double rise, const std::vector<double>& times)
{
    // With A = V diag(l) V^-1 and y = V^-1 x, each mode obeys y' = l y + c u, c = V^-1 b:
    // during the rise (u = t / rise) y = c t^2 phi2(l t) / rise, after it
    // y = e^(l s) y(rise) + c s phi1(l s) with s = t - rise.
    Response response;
    const int n = system.states;
    const Matrix a = from_rows(system.a, n, n);
    const Eigen::EigenSolver<Matrix> solver(a);
    const Eigen::MatrixXcd v = solver.eigenvectors();
    const Eigen::VectorXcd l = solver.eigenvalues();
    const Eigen::PartialPivLU<Eigen::MatrixXcd> lu(v);
    const Eigen::MatrixXcd rebuilt = v * l.asDiagonal() * lu.inverse();
    const double a_size = std::max(a.cwiseAbs().maxCoeff(), 1e-300);
    // An A without a full set of independent eigenvectors, or with nearly parallel ones, fails
    // here, since the modal formulas would then give wrong voltages.
    if ((rebuilt - a.cast<Complex>()).cwiseAbs().maxCoeff() > 1e-9 * a_size) {
        response.error = "the eigen decomposition does not rebuild A";
        return response;
    }
    const Eigen::VectorXcd c = lu.solve(from_rows(system.b, n, system.ports).col(driven).cast<Complex>());
    const Eigen::MatrixXcd w = from_rows(system.c_out, system.ports, n).cast<Complex>() * v;
    const Eigen::VectorXd d = from_rows(system.d_out, system.ports, system.ports).col(driven);
    Eigen::VectorXcd at_rise(n);
    // The ramp formula at t = rise, where t^2 / rise is just rise. It is the starting value for
    // every later time.
    for (int k = 0; k < n; ++k) at_rise(k) = c(k) * rise * phi2(l(k) * rise);
    for (double t : times) {
        Eigen::VectorXcd y = Eigen::VectorXcd::Zero(n);
        double u = 0;
        if (t > 0 && t <= rise) {
            for (int k = 0; k < n; ++k) y(k) = c(k) * (t * t / rise) * phi2(l(k) * t);
            u = t / rise;
        } else if (t > rise) {
            const double s = t - rise;
            for (int k = 0; k < n; ++k) y(k) = std::exp(l(k) * s) * at_rise(k) + c(k) * s * phi1(l(k) * s);
            u = 1;
        }
        // The modes of a pair are conjugates, so their imaginary parts cancel but for rounding and
        // the real part loses nothing.
        const Eigen::VectorXd pins = (w * y).real() + d * u;
        response.voltage.emplace_back(pins.begin(), pins.end());
    }
    return response;
}

std::vector<double> ramp_step_response_by_exponential(const StateSpace& system, int driven, double rise, double time)
{
    // Each stretch as one matrix exponential of A with the input as more states, which
    // is exact and inverts nothing: during the rise the ramp t / rise (u' = w / rise,
    // w' = 0, w = 1), after it the constant 1 V (u' = 0) from the state the rise left.
    const int n = system.states;
    const Matrix a = from_rows(system.a, n, n);
    const Eigen::VectorXd b = from_rows(system.b, n, system.ports).col(driven);
    Matrix ramp = Matrix::Zero(n + 2, n + 2);
    ramp.topLeftCorner(n, n) = a;
    ramp.block(0, n, n, 1) = b;
    // The order of the states is x, u, w. `rise` must be above 0 here because of this division.
    ramp(n, n + 1) = 1.0 / rise;
    Eigen::VectorXd z = Eigen::VectorXd::Zero(n + 1);
    if (time > 0) {
        // Column n + 1 of the exponential is the state reached from w = 1 with all else 0. Its
        // entry for u is the ramp itself, 0.5 at half the rise and 1 at its end.
        const Eigen::VectorXd during = (ramp * std::min(time, rise)).exp().col(n + 1);
        z = during.head(n + 1);
    }
    if (time > rise) {
        // Row n stays zero, so u keeps the value the first stretch left in z, which is 1.
        Matrix held = Matrix::Zero(n + 1, n + 1);
        held.topLeftCorner(n, n) = a;
        held.block(0, n, n, 1) = b;
        z = (held * (time - rise)).exp() * z;
    }
    const Eigen::VectorXd v = from_rows(system.c_out, system.ports, n) * z.head(n) +
                              from_rows(system.d_out, system.ports, system.ports).col(driven) * z(n);
    return std::vector<double>(v.begin(), v.end());
}

// The circuit is linear, so a pulse is one ramp minus the same ramp started later. With delay 1,
// edge 1 and width 3 the source rises from 1 to 2, stays at 1 V until 5 and is back at 0 at 6:
// `width` is the flat top alone.
Response pulse_response(const StateSpace& system, int driven, double delay, double edge, double width,
                        const std::vector<double>& times)
{
    std::vector<double> rising, falling;
    for (double t : times) {
        rising.push_back(t - delay);
        falling.push_back(t - delay - edge - width);
    }
    Response response = ramp_step_response(system, driven, edge, rising);
    const Response back = ramp_step_response(system, driven, edge, falling);
    // A failed response has no voltages to subtract, so its error is passed on before the loop
    // indexes them.
    if (!response.error.empty() || !back.error.empty()) return response.error.empty() ? back : response;
    for (std::size_t k = 0; k < times.size(); ++k) {
        for (std::size_t q = 0; q < response.voltage[k].size(); ++q) response.voltage[k][q] -= back.voltage[k][q];
    }
    return response;
}

// The pins under a constant 1 V once nothing changes: x' = 0 gives x = -A^-1 b, hence D - C A^-1
// b. A must be invertible, and the responses in time tend to this value only when all natural
// frequencies have a negative real part.
std::vector<double> settled_response(const StateSpace& system, int driven)
{
    const int n = system.states;
    const Eigen::VectorXd b = from_rows(system.b, n, system.ports).col(driven);
    const Eigen::VectorXd x = from_rows(system.a, n, n).fullPivLu().solve(b);
    const Eigen::VectorXd v = from_rows(system.d_out, system.ports, system.ports).col(driven) -
                              from_rows(system.c_out, system.ports, n) * x;
    return std::vector<double>(v.begin(), v.end());
}
