// Placeholder until the input stream lands.
#include "touchstone/input_stream.h"
bool open_input_file(InputStream& in, const char* name) { in.file = std::fopen(name, "rb"); in.at_end = false; in.pushed_back = END_OF_INPUT; in.next = in.end = in.block; return in.file != nullptr; }
void open_input_memory(InputStream& in, std::string_view) { in.file = nullptr; in.at_end = true; in.pushed_back = END_OF_INPUT; }
void close_input(InputStream& in) { if (in.file) std::fclose(in.file); in.file = nullptr; }
int read_char(InputStream&) { return END_OF_INPUT; }
void push_back_char(InputStream&, int) {}
void read_number(InputStream&, double&) {}
void read_number_text(std::string_view, double&) {}
