#include "fit/passivity.h"

#include "support/rational_cases.h"

#include <gtest/gtest.h>

#include <string>

using namespace rational_cases;

namespace {

using Matrix = Eigen::MatrixXcd;

// A repeatable pseudo-random number in [-1, 1].
double wobble(unsigned& state)
{
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / static_cast<double>(1u << 23) - 1.0;
}

// The RMS error of the model at the samples relative to their largest |S|, by
// evaluate_entry.
double rms_error(const RationalModel& model, const ScatteringSamples& data)
{
    const int n = data.port_count;
    double sum = 0.0;
    double largest = 0.0;
    for (std::size_t k = 0; k < data.frequency_hz.size(); ++k) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const std::complex<double> value = data.values[k * static_cast<std::size_t>(n * n) +
                                                               static_cast<std::size_t>(i * n + j)];
                sum += std::norm(evaluate_entry(model, i, j, data.frequency_hz[k]) - value);
                largest = std::max(largest, std::abs(value));
            }
        }
    }
    return std::sqrt(sum / static_cast<double>(data.values.size())) / largest;
}

// Lossless sections: the through entries of a line, `scale` times an all-pass with the
// given pairs, as a 2 x 2 symmetric block.
RationalModel line(const std::vector<std::complex<double>>& pairs, double scale)
{
    const std::vector<std::complex<double>> through = all_pass_residues(pairs);
    Eigen::MatrixXd shape(2, 2);
    shape << 0.0, scale, scale, 0.0;
    std::vector<Matrix> residues;
    for (const std::complex<double> r : through) {
        residues.push_back(shape.cast<std::complex<double>>() * r);
    }
    return model_of(pairs, residues, shape);
}

// A series R, L, C shunting a 50 ohm line: S11 = -Z0 C s / (2LC s^2 + (2R + Z0) C s + 2),
// S21 = 1 + S11, a notch at 1 / (2 pi sqrt(LC)). Exactly passive, lossless at infinity.
RationalModel notch(double f0_hz, double inductance, double resistance)
{
    const double z0 = 50.0;
    const double omega = TWO_PI * f0_hz;
    const double capacitance = 1.0 / (omega * omega * inductance);
    const double a = 2.0 * inductance * capacitance;
    const double b = (2.0 * resistance + z0) * capacitance;
    const std::complex<double> pole = (-b + std::sqrt(std::complex<double>(b * b - 8.0 * a))) / (2.0 * a);
    const std::complex<double> residue = -z0 * capacitance * pole / (a * (pole - std::conj(pole)));
    Eigen::MatrixXd constant(2, 2);
    constant << 0.0, 1.0, 1.0, 0.0;
    return model_of({pole}, {Matrix::Constant(2, 2, residue)}, constant);
}

// Two coupled lines: even and odd modes, each a lossless line held 1 % below 1, mixed
// into four ports by a rotation (about -20 dB of coupling).
RationalModel coupled_four_port()
{
    const std::vector<std::complex<double>> even{resonance(0.8e9, 0.3), resonance(2.5e9, 0.15),
                                                 resonance(5e9, 0.08)};
    const std::vector<std::complex<double>> odd{resonance(1.1e9, 0.25), resonance(3e9, 0.12),
                                                resonance(6e9, 0.07)};
    const double angle = 0.1;
    Eigen::MatrixXd rotation = Eigen::MatrixXd::Identity(4, 4);
    // Ports 1 and 2 are one line's ends, 3 and 4 the other's; modes mix 1 with 3, 2 with 4.
    rotation(0, 0) = rotation(2, 2) = rotation(1, 1) = rotation(3, 3) = std::cos(angle);
    rotation(0, 2) = rotation(1, 3) = std::sin(angle);
    rotation(2, 0) = rotation(3, 1) = -std::sin(angle);
    const auto mode = [](int first) {
        Eigen::MatrixXd block = Eigen::MatrixXd::Zero(4, 4);
        block(first, first + 1) = block(first + 1, first) = 0.99;
        return block;
    };
    const Eigen::MatrixXd even_shape = rotation.transpose() * mode(0) * rotation;
    const Eigen::MatrixXd odd_shape = rotation.transpose() * mode(2) * rotation;
    std::vector<std::complex<double>> poles = even;
    poles.insert(poles.end(), odd.begin(), odd.end());
    std::vector<Matrix> residues;
    for (const std::complex<double> r : all_pass_residues(even)) {
        residues.push_back(even_shape.cast<std::complex<double>>() * r);
    }
    for (const std::complex<double> r : all_pass_residues(odd)) {
        residues.push_back(odd_shape.cast<std::complex<double>>() * r);
    }
    return model_of(poles, residues, even_shape + odd_shape);
}

// The poles each moved by up to `part` of their size, as a fit's are.
std::vector<std::complex<double>> moved_poles(std::vector<std::complex<double>> poles, double part, unsigned seed)
{
    for (std::complex<double>& p : poles) {
        const double re = wobble(seed);
        const double im = wobble(seed);
        p = {p.real() * (1.0 + part * re), p.imag() * (1.0 + part * im)};
    }
    return poles;
}

void add_noise(ScatteringSamples& data, double size, unsigned seed)
{
    for (std::complex<double>& value : data.values) {
        const double re = wobble(seed);
        const double im = wobble(seed);
        value += std::complex<double>(re, im) * size;
    }
}

} // namespace

