// The keyword lines of a version 2 file: a keyword in square brackets at the start of
// the line, in any letter case, and its argument after it.
#pragma once

#include "touchstone/letter_case.h"

#include <string_view>

enum class Keyword {
    UNKNOWN,  // brackets around no keyword this reader knows, or no closing bracket
    VERSION,
    NUMBER_OF_PORTS,
    TWO_PORT_DATA_ORDER,
    NUMBER_OF_FREQUENCIES,
    NUMBER_OF_NOISE_FREQUENCIES,
    REFERENCE,
    MATRIX_FORMAT,
    MIXED_MODE_ORDER,
    BEGIN_INFORMATION,
    END_INFORMATION,
    NETWORK_DATA,
    NOISE_DATA,
    END,
};

struct KeywordLine {
    Keyword keyword;
    // What follows the closing bracket, up to a "!" that starts a comment.
    std::string_view argument;
};

// `line` begins with its "[".
KeywordLine read_keyword_line(std::string_view line);

// The words of an argument: the first one, and whether any other follows it.
struct ArgumentWords {
    std::string_view first;
    bool more;
};
ArgumentWords argument_words(std::string_view argument);

// A count written as decimal digits alone; false for anything else or a count beyond
// what a long long holds.
bool read_count(std::string_view word, long long& count);
