// Fits a Touchstone file's S-parameters with the rational fit and prints the order, the
// errors, the warnings and the time, then the passivity enforcement's figures and time:
// the bench of the fit and of the enforcement, and the source of the README's table of
// real files.
//
// usage: bench_fit FILE [--order N] [--error E] [--time-limit SECONDS] [--threads N]
//                       [--passive auto|yes|no]
#include "bench/network_file.h"
#include "fit/network_fit.h"
#include "fit/passivity.h"
#include "model/network_conversion.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// Exit status 2 means a command line that was not understood, 1 a file that could not be read or
// samples that found no memory. Warnings of the fit and the passivity outcome are only printed and
// leave the status at 0.
int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_fit FILE [--order N] [--error E] [--time-limit SECONDS] [--threads N] "
                             "[--passive auto|yes|no]\n");
        return 2;
    }
    RationalFitOptions options;
    PassiveChoice choice = PassiveChoice::automatic;
    // Options come in pairs after the file name, so the step is two; a + 1 < argc keeps the
    // value's index inside argv.
    for (int a = 2; a + 1 < argc; a += 2) {
        if (std::strcmp(argv[a], "--order") == 0) options.order = std::atoi(argv[a + 1]);
        else if (std::strcmp(argv[a], "--error") == 0) options.error_target = std::atof(argv[a + 1]);
        else if (std::strcmp(argv[a], "--time-limit") == 0) options.time_limit_seconds = std::atof(argv[a + 1]);
        else if (std::strcmp(argv[a], "--threads") == 0) options.threads = std::atoi(argv[a + 1]);
        else if (std::strcmp(argv[a], "--passive") == 0) {
            // Only "yes" and "no" are matched; every other word, "auto" among them, gives the
            // automatic choice.
            choice = std::strcmp(argv[a + 1], "yes") == 0  ? PassiveChoice::yes
                     : std::strcmp(argv[a + 1], "no") == 0 ? PassiveChoice::no
                                                           : PassiveChoice::automatic;
        }
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[a]);
            return 2;
        }
    }
    const NetworkFile file = read_network_file(argv[1]);
    if (!file.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], file.error.c_str());
        return 1;
    }
    // These references point into `file`, which has to outlive them.
    const NetworkData& network = file.network;
    const Points& points = network.points;
    const int n = network.port_count;
    // The same samples feed the fit and the enforcement. They are built before the clock starts,
    // so the conversion is not counted in either time.
    ScatteringSamples samples;
    if (!network_samples(network, samples)) {
        std::fprintf(stderr, "%s: no memory for the samples\n", argv[1]);
        return 1;
    }
    // A steady clock is not moved by changes to the system time, and only the fit itself lies
    // between its two readings.
    const auto start = std::chrono::steady_clock::now();
    const RationalFit fit = fit_rational_model(samples.frequency_hz, samples.values, n, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& pole : fit.model.poles) {
        // A pole on the imaginary axis is reported too, as its response never decays. The "+" flag
        // writes the sign between the parts: 1 and -3 print as "1-3j".
        if (pole.real() >= 0.0) {
            std::printf("UNSTABLE pole %g%+gj\n", pole.real(), pole.imag());
        }
    }
    const RationalFitReport& r = fit.report;
    std::string warnings;
    // The warnings are bits and several can be set at once. Each word brings its own leading space
    // because the format below has none after "warnings"; " none" does the same.
    if (r.warnings & fit_target_not_reached) warnings += " target-not-reached";
    if (r.warnings & fit_order_capped) warnings += " order-capped";
    if (r.warnings & fit_dc_extrapolated) warnings += " dc-extrapolated";
    if (r.warnings & fit_time_limit) warnings += " time-limit";
    if (r.warnings & fit_invalid_input) warnings += " invalid-input";
    if (r.warnings & fit_no_memory) warnings += " no-memory";
    std::printf("ports %d points %d poles %d rms %.3e largest %.3e at %.6g Hz iterations %d time %.3f s warnings%s\n",
                n, points.count(), r.pole_count, r.rms_error, r.largest_error, r.largest_error_frequency_hz,
                r.iterations, seconds, warnings.empty() ? " none" : warnings.c_str());
    // Enforcement is timed apart from the fit and starts from the fitted model, whatever warnings
    // that carries.
    const auto enforcement_start = std::chrono::steady_clock::now();
    const PassivityResult passivity = make_passive(fit.model, samples, choice);
    const double enforcement_seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - enforcement_start).count();
    const char* outcome = "";
    switch (passivity.outcome) {
    case PassivityOutcome::passive: outcome = "passive"; break;
    case PassivityOutcome::not_passive: outcome = "NOT-PASSIVE"; break;
    case PassivityOutcome::active_data: outcome = "active-data"; break;
    case PassivityOutcome::not_asked: outcome = "not-asked"; break;
    case PassivityOutcome::mismatched_data: outcome = "mismatched-data"; break;
    case PassivityOutcome::not_assessed: outcome = "NOT-ASSESSED"; break;
    case PassivityOutcome::no_memory: outcome = "no-memory"; break;
    }
    // The singular values are printed as peaks with their frequencies; a scattering matrix is
    // passive where none exceeds 1.
    std::printf("passivity %s data %.6f at %.6g Hz model %.6f at %.6g Hz after %.6f rms %.3e after %.3e "
                "iterations %d time %.3f s\n",
                outcome, passivity.data_peak.singular_value, passivity.data_peak.frequency_hz,
                passivity.before.singular_value, passivity.before.frequency_hz, passivity.after.singular_value,
                passivity.rms_error_before, passivity.rms_error_after, passivity.iterations, enforcement_seconds);
    // The error of each entry over the points, or of S11 at each point.
    auto error = [&](int k, int l, int m) {
        // Ports count from 1 in the points but from 0 in the model, so S21 is entry (1, 0) there.
        // The file's number pair is made complex before subtracting. The model is the fitted one,
        // so these errors are those before enforcement.
        const auto fitted = evaluate_entry(fit.model, l - 1, m - 1, points.frequency_hz(k));
        return std::abs(fitted - complex_from_pair(network.format, points.pair(k, l, m)));
    };
    // Only the variable's presence counts, not its value.
    if (std::getenv("BENCH_FIT_POINTS") != nullptr) {
        for (int k = 1; k <= points.count(); ++k) {
            std::printf("%g %.3e\n", points.frequency_hz(k), error(k, 1, 1));
        }
    }
    if (std::getenv("BENCH_FIT_ENTRIES") != nullptr) {
        for (int l = 1; l <= n; ++l) {
            for (int m = 1; m <= n; ++m) {
                double sum = 0.0;
                for (int k = 1; k <= points.count(); ++k) {
                    sum += error(k, l, m) * error(k, l, m);
                }
                // Relative rms: the root of the mean squared error, divided by the report's
                // largest magnitude. Errors of 0.03 and 0.04 at two points sum to 0.0025 when
                // squared, giving a root mean of 0.03536; with a largest magnitude of 0.5 the line
                // shows 7.071e-02.
                std::printf("entry %d %d rms %.3e\n", l, m,
                            std::sqrt(sum / static_cast<double>(points.count())) / r.largest_magnitude);
            }
        }
    }
    return 0;
}
