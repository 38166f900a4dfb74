// The body of the library's subcircuit for a rational model: the model's state-space form
// as plain R, C, E, F and G elements and 0 V sense sources with constant values, which
// every SPICE reader takes and which runs in transient analysis as well as in AC. The
// pins are those of the frequency-table form (ports 1 to N, the reference N + 1), so
// write_first_line and write_closing_line frame it as they frame the tables.
//
// Nodes, all numbers: port p's pin p, the reference N + 1, port p's sense node N + 2p and
// wave node N + 2p + 1, then the state nodes from 3N + 2, input by input and pole by pole
// (one for a real pole, two for a complex pair). Element names are the kind letter and the
// node that the element belongs to (R, C and F: the node it ends at; V: the port), or for
// a G the node it drives, N and the node it senses: G7N12 drives node 7 from node 12. No
// two elements share a name, whatever the port count and the order.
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
