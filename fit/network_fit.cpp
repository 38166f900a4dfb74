/*
 * Copies a network's points into the flat arrays that the fit takes, then runs the fit on them. A
 * failed allocation becomes a false return and then a warning in the report, so it does not leave
 * here as an exception.
 */
#include "fit/network_fit.h"

#include "model/network_conversion.h"

#include <complex>
#include <cstddef>
#include <new>
#include <vector>

bool network_samples(const NetworkData& network, ScatteringSamples& samples)
{
    const Points& points = network.points;
    const int ports = points.port_count();
    const auto count = static_cast<std::size_t>(points.count());
    const auto entries = static_cast<std::size_t>(ports) * static_cast<std::size_t>(ports);
    samples.port_count = ports;
    try {
        samples.frequency_hz.resize(count);
        samples.values.resize(count * entries);
    } catch (const std::bad_alloc&) {
        // The first resize may have succeeded, so both arrays and the port count are reset
        // together.
        samples = ScatteringSamples{};
        return false;
    }
    for (std::size_t k = 0; k < count; ++k) {
        const int point = static_cast<int>(k) + 1;
        samples.frequency_hz[k] = points.frequency_hz(point);
        for (int l = 1; l <= ports; ++l) {
            for (int m = 1; m <= ports; ++m) {
                const std::size_t entry = static_cast<std::size_t>((l - 1) * ports + (m - 1));
                // Points and ports count from 1, the arrays from 0: in a 2-port, the second
                // point's (2, 1) lands at 1 * 4 + 2 = 6.
                samples.values[k * entries + entry] = complex_from_pair(network.format, points.pair(point, l, m));
            }
        }
    }
    return true;
}

RationalFit fit_network(const NetworkData& network, const RationalFitOptions& options)
{
    ScatteringSamples samples;
    if (!network_samples(network, samples)) {
        RationalFit fit;
        fit.report.warnings = fit_no_memory;
        return fit;
    }
    return fit_rational_model(samples.frequency_hz, samples.values, samples.port_count, options);
}
