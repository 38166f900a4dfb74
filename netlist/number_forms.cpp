#include "netlist/number_forms.h"

#include "netlist/exponent_digits.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// A double's exact decimal expansion has at most 767 significant digits; a few more
// only add zeros.
constexpr int EXACT_PRECISION = 770;
constexpr int NEAREST_DIGITS = 18;

// The 18 leading significant digits of a positive finite magnitude, correctly rounded
// to nearest, and the decimal exponent of the first of them.
struct NearestDigits {
    char digits[NEAREST_DIGITS];
    int exponent;
};

// Scientific text as std::to_chars writes it: "d.ddd...e+dd" or with three exponent
// digits. Takes `count` digits and the exponent.
void split_scientific(const char* text, const char* end, char* digits, int count, int& exponent)
{
    digits[0] = text[0];
    std::memcpy(digits + 1, text + 2, static_cast<std::size_t>(count - 1));
    // The text may hold more digits than are taken: the exponent starts at the 'e'.
    const char* p = static_cast<const char*>(std::memchr(text, 'e', static_cast<std::size_t>(end - text)));
    bool negative = p[1] == '-';
    int value = 0;
    for (p += 2; p != end; ++p) {
        value = value * 10 + (*p - '0');
    }
    exponent = negative ? -value : value;
}

NearestDigits nearest_digits(double magnitude)
{
    char text[40];
    std::to_chars_result result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, NEAREST_DIGITS - 1);
    NearestDigits nearest;
    split_scientific(text, result.ptr, nearest.digits, NEAREST_DIGITS, nearest.exponent);
    return nearest;
}

// The smallest exact value that the two-step rule rounds up when cutting after n
// digits (0 to 17) is, at 18 digits, d1..dn 4 9..9 5: it reaches d1..dn 5 0..0 once
// rounded half up to 17 digits. For n = 17 it is d1..d17 5. Compares digits n+1..18
// with that threshold's.
int compare_with_threshold(const char* digits, int n)
{
    for (int i = n; i < NEAREST_DIGITS; ++i) {
        char threshold = i == NEAREST_DIGITS - 1 ? '5' : (i == n ? '4' : '9');
        if (digits[i] != threshold) {
            return digits[i] < threshold ? -1 : 1;
        }
    }
    return 0;
}

// Whether the value rounds up when only its first n digits are kept. The nearest 18
// digits settle it unless they equal the threshold: the exact value then lies within
// half a unit of the 18th digit of it, on a side that only the exact expansion shows.
bool rounds_up(const NearestDigits& nearest, double magnitude, int n)
{
    int order = compare_with_threshold(nearest.digits, n);
    if (order != 0) {
        return order > 0;
    }
    // The threshold is far from a power of ten, so the exact expansion has the same
    // exponent, and its first 18 digits reach the threshold exactly when it does.
    char text[EXACT_PRECISION + 16];
    std::to_chars_result result =
        std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, EXACT_PRECISION);
    char exact[NEAREST_DIGITS];
    int exponent = 0;
    split_scientific(text, result.ptr, exact, NEAREST_DIGITS, exponent);
    return compare_with_threshold(exact, n) >= 0;
}

// Adds one unit at the last of `count` digits. A carry out of the first digit leaves
// 1 followed by zeros and raises the exponent; with no digit at all it makes "1".
void increment(char* digits, int& count, int& exponent)
{
    int i = count - 1;
    while (i >= 0 && digits[i] == '9') {
        digits[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++digits[i];
        return;
    }
    digits[0] = '1';
    if (count == 0) {
        count = 1;
    }
    ++exponent;
}

// "inf", "-inf", "nan" or "-nan", as the C library writes them, right-aligned in `width`.
char* format_non_finite(char* out, double value, int width)
{
    const char* word = std::isnan(value) ? "nan" : "inf";
    int length = std::signbit(value) ? 4 : 3;
    for (int i = length; i < width; ++i) {
        *out++ = ' ';
    }
    if (std::signbit(value)) {
        *out++ = '-';
    }
    std::memcpy(out, word, 3);
    return out + 3;
}

char* format_exponent_digits(char* out, double value)
{
    if (value == 0.0) {
        // Negative zero included: zero carries no sign.
        std::memcpy(out, "0.000000e+000", 13);
        return out + 13;
    }
    if (value < 0.0) {
        *out++ = '-';
        value = -value;
    }
    return put_exponent_digits(out, exponent_digits(value));
}

}  // namespace

