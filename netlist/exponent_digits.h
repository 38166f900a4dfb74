// The seven significant digits of the exponent form ("%e", "%14e") and their writing.
// The fast path scales the value by a 128-bit power of ten and decides the two-step
// rounding from that product; the exact path (number_forms.cpp) settles the few values
// whose product lies too near the rounding threshold for the fast path to tell.
#pragma once

#include "netlist/power_table.h"

#include <bit>
#include <cstdint>
#include <cstring>

// A positive value as mantissa * 10^(exponent - 6), the mantissa in [10^6, 10^7): the
// digits d.dddddd and the exponent of the form.
struct ExponentDigits {
    std::uint32_t mantissa;
    int exponent;
};

// The two-step rounding from the exact value: cheap in no case, right in every case.
// `magnitude` is positive and finite.
ExponentDigits exact_exponent_digits(double magnitude);

struct Product128 {
    std::uint64_t high;
    std::uint64_t low;
};

inline Product128 multiply_64x64(std::uint64_t a, std::uint64_t b)
{
#if defined(__SIZEOF_INT128__)
    __extension__ typedef unsigned __int128 Wide;
    const Wide product = static_cast<Wide>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    const std::uint64_t a_low = a & 0xFFFFFFFFu;
    const std::uint64_t a_high = a >> 32;
    const std::uint64_t b_low = b & 0xFFFFFFFFu;
    const std::uint64_t b_high = b >> 32;
    const std::uint64_t low_low = a_low * b_low;
    const std::uint64_t high_low = a_high * b_low;
    const std::uint64_t low_high = a_low * b_high;
    const std::uint64_t middle = (low_low >> 32) + (high_low & 0xFFFFFFFFu) + (low_high & 0xFFFFFFFFu);
    return {a_high * b_high + (high_low >> 32) + (low_high >> 32) + (middle >> 32),
            (middle << 32) | (low_low & 0xFFFFFFFFu)};
#endif
}

// floor(b * log10(2)), for b from -1074 to 1023 (checked for every one in the tests).
inline int floor_log10_pow2(int b)
{
    return (b * 78913) >> 18;
}

// floor(q * log2(10)), for q over the power table (power_table.py checks every one).
inline int floor_log2_pow10(int q)
{
    return (q * 217706) >> 16;
}

// ceil(t * 2^64) for the rounding threshold t = 0.49999999995. The value to 17 digits,
// half up, then half up at the 7th, rounds up exactly when the fraction of s (the value
// scaled into [10^6, 10^7)) is at least t: its digits 8 to 17 round to 5000000000 or
// more. t * 2^64 is no integer (t has a 5 in its denominator), so t < T * 2^-64.
inline constexpr std::uint64_t ROUNDING_THRESHOLD = 0x7fffffffc906404dull;

