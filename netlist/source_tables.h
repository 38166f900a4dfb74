// The N x N source blocks with their frequency tables.
#pragma once

#include "model/network_data.h"
#include "netlist/output_stream.h"

void write_source_tables(OutputStream& out, const NetworkData& network);
