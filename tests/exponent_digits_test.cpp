#include "netlist/exponent_digits.h"
#include "netlist/power_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// ---- A small unsigned big integer (little-endian base-2^32 limbs) ---------------------

using Big = std::vector<std::uint32_t>;

void multiply_small(Big& x, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : x) {
        std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product);
        carry = product >> 32;
    }
    if (carry != 0) {
        x.push_back(static_cast<std::uint32_t>(carry));
    }
}

void shift_left(Big& x, int bits)
{
    x.insert(x.begin(), static_cast<std::size_t>(bits / 32), 0u);
    for (int i = 0; i < bits % 32; ++i) {
        multiply_small(x, 2);
    }
}

Big from_words(std::uint64_t high, std::uint64_t low)
{
    return {static_cast<std::uint32_t>(low), static_cast<std::uint32_t>(low >> 32), static_cast<std::uint32_t>(high),
            static_cast<std::uint32_t>(high >> 32)};
}

int compare(Big a, Big b)
{
    while (!a.empty() && a.back() == 0) {
        a.pop_back();
    }
    while (!b.empty() && b.back() == 0) {
        b.pop_back();
    }
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    for (std::size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) {
            return a[i] < b[i] ? -1 : 1;
        }
    }
    return 0;
}

// x * 10^ten * 2^two, for non-negative exponents.
Big scaled(Big x, int ten, int two)
{
    for (int i = 0; i < ten; ++i) {
        multiply_small(x, 10);
    }
    shift_left(x, two);
    return x;
}

// The sign of x * 10^ten - y * 2^two, the exponents of any sign: both sides are
// brought to integers by multiplying with 10^-ten and 2^-two where those are negative.
int compare_scaled(const Big& x, int ten, const Big& y, int two)
{
    return compare(scaled(x, ten > 0 ? ten : 0, two < 0 ? -two : 0), scaled(y, ten < 0 ? -ten : 0, two > 0 ? two : 0));
}

const Big ONE = {1};

TEST(ExponentDigits, PowerTableHoldsTruncatedPowersOfTen)
{
    for (int q = POWER_TABLE_FIRST; q <= POWER_TABLE_LAST; ++q) {
        const Power128& power = POWER_TABLE[q - POWER_TABLE_FIRST];
        const int g = floor_log2_pow10(q) - 127;
        Big p = from_words(power.high, power.low);
        Big p_plus_one = power.low == UINT64_MAX ? from_words(power.high + 1, 0) : from_words(power.high, power.low + 1);
        EXPECT_NE(power.high >> 63, 0u) << q;
        // P * 2^g <= 10^q < (P + 1) * 2^g
        EXPECT_GE(compare_scaled(ONE, q, p, g), 0) << q;
        EXPECT_LT(compare_scaled(ONE, q, p_plus_one, g), 0) << q;
    }
}

TEST(ExponentDigits, PowerTableDecadesOfEveryBinadeAndTheThreshold)
{
    // 10^k <= 2^b < 10^(k+1) for the first bit of every positive double, and the least
    // mantissa M of the binade with M * 2^(b-63) >= 10^(k+1).
    for (int b = DECADE_TABLE_FIRST; b <= DECADE_TABLE_LAST; ++b) {
        const int k = floor_log10_pow2(b);
        EXPECT_LE(compare_scaled(ONE, k, ONE, b), 0) << b;
        EXPECT_GT(compare_scaled(ONE, k + 1, ONE, b), 0) << b;
        const std::uint64_t step = DECADE_TABLE[b - DECADE_TABLE_FIRST];
        EXPECT_NE(step >> 63, 0u) << b;
        if (step == UINT64_MAX) {
            EXPECT_GT(compare_scaled(ONE, k + 1, from_words(0, UINT64_MAX - 1), b - 63), 0) << b;
        } else {
            EXPECT_LE(compare_scaled(ONE, k + 1, from_words(0, step), b - 63), 0) << b;
            EXPECT_GT(compare_scaled(ONE, k + 1, from_words(0, step - 1), b - 63), 0) << b;
        }
    }
    // (T - 1) * 2^-64 < 9999999999 / (2 * 10^10) < T * 2^-64
    const Big t_numerator = from_words(0, 9999999999u);
    const Big threshold = from_words(0, ROUNDING_THRESHOLD);
    const Big below = from_words(0, ROUNDING_THRESHOLD - 1);
    EXPECT_GT(compare(scaled(threshold, 10, 1), scaled(t_numerator, 0, 64)), 0);
    EXPECT_LT(compare(scaled(below, 10, 1), scaled(t_numerator, 0, 64)), 0);
}

// ---- The fast path against the exact path ----------------------------------------------

// strtod, not from_chars: the library's from_chars leaves a subnormal result unset.
double parse(const std::string& text)
{
    return std::strtod(text.c_str(), nullptr);
}

// The value and its two neighbours on either side.
void add_with_neighbours(std::vector<double>& values, double value)
{
    if (!(value > 0.0 && value <= DBL_MAX)) {
        return;  // out of range once parsed: 9.9999995e308
    }
    values.push_back(value);
    double below = value;
    double above = value;
    for (int i = 0; i < 2; ++i) {
        below = std::nextafter(below, 0.0);
        above = std::nextafter(above, DBL_MAX);
        if (below > 0.0) {
            values.push_back(below);
        }
        if (above <= DBL_MAX) {
            values.push_back(above);
        }
    }
}