// The digits of a positive finite magnitude, or false when only the exact path can
// tell them.
//
// Why the product is good enough. Write the magnitude as v = m * 2^e with m in
// [2^63, 2^64), and b = e + 63, so 2^b <= v < 2^(b+1). With k = floor(b log10 2),
// 10^k <= v < 2 * 10^(k+1), so s = v * 10^(6-k) lies in [10^6, 2 * 10^7). The table
// gives 10^q = (P + d) * 2^g with 0 <= d < 1, P in [2^127, 2^128). Let X be
// floor(m * P / 2^64), the top 128 bits of the product: m * (P + d) = X * 2^64 + rho
// with 0 <= rho < 2^64 + m < 2^65. With r = -(e + g + 64), the number of fraction
// bits in X (102 to 108 for every s in range), n the integer part of X * 2^-r and F
// its next 64 bits,
//     s = n + F * 2^-64 + delta,   0 <= delta < 2^-64 + 2^(1-r) < 2 * 2^-64.
// The rounded mantissa is R = floor(s) + [frac(s) >= t] = floor(s + 1 - t), which
// equals n + [F * 2^-64 + delta >= t] (also when delta carries s past n + 1, as
// 1 - t + 1 < 2). So F >= T gives R = n + 1; F <= T - 3 gives
// F * 2^-64 + delta < (T - 1) * 2^-64 < t, hence R = n; only F = T - 2 or T - 1 is
// left to the exact path. No integer boundary of s needs care: the error only adds.
//
// The decade. n >= 10^7 means s >= 10^7: the exponent is k + 1, and one more step at
// q - 1 gives s in [10^6, 2 * 10^6). n < 10^6 leaves s within 2^-63 above 10^6 and the
// exponent unsettled: the exact path. An s that reaches 10^7 by less than the error
// still comes out right: R = 10^7 carries to 1.000000 at exponent k + 1, which is
// what s / 10, a hair above 10^6, gives there.
inline bool fast_exponent_digits(double magnitude, ExponentDigits& digits)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t m = bits & ((std::uint64_t{1} << 52) - 1);
    int e = -1074;
    if (biased != 0) {
        m |= std::uint64_t{1} << 52;
        e = biased - 1075;
    }
    const int shift = std::countl_zero(m);
    m <<= shift;
    e -= shift;
    int k = floor_log10_pow2(e + 63);
    for (int step = 0; step < 2; ++step) {
        const int q = 6 - k;
        const Power128& power = POWER_TABLE[q - POWER_TABLE_FIRST];
        const Product128 with_high = multiply_64x64(m, power.high);
        const Product128 with_low = multiply_64x64(m, power.low);
        const std::uint64_t x_low = with_high.low + with_low.high;
        const std::uint64_t x_high = with_high.high + (x_low < with_low.high ? 1 : 0);
        // r - 64, 38 to 44: the fraction bits that X's high word holds.
        const int integer_shift = -(e + floor_log2_pow10(q) - 127 + 64) - 64;
        const std::uint64_t n = x_high >> integer_shift;
        if (n >= 10000000) {
            ++k;
            continue;
        }
        if (n < 1000000) {
            return false;
        }
        const std::uint64_t f = (x_high << (64 - integer_shift)) | (x_low >> integer_shift);
        std::uint32_t mantissa = static_cast<std::uint32_t>(n);
        if (f >= ROUNDING_THRESHOLD) {
            ++mantissa;
        } else if (f > ROUNDING_THRESHOLD - 3) {
            return false;
        }
        if (mantissa == 10000000) {
            mantissa = 1000000;
            ++k;
        }
        digits = {mantissa, k};
        return true;
    }
    return false;
}

inline ExponentDigits exponent_digits(double magnitude)
{
    ExponentDigits digits;
    if (fast_exponent_digits(magnitude, digits)) {
        return digits;
    }
    return exact_exponent_digits(magnitude);
}

inline constexpr char DIGIT_PAIRS[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

inline char* put_digit_pair(char* out, std::uint32_t value)
{
    std::memcpy(out, DIGIT_PAIRS + 2 * value, 2);
    return out + 2;
}

// d.dddddde+xxx: 13 characters.
inline char* put_exponent_digits(char* out, ExponentDigits digits)
{
    const std::uint32_t first = digits.mantissa / 1000000;
    const std::uint32_t rest = digits.mantissa - first * 1000000;
    out[0] = static_cast<char>('0' + first);
    out[1] = '.';
    put_digit_pair(out + 2, rest / 10000);
    put_digit_pair(out + 4, rest / 100 % 100);
    put_digit_pair(out + 6, rest % 100);
    out[8] = 'e';
    int exponent = digits.exponent;
    out[9] = exponent < 0 ? '-' : '+';
    if (exponent < 0) {
        exponent = -exponent;
    }
    const std::uint32_t magnitude = static_cast<std::uint32_t>(exponent);
    out[10] = static_cast<char>('0' + magnitude / 100);
    put_digit_pair(out + 11, magnitude % 100);
    return out + 13;
}
