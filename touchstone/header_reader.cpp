// Placeholder until the header reader lands.
#include "touchstone/header_reader.h"
bool read_header(InputStream&, OutputStream&, NetworkData&) { return true; }
int copy_comment_lines(InputStream&, OutputStream&, char*, int c) { return c; }
