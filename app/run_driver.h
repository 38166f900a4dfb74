// The whole run, from the banner to the exit status.
#pragma once

// `arguments` are the words after the program's own name. Returns the exit status:
// 0 after a completed conversion, 1 after every refusal. The port-count dialogue
// reads one character from standard input; every message goes to standard output.
int run_conversion(int argument_count, const char* const* arguments);
