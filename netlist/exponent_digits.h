// The seven significant digits of the exponent form ("%e", "%14e") and their writing.
// The fast path scales the value by a 128-bit power of ten and decides the two-step
// rounding from that product; the exact path (number_forms.cpp) settles the few values
// whose product lies too near the rounding threshold for the fast path to tell.
#pragma once

#include "netlist/number_forms.h"
#include "netlist/power_table.h"

#include <array>
#include <bit>
#include <cstddef>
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
// The decade. Write the magnitude as v = m * 2^e with m in [2^63, 2^64), and b = e + 63,
// so 2^b <= v < 2^(b+1). With k0 = floor(b log10 2), 10^k0 <= 2^b <= v < 2 * 10^(k0+1);
// the decade table tells, by one comparison of m, whether v reaches 10^(k0+1). That
// gives k with 10^k <= v < 10^(k+1), and s = v * 10^(6-k) in [10^6, 10^7).
//
// Why the product is good enough. The table gives 10^q = (P + d) * 2^g with
// 0 <= d < 1, P in [2^127, 2^128). Let X be floor(m * P / 2^64), the top 128 bits of
// the product: m * (P + d) = X * 2^64 + rho with 0 <= rho < 2^64 + m < 2^65. With
// r = -(e + g + 64), the number of fraction bits in X (103 to 108 for every s in
// range), n the integer part of X * 2^-r and F its next 64 bits,
//     s = n + F * 2^-64 + delta,   0 <= delta < 2^-64 + 2^(1-r) < 2 * 2^-64.
// The rounded mantissa is R = floor(s) + [frac(s) >= t] = floor(s + 1 - t), which
// equals n + [F * 2^-64 + delta >= t] (also when delta carries s past n + 1, as
// 1 - t + 1 < 2). So F >= T gives R = n + 1; F <= T - 3 gives
// F * 2^-64 + delta < (T - 1) * 2^-64 < t, hence R = n; only F = T - 2 or T - 1 is
// left to the exact path. No integer boundary of s needs care: the error only adds.
// R = 10^7 carries into the next exponent, as the two-step rule does.
//
// As s >= 10^6, n < 10^6 only when s lies within 2 * 2^-64 above 10^6, which among
// the doubles only 10^7 to 10^22 do (below 10^7 the power is exact and so is s): the
// exact path too, so that the fast one never has to find out whether s really is 10^6.
inline bool fast_exponent_digits(double magnitude, ExponentDigits& digits)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    std::uint64_t m;
    int e;
    if (biased != 0) [[likely]] {
        m = (bits << 11) | (std::uint64_t{1} << 63);
        e = biased - 1075 - 11;
    } else {
        m = bits;
        const int shift = std::countl_zero(m);
        m <<= shift;
        e = -1074 - shift;
    }
    // m's lowest 11 bits are 0, so it never reaches 2^64 - 1, the table's "no step".
    const int b = e + 63;
    const int k = floor_log10_pow2(b) + (m >= DECADE_TABLE[b - DECADE_TABLE_FIRST] ? 1 : 0);
    const int q = 6 - k;
    const Power128& power = POWER_TABLE[q - POWER_TABLE_FIRST];
    const Product128 with_high = multiply_64x64(m, power.high);
    const Product128 with_low = multiply_64x64(m, power.low);
    const std::uint64_t x_low = with_high.low + with_low.high;
    const std::uint64_t x_high = with_high.high + (x_low < with_low.high ? 1 : 0);
    // r - 64, 39 to 44: the fraction bits that X's high word holds.
    const int integer_shift = -(e + floor_log2_pow10(q) - 127) - 128;
    const std::uint64_t n = x_high >> integer_shift;
    const std::uint64_t f = (x_high << (64 - integer_shift)) | (x_low >> integer_shift);
    // F = T - 2 or T - 1 (the subtraction wraps below T - 2).
    if (n < 1000000 || f - (ROUNDING_THRESHOLD - 2) < 2) [[unlikely]] {
        return false;
    }
    // Without a branch: which way a value rounds is a coin toss.
    std::uint32_t mantissa = static_cast<std::uint32_t>(n) + (f >= ROUNDING_THRESHOLD ? 1 : 0);
    int exponent = k;
    if (mantissa == 10000000) [[unlikely]] {
        mantissa = 1000000;
        ++exponent;
    }
    digits = {mantissa, exponent};
    return true;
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

