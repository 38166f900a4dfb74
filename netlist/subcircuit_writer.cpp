// Placeholder until the writer lands.
#include "netlist/subcircuit_writer.h"
void write_first_line(OutputStream&, const NetworkData&) {}
void write_port_network(OutputStream&, const NetworkData&) {}
void write_closing_line(OutputStream&, const NetworkData&) {}
