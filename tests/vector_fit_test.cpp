#include "fit/vector_fit.h"

#include "bench/network_file.h"
#include "fit/network_fit.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <complex>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

namespace {

// How much slower than a release build this one does the arithmetic, and so how far
// past the time limit the last relocation and the residues may run: Eigen without
// optimisation (CI's sanitizer build is a debug build) is some thirty times slower, the
// sanitizers alone (the address or the thread sanitizer) make it ten to fifteen times.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool sanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool sanitizer = true;
#else
constexpr bool sanitizer = false;
#endif
#else
constexpr bool sanitizer = false;
#endif
#if defined(__OPTIMIZE__)
constexpr double slowdown = sanitizer ? 15.0 : 1.0;
#else
constexpr double slowdown = sanitizer ? 60.0 : 30.0;
#endif

using Complex = std::complex<double>;
constexpr double two_pi = 2.0 * std::numbers::pi;

// A deterministic sequence in [-1, 1), so that the cases are the same on every run.
class Sequence {
public:
    explicit Sequence(std::uint64_t seed) : state_(seed) {}
    double next()
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 4503599627370496.0 - 1.0;
    }

private:
    std::uint64_t state_;
};

struct Sampled {
    std::vector<double> frequencies;
    std::vector<Complex> samples;
};

Sampled sample(const RationalModel& model, const std::vector<double>& frequencies)
{
    Sampled data{frequencies, {}};
    const int n = model.port_count;
    for (double f : frequencies) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                data.samples.push_back(evaluate_entry(model, i, j, f));
            }
        }
    }
    return data;
}

std::vector<double> linear_sweep(double first, double last, int points)
{
    std::vector<double> frequencies;
    for (int k = 0; k < points; ++k) {
        frequencies.push_back(first + (last - first) * k / (points - 1));
    }
    return frequencies;
}

// A network with the given poles (in hertz: real part the damping, imaginary part the
// resonance; a pair held once) and residues of a size that keeps |S| about 1.
RationalModel network(int ports, const std::vector<Complex>& poles_hz, std::uint64_t seed)
{
    Sequence random(seed);
    RationalModel model;
    model.port_count = ports;
    const auto entries = static_cast<std::size_t>(ports * ports);
    for (const Complex& pole_hz : poles_hz) {
        const Complex pole = two_pi * pole_hz;
        model.poles.push_back(pole);
        const double size = 0.3 * std::fabs(pole.real());
        for (std::size_t e = 0; e < entries; ++e) {
            const double imag = pole.imag() == 0.0 ? 0.0 : size * random.next();
            model.residues.push_back({size * random.next(), imag});
        }
    }
    for (std::size_t e = 0; e < entries; ++e) {
        model.constant.push_back(0.2 * random.next());
    }
    return model;
}

int pole_count(const RationalModel& model)
{
    int count = 0;
    for (const Complex& pole : model.poles) {
        count += pole.imag() == 0.0 ? 1 : 2;
    }
    return count;
}

void expect_stable(const RationalModel& model, const std::string& what)
{
    for (const Complex& pole : model.poles) {
        EXPECT_LT(pole.real(), 0.0) << what << ": pole " << pole;
        EXPECT_GE(pole.imag(), 0.0) << what << ": a pair is held by its upper member";
    }
    EXPECT_EQ(model.residues.size(), model.poles.size() * entry_count(model)) << what;
    EXPECT_EQ(model.constant.size(), entry_count(model)) << what;
}

// The largest |difference| between the model and `truth` at the points and halfway
// between them, relative to the truth's largest |S| at the points.
double largest_difference(const RationalModel& model, const RationalModel& truth,
                          const std::vector<double>& frequencies)
{
    double largest = 0.0;
    double difference = 0.0;
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        std::vector<double> at = {frequencies[k]};
        if (k + 1 < frequencies.size()) {
            at.push_back(0.5 * (frequencies[k] + frequencies[k + 1]));
        }
        for (double f : at) {
            for (int i = 0; i < truth.port_count; ++i) {
                for (int j = 0; j < truth.port_count; ++j) {
                    const Complex expected = evaluate_entry(truth, i, j, f);
                    largest = std::max(largest, std::abs(expected));
                    difference = std::max(difference, std::abs(evaluate_entry(model, i, j, f) - expected));
                }
            }
        }
    }
    return difference / largest;
}

