#include "touchstone/number_reader.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

namespace {

// The exponent stops growing here; any larger one overflows or underflows all the same.
constexpr long long EXPONENT_CAP = 1000000000000000LL;
// Past these decimal positions every double is infinite or zero.
constexpr long long OVERFLOW_POSITION = 400;
constexpr long long UNDERFLOW_POSITION = -400;

constexpr int MANTISSA_DIGITS = 19;  // always fits an unsigned 64-bit integer
constexpr unsigned long long EXACT_MANTISSA_LIMIT = 1ULL << 53;

// mantissa times ten to `scale`, when both are exact as doubles: the one rounding of
// the product or quotient is then the correctly rounded value, and most numbers of a
// real file end here. `digit_count` is how many digits the mantissa was made of.
inline bool exact_product(long long digit_count, std::uint64_t mantissa, long long scale, double& magnitude)
{
    if (digit_count > MANTISSA_DIGITS || mantissa > EXACT_MANTISSA_LIMIT || scale < -EXACT_POWER_LIMIT ||
        scale > EXACT_POWER_LIMIT) {
        return false;
    }
    const double exact = static_cast<double>(mantissa);
    magnitude = scale < 0 ? exact / EXACT_POWERS_OF_TEN[-scale] : exact * EXACT_POWERS_OF_TEN[scale];
    return true;
}

// Takes the digits from `s` on into `mantissa` and returns where they stop. Eight
// bytes at a time where the block has them: a digit run's length is what a per-byte
// loop mispredicts on every number.
inline const unsigned char* take_digits(const unsigned char* s, const unsigned char* end, std::uint64_t& mantissa)
{
    if constexpr (std::endian::native == std::endian::little) {
        while (end - s >= 8) {
            const std::uint64_t word = load_word(s);
            const std::uint64_t flags = non_digit_flags(word);
            if (flags == 0) {
                mantissa = mantissa * POWERS_OF_TEN_TO_16[8] + eight_digits_value(word);
                s += 8;
                continue;
            }
            const int count = std::countr_zero(flags) / 8;
            if (count > 0) {
                mantissa = mantissa * POWERS_OF_TEN_TO_16[count] + leading_digits_value(word, count);
            }
            return s + count;
        }
    }
    while (s != end && is_digit(*s)) {
        mantissa = mantissa * 10 + static_cast<unsigned>(*s - '0');
        ++s;
    }
    return s;
}

// The blanks before a number.
const unsigned char* skip_blanks(const unsigned char* p, const unsigned char* last)
{
    while (p != last && is_blank(*p)) {
        ++p;
        // The data lines of wide networks start with a long indent.
        while (last - p >= 8 && std::memcmp(p, "        ", 8) == 0) {
            p += 8;
        }
    }
    return p;
}

}  // namespace