ExponentDigits exact_exponent_digits(double magnitude)
{
    NearestDigits nearest = nearest_digits(magnitude);
    int count = 7;
    if (rounds_up(nearest, magnitude, count)) {
        increment(nearest.digits, count, nearest.exponent);
    }
    std::uint32_t mantissa = 0;
    for (int i = 0; i < 7; ++i) {
        mantissa = mantissa * 10 + static_cast<std::uint32_t>(nearest.digits[i] - '0');
    }
    return {mantissa, nearest.exponent};
}

char* format_int(char* out, int value)
{
    return std::to_chars(out, out + 12, value).ptr;
}

char* format_fixed(char* out, double value)
{
    if (!std::isfinite(value)) {
        return format_non_finite(out, value, 7);
    }
    if (value < 0.0) {
        // A negative value keeps its sign even when it rounds to zero (-0.0000001).
        *out++ = '-';
        value = -value;
    }
    char digits[NEAREST_DIGITS] = {};
    int count = 0;
    int exponent = 0;
    if (value != 0.0) {
        NearestDigits nearest = nearest_digits(value);
        exponent = nearest.exponent;
        // Digits from the first one down to the sixth decimal; past the 17th they are zeros.
        int shown = exponent + 7;
        if (shown >= 0) {
            count = shown < 17 ? shown : 17;
            std::memcpy(digits, nearest.digits, static_cast<std::size_t>(count));
            if (rounds_up(nearest, value, count)) {
                increment(digits, count, exponent);
            }
        }
    }
    // The digit at place p (10 to the power p), zero outside the digits kept.
    auto digit_at = [&](int p) {
        int index = exponent - p;
        return index >= 0 && index < count ? digits[index] : '0';
    };
    if (count == 0 || exponent < 0) {
        *out++ = '0';
    } else {
        for (int p = exponent; p >= 0; --p) {
            *out++ = digit_at(p);
        }
    }
    *out++ = '.';
    for (int p = -1; p >= -6; --p) {
        *out++ = digit_at(p);
    }
    return out;
}

char* format_exponent(char* out, double value)
{
    if (!std::isfinite(value)) {
        return format_non_finite(out, value, 0);
    }
    return format_exponent_digits(out, value);
}

char* format_exponent14(char* out, double value)
{
    if (!std::isfinite(value)) {
        return format_non_finite(out, value, 14);
    }
    if (!(value < 0.0)) {
        *out++ = ' ';
    }
    return format_exponent_digits(out, value);
}

char* format_exponent17(char* out, double value)
{
    if (!std::isfinite(value)) {
        return format_non_finite(out, value, 0);
    }
    if (value == 0.0) {
        std::memcpy(out, "0.0000000000000000e+000", 23);
        return out + 23;
    }
    if (value < 0.0) {
        *out++ = '-';
        value = -value;
    }
    NearestDigits nearest = nearest_digits(value);
    int count = 17;
    if (rounds_up(nearest, value, count)) {
        increment(nearest.digits, count, nearest.exponent);
    }
    *out++ = nearest.digits[0];
    *out++ = '.';
    std::memcpy(out, nearest.digits + 1, 16);
    out += 16;
    *out++ = 'e';
    int exponent = nearest.exponent;
    *out++ = exponent < 0 ? '-' : '+';
    if (exponent < 0) {
        exponent = -exponent;
    }
    *out++ = static_cast<char>('0' + exponent / 100);
    *out++ = static_cast<char>('0' + exponent / 10 % 10);
    *out++ = static_cast<char>('0' + exponent % 10);
    return out;
}