// The largest |S| of any entry on a sweep ten times denser than the points.
double peak_on_dense_sweep(const RationalModel& model, const std::vector<double>& frequencies)
{
    double peak = 0.0;
    for (std::size_t k = 0; k + 1 < frequencies.size(); ++k) {
        for (int step = 0; step <= 10; ++step) {
            const double f = frequencies[k] + (frequencies[k + 1] - frequencies[k]) * step / 10.0;
            for (int i = 0; i < model.port_count; ++i) {
                for (int j = 0; j < model.port_count; ++j) {
                    peak = std::max(peak, std::abs(evaluate_entry(model, i, j, f)));
                }
            }
        }
    }
    return peak;
}

double largest_magnitude(const std::vector<Complex>& samples)
{
    double largest = 0.0;
    for (const Complex& value : samples) {
        largest = std::max(largest, std::abs(value));
    }
    return largest;
}

struct KnownNetwork {
    const char* name;
    int ports;
    std::vector<Complex> poles_hz;
    std::vector<double> frequencies;
};

std::vector<KnownNetwork> known_networks()
{
    return {
        {"one port, real poles, from DC", 1, {{-1e8, 0.0}, {-3e9, 0.0}}, linear_sweep(0.0, 1e10, 101)},
        {"two ports, pairs and a real pole", 2,
         {{-5e7, 1e9}, {-2e8, 4.5e9}, {-1e8, 7e9}, {-8e8, 0.0}}, linear_sweep(1e7, 1e10, 201)},
        {"four ports, pairs and real poles, from DC", 4,
         {{-3e7, 6e8}, {-1e8, 2e9}, {-4e8, 3.5e9}, {-2e8, 6e9}, {-2e9, 0.0}, {-6e9, 0.0}},
         linear_sweep(0.0, 8e9, 301)},
        // A high-Q resonance and one well above the band.
        {"two ports, a sharp resonance", 2, {{-3e7, 2e9}, {-1e9, 1.2e10}}, linear_sweep(1e8, 5e9, 600)},
    };
}

TEST(VectorFit, KnownNetworksGiveBackTheirPolesAndResponse)
{
    std::uint64_t seed = 1;
    for (const KnownNetwork& known : known_networks()) {
        const RationalModel truth = network(known.ports, known.poles_hz, seed++);
        const Sampled data = sample(truth, known.frequencies);
        for (const bool automatic : {false, true}) {
            SCOPED_TRACE(std::string(known.name) + (automatic ? ", order chosen" : ", order given"));
            RationalFitOptions options;
            options.order = automatic ? 0 : pole_count(truth);
            options.error_target = 1e-11;
            const RationalFit fit = fit_rational_model(data.frequencies, data.samples, known.ports, options);
            expect_stable(fit.model, known.name);
            EXPECT_EQ(fit.report.pole_count, pole_count(fit.model));
            EXPECT_LE(largest_difference(fit.model, truth, data.frequencies), 1e-9);
            EXPECT_LE(fit.report.rms_error, 1e-9);
            EXPECT_LE(fit.report.largest_error, 1e-9);
            EXPECT_EQ(fit.report.warnings & ~unsigned{fit_dc_extrapolated}, 0u);
            if (automatic) {
                continue;
            }
            // Every true pole is found, and nothing else is there.
            ASSERT_EQ(fit.model.poles.size(), truth.poles.size());
            for (const Complex& pole : truth.poles) {
                double nearest = 1e300;
                for (const Complex& found : fit.model.poles) {
                    nearest = std::min(nearest, std::abs(found - pole) / std::abs(pole));
                }
                EXPECT_LE(nearest, 1e-9) << "pole " << pole;
            }
        }
    }
}

