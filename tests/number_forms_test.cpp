/*
 * Checks the decimal texts of numbers digit for digit: an exponent form with three exponent
 * digits, the same in a field of 14, a fixed form with six decimals, and integers. The expected
 * texts of the sweep are computed here: exact_decimal expands a double in full, round_half_up
 * shortens the digits, and reference_forms lays them out. sweep_values supplies doubles near the
 * roundings that are hard to get right, and expect_matches_reference compares both signs of each.
 * The reference is itself held to worked values, and tables of fixed examples do not depend on it.
 */
#include "netlist/number_forms.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// The extent of the text comes from what format_exponent returns, so the buffer needs no
// terminating NUL. The two helpers below work alike.
std::string exponent_form(double value)
{
    char text[NUMBER_FORM_CAPACITY];
    return std::string(text, format_exponent(text, value));
}

std::string exponent14_form(double value)
{
    char text[NUMBER_FORM_CAPACITY];
    return std::string(text, format_exponent14(text, value));
}

std::string fixed_form(double value)
{
    char text[NUMBER_FORM_CAPACITY];
    return std::string(text, format_fixed(text, value));
}

double parse(const std::string& text)
{
    double value = 0.0;
    // Gives the nearest double whatever the locale. On a number beyond the double range from_chars
    // leaves value alone, so 9.9999995e308 comes back as 0.0, which the sweep can take like any
    // other value.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// ---- An independent exact computation of the forms ---------------------------------
// The double taken apart into its integer mantissa and binary exponent, its exact
// decimal expansion formed with a small base-10^9 big integer, and the two roundings
// applied to that digit string.

struct ExactDecimal {
    std::string digits;  // significant digits, the first one not 0
    int exponent;        // decimal exponent of the first digit
};

// Multiplies a big integer in place, its base-10^9 limbs stored from the least significant up. A
// limb is below 10^9 and a factor below 2^32, so a product with its carry fits in 64 bits.
void multiply(std::vector<std::uint32_t>& limbs, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : limbs) {
        std::uint64_t product = std::uint64_t{limb} * factor + carry;
        limb = static_cast<std::uint32_t>(product % 1000000000u);
        carry = product / 1000000000u;
    }
    // The carry can reach 10^9 when the factor is 5^13 = 1220703125, and then it takes two new
    // limbs.
    while (carry != 0) {
        limbs.push_back(static_cast<std::uint32_t>(carry % 1000000000u));
        carry /= 1000000000u;
    }
}

