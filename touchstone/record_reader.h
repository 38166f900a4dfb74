// The frequency records: fills the points of the record and closes the input.
#pragma once

#include "model/network_data.h"
#include "touchstone/input_stream.h"

enum class RecordEnding {
    INPUT_ENDED,   // the input ended after a whole record
    STOPPED,       // a frequency that does not grow, or a record that lacks a number
    POINT_LIMIT,   // MAX_POINTS records were read; the rest of the input is not looked at
};

struct RecordResult {
    int points_read;
    RecordEnding ending;
    // STOPPED: the last frequency kept, in hertz (0 when none was); the one that the
    // stop message shows.
    double stop_frequency_hz;
};

// Sets network.point_count to the points read, which may be none.
RecordResult read_frequency_records(InputStream& in, NetworkData& network);
