// The first line, the port resistor network and the closing line of the library file.
#pragma once

#include "model/network_data.h"
#include "netlist/output_stream.h"

void write_first_line(OutputStream& out, const NetworkData& network);
void write_port_network(OutputStream& out, const NetworkData& network);
void write_closing_line(OutputStream& out, const NetworkData& network);
