/*
 * Evaluates one matrix entry of the pole-residue sum at a single frequency, leaving the model
 * unchanged.
 */
#include "model/rational_model.h"

#include <numbers>

std::complex<double> evaluate_entry(const RationalModel& model, int i, int j, double frequency_hz)
{
    const std::complex<double> s(0.0, 2.0 * std::numbers::pi * frequency_hz);
    const std::size_t entries = entry_count(model);
    const std::size_t entry = static_cast<std::size_t>(i * model.port_count + j);
    std::complex<double> value = model.constant[entry];
    for (std::size_t k = 0; k < model.poles.size(); ++k) {
        const std::complex<double> pole = model.poles[k];
        // With 2 ports, entry (1, 0) at pole 3 is 3 * 4 + 2 = 14.
        const std::complex<double> residue = model.residues[k * entries + entry];
        value += residue / (s - pole);
        // Exact comparison: a real pole passing it would be counted twice.
        if (pole.imag() != 0.0) {
            value += std::conj(residue) / (s - std::conj(pole));
        }
    }
    return value;
}