// Expects a finite magnitude above zero. Zero would give no digits and a meaningless exponent, so
// callers pass an empty ExactDecimal for it.
ExactDecimal exact_decimal(double magnitude)
{
    std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    int biased = static_cast<int>(bits >> 52 & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    // A subnormal is its mantissa times 2^-1074, with no hidden leading bit.
    int binary_exponent = -1074;
    if (biased != 0) {
        // A normal number has a hidden bit 52 above the stored ones. 1.0 has the biased exponent
        // 1023 and becomes 2^52 * 2^-52.
        mantissa |= std::uint64_t{1} << 52;
        binary_exponent = biased - 1075;
    }
    // The mantissa is below 2^53, about 9.0e15, so it fills two limbs at most. A leading zero limb
    // does no harm, as it is skipped when the digits are written.
    std::vector<std::uint32_t> limbs{static_cast<std::uint32_t>(mantissa % 1000000000u),
                                     static_cast<std::uint32_t>(mantissa / 1000000000u % 1000000000u),
                                     static_cast<std::uint32_t>(mantissa / 1000000000000000000u)};
    // m * 2^-k is m * 5^k / 10^k: the digits of m * 5^k, shifted.
    int shift = 0;
    // Powers of two go in steps of at most 2^30, which fits the 32-bit factor.
    for (int left = binary_exponent; left > 0;) {
        int step = left < 30 ? left : 30;
        multiply(limbs, std::uint32_t{1} << step);
        left -= step;
    }
    for (int left = -binary_exponent; left > 0;) {
        // 5^13 is the largest power of five below 2^32; 5^14 = 6103515625 would overflow.
        int step = left < 13 ? left : 13;
        std::uint32_t power = 1;
        for (int i = 0; i < step; ++i) {
            power *= 5;
        }
        multiply(limbs, power);
        left -= step;
        // Each factor of five stands for one decimal place. For 0.5 the mantissa 2^52 times 5^53
        // is 5 followed by 52 zeros, and the shift of -53 puts the first digit at exponent 52 - 53
        // = -1.
        shift -= step;
    }
    std::string digits;
    for (auto limb = limbs.rbegin(); limb != limbs.rend(); ++limb) {
        std::string part = std::to_string(*limb);
        if (!digits.empty()) {
            // to_string drops leading zeros, so a limb of 5 after the first must be widened to
            // "000000005" to keep the digits behind it in place.
            part.insert(0, 9 - part.size(), '0');
        }
        if (!(digits.empty() && *limb == 0)) {
            digits += part;
        }
    }
    return {digits, static_cast<int>(digits.size()) - 1 + shift};
}

// Keeps `keep` digits (0 or more), half up by the first digit dropped.
ExactDecimal round_half_up(ExactDecimal number, int keep)
{
    // Too few digits are filled up with zeros, which changes no value, so the result has exactly
    // keep digits here too.
    if (static_cast<int>(number.digits.size()) <= keep) {
        number.digits.append(static_cast<std::size_t>(keep) - number.digits.size(), '0');
        return number;
    }
    // One digit decides: with 5 or more the dropped part is at least half a unit, whatever
    // follows. This rounds the magnitude, so a tie goes away from zero.
    bool up = number.digits[static_cast<std::size_t>(keep)] >= '5';
    number.digits.resize(static_cast<std::size_t>(keep));
    if (up) {
        // The carry runs left through the nines: 1299 becomes 1300 at the 2.
        int i = keep - 1;
        while (i >= 0 && number.digits[static_cast<std::size_t>(i)] == '9') {
            number.digits[static_cast<std::size_t>(i)] = '0';
            --i;
        }
        if (i >= 0) {
            ++number.digits[static_cast<std::size_t>(i)];
        } else {
            // All digits were nines: 9999999 turns into 1000000, one digit dropped at the end to
            // keep the count, and the exponent goes up by one.
            number.digits.insert(number.digits.begin(), '1');
            number.digits.pop_back();
            // With no digits kept, the 1 just inserted is dropped again, so it is put back.
            // 0.0000007 keeps none at six decimals, and its 7 rounds up to a 1 at exponent -6,
            // shown as 0.000001.
            if (keep == 0) {
                number.digits = "1";
            }
            ++number.exponent;
        }
    }
    return number;
}

// The exponent form and the fixed form of a non-negative value's exact expansion.
struct ReferenceForms {
    std::string exponent;
    std::string fixed;
};

ReferenceForms reference_forms(const ExactDecimal& exact)
{
    if (exact.digits.empty()) {
        return {"0.000000e+000", "0.000000"};
    }
    // Both forms start from the value rounded to 17 digits, and the second rounding works on that
    // result. The order matters: 3188.1315 is stored slightly low but becomes 3188.1315000000000
    // at 17 digits, and so goes up to 3.188132e+003, where a single rounding would give
    // 3.188131e+003.
    ExactDecimal digits17 = round_half_up(exact, 17);

    ExactDecimal mantissa = round_half_up(digits17, 7);
    std::string exponent = std::to_string(std::abs(mantissa.exponent));
    exponent.insert(0, 3 - exponent.size(), '0');
    std::string exponent_text = mantissa.digits.substr(0, 1) + "." + mantissa.digits.substr(1) + "e" +
                                (mantissa.exponent < 0 ? "-" : "+") + exponent;

    // The digits down to the sixth decimal: exponent + 1 before the point and 6 after it.
    // 12345678.9 has exponent 7 and keeps 14.
    int keep = digits17.exponent + 7;
    // A negative count means a value below 1e-7, less than half of the last decimal, so nothing is
    // left of it. The cap at 17 leaves the places beyond to be written as zeros.
    ExactDecimal shown = keep < 0 ? ExactDecimal{"", 0} : round_half_up(digits17, keep < 17 ? keep : 17);
    auto digit_at = [&](int place) {
        // A place is a power of ten, 0 for the units. An index outside the digits on either side
        // gives "0", which supplies the zeros after the point in 0.000010 and those past the 17th
        // digit of a large value.
        int index = shown.exponent - place;
        return index >= 0 && index < static_cast<int>(shown.digits.size()) ? shown.digits[static_cast<std::size_t>(index)]
                                                                            : '0';
    };
    std::string fixed_text;
    // Starts no lower than the units, so a value below 1 still has its "0" before the point.
    for (int place = shown.exponent > 0 ? shown.exponent : 0; place >= 0; --place) {
        fixed_text += digit_at(place);
    }
    fixed_text += '.';
    for (int place = -1; place >= -6; --place) {
        fixed_text += digit_at(place);
    }
    return {exponent_text, fixed_text};
}

ReferenceForms reference_forms(double value)
{
    ReferenceForms forms = reference_forms(value == 0.0 ? ExactDecimal{"", 0} : exact_decimal(std::fabs(value)));
    // False for -0.0, which therefore gets no sign. A small negative value keeps its sign even
    // when all digits shown are zero: -0.0000001 is "-0.000000".
    if (value < 0.0) {
        forms.exponent.insert(0, "-");
        forms.fixed.insert(0, "-");
    }
    return forms;
}

// Values near a half-way point when the last digit shown is at 10^last_place: the
// point itself, d1..dn 5, and the threshold d1..dn 4 9..9 5 (18 digits) below which the
// 17-digit rounding stays short of it; each with two neighbours on either side.
void add_near_half_way(std::vector<double>& values, const std::string& shown_digits, int last_place)
{
    // At most 16 digits may be passed, as the run of nines below would otherwise get a negative
    // length.
    int n = static_cast<int>(shown_digits.size());
    std::string half_way = shown_digits + "5e" + std::to_string(last_place - 1);
    // With 7 digits shown this is those 7, a 4, nine nines and a 5: 18 digits, the last of them 11
    // places below the last one shown. At this value or above, rounding to 17 digits turns the
    // tail into 5000000000, and the second rounding goes up.
    std::string threshold = shown_digits + "4" + std::string(static_cast<std::size_t>(16 - n), '9') + "5e" +
                            std::to_string(last_place - 18 + n);
    for (const std::string& text : {half_way, threshold}) {
        double value = parse(text);
        values.push_back(value);
        double below = value;
        double above = value;
        for (int step = 0; step < 2; ++step) {
            below = std::nextafter(below, 0.0);
            above = std::nextafter(above, DBL_MAX);
            values.push_back(below);
            values.push_back(above);
        }
    }
}

std::string random_digits(std::mt19937_64& random, int count)
{
    std::string digits;
    for (int i = 0; i < count; ++i) {
        // The first digit is never 0, so all count digits are significant. A count of 0 gives an
        // empty string.
        digits += static_cast<char>('0' + (i == 0 ? 1 + random() % 9 : random() % 10));
    }
    return digits;
}

std::vector<double> sweep_values(int scale)
{
    // The seed is fixed, so each run sweeps the same values and a failure can be repeated. The
    // scale multiplies the random parts and leaves the powers of ten as they are.
    std::mt19937_64 random(20240611);
    std::vector<double> values;
    // Every magnitude: random bit patterns, and subnormals on their own.
    for (int i = 0; i < 60000 * scale; ++i) {
        // Patterns with all exponent bits set are infinities or not-a-numbers, which the exact
        // expansion cannot take, so they are skipped.
        double value = std::bit_cast<double>(random());
        if (std::isfinite(value)) {
            values.push_back(value);
        }
        // The mask keeps the 52 mantissa bits, which leaves exponent and sign at zero: a
        // subnormal, which a random pattern would hit only once in about 2000 draws.
        values.push_back(std::bit_cast<double>(random() & ((std::uint64_t{1} << 52) - 1)));
    }
    // The magnitudes of real tables, where the fixed form shows its digits.
    std::uniform_real_distribution<double> decade(-12.0, 20.0);
    for (int i = 0; i < 40000 * scale; ++i) {
        values.push_back((random() & 1 ? -1.0 : 1.0) * std::pow(10.0, decade(random)));
    }
    // Half-way at the 7th significant digit, over the whole exponent range.
    std::uniform_int_distribution<int> exponents(-320, 300);
    for (int i = 0; i < 8000 * scale; ++i) {
        // The first of 7 digits is at the drawn exponent, so the last one is 6 places lower.
        add_near_half_way(values, random_digits(random, 7), exponents(random) - 6);
        // With nines, rounding up carries through all digits into the exponent.
        add_near_half_way(values, "9999999", exponents(random) - 6);
    }
    // Half-way at the 6th decimal, with 0 to 16 digits shown.
    for (int i = 0; i < 3000 * scale; ++i) {
        int shown = static_cast<int>(random() % 17);
        add_near_half_way(values, random_digits(random, shown), -6);
        add_near_half_way(values, std::string(static_cast<std::size_t>(shown), '9'), -6);
    }
    // Powers of ten and their neighbours, where the 17-digit rounding carries.
    for (int exponent = -323; exponent <= 308; ++exponent) {
        // The long runs of nines lie close to the next power of ten, and 9.9999995 and 9.9999996
        // sit at and just above the tie at the seventh digit.
        for (const char* mantissa : {"1", "9.9999999999999999", "9.99999999999999999", "9.9999995", "9.9999996"}) {
            double value = parse(std::string(mantissa) + "e" + std::to_string(exponent));
            values.push_back(value);
            values.push_back(std::nextafter(value, 0.0));
            values.push_back(std::nextafter(value, DBL_MAX));
        }
    }
    return values;
}

// Takes the magnitude of each value and checks it with both signs, so the sign a value came with
// does not matter. The values must be finite.
void expect_matches_reference(const std::vector<double>& values)
{
    int mismatches = 0;
    int half_way_hits = 0;
    for (double value : values) {
        ExactDecimal exact = value == 0.0 ? ExactDecimal{"", 0} : exact_decimal(std::fabs(value));
        ReferenceForms forms = reference_forms(exact);
        for (bool negative : {false, true}) {
            double signed_value = negative ? -std::fabs(value) : std::fabs(value);
            std::string sign = negative && value != 0.0 ? "-" : "";
            std::string expected_exponent = sign + forms.exponent;
            // The reference text has 13 characters, or 14 with a minus sign, so it gets one blank
            // or none.
            std::string expected_exponent14 = std::string(14 - expected_exponent.size(), ' ') + expected_exponent;
            std::string expected_fixed = (negative ? "-" : "") + forms.fixed;
            // Both zeros are written without a sign, in the fixed form as in the exponent form.
            if (value == 0.0) {
                expected_fixed = forms.fixed;
            }
            std::string actual_exponent = exponent_form(signed_value);
            std::string actual_exponent14 = exponent14_form(signed_value);
            std::string actual_fixed = fixed_form(signed_value);
            if (actual_exponent != expected_exponent || actual_exponent14 != expected_exponent14 ||
                actual_fixed != expected_fixed) {
                // Every mismatch is counted, but only the first ten are printed, so that one
                // broken rounding does not flood the output.
                if (++mismatches <= 10) {
                    // Hexadecimal shows the double exactly, where a rounded decimal could name its
                    // neighbour.
                    ADD_FAILURE() << std::hexfloat << signed_value << ": " << actual_exponent << " | "
                                  << actual_exponent14 << " | " << actual_fixed << "; expected "
                                  << expected_exponent << " | " << expected_exponent14 << " | " << expected_fixed;
                }
            }
        }
        if (!exact.digits.empty()) {
            // Digits 8 to 17 being 5 and nine zeros means a tie at the seventh digit after the
            // first rounding. Zero has no digits and is left out.
            half_way_hits += round_half_up(exact, 17).digits.substr(7) == "5000000000";
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The fixture must really reach the case that only the exact expansion settles.
    EXPECT_GT(half_way_hits, 0);
}

// Guards the reference itself: an error shared by it and the formatter would not show in the
// sweep. Covered are a tie, the smallest subnormal, a carry into the exponent and the sign of a
// value shown as zero.
TEST(NumberForms, ReferenceAgreesWithWorkedValues)
{
    EXPECT_EQ(reference_forms(1048576.5).exponent, "1.048577e+006");
    EXPECT_EQ(reference_forms(5e-324).exponent, "4.940656e-324");
    EXPECT_EQ(reference_forms(9.9999996).exponent, "1.000000e+001");
    EXPECT_EQ(reference_forms(-0.0000001).fixed, "-0.000000");
    EXPECT_EQ(reference_forms(12345678.9).fixed, "12345678.900000");
}

TEST(NumberForms, MatchExactComputation)
{
    const char* long_run = std::getenv("QUORVEL_LONG_TESTS");
    // Only the value "1" asks for the long run, which draws 40 times as many random values: 2.4
    // million bit patterns instead of 60000.
    int scale = long_run != nullptr && std::string(long_run) == "1" ? 40 : 1;
    expect_matches_reference(sweep_values(scale));
}

struct FormCase {
    double value;
    const char* exponent;
    // A std::string, since the longest texts are put together from runs of zeros.
    std::string fixed;
};

TEST(NumberForms, Examples)
{
    const FormCase cases[] = {
        {50.0, "5.000000e+001", "50.000000"},
        {-50.0, "-5.000000e+001", "-50.000000"},
        {75.5, "7.550000e+001", "75.500000"},
        {0.5, "5.000000e-001", "0.500000"},
        {1.5e9, "1.500000e+009", "1500000000.000000"},
        {2.5e-12, "2.500000e-012", "0.000000"},
        {1e-5, "1.000000e-005", "0.000010"},
        {1e100, "1.000000e+100", "1" + std::string(100, '0') + ".000000"},
        {0.0, "0.000000e+000", "0.000000"},
        {-0.0, "0.000000e+000", "0.000000"},
        {0.0000001, "1.000000e-007", "0.000000"},
        {-0.0000001, "-1.000000e-007", "-0.000000"},
        {12345678.9, "1.234568e+007", "12345678.900000"},
        {24691357.8, "2.469136e+007", "24691357.800000"},
        // Exactly half-way: away from zero, where the C library rounds to even.
        {1048576.5, "1.048577e+006", "1048576.500000"},
        {-1048576.5, "-1.048577e+006", "-1048576.500000"},
        {75029925.0, "7.502993e+007", "75029925.000000"},
        // Half-way only after the 17-digit rounding (3188.1314999999999599...).
        {3188.1315, "3.188132e+003", "3188.131500"},
        {0.1234565, "1.234565e-001", "0.123457"},
        {1234.5678905, "1.234568e+003", "1234.567891"},
        // The nearest 18 digits sit on the threshold; the exact value decides.
        {7.4458565e+28, "7.445857e+028", "74458565000000000000000000000.000000"},
        {4.2815965e-28, "4.281596e-028", "0.000000"},
        // Carries that raise the exponent.
        {9.9999996, "1.000000e+001", "10.000000"},
        {9.99999999999999999e-5, "1.000000e-004", "0.000100"},
        {0.9999995, "9.999995e-001", "1.000000"},
        // Past the 17th digit the fixed form writes zeros.
        {1180591620717411303424.0, "1.180592e+021", "1180591620717411300000.000000"},
        {1e300, "1.000000e+300", "10000000000000001" + std::string(284, '0') + ".000000"},
        {DBL_MAX, "1.797693e+308", "17976931348623157" + std::string(292, '0') + ".000000"},
        {DBL_TRUE_MIN, "4.940656e-324", "0.000000"},
        {-DBL_MIN, "-2.225074e-308", "-0.000000"},
    };
    for (const FormCase& c : cases) {
        EXPECT_EQ(exponent_form(c.value), c.exponent) << std::hexfloat << c.value;
        EXPECT_EQ(fixed_form(c.value), c.fixed) << std::hexfloat << c.value;
    }
    // The longest fixed form: a sign, 309 digits, the point and 6 decimals make 317 characters,
    // which the buffer must hold.
    EXPECT_LE(fixed_form(-DBL_MAX).size(), NUMBER_FORM_CAPACITY);
}

TEST(NumberForms, FieldOfFourteenAndNonFinite)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        const char* exponent;
        const char* exponent14;
        // An infinity or not-a-number stands in a field of 7 here and of 14 in exponent14, but has
        // no padding in the plain exponent form. The sign is kept, for a not-a-number too.
        const char* fixed;
    } cases[] = {
        {1e8, "1.000000e+008", " 1.000000e+008", "100000000.000000"},
        {-170.0, "-1.700000e+002", "-1.700000e+002", "-170.000000"},
        {-0.0, "0.000000e+000", " 0.000000e+000", "0.000000"},
        {inf, "inf", "           inf", "    inf"},
        {-inf, "-inf", "          -inf", "   -inf"},
        {nan, "nan", "           nan", "    nan"},
        {-nan, "-nan", "          -nan", "   -nan"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(exponent_form(c.value), c.exponent);
        EXPECT_EQ(exponent14_form(c.value), c.exponent14);
        EXPECT_EQ(fixed_form(c.value), c.fixed);
    }
}

TEST(NumberForms, Integers)
{
    // INT_MIN is the hard one: its magnitude 2147483648 is one more than an int can hold, so
    // negating it as an int would overflow.
    const std::pair<int, const char*> cases[] = {
        {0, "0"}, {7, "7"}, {88, "88"}, {8200, "8200"}, {-1, "-1"}, {INT_MIN, "-2147483648"}};
    for (const auto& [value, text] : cases) {
        char out[NUMBER_FORM_CAPACITY];
        EXPECT_EQ(std::string(out, format_int(out, value)), text);
    }
}

}  // namespace