std::vector<double> boundary_values()
{
    std::mt19937_64 random(6);
    std::vector<double> values;
    // Every binade's first and last double: the decade step, and the extremes of the
    // product's fraction bits.
    for (int b = -1074; b <= 1023; ++b) {
        double first = std::ldexp(1.0, b);
        add_with_neighbours(values, first);
        add_with_neighbours(values, std::nextafter(b == 1023 ? DBL_MAX : std::ldexp(1.0, b + 1), 0.0));
    }
    // Every decade: the step to the next exponent, and the carry from 9.999999 into it.
    for (int e = -323; e <= 308; ++e) {
        add_with_neighbours(values, parse("1e" + std::to_string(e)));
        if (e < 308) {
            add_with_neighbours(values, parse("9.99999949999999995e" + std::to_string(e)));
            add_with_neighbours(values, parse("9.9999995e" + std::to_string(e)));
        }
    }
    std::uniform_int_distribution<int> exponents(-323, 308);
    std::uniform_int_distribution<std::uint32_t> mantissas(1000000, 9999999);
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t n = mantissas(random);
        char mantissa_text[16];
        std::snprintf(mantissa_text, sizeof mantissa_text, "%u.%06u", n / 1000000, n % 1000000);
        const std::string digits = mantissa_text;
        const std::string exponent = std::to_string(exponents(random));
        // s an integer; s half-way; s at the threshold t, where only the 17-digit step
        // turns the value into a tie.
        add_with_neighbours(values, parse(digits + "e" + exponent));
        add_with_neighbours(values, parse(digits + "5e" + exponent));
        add_with_neighbours(values, parse(digits + "49999999995e" + exponent));
    }
    // Exact ties: (n + 1/2) * 10^j is a double while it stays below 2^53.
    for (int i = 0; i < 2000; ++i) {
        double value = mantissas(random) + 0.5;
        for (int j = 0; j <= 9; ++j, value *= 10.0) {
            add_with_neighbours(values, value);
        }
    }
    // And anything at all.
    for (int i = 0; i < 100000; ++i) {
        const double value = std::fabs(std::bit_cast<double>(random()));
        if (std::isfinite(value) && value != 0.0) {
            values.push_back(value);
        }
    }
    return values;
}

// The exact path is needed only where the first 17 digits leave the 7th-digit
// rounding undecided (digits 8 to 17 are 4999999999, the 18th 4 or 5), or where the
// value is so near a power of ten that its decade is unsettled.
bool needs_exact_path(double value)
{
    char text[64];
    char* end = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 24).ptr;
    std::string digits(text, end);
    digits.erase(1, 1);  // the full stop
    return (digits.substr(7, 10) == "4999999999" && (digits[17] == '4' || digits[17] == '5')) ||
           digits.substr(0, 17) == "10000000000000000";
}

TEST(ExponentDigits, FastPathAgreesWithExactPath)
{
    int mismatches = 0;
    int declined = 0;
    for (double value : boundary_values()) {
        ExponentDigits fast{};
        const ExponentDigits exact = exact_exponent_digits(value);
        if (!fast_exponent_digits(value, fast)) {
            ++declined;
            EXPECT_TRUE(needs_exact_path(value)) << std::hexfloat << value;
            continue;
        }
        if (fast.mantissa != exact.mantissa || fast.exponent != exact.exponent) {
            if (++mismatches <= 10) {
                ADD_FAILURE() << std::hexfloat << value << std::defaultfloat << ": fast " << fast.mantissa << "e"
                              << fast.exponent << ", exact " << exact.mantissa << "e" << exact.exponent;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    // 10^7 to 10^22 are doubles that the product puts a hair below their decade.
    EXPECT_GT(declined, 0);
}

// Every mantissa and every exponent, as the digits are written: the fixed-point pairs
// and the exponent table against plain division.
TEST(ExponentDigits, EveryMantissaAndExponentAsWritten)
{
    int mismatches = 0;
    auto check = [&](ExponentDigits digits) {
        std::string expected(13, ' ');
        std::uint32_t mantissa = digits.mantissa;
        for (int i = 7; i >= 0; --i) {
            if (i != 1) {
                expected[static_cast<std::size_t>(i)] = static_cast<char>('0' + mantissa % 10);
                mantissa /= 10;
            }
        }
        expected[1] = '.';
        const int magnitude = digits.exponent < 0 ? -digits.exponent : digits.exponent;
        expected.replace(8, 5, std::string("e") + (digits.exponent < 0 ? '-' : '+') +
                                   static_cast<char>('0' + magnitude / 100) +
                                   static_cast<char>('0' + magnitude / 10 % 10) + static_cast<char>('0' + magnitude % 10));
        char out[16];
        if (std::string(out, put_exponent_digits(out, digits)) != expected && ++mismatches <= 10) {
            ADD_FAILURE() << digits.mantissa << "e" << digits.exponent << ": expected " << expected;
        }
    };
    for (std::uint32_t mantissa = 1000000; mantissa <= 9999999; ++mantissa) {
        check({mantissa, 0});
    }
    for (int exponent = EXPONENT_TEXT_FIRST; exponent <= EXPONENT_TEXT_LAST; ++exponent) {
        check({1000000, exponent});
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
