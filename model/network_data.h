// The converted network: what the writer needs of the run, the ports' impedances and the
// points, which hold S whatever kind of parameter the file gives.
#pragma once

#include "model/limits.h"
#include "model/points.h"

#include <array>
#include <limits>
#include <string>

enum class DataFormat { DB, MA, RI };

// Which entries of each matrix a record holds: all of them, or the lower or the upper
// triangle with the diagonal, the other half being its mirror image.
enum class MatrixFormat { FULL, LOWER, UPPER };

// What the file's matrices hold: scattering, admittance, impedance, or the two hybrid
// forms of a 2-port (H relates V1 and I2 to I1 and V2; G is its inverse).
enum class ParameterKind { S, Y, Z, H, G };

// One impedance or reference per port, port p's at index p - 1.
using PortValues = std::array<double, MAX_PORTS>;

// An impedance or a reference that a model can be built on: 0, negative or infinite
// ohms give resistors that no simulator takes, or none at all.
inline bool is_resistance(double ohms)
{
    return ohms > 0.0 && ohms < std::numeric_limits<double>::infinity();
}

struct NetworkData {
    int port_count = 0;
    // The subcircuit's name, made from the input name.
    std::string subcircuit_name;
    // The format of the points' pairs and the frequency unit: the file's.
    DataFormat format = DataFormat::DB;
    int unit_multiplier = 0;
    // The impedances used: the references of the S that the points hold.
    PortValues port_impedance{};
    Points points;
};