TEST(VectorFit, TheOrderChosenReachesTheTargetWithFewPoles)
{
    const KnownNetwork known = known_networks()[2];
    const RationalModel truth = network(known.ports, known.poles_hz, 7);
    const Sampled data = sample(truth, known.frequencies);
    const RationalFit fit = fit_rational_model(data.frequencies, data.samples, known.ports);
    expect_stable(fit.model, known.name);
    EXPECT_LE(fit.report.rms_error, 1e-3);
    EXPECT_LE(fit.report.pole_count, 2 * pole_count(truth));
    EXPECT_EQ(fit.report.warnings, 0u);
    // The report's errors are those of the model at the points.
    double rms = 0.0;
    const double unit = largest_magnitude(data.samples);
    for (std::size_t k = 0; k < data.frequencies.size(); ++k) {
        for (int e = 0; e < 16; ++e) {
            rms += std::norm(evaluate_entry(fit.model, e / 4, e % 4, data.frequencies[k]) - data.samples[k * 16 + static_cast<std::size_t>(e)]);
        }
    }
    rms = std::sqrt(rms / static_cast<double>(data.samples.size())) / unit;
    EXPECT_NEAR(fit.report.rms_error, rms, 1e-3 * rms + 1e-15);
    EXPECT_DOUBLE_EQ(fit.report.largest_magnitude, unit);
}

// The target is a ceiling: where one more pair takes the error from near the target to
// far below it, the pair is worth having; where it gains little, the smaller model stays.
TEST(VectorFit, PastTheTargetOnlyAnAdditionThatHalvesTheErrorIsKept)
{
    RationalModel truth = network(2, {{-1e8, 2e9}, {-2e8, 6e9}, {-1.5e8, 8.5e9}}, 31);
    // The third pair carries a few ten-thousandths of the response.
    for (std::size_t e = 8; e < 12; ++e) {
        truth.residues[e] *= 2e-3;
    }
    const Sampled data = sample(truth, linear_sweep(1e7, 1e10, 300));
    const RationalFit fit = fit_rational_model(data.frequencies, data.samples, 2);
    expect_stable(fit.model, "weak pair");
    EXPECT_EQ(fit.report.pole_count, 6);
    EXPECT_LE(fit.report.rms_error, 1e-9);

    // Noise well below the target: the error an addition leaves is about the same, so the
    // growth ends at the first order that reaches the target.
    Sampled noisy = data;
    Sequence noise(4);
    const double unit = largest_magnitude(data.samples);
    for (Complex& value : noisy.samples) {
        value += 2e-4 * unit * Complex(noise.next(), noise.next());
    }
    const RationalFit noisy_fit = fit_rational_model(noisy.frequencies, noisy.samples, 2);
    EXPECT_LE(noisy_fit.report.rms_error, 1e-3);
    EXPECT_EQ(noisy_fit.report.pole_count, 4);
}

// Measured data stop improving at their noise: the order must stop there too, not grow
// far past the poles the network has while each addition still gains a little.
TEST(VectorFit, NoisyDataStopNearTheTrueOrderAtTheNoise)
{
    std::vector<Complex> poles_hz;
    for (int k = 1; k <= 10; ++k) {
        poles_hz.push_back({-2e7 * k, 9e8 * k});
    }
    const RationalModel truth = network(2, poles_hz, 21);
    Sampled data = sample(truth, linear_sweep(1e7, 1e10, 400));
    const double unit = largest_magnitude(data.samples);
    Sequence noise(8);
    for (const double level : {3e-3, 1e-2}) {
        SCOPED_TRACE(level);
        Sampled noisy = data;
        for (Complex& value : noisy.samples) {
            value += level * unit * Complex(noise.next(), noise.next());
        }
        const RationalFit fit = fit_rational_model(noisy.frequencies, noisy.samples, 2);
        expect_stable(fit.model, "noisy");
        // A sanitizer build may end the fit at the time limit, short of the noise.
        if ((fit.report.warnings & fit_time_limit) != 0 && slowdown > 1.0) {
            continue;
        }
        EXPECT_LE(fit.report.pole_count, pole_count(truth) + 8);
        // Uniform noise in [-1, 1) on both parts has an RMS of sqrt(2/3) of its level.
        EXPECT_LE(fit.report.rms_error, 1.05 * std::sqrt(2.0 / 3.0) * level);
        EXPECT_NE(fit.report.warnings & fit_target_not_reached, 0u);
    }
}

