#include "fit/network_fit.h"

#include "model/network_conversion.h"

#include <complex>
#include <cstddef>
#include <new>
#include <vector>

RationalFit fit_network(const NetworkData& network, const RationalFitOptions& options)
{
    const Points& points = network.points;
    const int ports = points.port_count();
    const auto count = static_cast<std::size_t>(points.count());
    const auto entries = static_cast<std::size_t>(ports) * static_cast<std::size_t>(ports);
    std::vector<double> frequencies;
    std::vector<std::complex<double>> samples;
    // The samples of a large file need as much memory again as its points: a file that
    // the reader could hold may still not be fitted.
    try {
        frequencies.resize(count);
        samples.resize(count * entries);
    } catch (const std::bad_alloc&) {
        RationalFit fit;
        fit.report.warnings = fit_no_memory;
        return fit;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const int point = static_cast<int>(k) + 1;
        frequencies[k] = points.frequency_hz(point);
        for (int l = 1; l <= ports; ++l) {
            for (int m = 1; m <= ports; ++m) {
                const std::size_t entry = static_cast<std::size_t>((l - 1) * ports + (m - 1));
                samples[k * entries + entry] = complex_from_pair(network.format, points.pair(point, l, m));
            }
        }
    }
    return fit_rational_model(frequencies, samples, ports, options);
}
