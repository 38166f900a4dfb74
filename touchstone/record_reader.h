// The frequency records: fills the points, closes the input, prints the count message.
#pragma once

#include "model/network_data.h"
#include "touchstone/input_stream.h"

void read_frequency_records(InputStream& in, NetworkData& network);