TEST(VectorFit, ThreeExamplePointsCapTheOrderAndDoNotRing)
{
    // The amplifier example's three points (GHz, MA: S11 S21 S12 S22).
    const double rows[3][9] = {
        {1.0, 0.62, -95.0, 4.10, 120.0, 0.050, 60.0, 0.48, -40.0},
        {2.0, 0.55, -150.0, 3.20, 80.0, 0.070, 45.0, 0.40, -75.0},
        {3.0, 0.50, 160.0, 2.40, 45.0, 0.085, 30.0, 0.36, -110.0},
    };
    Sampled data;
    for (const auto& row : rows) {
        data.frequencies.push_back(row[0] * 1e9);
        const int order[4] = {0, 2, 1, 3};  // S11 S21 S12 S22 into row-major order
        Complex point[4];
        for (int k = 0; k < 4; ++k) {
            point[order[k]] = std::polar(row[1 + 2 * k], row[2 + 2 * k] * std::numbers::pi / 180.0);
        }
        data.samples.insert(data.samples.end(), point, point + 4);
    }
    for (const int order : {0, 9}) {
        RationalFitOptions options;
        options.order = order;
        const RationalFit fit = fit_rational_model(data.frequencies, data.samples, 2, options);
        SCOPED_TRACE(order);
        expect_stable(fit.model, "amp");
        EXPECT_LE(fit.report.pole_count, 2);
        EXPECT_NE(fit.report.warnings & fit_order_capped, 0u);
        EXPECT_NE(fit.report.warnings & fit_dc_extrapolated, 0u);
        EXPECT_LE(peak_on_dense_sweep(fit.model, data.frequencies), 1.5 * largest_magnitude(data.samples));
        EXPECT_TRUE(std::isfinite(fit.report.rms_error));
    }
}

TEST(VectorFit, ANarrowBandStaysNearTheDataOffTheBand)
{
    // Three neighbouring points of a 2-port file span under 1 % of their frequency: a
    // relocated pair took some windows' models to 13 times the data's largest |S| at DC
    // or far above the band.
    const NetworkFile file = read_network_file(test_data("hfss_twoport.s2p"));
    ASSERT_EQ(file.error, "");
    ScatteringSamples all;
    ASSERT_TRUE(network_samples(file.network, all));
    const std::size_t entries = 4;
    for (std::size_t first = 0; first + 3 <= all.frequency_hz.size(); first += 10) {
        SCOPED_TRACE(all.frequency_hz[first]);
        const std::vector<double> frequencies(all.frequency_hz.begin() + static_cast<std::ptrdiff_t>(first),
                                              all.frequency_hz.begin() + static_cast<std::ptrdiff_t>(first + 3));
        const std::vector<Complex> samples(all.values.begin() + static_cast<std::ptrdiff_t>(first * entries),
                                           all.values.begin() + static_cast<std::ptrdiff_t>((first + 3) * entries));
        const RationalFit fit = fit_rational_model(frequencies, samples, 2);
        expect_stable(fit.model, "window");
        EXPECT_LE(fit.report.rms_error, 1e-3);
        double peak = 0.0;
        for (int step = 0; step <= 600; ++step) {
            // Four decades below the band to two above, then infinity.
            const double f = step == 600 ? 1e300 : frequencies[0] * std::pow(10.0, -4.0 + step / 100.0);
            for (int i = 0; i < 2; ++i) {
                for (int j = 0; j < 2; ++j) {
                    peak = std::max(peak, std::abs(evaluate_entry(fit.model, i, j, f)));
                }
            }
        }
        EXPECT_LE(peak, 1.05 * largest_magnitude(samples));
    }
    // A resonance inside a band as narrow is the data's own: the smooth centre model
    // misses the target, and the relocation finds the pole.
    RationalModel resonance;
    resonance.port_count = 1;
    resonance.poles = {two_pi * Complex(-2e6, 1e9)};
    resonance.residues = {two_pi * Complex(1e6, 0.5e6)};
    resonance.constant = {0.1};
    const Sampled data = sample(resonance, linear_sweep(0.98e9, 1.02e9, 41));
    const RationalFit fit = fit_rational_model(data.frequencies, data.samples, 1);
    EXPECT_LE(fit.report.rms_error, 1e-3);
    double nearest = std::numeric_limits<double>::infinity();
    for (const Complex& pole : fit.model.poles) {
        nearest = std::min(nearest, std::abs(pole - resonance.poles[0]) / std::abs(resonance.poles[0]));
    }
    EXPECT_LE(nearest, 1e-4);
}