inline void put_digit_pair(char* out, std::uint64_t value)
{
    std::memcpy(out, DIGIT_PAIRS + 2 * value, 2);
}

struct ExponentText {
    char text[4];
};

// "-324" to "+308": every exponent that a double's form can have.
inline constexpr int EXPONENT_TEXT_FIRST = -324;
inline constexpr int EXPONENT_TEXT_LAST = 308;

inline constexpr auto EXPONENT_TEXTS = [] {
    std::array<ExponentText, EXPONENT_TEXT_LAST - EXPONENT_TEXT_FIRST + 1> texts{};
    for (int exponent = EXPONENT_TEXT_FIRST; exponent <= EXPONENT_TEXT_LAST; ++exponent) {
        const int magnitude = exponent < 0 ? -exponent : exponent;
        texts[static_cast<std::size_t>(exponent - EXPONENT_TEXT_FIRST)] = {
            {exponent < 0 ? '-' : '+', static_cast<char>('0' + magnitude / 100),
             static_cast<char>('0' + magnitude / 10 % 10), static_cast<char>('0' + magnitude % 10)}};
    }
    return texts;
}();

// d.dddddde+xxx: 13 characters.
//
// The digits come from y = mantissa * ceil(2^57 / 10^6) as a fixed-point number with
// 57 fraction bits: y / 2^57 = mantissa / 10^6 + err with err < 10^7 / 2^57 < 10^-10.
// Its integer part is the first digit; each multiply of the fraction by 100 brings up
// the next pair, the error growing to at most 10^6 * err < 10^-4 at the last pair,
// which a pair's fraction (a multiple of 10^-2 at most 1 - 10^-2 before it) never
// lets reach the next integer. The fraction times 100 stays below 2^64.
inline char* put_exponent_digits(char* out, ExponentDigits digits)
{
    constexpr std::uint64_t FRACTION_MASK = (std::uint64_t{1} << 57) - 1;
    std::uint64_t y = std::uint64_t{digits.mantissa} * 144115188076ull;
    out[0] = static_cast<char>('0' + (y >> 57));
    out[1] = '.';
    y = (y & FRACTION_MASK) * 100;
    put_digit_pair(out + 2, y >> 57);
    y = (y & FRACTION_MASK) * 100;
    put_digit_pair(out + 4, y >> 57);
    y = (y & FRACTION_MASK) * 100;
    put_digit_pair(out + 6, y >> 57);
    out[8] = 'e';
    std::memcpy(out + 9, EXPONENT_TEXTS[static_cast<std::size_t>(digits.exponent - EXPONENT_TEXT_FIRST)].text, 4);
    return out + 13;
}

// "%14e" of any double, as format_exponent14 writes it, for writers that form many
// fields in a row: the fast path inline, and zero, the non-finite values and the
// exact path through the out-of-line routine.
inline char* put_exponent14(char* out, double value)
{
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const std::uint64_t magnitude_bits = bits & ~(std::uint64_t{1} << 63);
    ExponentDigits digits;
    // From the least subnormal (bits 1) to the largest finite value (bits 0x7FEF...F).
    if (magnitude_bits - 1 < 0x7FEFFFFFFFFFFFFFull &&
        fast_exponent_digits(std::bit_cast<double>(magnitude_bits), digits)) [[likely]] {
        *out = (bits >> 63) != 0 ? '-' : ' ';
        return put_exponent_digits(out + 1, digits);
    }
    return format_exponent14(out, value);
}
