#include "touchstone/number_reader.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

// Digits past these cannot change a correctly rounded double, except as a sticky
// non-zero: a value halfway between two doubles has at most 767 significant digits.
constexpr int KEPT_DIGITS = 800;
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

struct StreamSource {
    InputStream& in;
    int get() { return read_char(in); }
    void unget(int c) { push_back_char(in, c); }
};

struct TextSource {
    const char* next;
    const char* end;
    int get() { return next != end ? static_cast<unsigned char>(*next++) : END_OF_INPUT; }
    void unget(int c)
    {
        if (c != END_OF_INPUT) {
            --next;
        }
    }
};

template <typename Source>
bool parse_number(Source& source, double& value)
{
    int c = source.get();
    while (is_blank(c)) {
        c = source.get();
    }
    bool negative = false;
    if (c == '+' || c == '-') {
        negative = c == '-';
        c = source.get();
    }

    // The value is 0.(digits) times ten to `position`.
    char digits[KEPT_DIGITS + 1 + 32];
    int kept = 0;
    unsigned long long mantissa = 0;  // the first MANTISSA_DIGITS kept digits
    bool sticky = false;
    long long position = 0;
    bool any_digit = false;
    bool seen_point = false;
    bool seen_nonzero = false;
    for (;; c = source.get()) {
        if (is_digit(c)) {
            any_digit = true;
            if (c != '0' || seen_nonzero) {
                seen_nonzero = true;
                if (kept < MANTISSA_DIGITS) {
                    mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
                }
                if (kept < KEPT_DIGITS) {
                    digits[kept++] = static_cast<char>(c);
                } else if (c != '0') {
                    sticky = true;
                }
                if (!seen_point) {
                    ++position;
                }
            } else if (seen_point) {
                --position;
            }
        } else if (c == '.' && !seen_point) {
            seen_point = true;
        } else {
            break;
        }
    }
    if (!any_digit) {
        // A lone sign or full stop is consumed, and nothing is stored.
        source.unget(c);
        return false;
    }

    long long exponent = 0;
    if (c == 'e' || c == 'E') {
        // A dangling "e" or "e+" is consumed and leaves the value before it.
        c = source.get();
        bool exponent_negative = false;
        if (c == '+' || c == '-') {
            exponent_negative = c == '-';
            c = source.get();
        }
        while (is_digit(c)) {
            if (exponent < EXPONENT_CAP) {
                exponent = exponent * 10 + (c - '0');
            }
            c = source.get();
        }
        if (exponent_negative) {
            exponent = -exponent;
        }
    }
    source.unget(c);

    constexpr double INFINITE = std::numeric_limits<double>::infinity();
    double magnitude = 0.0;
    if (kept > 0) {
        long long decimal = position + exponent;
        if (decimal > OVERFLOW_POSITION) {
            magnitude = INFINITE;
        } else if (!exact_product(kept, mantissa, decimal - kept, magnitude) && decimal >= UNDERFLOW_POSITION) {
            int length = kept;
            if (sticky) {
                digits[length++] = '1';
            }
            char* text_end = digits + length;
            *text_end++ = 'e';
            text_end = std::to_chars(text_end, digits + sizeof digits, decimal - length).ptr;
            auto result = std::from_chars(digits, text_end, magnitude);
            if (result.ec == std::errc::result_out_of_range) {
                magnitude = decimal > 0 ? INFINITE : 0.0;
            }
        }
    }
    value = negative ? -magnitude : magnitude;
    return true;
}

enum class Scan { NUMBER, NO_NUMBER, UNDECIDED };

// Longer numbers go to the character reader, whose digit buffer and sticky digit are
// the tested answer for them; real files hold at most about 25 characters.
constexpr std::ptrdiff_t LONGEST_IN_PLACE = 64;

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

