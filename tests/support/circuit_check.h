// The circuit-level check: a written library is read back as a SPICE netlist, solved as
// a linear circuit at each table frequency, and the S-parameters it shows at its pins are
// compared with the Touchstone file it came from. Nothing here uses the product's code:
// the Touchstone file and the netlist are parsed independently, so a fault in the
// converter cannot hide behind the same fault in the check.
#pragma once

#include <complex>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Port, node and pivot numbers are int, as ground is node -1 and the counts they run
// up to are int; this is where one becomes a container index.
inline std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

using Complex = std::complex<double>;

// A port-count by port-count matrix, row-major: entry (l, m) (from 1) at (l-1)*N + (m-1).
using SMatrix = std::vector<Complex>;

// The network of a Touchstone version 1 file as the format means it: a byte-order mark
// passed over, options in any order, "!" comments anywhere, records as counts of numbers,
// the 2-port order X11 X21 X12 X22, a DC point allowed first, and the reading stops where
// the frequency stops growing (the noise block of a
// transistor file starts again at its lowest frequency). Y, Z, H and G values are
// normalized by the option line's references ("R" and one number for every port, or one
// number per port) and are converted to power-wave S here, with a code of its own.
struct TouchstoneReference {
    std::string error;  // empty when the file was read
    int port_count = 0;
    double reference_resistance = 50.0;  // the option line's first reference
    std::vector<double> port_reference;  // the option line's reference of each port
    char parameter = 'S';                // 'S', 'Y', 'Z', 'H' or 'G'
    char format = 'M';  // 'M' magnitude and angle, 'D' decibels and angle, 'R' real and imaginary
    std::vector<double> frequency_hz;
    std::vector<SMatrix> values;  // each point's matrix as the file gives it, made complex
    // Each point's S: the file's own numbers for an S file; for Y, Z, H and G the matrix
    // converted with `impedance`, or with the file's references when none is given.
    std::vector<SMatrix> s;
    // A version 2 file ([Version] 2.0 or 2.1 first): its keywords up to [Network Data],
    // records in the order of [Two-Port Data Order] and [Matrix Format], values not
    // normalized, [Reference] replacing R, the data ended by [Noise Data] or [End].
    bool version_2 = false;
    long long announced_frequencies = -1;  // [Number of Frequencies]
};

// `impedance`, when not empty, holds the ports' impedances (one per port) that Y, Z, H and
// G values are converted with; the numbers of an S file are taken as S for any impedances.
TouchstoneReference read_touchstone_reference(std::string_view text, int port_count,
                                              const std::vector<double>& impedance = {});

// The power-wave S of a Y, Z, H or G matrix in ohms and siemens, with real references.
// False when the network has no S for these references.
bool network_to_s(char parameter, const SMatrix& values, const std::vector<double>& reference, SMatrix& s);

// One table row of a frequency-table source as written: the frequency and the two values.
struct TableRow {
    double frequency = 0;
    double first = 0;
    double second = 0;
};

struct NetlistResistor {
    std::string name, node_a, node_b;
    double resistance = 0;
};

// A voltage-controlled voltage source: V(out_plus, out_minus) = gain(f) * V(control_plus, control_minus).
struct NetlistTableSource {
    std::string name, out_plus, out_minus, control_plus, control_minus;
    double control_factor = 1;  // the "*k" after the control voltage, 1 when none
    std::string keyword;  // "MAG", "DB" or "R_I"
    std::vector<TableRow> rows;
};

// C: a capacitor; V: a constant voltage source, V(node_a) - V(node_b) = value, whose
// current (into node_a, through it, out at node_b) is what an F element senses.
struct NetlistTwoTerminal {
    std::string name, node_a, node_b;
    double value = 0;
};

// A linear controlled source of constant gain. 'G': a current gain * V(control_plus,
// control_minus) from out_plus through the element to out_minus. 'E': V(out_plus,
// out_minus) = gain * V(control_plus, control_minus). 'F': a current gain * I(sensed)
// from out_plus through the element to out_minus, `sensed` naming a V element.
struct NetlistControlled {
    char kind = 'G';
    std::string name, out_plus, out_minus, control_plus, control_minus, sensed;
    double gain = 0;
};

struct Netlist {
    std::string error;  // empty when the text was read as a netlist
    std::string subcircuit_name;
    std::vector<std::string> pins;  // in the order of the first line; the last one is the reference pin
    std::vector<NetlistResistor> resistors;
    std::vector<NetlistTableSource> sources;
    std::vector<NetlistTwoTerminal> capacitors;
    std::vector<NetlistTwoTerminal> voltage_sources;
    std::vector<NetlistControlled> controlled;
};

// Reads the text of a library: ".SUBCKT", resistors, frequency-table sources with their
// "+(" rows, capacitors, constant E, F, G and V elements, "*" comments, empty lines and
// ".ENDS". Every value must be a plain number; anything else is an error.
Netlist parse_netlist(std::string_view text);

// The netlist's nodal equations G x + C dx/dt = B u, with each port ended in its
// impedance to the reference pin (as a Norton source): column m of B is port m driven by
// 1 V behind its impedance. x holds the node voltages, then the currents of the voltage
// sources and E elements. Frequency tables have no such form: a netlist with one is an
// error.
struct CircuitMatrices {
    std::string error;
    int size = 0;
    int ports = 0;
    std::vector<double> g, c;  // size x size, row-major
    std::vector<double> b;     // size x ports, row-major
    std::vector<int> pin;      // the unknown that holds each port's pin voltage
};

CircuitMatrices circuit_matrices(const Netlist& netlist, const std::vector<double>& impedance);

// The netlist solved at one frequency, with port p driven in turn through impedance[p] and
// every other port terminated in its own impedance.
struct SolvedPoint {
    double frequency_hz = 0;
    // (V - Z I) at port l over (V + Z I) at the driven port m: the relation the model
    // is built to reproduce.
    SMatrix voltage_wave_s;
    // The power-wave S, with a and b scaled by 1 / (2 sqrt(Z)) of their own port.
    SMatrix power_wave_s;
};

struct Solution {
    std::string error;
    std::vector<SolvedPoint> points;
};

// Solves the netlist at each of `frequency_hz`; every source must have a table row at
// each of them. `impedance` holds one positive value per port.
Solution solve_netlist(const Netlist& netlist, const std::vector<double>& frequency_hz,
                       const std::vector<double>& impedance);

struct CheckResult {
    bool passed = false;
    std::string message;  // the first difference found, or what could not be read
    Solution solution;    // the solved model, when it got that far
    TouchstoneReference reference;
};

// The whole check: the library must have the file's port count, its frequencies (in hertz)
// and, at each of them, the power-wave S of the file's network with `impedance` as the
// ports' references, to the precision of the numbers written into its tables. The angles of a table must also run continuously
// (no step of more than 180 degrees between rows), which holds for files whose own angles
// jump by less than 540 degrees from point to point.
CheckResult check_library(std::string_view library_text, std::string_view touchstone_text,
                          int port_count, const std::vector<double>& impedance);
