// Number reading as the formatted input of a double ("%lf") does it, from the input
// stream or from a word of text, correctly rounded through std::from_chars.
#pragma once

#include "touchstone/input_stream.h"

#include <string_view>

// The white space that a number may follow; the option line's words are split at it too.
inline bool is_blank(int c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

// Passes over blanks and comments: a "!" runs to the end of its line (or of the input)
// and counts as white space. False when the input ends first.
bool skip_to_number(InputStream& in);

// Skips blanks and comments, then reads an optional sign, digits with at most one full stop and,
// after a digit, an optional exponent. Stores into `value` only when a number was
// found, and then returns true; the character that ends the number stays unread.
bool read_number(InputStream& in, double& value);
// The same rule read one character at a time through read_char, with no look at the
// block. read_number gives way to it when a number runs to the block's end; it is the
// yardstick that the in-place reading is tested against.
bool read_number_by_char(InputStream& in, double& value);
// The same rule applied to a text (a word of the option line, an impedance typed on
// the command line), where a "!" is no comment; characters after the number are ignored.
bool read_number_text(std::string_view text, double& value);
