// The frequency records: fills the network's points and closes the input.
#pragma once

#include "model/network_data.h"
#include "model/thread_plan.h"
#include "model/worker_pool.h"
#include "touchstone/header_reader.h"
#include "touchstone/input_stream.h"

enum class RecordEnding {
    INPUT_ENDED,  // the input ended where a frequency was expected
    STOPPED,      // a frequency that does not grow, a record that lacks a number, or a
                  // Y, Z, H or G matrix that has no S (singular, not finite, H or G
                  // for other than 2 ports)
    NO_MEMORY,    // the points read so far fill all the storage that could be had
    KEYWORD,      // [Noise Data] or [End] where a frequency was expected, in a version 2 file
    NOISE,        // the noise parameters of a 2-port version 1 file: a line of five
                  // numbers whose frequency does not grow
};

struct RecordResult {
    RecordEnding ending;
    // STOPPED: the last frequency kept, in hertz (0 when none was); the one that the
    // stop message shows.
    double stop_frequency_hz;
    // The input line of the first stored record whose last line goes on after its last
    // number with more than blanks and a comment; 0 when there is none.
    long long values_beyond_line;
    // STOPPED with no point kept: the input line that the first record begins on.
    long long first_record_line;
    // NOISE: the input line of the first noise parameters.
    long long noise_line;
};

// Fills network.points with the points read, which may be none; `header` is the file's.
// A Y, Z, H or G record is stored as the S of its matrix with network.port_impedance as
// references. A record of a version 1 file with 1 or 2 ports lies on one line, as
// Touchstone writes them: one whose line ends before its last number is not kept.
RecordResult read_frequency_records(InputStream& in, const TouchstoneHeader& header, NetworkData& network);
// The same, the records of a regular data part read by the threads of `pool` as `plan`
// says; what the console shows and the points are the same as on one thread.
RecordResult read_frequency_records(InputStream& in, const TouchstoneHeader& header, NetworkData& network,
                                    WorkerPool& pool, const ThreadPlan& plan);
