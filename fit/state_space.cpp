/*
 * Converts a rational model between its list of poles and residues and real state-space matrices,
 * and evaluates it at one complex frequency. The conversions share one state order: the poles as
 * the model lists them, two places for a complex pair, repeated for each input port. Each function
 * walks that order with its own running index, so a change to the order or to the scaling of a
 * pair has to be made in all of them. evaluate_matrix alone skips the states and sums the poles
 * directly.
 */
#include "fit/state_space.h"

#include <cstddef>

namespace {

// The comparison is exact: a pole with even a tiny imaginary part takes two states and stands for
// its conjugate too.
bool is_pair(std::complex<double> pole)
{
    return pole.imag() != 0.0;
}

Eigen::Index to_index(std::size_t value)
{
    return static_cast<Eigen::Index>(value);
}

} // namespace

// Poles -1 and -2 + 3j give 1 + 2 = 3.
int states_per_port(const RationalModel& model)
{
    int states = 0;
    for (const std::complex<double> pole : model.poles) {
        states += is_pair(pole) ? 2 : 1;
    }
    return states;
}

StateSpaceMatrices realise_state_space(const RationalModel& model)
{
    const Eigen::Index ports = model.port_count;
    const Eigen::Index m = states_per_port(model);
    StateSpaceMatrices system;
    system.a = Eigen::MatrixXd::Zero(ports * m, ports * m);
    system.b = Eigen::MatrixXd::Zero(ports * m, ports);
    system.c = residue_matrix(model);
    system.d.resize(ports, ports);
    for (Eigen::Index i = 0; i < ports; ++i) {
        for (Eigen::Index j = 0; j < ports; ++j) {
            system.d(i, j) = model.constant[static_cast<std::size_t>(i * ports + j)];
        }
    }
    for (Eigen::Index port = 0; port < ports; ++port) {
        // With m = 3, the states of port 1 start at 3, past those of port 0.
        Eigen::Index state = port * m;
        for (const std::complex<double> pole : model.poles) {
            if (is_pair(pole)) {
                system.a(state, state) = pole.real();
                system.a(state, state + 1) = pole.imag();
                system.a(state + 1, state) = -pole.imag();
                system.a(state + 1, state + 1) = pole.real();
                // The 2 makes the pair's first state the sum of both members' fractions, as
                // port_state_response computes it.
                system.b(state, port) = 2.0;
                state += 2;
            } else {
                system.a(state, state) = pole.real();
                system.b(state, port) = 1.0;
                state += 1;
            }
        }
    }
    return system;
}

// Closed form, with no matrix to invert: the pair -1 + 2j at s = 0 gives 0.4 and -0.8. An s equal
// to a pole divides by zero.
Eigen::VectorXcd port_state_response(const RationalModel& model, std::complex<double> s)
{
    Eigen::VectorXcd response(states_per_port(model));
    Eigen::Index state = 0;
    const std::complex<double> j(0.0, 1.0);
    for (const std::complex<double> pole : model.poles) {
        const std::complex<double> first = 1.0 / (s - pole);
        if (is_pair(pole)) {
            const std::complex<double> second = 1.0 / (s - std::conj(pole));
            response(state) = first + second;
            // Weighted by Re R and Im R, the two states add up to R * first + conj(R) * second.
            response(state + 1) = j * (first - second);
            state += 2;
        } else {
            response(state) = first;
            state += 1;
        }
    }
    return response;
}

Eigen::MatrixXd residue_matrix(const RationalModel& model)
{
    const std::size_t ports = static_cast<std::size_t>(model.port_count);
    const std::size_t entries = ports * ports;
    const Eigen::Index m = states_per_port(model);
    Eigen::MatrixXd c = Eigen::MatrixXd::Zero(to_index(ports), to_index(ports) * m);
    for (std::size_t i = 0; i < ports; ++i) {
        for (std::size_t j = 0; j < ports; ++j) {
            Eigen::Index column = to_index(j) * m;
            for (std::size_t k = 0; k < model.poles.size(); ++k) {
                // Residues lie pole by pole, each a row-major matrix: with 2 ports, pole 1's entry
                // (1, 0) is at 4 + 2 + 0 = 6.
                const std::complex<double> residue = model.residues[k * entries + i * ports + j];
                c(to_index(i), column) = residue.real();
                if (is_pair(model.poles[k])) {
                    c(to_index(i), column + 1) = residue.imag();
                    column += 2;
                } else {
                    column += 1;
                }
            }
        }
    }
    return c;
}

// Undoes residue_matrix, so c needs the column count that this model's poles give.
RationalModel with_residue_matrix(const RationalModel& model, const Eigen::MatrixXd& c)
{
    RationalModel result = model;
    const std::size_t ports = static_cast<std::size_t>(model.port_count);
    const std::size_t entries = ports * ports;
    const Eigen::Index m = states_per_port(model);
    for (std::size_t i = 0; i < ports; ++i) {
        for (std::size_t j = 0; j < ports; ++j) {
            Eigen::Index column = to_index(j) * m;
            for (std::size_t k = 0; k < model.poles.size(); ++k) {
                std::complex<double>& residue = result.residues[k * entries + i * ports + j];
                if (is_pair(model.poles[k])) {
                    residue = {c(to_index(i), column), c(to_index(i), column + 1)};
                    column += 2;
                } else {
                    // The real form has no place for an imaginary part here, so one in the model
                    // is not kept.
                    residue = {c(to_index(i), column), 0.0};
                    column += 1;
                }
            }
        }
    }
    return result;
}

Eigen::MatrixXcd evaluate_matrix(const RationalModel& model, std::complex<double> s)
{
    const Eigen::Index ports = model.port_count;
    const std::size_t entries = entry_count(model);
    Eigen::MatrixXcd value(ports, ports);
    for (Eigen::Index i = 0; i < ports; ++i) {
        for (Eigen::Index j = 0; j < ports; ++j) {
            value(i, j) = model.constant[static_cast<std::size_t>(i * ports + j)];
        }
    }
    for (std::size_t k = 0; k < model.poles.size(); ++k) {
        const std::complex<double> pole = model.poles[k];
        const std::complex<double>* residue = &model.residues[k * entries];
        const std::complex<double> first = 1.0 / (s - pole);
        if (is_pair(pole)) {
            const std::complex<double> second = 1.0 / (s - std::conj(pole));
            for (Eigen::Index e = 0; e < ports * ports; ++e) {
                // The conjugate member is not stored; its residue is the conjugate of the stored
                // one.
                value(e / ports, e % ports) += residue[e] * first + std::conj(residue[e]) * second;
            }
        } else {
            for (Eigen::Index e = 0; e < ports * ports; ++e) {
                value(e / ports, e % ports) += residue[e].real() * first;
            }
        }
    }
    return value;
}
