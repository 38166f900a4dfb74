// The words of the option line: the frequency unit, the parameter, the data format and
// the reference resistances, in any order and letter case.
#pragma once

#include "model/network_data.h"

#include <string_view>

// The Touchstone format's own choices for a word that the option line leaves out.
inline constexpr int DEFAULT_UNIT_MULTIPLIER = 1000000000;
inline constexpr double DEFAULT_REFERENCE_RESISTANCE = 50.0;

struct OptionLine {
    bool accepted;                // every word is known, and every "R" that has a word
                                  // after it has resistances there
    DataFormat format;
    ParameterKind parameter;
    int unit_multiplier;
    // The numbers after the last "R" that has any, as many as the line gives (one per
    // port in some files); the first MAX_PORTS of them are kept. 0 when no "R" gives one.
    int reference_count;
    double references[MAX_PORTS];
    // The first of them, or DEFAULT_REFERENCE_RESISTANCE when there is none.
    double reference_resistance;
};

// `text` is the line after its "#"; a "!" ends the words, also inside one. Words are
// split at blanks and compared without regard to ASCII letter case. When a kind of word
// appears twice, the last one counts; a word that is left out takes the default. The
// word after "R" is a number when it begins with one ("50OHM" is 50), and each of the
// numbers after it must be a resistance; an "R" that ends the line counts as absent.
OptionLine read_option_words(std::string_view text);
