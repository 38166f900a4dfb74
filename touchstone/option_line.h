// The words of the option line: the frequency unit, the data format and the reference
// resistance, taken by their position on the line.
#pragma once

#include "model/network_data.h"

#include <string_view>

// The Touchstone format's own reference when the option line names none.
inline constexpr double DEFAULT_REFERENCE_RESISTANCE = 50.0;

struct OptionLine {
    bool format_known;            // the fourth word is DB, MA or RI
    DataFormat format;
    int unit_multiplier;          // 1 for "HZ" and for every word that names no unit
    bool reference_read;          // false when the sixth word holds no number: the record
                                  // then keeps the reference it had
    double reference_resistance;  // DEFAULT_REFERENCE_RESISTANCE when there is no sixth word
};

// `text` is the line after its "#". Words are split at blanks and compared without
// regard to ASCII letter case. The "#" opens the first word, so "#GHz" is one word and
// "# GHz" two; the second word is the unit, the fourth the format, the sixth the
// reference, and the words in between are not looked at.
OptionLine read_option_words(std::string_view text);
