// The number forms against a reference built on the C library's exact decimal digits.
// The writer forms "%e" digits on a fast path and falls back to an exact one only near
// the rounding threshold, so a wrong digit would show on no format check: only a
// second, independent rounding of the same value finds it.
//
// The fuzz data is taken as doubles: eight bytes each as a bit pattern, and, when it
// begins with "t", the rest as a decimal text read by strtod, with its neighbours a few
// units in the last place away (the values the fast path finds hardest). That text is
// also read by the number scanner, which must give strtod's value and end (with the
// scanner's two departures: a lone sign or full stop and a dangling exponent mark are
// taken).
#include "netlist/exponent_digits.h"
#include "netlist/number_forms.h"
#include "touchstone/number_reader.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The value's 17 leading significant digits, rounded half up on the magnitude, and
// the decimal exponent of the first. Half up needs only the 18th digit, which the C
// library's 60 correctly rounded digits give exactly.
struct Digits17 {
    char digits[17];
    int exponent;
};

Digits17 seventeen_digits(double magnitude)
{
    char text[96];
    std::snprintf(text, sizeof text, "%.59e", magnitude);
    Digits17 d;
    d.digits[0] = text[0];
    std::memcpy(d.digits + 1, text + 2, 16);
    d.exponent = std::atoi(std::strchr(text, 'e') + 1);
    if (text[2 + 16] >= '5') {
        int i = 16;
        while (i >= 0 && d.digits[i] == '9') {
            d.digits[i--] = '0';
        }
        if (i < 0) {
            d.digits[0] = '1';
            ++d.exponent;
        } else {
            ++d.digits[i];
        }
    }
    return d;
}

// Rounds digits[0..count) half up by digits[count]; true when the carry ran out of them.
bool round_at(char* digits, int count, char next)
{
    if (next < '5') {
        return false;
    }
    int i = count - 1;
    while (i >= 0 && digits[i] == '9') {
        digits[i--] = '0';
    }
    if (i < 0) {
        return true;
    }
    ++digits[i];
    return false;
}

std::string reference_exponent(double value)
{
    if (!std::isfinite(value)) {
        return std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
    }
    if (value == 0.0) {
        return "0.000000e+000";
    }
    Digits17 d = seventeen_digits(std::fabs(value));
    char shown[7];
    std::memcpy(shown, d.digits, 7);
    if (round_at(shown, 7, d.digits[7])) {
        shown[0] = '1';
        ++d.exponent;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%s%c.%.6se%c%03d", value < 0 ? "-" : "", shown[0], shown + 1,
                  d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text;
}

std::string reference_exponent14(double value)
{
    std::string form = reference_exponent(value);
    return std::string(form.size() < 14 ? 14 - form.size() : 0, ' ') + form;
}

std::string reference_fixed(double value)
{
    if (!std::isfinite(value)) {
        std::string word = std::string(std::signbit(value) ? "-" : "") + (std::isnan(value) ? "nan" : "inf");
        return std::string(7 - word.size(), ' ') + word;
    }
    std::string sign = value < 0 ? "-" : "";
    if (value == 0.0) {
        return "0.000000";
    }
    Digits17 d = seventeen_digits(std::fabs(value));
    // Digits from 10^exponent down to 10^-6.
    int shown = d.exponent + 7;
    std::string digits;
    if (shown > 17) {
        digits.assign(d.digits, 17);
        digits.append(static_cast<std::size_t>(shown - 17), '0');
    } else if (shown >= 0) {
        digits.assign(d.digits, static_cast<std::size_t>(shown));
        char next = shown < 17 ? d.digits[shown] : '0';
        if (round_at(digits.data(), shown, next)) {
            digits.insert(digits.begin(), '1');
        }
    }
    // Now `digits` ends at the sixth decimal; pad to at least seven digits (0.dddddd).
    if (digits.size() < 7) {
        digits.insert(digits.begin(), 7 - digits.size(), '0');
    }
    return sign + digits.substr(0, digits.size() - 6) + "." + digits.substr(digits.size() - 6);
}

void compare(const char* form, double value, std::string_view got, const std::string& expected)
{
    if (got != expected) {
        std::fprintf(stderr, "\n*** %s of %.17g (bits %016llx): wrote \"%.*s\", expected \"%s\"\n", form, value,
                     static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)),
                     static_cast<int>(got.size()), got.data(), expected.c_str());
        std::abort();
    }
}

void check_value(double value)
{
    char out[NUMBER_FORM_CAPACITY + 16];
    compare("%e", value, std::string_view(out, static_cast<std::size_t>(format_exponent(out, value) - out)),
            reference_exponent(value));
    std::string wide = reference_exponent14(value);
    compare("%14e", value, std::string_view(out, static_cast<std::size_t>(format_exponent14(out, value) - out)),
            wide);
    compare("%14e in a table row", value,
            std::string_view(out, static_cast<std::size_t>(put_exponent14(out, value) - out)), wide);
    compare("%7.6f", value, std::string_view(out, static_cast<std::size_t>(format_fixed(out, value) - out)),
            reference_fixed(value));
}

// strtod reads hexadecimal numbers, infinities and not-a-numbers too: those are left out.
void check_scan(const std::string& text)
{
    std::size_t at = 0;
    while (at < text.size() && is_blank(static_cast<unsigned char>(text[at]))) {
        ++at;
    }
    const std::size_t blanks = at;
    at += at < text.size() && (text[at] == '+' || text[at] == '-');
    const bool zero_x = at + 1 < text.size() && text[at] == '0' && (text[at + 1] | 0x20) == 'x';
    if (at < text.size() && (zero_x || (!is_digit(static_cast<unsigned char>(text[at])) && text[at] != '.'))) {
        return;
    }
    char* end = nullptr;
    const double expected = std::strtod(text.c_str(), &end);
    std::size_t expected_end = static_cast<std::size_t>(end - text.c_str());
    const bool expected_found = expected_end != 0;
    if (!expected_found) {
        expected_end = at + (at < text.size() && text[at] == '.');
    } else if (text.find_first_of("eE", blanks) >= expected_end && expected_end < text.size() &&
               (text[expected_end] | 0x20) == 'e') {
        ++expected_end;
        expected_end += expected_end < text.size() && (text[expected_end] == '+' || text[expected_end] == '-');
    }
    const auto* const first = reinterpret_cast<const unsigned char*>(text.data());
    double value = -12345.0;
    const NumberScan scan = scan_number(first, first + text.size(), value);
    const std::size_t got_end = static_cast<std::size_t>(scan.ptr - first);
    if (scan.found != expected_found || got_end != expected_end ||
        (expected_found && std::bit_cast<std::uint64_t>(value) != std::bit_cast<std::uint64_t>(expected))) {
        std::fprintf(stderr, "\n*** scan of \"%s\": %s %.17g ending at %zu, strtod %s %.17g ending at %zu\n",
                     text.c_str(), scan.found ? "found" : "none", value, got_end, expected_found ? "found" : "none",
                     expected, expected_end);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size > 0 && data[0] == 't') {
        std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
        check_scan(text);
        double value = std::strtod(text.c_str(), nullptr);
        double below = value, above = value;
        check_value(value);
        for (int step = 0; step < 3; ++step) {
            below = std::nextafter(below, -INFINITY);
            above = std::nextafter(above, INFINITY);
            check_value(below);
            check_value(above);
        }
        return 0;
    }
    for (std::size_t at = 0; at + 8 <= size; at += 8) {
        std::uint64_t bits;
        std::memcpy(&bits, data + at, 8);
        check_value(std::bit_cast<double>(bits));
    }
    return 0;
}