NumberScan scan_number_general(const unsigned char* const first, const unsigned char* const last, double& value)
{
    const unsigned char* const p = skip_blanks(first, last);
    const unsigned char* s = p;
    bool negative = false;
    if (s != last && (*s == '+' || *s == '-')) {
        negative = *s == '-';
        ++s;
    }
    const unsigned char* const mantissa_start = s;
    // All the digits, leading zeros included; it wraps past 19 digits and is then unused.
    std::uint64_t mantissa = 0;
    s = take_digits(s, last, mantissa);
    const unsigned char* const integer_end = s;
    const unsigned char* fraction_start = s;
    if (s != last && *s == '.') {
        fraction_start = ++s;
        s = take_digits(s, last, mantissa);
    }
    const unsigned char* const mantissa_end = s;
    const std::ptrdiff_t fraction_digits = mantissa_end - fraction_start;
    const std::ptrdiff_t digit_count = (integer_end - mantissa_start) + fraction_digits;
    if (digit_count == 0) {
        // No digit: the sign and full stop are taken, what stopped them is not.
        return {s, false};
    }

    long long exponent = 0;
    const unsigned char* number_end = mantissa_end;
    if (s != last && (*s == 'e' || *s == 'E')) {
        ++s;
        bool exponent_negative = false;
        if (s != last && (*s == '+' || *s == '-')) {
            exponent_negative = *s == '-';
            ++s;
        }
        const unsigned char* const exponent_start = s;
        while (s != last && is_digit(*s)) {
            if (exponent < EXPONENT_CAP) {
                exponent = exponent * 10 + (*s - '0');
            }
            ++s;
        }
        if (s != exponent_start) {
            number_end = s;  // a dangling "e" or "e+" is taken but not converted
        }
        if (exponent_negative) {
            exponent = -exponent;
        }
    }

    double magnitude = 0.0;
    const long long scale = exponent - fraction_digits;
    if (!exact_product(digit_count, mantissa, scale, magnitude)) {
        // The value is 0.(significant digits) times ten to `position`.
        const unsigned char* d = mantissa_start;
        while (d != integer_end && *d == '0') {
            ++d;
        }
        long long position = integer_end - d;
        bool seen_nonzero = position > 0;
        if (!seen_nonzero) {
            d = fraction_start;
            while (d != mantissa_end && *d == '0') {
                ++d;
            }
            position = -(d - fraction_start);
            seen_nonzero = d != mantissa_end;
        }
        const long long decimal = position + exponent;
        constexpr double INFINITE = std::numeric_limits<double>::infinity();
        if (!seen_nonzero || decimal < UNDERFLOW_POSITION) {
            magnitude = 0.0;
        } else if (decimal > OVERFLOW_POSITION) {
            magnitude = INFINITE;
        } else {
            // The text from the first digit to the exponent's last is what from_chars takes,
            // however many digits it holds.
            const char* const text_first = reinterpret_cast<const char*>(mantissa_start);
            const char* const text_last = reinterpret_cast<const char*>(number_end);
            if (std::from_chars(text_first, text_last, magnitude).ec == std::errc::result_out_of_range) {
                magnitude = decimal > 0 ? INFINITE : 0.0;
            }
        }
    }
    value = negative ? -magnitude : magnitude;
    return {s, true};
}

bool skip_to_number(InputStream& in)
{
    for (;;) {
        const InputWindow window = input_window(in);
        const unsigned char* const p = skip_blanks(window.first, window.last);
        take_input(in, p);
        if (p != window.last) {
            if (*p != '!') {
                return true;
            }
            skip_past_line_feed(in);
        } else if (!extend_input_window(in)) {
            return false;
        }
    }
}

namespace {

// A number whose text fills the block and goes on: it is gathered as the input moves on.
// Where it ends is found on its shape, the text with every run of digits cut to one
// digit, which the scanner ends at the same place and which stays a few bytes long.
bool read_long_number(InputStream& in, double& value)
{
    std::vector<unsigned char> text;
    std::vector<unsigned char> shape;
    for (;;) {
        const InputWindow window = input_window(in);
        const std::size_t known = shape.size();
        shape.insert(shape.end(), window.first, window.last);
        double ignored = 0.0;
        const NumberScan scan = scan_number(shape.data(), shape.data() + shape.size(), ignored);
        const unsigned char* const stop = window.first + (scan.ptr - (shape.data() + known));
        text.insert(text.end(), window.first, stop);
        take_input(in, stop);
        if (stop != window.last || window.final) {
            break;
        }
        std::size_t kept = 0;
        for (const unsigned char c : shape) {
            if (!is_digit(c) || kept == 0 || !is_digit(shape[kept - 1])) {
                shape[kept++] = c;
            }
        }
        shape.resize(kept);
        extend_input_window(in);  // the window is empty: a fresh fill, or the end
    }
    return scan_number(text.data(), text.data() + text.size(), value).found;
}

// The next character of the input is the first of the number, if there is one.
bool read_number_here(InputStream& in, double& value)
{
    for (;;) {
        const InputWindow window = input_window(in);
        const NumberScan scan = scan_number(window.first, window.last, value);
        if (scan.ptr != window.last || window.final) {
            take_input(in, scan.ptr);
            return scan.found;
        }
        // The number may go on after the window: keep it and read further.
        if (!extend_input_window(in) && !input_window(in).final) {
            return read_long_number(in, value);
        }
    }
}

}  // namespace

bool read_number_across(InputStream& in, double& value)
{
    return skip_to_number(in) && read_number_here(in, value);
}

bool read_number_on_line_across(InputStream& in, double& value)
{
    for (;;) {
        const InputWindow window = input_window(in);
        const unsigned char* p = window.first;
        while (p != window.last && *p != '\n' && is_blank(*p)) {
            ++p;
        }
        take_input(in, p);
        if (p != window.last) {
            if (*p == '\n' || *p == '!') {
                return false;
            }
            return read_number_here(in, value);
        }
        if (!extend_input_window(in)) {
            return false;
        }
    }
}
