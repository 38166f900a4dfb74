// The whole run, from the banner to the exit status.
#pragma once

#include "model/thread_plan.h"

// `arguments` are the words after the program's own name. Returns the exit status:
// 0 after a completed conversion, 1 after every refusal. The port-count dialogue
// reads one character from standard input; every message goes to standard output.
// `plan` says how many threads the reading and the writing may share out among; every
// plan gives the same bytes and the same console.
int run_conversion(int argument_count, const char* const* arguments, const ThreadPlan& plan = ThreadPlan{});
