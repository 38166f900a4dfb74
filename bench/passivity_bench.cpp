// Times the passivity check and its enforcement on a synthetic 8-port: four coupled
// lossless lines (each mode an all-pass, held 1 % below 1), fitted with poles moved a
// little off the truth's so that the model goes above 1 as real fits do.
// Usage: bench_passivity [PAIRS_PER_MODE ...] (default 6 and 12: 48 and 96 poles).

#include "fit/passivity.h"

#include "support/rational_cases.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

using namespace rational_cases;

namespace {

// A linear congruential step that wraps at 32 bits, advancing the caller's state. The top 24 bits,
// divided by 2^23 and less 1, give a value from -1 up to but not including 1: a shifted state of
// 2^23 gives 0.
double wobble(unsigned& state)
{
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// Builds the model as a sum over four modes, each carried from ports 1-4 to ports 5-8 and back.
// The same orthogonal mixing is applied at both ends, which couples the ports without changing the
// singular values.
RationalModel coupled_lines(int pairs_per_mode)
{
    Eigen::MatrixXd mixing = Eigen::MatrixXd::Identity(4, 4);
    unsigned seed = 3;
    // Held as a matrix, not as an expression, so that the generator runs once per entry; a lazy
    // expression would draw new values each time it is evaluated.
    const Eigen::MatrixXd random = Eigen::MatrixXd::Identity(4, 4) + 0.1 * Eigen::MatrixXd::NullaryExpr(4, 4, [&] {
                                       return wobble(seed);
                                   });
    mixing = random.householderQr().householderQ();
    Eigen::MatrixXd ports = Eigen::MatrixXd::Zero(8, 8);
    ports.topLeftCorner(4, 4) = mixing;
    ports.bottomRightCorner(4, 4) = mixing;
    std::vector<std::complex<double>> poles;
    std::vector<Eigen::MatrixXcd> residues;
    Eigen::MatrixXd constant = Eigen::MatrixXd::Zero(8, 8);
    for (int mode = 0; mode < 4; ++mode) {
        std::vector<std::complex<double>> pairs;
        for (int k = 0; k < pairs_per_mode; ++k) {
            // Spaces the resonances geometrically from 0.3 GHz: with 6 pairs, k = 3 gives 0.3 GHz
            // times the root of 30, about 1.64 GHz. The 7 % shift per mode keeps the modes from
            // sharing poles.
            const double f = 0.3e9 * std::pow(30.0, static_cast<double>(k) / pairs_per_mode) * (1.0 + 0.07 * mode);
            pairs.push_back(resonance(f, 0.3 / (1.0 + k)));
        }
        Eigen::MatrixXd block = Eigen::MatrixXd::Zero(8, 8);
        block(mode, mode + 4) = block(mode + 4, mode) = 0.99;
        // The block is symmetric, so the shape is too, and every residue and the constant built
        // from it make a reciprocal model.
        const Eigen::MatrixXd shape = ports.transpose() * block * ports;
        for (const std::complex<double> r : all_pass_residues(pairs)) {
            residues.push_back(shape.cast<std::complex<double>>() * r);
        }
        // Poles go in by mode and pair, the order in which the residues were added, because the
        // two lists are matched by index.
        poles.insert(poles.end(), pairs.begin(), pairs.end());
        constant += shape;
    }
    return model_of(poles, residues, constant);
}

double seconds_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<int> sizes;
    for (int k = 1; k < argc; ++k) {
        sizes.push_back(std::atoi(argv[k]));
    }
    if (sizes.empty()) {
        sizes = {6, 12};
    }
    for (const int pairs : sizes) {
        const RationalModel truth = coupled_lines(pairs);
        auto data = sampled<ScatteringSamples>(truth, 1e7, 1e10, 2000);
        // A fixed seed repeats the same noise and pole shifts for each size; the state runs on
        // from the noise into the shifts.
        unsigned seed = 11;
        for (std::complex<double>& value : data.values) {
            value += std::complex<double>(wobble(seed), wobble(seed)) * 1e-4;
        }
        std::vector<std::complex<double>> poles = truth.poles;
        for (std::complex<double>& p : poles) {
            // Each part is scaled by a factor between 0.997 and 1.003, so its sign cannot change
            // and a decaying pole stays decaying.
            p = {p.real() * (1.0 + 0.003 * wobble(seed)), p.imag() * (1.0 + 0.003 * wobble(seed))};
        }
        const RationalModel model = least_squares_model(poles, data, nullptr);
        // A stored pole stands for a conjugate pair, which takes two real states at each of the 8
        // ports. With 6 pairs per mode, 24 stored poles give 384 states and a 768 x 768
        // Hamiltonian.
        const int states = 8 * 2 * static_cast<int>(poles.size());
        std::printf("8 ports, %zu poles, %d states, Hamiltonian %d x %d, %zu points\n", 2 * poles.size(), states,
                    2 * states, 2 * states, data.frequency_hz.size());
        auto start = std::chrono::steady_clock::now();
        const PassivityAssessment full = assess_passivity(model, HamiltonianTest::full);
        std::printf("  assessment, full Hamiltonian: %.3f s, %zu bands\n", seconds_since(start), full.bands.size());
        start = std::chrono::steady_clock::now();
        const PassivityAssessment half = assess_passivity(model, HamiltonianTest::half_size);
        std::printf("  assessment, half-size test:   %.3f s, %zu bands (the model is %sreciprocal)\n",
                    seconds_since(start), half.bands.size(), is_reciprocal(model, 1e-9) ? "" : "not ");
        // The clock restarts before each call, so the enforcement time leaves out both assessments
        // above.
        start = std::chrono::steady_clock::now();
        const PassivityResult result = make_passive(model, data, PassiveChoice::automatic);
        std::printf("  enforcement: %.3f s, %d iterations, %s: largest singular value %.6f (was %.6f at %.4g Hz), "
                    "RMS error %.3e (was %.3e)\n",
                    seconds_since(start), result.iterations,
                    result.outcome == PassivityOutcome::passive ? "passive" : "not passive",
                    result.after.singular_value, result.before.singular_value, result.before.frequency_hz,
                    result.rms_error_after, result.rms_error_before);
    }
    return 0;
}
