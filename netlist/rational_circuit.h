// The body of the library's subcircuit for a rational model: the model's state-space form
// as plain R, C, E, F and G elements and 0 V sense sources with constant values, which
// every SPICE reader takes and which runs in transient analysis as well as in AC. The
// pins are those of the frequency-table form (ports 1 to N, the reference N + 1), so
// write_first_line and write_closing_line frame it as they frame the tables.
//
// Nodes, all numbers (StateSpaceNodes in node_names.h): the state nodes run input by
// input and pole by pole (one for a real pole, two for a complex pair). R, C and F are
// named after the node they end at, V after its port.
#pragma once

#include "model/rational_model.h"
#include "netlist/output_stream.h"

#include <span>
#include <string_view>

// Writes "* " and each of `comment_lines` (a line stops before its first line feed), the
// impedance comment line, and the elements with an empty line between ports, states and
// output gains. `impedance` holds Z_1 .. Z_N, the positive references that `model`'s S
// is referred to; every pole of the model has a negative real part.
void write_rational_circuit(OutputStream& out, const RationalModel& model, std::span<const double> impedance,
                            std::span<const std::string_view> comment_lines);