TEST(VectorFit, BandFarFromDcWarnsThatDcIsExtrapolated)
{
    const RationalModel truth = network(2, {{-1e8, 5.5e9}, {-3e8, 6.2e9}}, 11);
    for (const double first : {5e9, 1e8}) {
        const Sampled data = sample(truth, linear_sweep(first, 7e9, 150));
        const RationalFit fit = fit_rational_model(data.frequencies, data.samples, 2);
        SCOPED_TRACE(first);
        expect_stable(fit.model, "band");
        EXPECT_LE(fit.report.rms_error, 1e-3);
        EXPECT_EQ((fit.report.warnings & fit_dc_extrapolated) != 0, first == 5e9);
    }
}

TEST(VectorFit, RandomDataGiveTheBestModelWithinTheTimeLimit)
{
    struct Case {
        int ports;
        int points;
        double limit_seconds;
    };
    for (const Case& c : {Case{2, 300, 2.0}, Case{8, 2000, 0.5}}) {
        Sequence random(99);
        Sampled data{linear_sweep(1e6, 1e10, c.points), {}};
        for (std::size_t k = 0; k < static_cast<std::size_t>(c.points * c.ports * c.ports); ++k) {
            data.samples.push_back({random.next(), random.next()});
        }
        RationalFitOptions options;
        options.time_limit_seconds = c.limit_seconds;
        const auto start = std::chrono::steady_clock::now();
        const RationalFit fit = fit_rational_model(data.frequencies, data.samples, c.ports, options);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        SCOPED_TRACE(c.ports);
        expect_stable(fit.model, "random");
        // The last relocation and the residues may run past the limit, not much more; the
        // bound is loose, as the suite runs beside other tests on a busy machine: without
        // the limit the search would run for minutes.
        EXPECT_LE(seconds, 4.0 * slowdown * (c.limit_seconds + 1.0));
        EXPECT_NE(fit.report.warnings & fit_target_not_reached, 0u);
        EXPECT_GT(fit.report.rms_error, 1e-3);
        EXPECT_TRUE(std::isfinite(fit.report.rms_error));
        EXPECT_TRUE(std::isfinite(fit.report.largest_error));
    }
}

TEST(VectorFit, ThreadsChangeNothingInTheResult)
{
    const KnownNetwork known = known_networks()[1];
    const RationalModel truth = network(known.ports, known.poles_hz, 5);
    Sampled data = sample(truth, known.frequencies);
    Sequence noise(3);
    for (Complex& value : data.samples) {
        value += Complex(1e-3 * noise.next(), 1e-3 * noise.next());
    }
    RationalFitOptions options;
    options.threads = 1;
    const RationalFit one = fit_rational_model(data.frequencies, data.samples, 2, options);
    options.threads = 7;
    const RationalFit seven = fit_rational_model(data.frequencies, data.samples, 2, options);
    EXPECT_EQ(one.model.poles, seven.model.poles);
    EXPECT_EQ(one.model.residues, seven.model.residues);
    EXPECT_EQ(one.model.constant, seven.model.constant);
}

// One point says nothing of the frequency dependence, but its complex values must come
// back: D alone is real, so the model takes one real pole at the point's frequency.
TEST(VectorFit, OnePointIsHeldExactlyByOneRealPole)
{
    const std::vector<double> frequencies = {2.5e9};
    const std::vector<Complex> samples = {{0.3, -0.4}, {-0.7, 0.2}, {-0.7, 0.2}, {0.05, 0.6}};
    for (const int order : {0, 3}) {
        SCOPED_TRACE(order);
        RationalFitOptions options;
        options.order = order;
        const RationalFit fit = fit_rational_model(frequencies, samples, 2, options);
        expect_stable(fit.model, "one point");
        ASSERT_EQ(fit.model.poles.size(), 1u);
        EXPECT_EQ(fit.model.poles[0].imag(), 0.0);
        EXPECT_NEAR(fit.model.poles[0].real(), -two_pi * 2.5e9, 1e-6 * two_pi * 2.5e9);
        for (int e = 0; e < 4; ++e) {
            EXPECT_LE(std::abs(evaluate_entry(fit.model, e / 2, e % 2, 2.5e9) - samples[static_cast<std::size_t>(e)]), 1e-14);
        }
        EXPECT_LE(fit.report.rms_error, 1e-14);
        EXPECT_NE(fit.report.warnings & fit_dc_extrapolated, 0u);
        EXPECT_EQ((fit.report.warnings & fit_order_capped) != 0, order > 1);
    }
}

