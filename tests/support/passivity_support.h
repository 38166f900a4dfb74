// What a written rational netlist says about passivity, from the circuit check's own
// netlist reader and nodal matrices, owing nothing to the program's passivity check: the
// largest singular value of the S at its pins over a dense sweep, and its natural
// frequencies with a port left open or shorted.
#pragma once

#include "support/circuit_check.h"

#include <string>
#include <vector>

struct NetlistSweep {
    std::string error;  // empty when the netlist was solved
    double largest = 0;  // the largest singular value of S seen
    double at_hz = 0;    // where
    std::size_t points = 0;
};

// The power-wave S of the netlist (ports in `impedance`) at DC, every last_hz / 4000 up to
// last_hz, 2000 points a logarithmic step apart from there to 100 last_hz, about each
// natural frequency below that, and at 1e3, 1e4, 1e6 and 1e9 times last_hz. From the
// eigen decomposition of the netlist's state matrix, checked against a direct solve at a
// few of the points.
NetlistSweep sweep_netlist(const Netlist& netlist, const std::vector<double>& impedance, double last_hz);

enum class Termination { open, shorted };

// The netlist's natural frequencies with port `port` (from 0) open or shorted to the
// reference pin, every other port ended in its impedance: the closed loop of its matrices
// with that port's source set by the termination. `error` says what went wrong.
std::vector<Complex> terminated_natural_frequencies(const Netlist& netlist, const std::vector<double>& impedance,
                                                    int port, Termination termination, std::string& error);
