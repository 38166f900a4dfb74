// Rational models made by hand, their libraries as the circuit writer writes them, and
// what a circuit's own matrices say about it in the time domain: its natural frequencies
// and its exact response to a ramp, so that a simulator's transient run has an answer
// that owes nothing to the simulator.
#pragma once

#include "model/rational_model.h"
#include "support/circuit_check.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct HandModel {
    std::string label;
    RationalModel model;
    std::vector<double> impedance;  // the references of the model's S
    // For the exact model of a physical network: the network's S at a frequency in hertz,
    // from its own impedances; empty for a made-up model.
    std::function<SMatrix(double)> network;
};

// 1, 2 and 4 ports; real poles and complex pairs from 1e3 to 3e11 rad/s; equal and
// unequal references; made-up models whose entries all differ, and the exact models of
// three physical networks (a series RLC to ground, a shunt capacitor, a series capacitor
// between 50 and 75 ohms) that are passive and open at DC.
std::vector<HandModel> hand_made_models();

// A model of `ports` ports with the given poles, its residues and constant term following
// their own courses so that every entry differs from every other.
RationalModel spread_model(int ports, const std::vector<Complex>& poles);

// The whole library: first line, the body, closing line.
std::string rational_library(const std::string& name, const RationalModel& model, const std::vector<double>& impedance,
                             const std::vector<std::string_view>& comment_lines = {});

// x' = A x + B u, pin voltages v = Cout x + Dout u: the circuit's equations with the
// unknowns that carry no capacitance eliminated. Needs every capacitor's unknowns, and
// the rest of the circuit without them, to be nonsingular, as they are in a state-space
// netlist.
struct StateSpace {
    std::string error;
    int states = 0, ports = 0;
    std::vector<double> a, b, c_out, d_out;  // row-major: states^2, states x ports, ports x states, ports^2
};

StateSpace reduce_to_state_space(const CircuitMatrices& matrices);

// The finite generalised eigenvalues of the circuit's (G, C) pencil: those of A.
std::vector<Complex> natural_frequencies(const StateSpace& system);

// The pin voltages at each of `times` after port `driven` (from 0) is driven by a source
// rising from 0 at time 0 to 1 V at `rise` and staying there, every other port ended in
// its impedance; from rest. From the eigen decomposition of A, once for all the times;
// `error` says when A is too far from a well-conditioned diagonal form for that.
struct Response {
    std::string error;
    std::vector<std::vector<double>> voltage;  // at each time, each port's pin
};

Response ramp_step_response(const StateSpace& system, int driven, double rise, const std::vector<double>& times);

// The same at one time from one matrix exponential of A with the input as more states:
// exact and independent of the decomposition, but too slow for thousands of times.
std::vector<double> ramp_step_response_by_exponential(const StateSpace& system, int driven, double rise, double time);

// The response to a pulse as SPICE's PULSE source makes it: 0 V until `delay`, a rise to
// 1 V in `edge`, `width` at 1 V and a fall in `edge`, so the ramp step less the same
// step `edge` + `width` later.
Response pulse_response(const StateSpace& system, int driven, double delay, double edge, double width,
                        const std::vector<double>& times);

// Where the step response settles: the pin voltages at DC, Dout - Cout A^-1 B.
std::vector<double> settled_response(const StateSpace& system, int driven);
