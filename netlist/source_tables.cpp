// Placeholder until the source tables land.
#include "netlist/source_tables.h"
void write_source_tables(OutputStream&, const NetworkData&) {}
double abs_value(double x) { return x < 0 ? -x : x; }
int sign_value(double x) { return x < 0 ? -1 : 1; }
