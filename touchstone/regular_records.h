// The records of a regular network data part, read by several threads at once: every
// line holds the numbers that the same line of the first record held, and nothing else.
// It reads as far as the lines are regular; the record reader checks the frequencies and
// reads the rest, from the first record that it does not keep, as it reads any file.
#pragma once

#include "model/points.h"
#include "model/thread_plan.h"
#include "model/worker_pool.h"
#include "touchstone/header_reader.h"
#include "touchstone/input_stream.h"

#include <vector>

// Where lines of the records begin in the input: what the stream needs to go on after
// any of them.
struct LineStart {
    long long line;    // counted from 0 at the first record's first line
    long long offset;  // in the bytes as they stand in the input
};

struct RegularPart {
    int records = 0;              // points 1 to `records` hold them
    int lines_per_record = 0;
    long long first_line_feeds = 0;  // the line feeds before the first record's line
    std::vector<LineStart> known;    // in the order of the lines, the first record's first
};

// `in` is at the first number of the records and `points` is empty with no room. Stores
// the regular records from the first one on as points 1 to N, with N in `records`, and
// leaves the stream where it was. None when the file is no case for it (not S, not a
// full matrix, too small for the plan, not readable at an offset), its first record is
// not regular, or the memory for it cannot be had.
RegularPart read_regular_records(const InputStream& in, const TouchstoneHeader& header, Points& points,
                                 WorkerPool& pool, const ThreadPlan& plan);

// Moves the stream to the line after the first `kept` records of `part` (1 to
// part.records), as though the record reader had read them. `window` bytes at most are
// read at a time where it has to look for that line.
void resume_after_records(InputStream& in, const RegularPart& part, int kept, std::size_t window);
