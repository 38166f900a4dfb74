// The leading comment lines, the option line and the comment lines after it, one line
// per call, so that whoever copies them needs no room for the whole header. A version 2
// file's header runs from its [Version] line to its [Network Data] line.
#pragma once

#include "model/network_data.h"
#include "model/refusal.h"
#include "touchstone/input_stream.h"

#include <string_view>

enum class HeaderLineKind {
    COMMENT_LINE,   // a "!" line; `text` is what follows the "!"
    OPTION_LINE,    // the option line, its words taken; `text` is what follows the "#"
    KEYWORD_LINE,   // a version 2 keyword line, or a line that continues one; `text` is
                    // the line as read, from its "[" (leading blanks left out)
    END_OF_HEADER,  // the next character of the input is the first of the records
    REFUSED,        // the header is none this reader takes: `refusal` says why
};

struct HeaderLine {
    HeaderLineKind kind;
    // A view into the reader's line buffer (or a constant), good until the next call. A
    // line longer than LINE_CAPACITY - 1 characters keeps only those; the rest of it is
    // passed over. For REFUSED, the datum of the refusal (see RefusalKind), if any.
    std::string_view text;
    // REFUSED: NO_OPTION_LINE (the input ended before a "#", or a version 2 file has
    // none), BAD_FORMAT, PORTS_MISMATCH, PORTS_MISSING, MIXED_MODE or NOT_UNDERSTOOD.
    RefusalKind refusal;
};

// What the header says about the records that follow it.
struct TouchstoneHeader {
    // The kind of file: a version 2 file's network data may end at a keyword, and it
    // announces the number of its records (announced_points).
    bool version_2;
    int unit_multiplier;
    ParameterKind parameter;
    DataFormat format;
    // The references that the file's Y, Z, H and G values are normalized by, and that
    // its ports have unless the command line gives its own: the option line's, or a
    // version 2 file's [Reference].
    PortValues references;
    // Version 2 facts. Set when the values are in ohms and siemens, not normalized by
    // the references.
    bool values_in_units;
    long long announced_points;
    // A 2-port record lists X11, X12, X21, X22 (row by row) instead of X11, X21, X12, X22.
    bool two_port_rows;
    MatrixFormat matrix_format;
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
    RefusalKind refusal;    // and, when it is REFUSED, why
    int next;               // the first character of the next line, already read
    bool at_line_start;     // before the "#": only blanks so far on this line
    bool first_line_seen;   // before the "#": a line that is neither empty nor a comment
    Version2Keywords keywords;
    // What the header has said so far; all of it once END_OF_HEADER has been returned.
    TouchstoneHeader result;
    int port_count;         // the run's, as the last call gave it
    char line[LINE_CAPACITY];
};

// Returns the header's lines in the order of the input, then END_OF_HEADER or REFUSED,
// which it keeps returning; `port_count` is the run's. The option line sets the header's
// format, parameter, unit_multiplier and references; a refused one (a word that is no
// option, or after "R" neither one number nor one per port) sets none of them. A file
// whose first line that is neither empty nor a comment is [Version] 2.0 or 2.1 is read as
// version 2: every line up to [Network Data] is returned (information between
// [Begin Information] and [End Information] excepted), and [Network Data] sets
// announced_points, two_port_rows, matrix_format and the references of a [Reference] line.
HeaderLine read_header_line(HeaderReader& header, InputStream& in, int port_count);

// Whether the input is a version 2 file, as read_header_line would find: its first line
// that is neither empty nor a comment is [Version] 2.0 or 2.1. Reads no further than
// that line; for a look at a file before it is converted, on a stream of its own.
bool begins_version_2(InputStream& in);
