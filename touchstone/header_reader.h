// The leading comment lines, the option line and the comment lines after it, one line
// per call, so that whoever copies them needs no room for the whole header. A version 2
// file's header runs from its [Version] line to its [Network Data] line.
#pragma once

#include "model/network_data.h"
#include "touchstone/input_stream.h"

#include <string_view>

enum class HeaderLineKind {
    COMMENT_LINE,    // a "!" line; `text` is what follows the "!"
    OPTION_LINE,     // the option line, its words taken; `text` is what follows the "#"
    KEYWORD_LINE,    // a version 2 keyword line, or a line that continues one; `text` is
                     // the line as read, from its "[" (leading blanks left out)
    END_OF_HEADER,   // the next character of the input is the first of the records
    NO_OPTION_LINE,  // the input ended before a "#", or a version 2 file has none
    BAD_FORMAT,      // the option line just returned holds a word that is no option, or
                     // a count of references that fits no port count
    // Refusals of a version 2 file:
    PORTS_MISMATCH,  // [Number of Ports] is not the port count; `text` is its number
    PORTS_MISSING,   // no [Number of Ports] before [Network Data]
    MIXED_MODE,      // [Mixed-Mode Order]
    NOT_UNDERSTOOD,  // `text` is the keyword or the line in question
};

struct HeaderLine {
    HeaderLineKind kind;
    // A view into the reader's line buffer (or a constant), good until the next call. A
    // line longer than LINE_CAPACITY - 1 characters keeps only those; the rest of it is
    // passed over.
    std::string_view text;
};

enum class HeaderStage { START, LEADING_COMMENTS, TRAILING_COMMENTS, VERSION_2, FINISHED };

// What the keyword lines of a version 2 file have said so far; it takes effect at
// [Network Data].
struct Version2Keywords {
    bool option_line_seen;
    bool ports_given;
    bool order_given;
    bool frequencies_given;
    bool in_information;       // between [Begin Information] and [End Information]
    bool references_pending;   // [Reference] has fewer numbers so far than there are ports
    int reference_count;
    double references[MAX_PORTS];
    bool two_port_rows;
    MatrixFormat matrix_format;
    long long frequencies;
};

// Start it zeroed.
struct HeaderReader {
    HeaderStage stage;
    HeaderLineKind ending;  // what a FINISHED reader returns
    int next;               // the first character of the next line, already read
    bool at_line_start;     // before the "#": only blanks so far on this line
    bool first_line_seen;   // before the "#": a line that is neither empty nor a comment
    Version2Keywords keywords;
    char line[LINE_CAPACITY];
};

// Returns the header's lines in the order of the input, then END_OF_HEADER or one of the
// refusals, which it keeps returning. The option line sets the record's format, parameter,
// unit_multiplier, reference_resistance, file_reference and port_impedance; a refused one
// (a word that is no option, or after "R" neither one number nor one per port) sets none
// of them. A file whose first line that is neither empty nor a comment is [Version] 2.0 or
// 2.1 is read as version 2: every line up to [Network Data] is returned (information
// between [Begin Information] and [End Information] excepted), and [Network Data] sets
// version_2, values_in_units, announced_points, two_port_rows, matrix_format and the
// references of a [Reference] line.
HeaderLine read_header_line(HeaderReader& header, InputStream& in, NetworkData& network);
