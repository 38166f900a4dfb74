// Placeholder until the record reader lands.
#include "touchstone/record_reader.h"
void read_frequency_records(InputStream& in, NetworkData&) { close_input(in); }