TEST(VectorFit, UnusableInputGivesAnEmptyModel)
{
    const std::vector<Complex> four(4, Complex(0.5, 0.0));
    struct Case {
        const char* what;
        std::vector<double> frequencies;
        std::vector<Complex> samples;
        int ports;
    };
    const Case cases[] = {
        {"no points", {}, {}, 1},
        {"no ports", {1e9}, {Complex(1.0)}, 0},
        {"frequencies not increasing", {2e9, 1e9}, {four.begin(), four.begin() + 2}, 1},
        {"a repeated frequency", {1e9, 1e9}, {four.begin(), four.begin() + 2}, 1},
        {"a negative frequency", {-1.0, 1e9}, {four.begin(), four.begin() + 2}, 1},
        {"samples short of the points", {1e9, 2e9}, four, 2},
        {"a value not finite", {1e9, 2e9}, {Complex(1.0), Complex(std::nan(""), 0.0)}, 1},
    };
    for (const Case& c : cases) {
        const RationalFit fit = fit_rational_model(c.frequencies, c.samples, c.ports);
        EXPECT_EQ(fit.report.warnings, unsigned{fit_invalid_input}) << c.what;
        EXPECT_EQ(fit.model.port_count, 0) << c.what;
        EXPECT_TRUE(fit.model.poles.empty()) << c.what;
    }
}

TEST(VectorFit, EveryRealFileGivesAStableModel)
{
    // Where a figure of another fitter is known, an RMS error at most 1.5 times it; an
    // order that leaves room for the noise but not for growing on past it; a single point
    // held exactly by one real pole.
    struct Case {
        const char* name;
        double rms_limit;  // 0: none
        int pole_limit;    // 0: none
    };
    const Case cases[] = {
        {"Agilent_E5071B.s4p", 1.5 * 1.5e-3, 100},
        {"BFU520_05V0_010mA_NF_SP.s2p", 0.0, 0},
        {"Clarity_example.S2P", 0.0, 0},
        {"EP2C+_Plus25DegC_Unit1.S3P", 0.0, 60},
        {"LFCN-2352+_Plus25degC.s2p", 1.5 * 3.8e-3, 100},
        {"RS_ZVR_1.20_beta_f.s2p", 1e-12, 1},
        {"designer_wilkinson_splitter.s3p", 1e-12, 1},
        {"hfss_19.2.s8p", 0.0, 0},
        {"hfss_twoport.s2p", 1.5 * 1.1e-4, 0},
        {"ro,1.s1p", 0.0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const NetworkFile file = read_network_file(test_data(c.name));
        ASSERT_EQ(file.error, "");
        const Points& points = file.network.points;
        std::vector<double> frequencies;
        for (int k = 1; k <= points.count(); ++k) {
            frequencies.push_back(points.frequency_hz(k));
        }
        RationalFitOptions options;
        options.time_limit_seconds = 10.0;
        const RationalFit fit = fit_network(file.network, options);
        expect_stable(fit.model, c.name);
        EXPECT_EQ(fit.model.port_count, file.network.port_count);
        EXPECT_EQ(fit.report.warnings & (fit_invalid_input | fit_no_memory), 0u);
        // A narrow band of three or more points takes three poles; any other, one less than its points.
        const double first = points.frequency_hz(1);
        const double last = points.frequency_hz(points.count());
        const bool narrow = points.count() >= 3 && last - first < 0.1 * last;
        EXPECT_LE(fit.report.pole_count, narrow ? 3 : std::max(1, points.count() - 1));
        EXPECT_TRUE(std::isfinite(fit.report.rms_error));
        EXPECT_LE(peak_on_dense_sweep(fit.model, frequencies), 1.5 * fit.report.largest_magnitude);
        if (fit.report.rms_error > 1e-3) {
            EXPECT_NE(fit.report.warnings & fit_target_not_reached, 0u);
        }
        // A slow build may end a fit at the time limit, with the best model it had then.
        if (slowdown == 1.0) {
            EXPECT_EQ(fit.report.warnings & fit_time_limit, 0u);
        }
        if ((fit.report.warnings & fit_time_limit) != 0) {
            continue;
        }
        if (c.rms_limit > 0.0) {
            EXPECT_LE(fit.report.rms_error, c.rms_limit);
        }
        if (c.pole_limit > 0) {
            EXPECT_LE(fit.report.pole_count, c.pole_limit);
        }
    }
}

}  // namespace
