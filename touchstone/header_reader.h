// The leading comment lines, the option line and the comment lines after it.
#pragma once

#include "model/network_data.h"
#include "netlist/output_stream.h"
#include "touchstone/input_stream.h"

// False after reporting ERR_NO_OPTION_LINE or ERR_DATA_FORMAT through report_error.
bool read_header(InputStream& in, OutputStream& out, NetworkData& network);

// Given the first character of a line, already read: while it is "!", copies the line
// as a "*" line through `line` (LINE_CAPACITY characters) and reads the next line's
// first character. Returns the first character that opens no comment line.
int copy_comment_lines(InputStream& in, OutputStream& out, char* line, int c);
