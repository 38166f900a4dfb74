// Touchstone files built line by line for the tests of the parallel reading: regular
// records of any port count, and the changes that make a record irregular.
#pragma once

#include <functional>
#include <string>
#include <vector>

// A file as lines: the header's, then each record's.
struct Records {
    std::string header;
    std::vector<std::vector<std::string>> records;  // the lines of each, without their line feed
    std::string line_end = "\n";
    std::string trailer;  // after the last record's line feed

    std::string text() const;
};

// Numbers of varying widths and signs, angles that wrap often, and the layout that
// analysers write: one line per record up to 2 ports, one line per matrix row above,
// at most four pairs a line.
Records make_records(int ports, int count, const std::string& header);

// A change to a file at record `r`.
using Change = std::function<void(Records&, std::size_t r)>;

struct Irregularity {
    const char* label;
    Change change;
};

// Every kind of line that the threads leave to the record reader, each in one change,
// and a few that they read (other number forms, CR LF line ends); the first, "regular",
// changes nothing.
const std::vector<Irregularity>& irregularities();

// The one of that label.
const Irregularity& irregularity(const std::string& label);
