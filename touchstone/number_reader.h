// Number reading as the formatted input of a double ("%lf") does it: one scanner over a
// range of bytes, correctly rounded through std::from_chars, and its use on the input
// stream and on a word of text.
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

// A blank that does not end a line.
inline bool is_blank_within_line(int c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D && c != '\n');
}

inline bool is_digit(int c)
{
    return static_cast<unsigned>(c - '0') < 10u;
}

// Where a scan stopped: past the number, or past the sign and full stop that began no
// number (`found` false, nothing stored). A scan that stops at `last` may not have seen
// the whole number; whoever holds more text after `last` scans again with it.
struct NumberScan {
    const unsigned char* ptr;
    bool found;
};

// scan_number for every number that the short reading does not settle.
NumberScan scan_number_general(const unsigned char* first, const unsigned char* last, double& value);

// The usual number of a data line, read with no call: after a blank or two, an optional
// sign, 1 to 7 integer digits, a full stop with 1 to 15 digits and an optional exponent
// of at most three digits, its digits exact as a double and valued with one rounding,
// all well before `last`. Returns the end of the number, or null for every other text,
// which scan_number leaves to the general reading. Its digits are found and valued
// eight at a time, with no branch on how many there are before the full stop, which is
// what the angles of a file vary in. It is the hottest code of a conversion: always
// inlined, as the compilers would not always choose for a function of its size.
// WITHIN_LINE: a line feed before the number is no blank, so the reading fails there.
template <bool WITHIN_LINE = false>
[[gnu::always_inline]] inline const unsigned char* scan_short_number(const unsigned char* first, const unsigned char* last,
                                                                     double& value)
{
    // Blanks, sign, integer word, full stop, two fraction words, exponent and the end.
    constexpr std::ptrdiff_t MOST_BLANKS = 16;
    constexpr std::ptrdiff_t ROOM = MOST_BLANKS + 32;
    if (last - first < ROOM) {
        return nullptr;
    }
    const unsigned char* s = first;
    // A line feed and an indent, too: line numbers are counted per block.
    const unsigned char* const blanks_end = s + MOST_BLANKS;
    while (s != blanks_end && (WITHIN_LINE ? is_blank_within_line(*s) : is_blank(*s))) {
        ++s;
    }
    const unsigned char lead = *s;
    const bool negative = lead == '-';
    s += (lead == '-' || lead == '+') ? 1 : 0;
    const std::uint64_t integer_word = load_word(s);
    const std::uint64_t integer_flags = non_digit_flags(integer_word);
    const int integer_digits = std::countr_zero(integer_flags) / 8;
    // A word of eight digits has no flag; no digit or no full stop after them is left
    // to the general reading too.
    if (static_cast<unsigned>(integer_digits - 1) > 6u || s[integer_digits] != '.') {
        return nullptr;
    }
    // The integer digits and the first fraction digits joined into one word: a single
    // valuing for the usual number of eight or nine digits.
    const unsigned char* const fraction = s + integer_digits + 1;
    const int integer_bits = 8 * integer_digits;
    const std::uint64_t joined_word =
        (integer_word & ((std::uint64_t{1} << integer_bits) - 1)) | (load_word(fraction) << integer_bits);
    const std::uint64_t joined_flags = non_digit_flags(joined_word);
    std::uint64_t mantissa;
    int fraction_digits;
    if (joined_flags != 0) {
        const int digits = std::countr_zero(joined_flags) / 8;
        fraction_digits = digits - integer_digits;
        if (fraction_digits == 0) {
            return nullptr;
        }
        mantissa = leading_digits_value(joined_word, digits);
    } else {
        const std::uint64_t rest_word = load_word(fraction + 8 - integer_digits);
        // Eight more digits make sixteen, more than the short reading takes.
        const int rest_digits = std::countr_zero(non_digit_flags(rest_word)) / 8;
        fraction_digits = 8 - integer_digits + rest_digits;
        if (integer_digits + fraction_digits > 15) {
            return nullptr;
        }
        // As leading_digits_value, also for no digit (a word of '0's): shifted in two steps.
        const std::uint64_t rest =
            eight_digits_value(((rest_word << (63 - 8 * rest_digits)) << 1) | (ZERO_CHARACTERS >> (8 * rest_digits)));
        mantissa = eight_digits_value(joined_word) * POWERS_OF_TEN_TO_16[rest_digits] + rest;
    }
    s = fraction;
    s += fraction_digits;
    int scale = -fraction_digits;
    if ((*s | 0x20) == 'e') {
        const unsigned char* e = s + 1;
        const bool exponent_negative = *e == '-';
        e += (*e == '-' || *e == '+') ? 1 : 0;
        if (!is_digit(*e)) {
            return nullptr;  // a dangling "e"
        }
        int exponent = *e++ - '0';
        if (is_digit(*e)) {
            exponent = exponent * 10 + (*e++ - '0');
            if (is_digit(*e)) {
                exponent = exponent * 10 + (*e++ - '0');
                if (is_digit(*e)) {
                    return nullptr;
                }
            }
        }
        scale += exponent_negative ? -exponent : exponent;
        s = e;
        if (scale < -EXACT_POWER_LIMIT || scale > EXACT_POWER_LIMIT) {
            return nullptr;
        }
    }
    const double exact = static_cast<double>(mantissa);
    const double magnitude = scale < 0 ? exact / EXACT_POWERS_OF_TEN[-scale] : exact * EXACT_POWERS_OF_TEN[scale];
    // The sign by its bit: whether an angle is negative is a coin toss for a branch.
    value = std::bit_cast<double>(std::bit_cast<std::uint64_t>(magnitude) | (std::uint64_t{negative} << 63));
    return s;
}


