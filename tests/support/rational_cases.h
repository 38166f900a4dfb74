// Rational scattering models built from known parts, for the passivity tests: lossless
// all-pass sections, their mixtures by real rotations, and an independent sweep of the
// largest singular value through evaluate_entry alone.
#pragma once

#include "model/rational_model.h"

#include <Eigen/Dense>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstddef>
#include <numbers>
#include <vector>

namespace rational_cases {

inline constexpr double TWO_PI = 2.0 * std::numbers::pi;

// A pole of damping ratio `damping` at f_hz (a pair, held by its upper member).
inline std::complex<double> resonance(double f_hz, double damping)
{
    const double omega = TWO_PI * f_hz;
    return {-damping * omega, omega * std::sqrt(1.0 - damping * damping)};
}

// An N-port model whose residue at poles[k] is residues[k] (an N x N complex matrix).
inline RationalModel model_of(const std::vector<std::complex<double>>& poles,
                              const std::vector<Eigen::MatrixXcd>& residues, const Eigen::MatrixXd& constant)
{
    RationalModel model;
    model.port_count = static_cast<int>(constant.rows());
    model.poles = poles;
    const Eigen::Index n = constant.rows();
    for (const Eigen::MatrixXcd& residue : residues) {
        for (Eigen::Index i = 0; i < n; ++i) {
            for (Eigen::Index j = 0; j < n; ++j) {
                model.residues.push_back(residue(i, j));
            }
        }
    }
    for (Eigen::Index i = 0; i < n; ++i) {
        for (Eigen::Index j = 0; j < n; ++j) {
            model.constant.push_back(constant(i, j));
        }
    }
    return model;
}

// The scalar all-pass with the given pairs (held by their upper members): value 1 in
// magnitude at every frequency, D = 1. Its residue at each pole.
inline std::vector<std::complex<double>> all_pass_residues(const std::vector<std::complex<double>>& pairs)
{
    std::vector<std::complex<double>> all;
    for (const std::complex<double> p : pairs) {
        all.push_back(p);
        all.push_back(std::conj(p));
    }
    std::vector<std::complex<double>> residues;
    for (const std::complex<double> p : pairs) {
        std::complex<double> value = 1.0;
        for (const std::complex<double> q : all) {
            value *= p + std::conj(q);
            if (q != p) {
                value /= p - q;
            }
        }
        residues.push_back(value);
    }
    return residues;
}

inline Eigen::MatrixXcd matrix_at(const RationalModel& model, double f_hz)
{
    const Eigen::Index n = model.port_count;
    Eigen::MatrixXcd value(n, n);
    for (int i = 0; i < model.port_count; ++i) {
        for (int j = 0; j < model.port_count; ++j) {
            value(i, j) = evaluate_entry(model, i, j, f_hz);
        }
    }
    return value;
}

inline double sigma_at(const RationalModel& model, double f_hz)
{
    return Eigen::JacobiSVD<Eigen::MatrixXcd>(matrix_at(model, f_hz)).singularValues()(0);
}

// Samples of an N-port: values[k * N * N + i * N + j] is entry (i, j) at frequency_hz[k]
// (the layout of the passivity check's ScatteringSamples).
template <typename Samples>
Samples sampled(const RationalModel& truth, double first_hz, double last_hz, int points)
{
    Samples data;
    data.port_count = truth.port_count;
    for (int k = 0; k < points; ++k) {
        const double f = first_hz + (last_hz - first_hz) * k / (points - 1);
        data.frequency_hz.push_back(f);
        for (int i = 0; i < truth.port_count; ++i) {
            for (int j = 0; j < truth.port_count; ++j) {
                data.values.push_back(evaluate_entry(truth, i, j, f));
            }
        }
    }
    return data;
}

// The largest singular value on a dense sweep from 0 to 100 times last_hz (linear in the
// band, logarithmic beyond) and at a few very high frequencies.
inline double swept_peak(const RationalModel& model, double last_hz, int points = 20000)
{
    double peak = sigma_at(model, 0.0);
    for (int k = 1; k <= points; ++k) {
        peak = std::max(peak, sigma_at(model, last_hz * k / points));
        peak = std::max(peak, sigma_at(model, last_hz * std::pow(100.0, static_cast<double>(k) / points)));
    }
    for (const double factor : {1e3, 1e4, 1e6, 1e9}) {
        peak = std::max(peak, sigma_at(model, last_hz * factor));
    }
    return peak;
}

// What a fit with the given poles gives: residues (and D, unless fixed) by least squares
// over all the samples, each entry on its own.
template <typename Samples>
RationalModel least_squares_model(const std::vector<std::complex<double>>& poles, const Samples& data,
                                  const Eigen::MatrixXd* fixed_constant)
{
    const int n = data.port_count;
    const Eigen::Index points = static_cast<Eigen::Index>(data.frequency_hz.size());
    Eigen::MatrixXcd basis(points, 0);
    for (const std::complex<double> p : poles) {
        Eigen::VectorXcd first(points);
        Eigen::VectorXcd second(points);
        for (Eigen::Index k = 0; k < points; ++k) {
            const std::complex<double> s(0.0, TWO_PI * data.frequency_hz[static_cast<std::size_t>(k)]);
            first(k) = 1.0 / (s - p);
            second(k) = 1.0 / (s - std::conj(p));
        }
        basis.conservativeResize(points, basis.cols() + 2);
        basis.col(basis.cols() - 2) = first + second;
        basis.col(basis.cols() - 1) = std::complex<double>(0.0, 1.0) * (first - second);
    }
    if (fixed_constant == nullptr) {
        basis.conservativeResize(points, basis.cols() + 1);
        basis.col(basis.cols() - 1).setOnes();
    }
    Eigen::MatrixXd real_basis(2 * points, basis.cols());
    real_basis << basis.real(), basis.imag();
    const Eigen::VectorXd norms = real_basis.colwise().norm();
    const Eigen::MatrixXd scaled = real_basis * norms.cwiseInverse().asDiagonal();
    const auto qr = scaled.colPivHouseholderQr();
    std::vector<Eigen::MatrixXcd> residues(poles.size(), Eigen::MatrixXcd::Zero(n, n));
    Eigen::MatrixXd constant = fixed_constant != nullptr ? *fixed_constant : Eigen::MatrixXd::Zero(n, n);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            Eigen::VectorXd target(2 * points);
            for (Eigen::Index k = 0; k < points; ++k) {
                const std::complex<double> value =
                    data.values[static_cast<std::size_t>(k * n * n + i * n + j)] - constant(i, j);
                target(k) = value.real();
                target(points + k) = value.imag();
            }
            const Eigen::VectorXd x = norms.cwiseInverse().asDiagonal() * qr.solve(target);
            for (std::size_t k = 0; k < poles.size(); ++k) {
                residues[k](i, j) = {x(static_cast<Eigen::Index>(2 * k)), x(static_cast<Eigen::Index>(2 * k + 1))};
            }
            if (fixed_constant == nullptr) {
                constant(i, j) = x(x.size() - 1);
            }
        }
    }
    return model_of(poles, residues, constant);
}

} // namespace rational_cases