TEST(Passivity, HardCasesBecomePassiveWithoutSpoilingTheFit)
{
    // Each model is what a fit gives: the truth's poles a little off, the residues and D
    // by least squares to noisy samples; lossless parts then go above 1 by the fit error.
    const RationalModel lossless = line({resonance(0.6e9, 0.4), resonance(1.5e9, 0.2), resonance(3e9, 0.1),
                                         resonance(5e9, 0.06), resonance(7.5e9, 0.04)},
                                        0.999);
    const RationalModel lossy_notch = notch(2e9, 5e-9, 1.0);
    const RationalModel four_port = coupled_four_port();
    struct Case {
        std::string name;
        RationalModel truth;
        double pole_error;
        // D above 1: the fit's D is the truth's times this, the residues fitted to it.
        double constant_factor;
    };
    const std::vector<Case> cases{
        {"nearly lossless line", lossless, 0.002, 0.0},
        {"line with D above 1", lossless, 0.001, 1.004},
        {"notch", lossy_notch, 0.003, 0.0},
        {"coupled 4-port", four_port, 0.01, 0.0},
    };
    const double last_hz = 1e10;
    unsigned seed = 5;
    for (const Case& hard : cases) {
        SCOPED_TRACE(hard.name);
        ScatteringSamples data = sampled<ScatteringSamples>(hard.truth, 1e7, last_hz, 400);
        add_noise(data, 1e-4, ++seed);
        const std::vector<std::complex<double>> poles = moved_poles(hard.truth.poles, hard.pole_error, ++seed);
        Eigen::MatrixXd constant = Eigen::Map<const Eigen::MatrixXd>(hard.truth.constant.data(),
                                                                     hard.truth.port_count, hard.truth.port_count)
                                       .transpose() *
                                   hard.constant_factor;
        const RationalModel model =
            least_squares_model(poles, data, hard.constant_factor != 0.0 ? &constant : nullptr);
        ASSERT_FALSE(assess_passivity(model).passive());
        const PassivityResult result = make_passive(model, data, PassiveChoice::automatic);
        ASSERT_EQ(result.outcome, PassivityOutcome::passive) << result.iterations;
        EXPECT_LE(swept_peak(result.model, last_hz), 1.0 + 1e-6);
        EXPECT_EQ(result.model.poles, model.poles);
        const double before = rms_error(model, data);
        const double after = rms_error(result.model, data);
        EXPECT_NEAR(result.rms_error_before, before, 1e-12);
        EXPECT_NEAR(result.rms_error_after, after, 1e-12);
        EXPECT_LE(after, std::max(1.5 * before, before + 1e-3));
        EXPECT_GT(result.before.singular_value, 1.0);
        EXPECT_LE(result.after.singular_value, 1.0);
        EXPECT_NEAR(result.before.singular_value, swept_peak(model, last_hz), 1e-3);
    }
}

TEST(Passivity, TheDataDecidesUnlessTheCallerDoes)
{
    // A resonance whose data peaks at 1.2 at 1 GHz: active, so left alone unless asked.
    const std::complex<double> pole = resonance(1e9, 0.02);
    const RationalModel gain = model_of({pole}, {Matrix::Constant(1, 1, 1.2 * -pole.real())},
                                        Eigen::MatrixXd::Zero(1, 1));
    const ScatteringSamples data = sampled<ScatteringSamples>(gain, 0.5e9, 1.5e9, 201);
    const SingularValuePeak data_peak = largest_data_singular_value(data);
    EXPECT_NEAR(data_peak.singular_value, 1.2, 0.02);
    EXPECT_NEAR(data_peak.frequency_hz, 1e9, 1e7);

    const PassivityResult left = make_passive(gain, data, PassiveChoice::automatic);
    EXPECT_EQ(left.outcome, PassivityOutcome::active_data);
    EXPECT_EQ(left.model.residues, gain.residues);
    EXPECT_EQ(left.data_peak.singular_value, data_peak.singular_value);
    EXPECT_EQ(make_passive(gain, data, PassiveChoice::no).outcome, PassivityOutcome::not_asked);

    const PassivityResult forced = make_passive(gain, data, PassiveChoice::yes);
    EXPECT_EQ(forced.outcome, PassivityOutcome::passive);
    EXPECT_LE(swept_peak(forced.model, 1.5e9), 1.0 + 1e-6);
    EXPECT_NEAR(forced.before.singular_value, 1.2, 0.02);
    EXPECT_NEAR(forced.before.frequency_hz, 1e9, 1e7);

    // Data within the calibration allowance is taken as passive.
    RationalModel slight = gain;
    slight.residues[0] *= 1.03 / 1.2;
    const PassivityResult enforced =
        make_passive(slight, sampled<ScatteringSamples>(slight, 0.5e9, 1.5e9, 201), PassiveChoice::automatic);
    EXPECT_EQ(enforced.outcome, PassivityOutcome::passive);
    EXPECT_GT(enforced.iterations, 0);

    ScatteringSamples wrong = data;
    wrong.port_count = 2;
    EXPECT_EQ(make_passive(gain, wrong, PassiveChoice::yes).outcome, PassivityOutcome::mismatched_data);
}

TEST(Passivity, APassiveModelIsKeptAsItIs)
{
    const RationalModel model = coupled_four_port();
    const ScatteringSamples data = sampled<ScatteringSamples>(model, 1e7, 1e10, 100);
    const PassivityResult result = make_passive(model, data, PassiveChoice::yes);
    EXPECT_EQ(result.outcome, PassivityOutcome::passive);
    EXPECT_EQ(result.iterations, 0);
    EXPECT_EQ(result.model.residues, model.residues);
    EXPECT_LT(result.before.singular_value, 1.0);
    EXPECT_NEAR(result.before.singular_value, 0.99, 1e-6);
    EXPECT_EQ(result.after.singular_value, result.before.singular_value);
}