// The number at the start of [first, last), after any blanks: an optional sign, digits
// with at most one full stop and, after a digit, an optional exponent ("e" or "E", an
// optional sign, digits; a dangling "e" or "e+" is taken and leaves the value before it).
// Stores into `value` only when a number was found.
inline NumberScan scan_number(const unsigned char* first, const unsigned char* last, double& value)
{
    if (const unsigned char* const end = scan_short_number(first, last, value)) {
        return {end, true};
    }
    return scan_number_general(first, last, value);
}

// Passes over blanks and comments in the input: a "!" runs to the end of its line (or of
// the input) and counts as white space. False when the input ends first.
bool skip_to_number(InputStream& in);

// read_number for a number that its first scan does not settle: after a comment, at the
// end of the window, or no number at all.
bool read_number_across(InputStream& in, double& value);

// Skips blanks and comments, then reads a number as scan_number does. Stores into
// `value` only when a number was found, and then returns true; the character that ends
// the number stays unread. A number that runs past the end of the block is read whole.
[[gnu::always_inline]] inline bool read_number(InputStream& in, double& value)
{
    // The short reading needs room after the number, so what it settles is settled.
    const InputWindow window = input_window(in);
    if (const unsigned char* const end = scan_short_number(window.first, window.last, value)) {
        take_input(in, end);
        return true;
    }
    return read_number_across(in, value);
}

// read_number_on_line for a number that its first scan does not settle.
bool read_number_on_line_across(InputStream& in, double& value);

// read_number for a record that must lie on one line: a line feed, a "!" or the end of
// the input before the number means that its line has ended, and then nothing is
// stored, nothing of the next line is taken, and the result is false.
[[gnu::always_inline]] inline bool read_number_on_line(InputStream& in, double& value)
{
    const InputWindow window = input_window(in);
    if (const unsigned char* const end = scan_short_number<true>(window.first, window.last, value)) {
        take_input(in, end);
        return true;
    }
    return read_number_on_line_across(in, value);
}

// The same rule applied to a text (a word of the option line, an impedance typed on
// the command line), where a "!" is no comment; characters after the number are ignored.
inline bool read_number_text(std::string_view text, double& value)
{
    const auto* const first = reinterpret_cast<const unsigned char*>(text.data());
    return scan_number(first, first + text.size(), value).found;
}
