// Number reading as the formatted input of a double ("%lf") does it, from the input
// stream or from a word of text, correctly rounded through std::from_chars.
#pragma once

#include "touchstone/digit_words.h"
#include "touchstone/input_stream.h"

#include <bit>
#include <cstddef>
#include <cstdint>

#include <string_view>

// The white space that a number may follow; the option line's words are split at it too.
inline bool is_blank(int c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

inline bool is_digit(int c)
{
    return static_cast<unsigned>(c - '0') < 10u;
}

// Passes over blanks and comments: a "!" runs to the end of its line (or of the input)
// and counts as white space. False when the input ends first.
bool skip_to_number(InputStream& in);

// read_number for every number that the short reading below does not settle.
bool read_number_general(InputStream& in, double& value);

// The usual number of a data line, read in place with no call: after a blank or two, an
// optional sign, 1 to 7 integer digits, a full stop with 1 to 15 digits and an optional
// exponent of at most three digits, its digits exact as a double and valued with one
// rounding, all well inside the block. False for anything else, with nothing consumed.
// Its digits are found and valued eight at a time, with no branch on how many there are
// before the full stop, which is what the angles of a file vary in.
inline bool read_short_number(InputStream& in, double& value)
{
    const unsigned char* s = in.next;
    // Blanks, sign, integer word, full stop, two fraction words, exponent and the end.
    constexpr std::ptrdiff_t MOST_BLANKS = 16;
    constexpr std::ptrdiff_t ROOM = MOST_BLANKS + 32;
    if (in.end - s < ROOM) {
        return false;
    }
    // A line feed and an indent, too: line numbers are counted per block.
    const unsigned char* const blanks_end = s + MOST_BLANKS;
    while (s != blanks_end && is_blank(*s)) {
        ++s;
    }
    const unsigned char first = *s;
    const bool negative = first == '-';
    s += (first == '-' || first == '+') ? 1 : 0;
    const std::uint64_t integer_word = load_word(s);
    const std::uint64_t integer_flags = non_digit_flags(integer_word);
    const int integer_digits = std::countr_zero(integer_flags) / 8;
    // A word of eight digits has no flag; no digit or no full stop after them is left
    // to the general reading too.
    if (static_cast<unsigned>(integer_digits - 1) > 6u || s[integer_digits] != '.') {
        return false;
    }
    std::uint64_t mantissa = leading_digits_value(integer_word, integer_digits);
    s += integer_digits + 1;
    const std::uint64_t fraction_word = load_word(s);
    const std::uint64_t fraction_flags = non_digit_flags(fraction_word);
    int fraction_digits;
    if (fraction_flags != 0) {
        fraction_digits = std::countr_zero(fraction_flags) / 8;
        if (fraction_digits == 0) {
            return false;
        }
        mantissa = mantissa * POWERS_OF_TEN_TO_16[fraction_digits] + leading_digits_value(fraction_word, fraction_digits);
    } else {
        const std::uint64_t rest_word = load_word(s + 8);
        const std::uint64_t rest_flags = non_digit_flags(rest_word);
        const int rest_digits = std::countr_zero(rest_flags | (std::uint64_t{1} << 63)) / 8;
        fraction_digits = 8 + rest_digits;
        if (integer_digits + fraction_digits > 15) {
            return false;
        }
        const std::uint64_t rest = rest_digits != 0 ? leading_digits_value(rest_word, rest_digits) : 0;
        mantissa = (mantissa * POWERS_OF_TEN_TO_16[8] + eight_digits_value(fraction_word)) *
                       POWERS_OF_TEN_TO_16[rest_digits] +
                   rest;
    }
    s += fraction_digits;
    int scale = -fraction_digits;
    if ((*s | 0x20) == 'e') {
        const unsigned char* e = s + 1;
        const bool exponent_negative = *e == '-';
        e += (*e == '-' || *e == '+') ? 1 : 0;
        if (!is_digit(*e)) {
            return false;  // a dangling "e"
        }
        int exponent = *e++ - '0';
        if (is_digit(*e)) {
            exponent = exponent * 10 + (*e++ - '0');
            if (is_digit(*e)) {
                exponent = exponent * 10 + (*e++ - '0');
                if (is_digit(*e)) {
                    return false;
                }
            }
        }
        scale += exponent_negative ? -exponent : exponent;
        s = e;
        if (scale < -EXACT_POWER_LIMIT || scale > EXACT_POWER_LIMIT) {
            return false;
        }
    }
    const double exact = static_cast<double>(mantissa);
    const double magnitude = scale < 0 ? exact / EXACT_POWERS_OF_TEN[-scale] : exact * EXACT_POWERS_OF_TEN[scale];
    // The sign by its bit: whether an angle is negative is a coin toss for a branch.
    value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) | (std::uint64_t{negative} << 63));
    in.next = const_cast<unsigned char*>(s);
    return true;
}

// Skips blanks and comments, then reads an optional sign, digits with at most one full stop and,
// after a digit, an optional exponent. Stores into `value` only when a number was
// found, and then returns true; the character that ends the number stays unread.
inline bool read_number(InputStream& in, double& value)
{
    return read_short_number(in, value) || read_number_general(in, value);
}
// The same rule read one character at a time through read_char, with no look at the
// block. read_number gives way to it when a number runs to the block's end; it is the
// yardstick that the in-place reading is tested against.
bool read_number_by_char(InputStream& in, double& value);
// The same rule applied to a text (a word of the option line, an impedance typed on
// the command line), where a "!" is no comment; characters after the number are ignored.
bool read_number_text(std::string_view text, double& value);