// Reads the number that starts at `p` (past any blanks) without copying it; `taken` is
// the count of characters consumed, also when no number is found. UNDECIDED when the
// text up to `end` cannot settle the number: it runs into `end` and more may follow
// (`end_is_final` false), or it is longer than LONGEST_IN_PLACE. The value is the one
// parse_number gives: both round correctly.
inline Scan scan_in_place(const unsigned char* const p, const unsigned char* const end, bool end_is_final,
                   std::size_t& taken, double& value)
{
    const unsigned char* s = p;
    bool negative = false;
    if (s != end && (*s == '+' || *s == '-')) {
        negative = *s == '-';
        ++s;
    }
    const unsigned char* const mantissa_start = s;
    // All the digits, leading zeros included; it wraps past 19 digits and is then unused.
    std::uint64_t mantissa = 0;
    s = take_digits(s, end, mantissa);
    const unsigned char* const integer_end = s;
    const unsigned char* fraction_start = s;
    if (s != end && *s == '.') {
        fraction_start = ++s;
        s = take_digits(s, end, mantissa);
    }
    const unsigned char* const mantissa_end = s;
    const std::ptrdiff_t fraction_digits = mantissa_end - fraction_start;
    const std::ptrdiff_t digit_count = (integer_end - mantissa_start) + fraction_digits;
    if (digit_count == 0) {
        // No digit: the sign and full stop are consumed, what stopped them is not.
        if (s == end && !end_is_final) {
            return Scan::UNDECIDED;
        }
        taken = static_cast<std::size_t>(s - p);
        return Scan::NO_NUMBER;
    }

    long long exponent = 0;
    const unsigned char* number_end = mantissa_end;
    if (s != end && (*s == 'e' || *s == 'E')) {
        ++s;
        bool exponent_negative = false;
        if (s != end && (*s == '+' || *s == '-')) {
            exponent_negative = *s == '-';
            ++s;
        }
        const unsigned char* const exponent_start = s;
        while (s != end && is_digit(*s)) {
            if (exponent < EXPONENT_CAP) {
                exponent = exponent * 10 + (*s - '0');
            }
            ++s;
        }
        if (s != exponent_start) {
            number_end = s;  // a dangling "e" or "e+" is consumed but not converted
        }
        if (exponent_negative) {
            exponent = -exponent;
        }
    }
    if ((s == end && !end_is_final) || s - p > LONGEST_IN_PLACE) {
        return Scan::UNDECIDED;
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
            const char* const first = reinterpret_cast<const char*>(mantissa_start);
            const char* const last = reinterpret_cast<const char*>(number_end);
            auto result = std::from_chars(first, last, magnitude);
            if (result.ec == std::errc::result_out_of_range) {
                magnitude = decimal > 0 ? INFINITE : 0.0;
            } else if (result.ec != std::errc() || result.ptr != last) {
                return Scan::UNDECIDED;
            }
        }
    }
    value = negative ? -magnitude : magnitude;
    taken = static_cast<std::size_t>(s - p);
    return Scan::NUMBER;
}

}  // namespace

namespace {

// The blanks before every number: kept in the number read itself, which runs once for
// every number of the file.
inline bool skip_white_space(InputStream& in)
{
    for (;;) {
        while (in.next != in.end && is_blank(*in.next)) {
            ++in.next;
            // The data lines of wide networks start with a long indent.
            while (in.end - in.next >= 8 && std::memcmp(in.next, "        ", 8) == 0) {
                in.next += 8;
            }
        }
        if (in.next != in.end) {
            if (*in.next != '!') {
                return true;
            }
            skip_past_line_feed(in);
            continue;
        }
        if (read_char_refill(in) == END_OF_INPUT) {
            return false;
        }
        --in.next;
    }
}

}  // namespace

bool skip_to_number(InputStream& in)
{
    return skip_white_space(in);
}

bool read_number_general(InputStream& in, double& value)
{
    if (!skip_white_space(in)) {
        return false;
    }
    // Once the input has ended, the block's end is the end of the input for good.
    std::size_t taken = 0;
    switch (scan_in_place(in.next, in.end, in.at_end, taken, value)) {
    case Scan::NUMBER:
        in.next += taken;
        return true;
    case Scan::NO_NUMBER:
        in.next += taken;
        return false;
    case Scan::UNDECIDED:
        break;
    }
    return read_number_by_char(in, value);
}

bool read_number_by_char(InputStream& in, double& value)
{
    int c = read_char(in);
    while (is_blank(c) || c == '!') {
        if (c == '!') {
            skip_past_line_feed(in);
        }
        c = read_char(in);
    }
    push_back_char(in, c);
    StreamSource source{in};
    return parse_number(source, value);
}

bool read_number_text(std::string_view text, double& value)
{
    const auto* const start = reinterpret_cast<const unsigned char*>(text.data());
    const auto* const end = start + text.size();
    const unsigned char* p = start;
    while (p != end && is_blank(*p)) {
        ++p;
    }
    std::size_t taken = 0;
    Scan scan = scan_in_place(p, end, true, taken, value);
    if (scan != Scan::UNDECIDED) {
        return scan == Scan::NUMBER;
    }
    TextSource source{text.data(), text.data() + text.size()};
    return parse_number(source, value);
}
