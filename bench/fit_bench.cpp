// Fits a Touchstone file's S-parameters with the rational fit and prints the order, the
// errors, the warnings and the time: the bench of the fit and the source of the README's
// table of real files.
//
// usage: bench_fit FILE [--order N] [--error E] [--time-limit SECONDS] [--threads N]
#include "bench/touchstone_samples.h"
#include "fit/vector_fit.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_fit FILE [--order N] [--error E] [--time-limit SECONDS] [--threads N]\n");
        return 2;
    }
    RationalFitOptions options;
    for (int a = 2; a + 1 < argc; a += 2) {
        if (std::strcmp(argv[a], "--order") == 0) options.order = std::atoi(argv[a + 1]);
        else if (std::strcmp(argv[a], "--error") == 0) options.error_target = std::atof(argv[a + 1]);
        else if (std::strcmp(argv[a], "--time-limit") == 0) options.time_limit_seconds = std::atof(argv[a + 1]);
        else if (std::strcmp(argv[a], "--threads") == 0) options.threads = std::atoi(argv[a + 1]);
        else {
            std::fprintf(stderr, "unknown option %s\n", argv[a]);
            return 2;
        }
    }
    const TouchstoneSamples file = read_touchstone_samples(argv[1]);
    if (!file.error.empty()) {
        std::fprintf(stderr, "%s: %s\n", argv[1], file.error.c_str());
        return 1;
    }
    const auto start = std::chrono::steady_clock::now();
    const RationalFit fit = fit_rational_model(file.frequencies_hz, file.samples, file.port_count, options);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    for (const auto& pole : fit.model.poles) {
        if (pole.real() >= 0.0) {
            std::printf("UNSTABLE pole %g%+gj\n", pole.real(), pole.imag());
        }
    }
    const RationalFitReport& r = fit.report;
    std::string warnings;
    if (r.warnings & fit_target_not_reached) warnings += " target-not-reached";
    if (r.warnings & fit_order_capped) warnings += " order-capped";
    if (r.warnings & fit_dc_extrapolated) warnings += " dc-extrapolated";
    if (r.warnings & fit_time_limit) warnings += " time-limit";
    if (r.warnings & fit_invalid_input) warnings += " invalid-input";
    std::printf("ports %d points %zu poles %d rms %.3e largest %.3e at %.6g Hz iterations %d time %.3f s warnings%s\n",
                file.port_count, file.frequencies_hz.size(), r.pole_count, r.rms_error, r.largest_error,
                r.largest_error_frequency_hz, r.iterations, seconds, warnings.empty() ? " none" : warnings.c_str());
    if (std::getenv("BENCH_FIT_POINTS") != nullptr) {
        for (std::size_t k = 0; k < file.frequencies_hz.size(); ++k) {
            const auto fitted = evaluate_entry(fit.model, 0, 0, file.frequencies_hz[k]);
            std::printf("%g %.3e\n", file.frequencies_hz[k], std::abs(fitted - file.samples[k * static_cast<std::size_t>(file.port_count * file.port_count)]));
        }
    }
    if (std::getenv("BENCH_FIT_ENTRIES") != nullptr) {
        const int n = file.port_count;
        for (int e = 0; e < n * n; ++e) {
            double sum = 0.0;
            for (std::size_t k = 0; k < file.frequencies_hz.size(); ++k) {
                const auto fitted = evaluate_entry(fit.model, e / n, e % n, file.frequencies_hz[k]);
                sum += std::norm(fitted - file.samples[k * static_cast<std::size_t>(n * n) + static_cast<std::size_t>(e)]);
            }
            std::printf("entry %d %d rms %.3e\n", e / n + 1, e % n + 1,
                        std::sqrt(sum / static_cast<double>(file.frequencies_hz.size())) / r.largest_magnitude);
        }
    }
    return 0;
}
