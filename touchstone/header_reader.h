// The leading comment lines, the option line and the comment lines after it, one line
// per call, so that whoever copies them needs no room for the whole header.
#pragma once

#include "model/network_data.h"
#include "touchstone/input_stream.h"

#include <string_view>

enum class HeaderLineKind {
    COMMENT_LINE,    // a "!" line; `text` is what follows the "!"
    OPTION_LINE,     // the option line, its words taken; `text` is what follows the "#"
    END_OF_HEADER,   // the next character of the input is the first of the records
    NO_OPTION_LINE,  // the input ended before a "#"
    BAD_FORMAT,      // the option line just returned holds a word that is no option, or
                     // a count of references that fits no port count
};

struct HeaderLine {
    HeaderLineKind kind;
    // A view into the reader's line buffer, good until the next call. A line longer than
    // LINE_CAPACITY - 1 characters keeps only those; the rest of it is passed over.
    std::string_view text;
};

enum class HeaderStage { START, LEADING_COMMENTS, TRAILING_COMMENTS, FINISHED };

// Start it zeroed.
struct HeaderReader {
    HeaderStage stage;
    HeaderLineKind ending;  // what a FINISHED reader returns
    int next;               // the first character of the next line, already read
    char line[LINE_CAPACITY];
};

// Returns the header's lines in the order of the input, then one of END_OF_HEADER,
// NO_OPTION_LINE or BAD_FORMAT, which it keeps returning. The option line sets the
// record's format, parameter, unit_multiplier, reference_resistance, file_reference and
// port_impedance; a refused one (a word that is no option, or after "R" neither one
// number nor one per port) sets none of them.
HeaderLine read_header_line(HeaderReader& header, InputStream& in, NetworkData& network);
