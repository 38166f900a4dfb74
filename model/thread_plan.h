// How many threads a run may use, from which input size on, and the sizes of the pieces
// that they share the work in. The run takes it from the environment; the tests and the
// fuzz target give small sizes, so that a few lines already take the parallel paths.
#pragma once

#include <cstddef>

struct ThreadPlan {
    // The most threads in all; 1 is the serial reading and writing.
    int threads = 1;
    // An input of fewer bytes is converted on one thread: starting the others would cost
    // more than they save.
    long long least_parallel_bytes = 0;
    // With more than 0, one thread for each this many bytes of the input, up to
    // `threads`: a file of a megabyte gains nothing from the fifteenth thread.
    long long bytes_per_thread = 0;
    // What each reading thread takes of the input at a time.
    std::size_t reading_window = std::size_t{1} << 18;
    // The part of the table rows that a thread forms in one go (whole rows, at least one).
    std::size_t table_piece = std::size_t{1} << 18;
};

// The most threads that QUORVEL_THREADS may ask for.
inline constexpr int MOST_THREADS = 256;

// The plan of a run: as many threads as the process may use, sized to the input, or the
// count of `threads_setting` (the text of QUORVEL_THREADS, null when it is not set) where
// it is a whole number from 1 to MOST_THREADS; anything else in it is passed over.
ThreadPlan thread_plan_for(const char* threads_setting);

// The threads of the run for an input of `input_bytes` (-1: not known, as for a pipe).
int threads_for_input(const ThreadPlan& plan, long long input_bytes);
