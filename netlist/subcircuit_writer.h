// The first line, the copied comment lines, the port resistor network and the closing
// line of the library file.
#pragma once

#include "model/network_data.h"
#include "netlist/output_stream.h"

#include <string_view>

void write_first_line(OutputStream& out, const NetworkData& network);
// A line of the input's header as a "*" comment line: `text` follows the "!" or "#".
void write_comment_line(OutputStream& out, std::string_view text);
void write_port_network(OutputStream& out, const NetworkData& network);
void write_closing_line(OutputStream& out);
