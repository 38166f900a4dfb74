// Digits eight at a time: a 64-bit word of text loaded little-endian, the first
// character in the low byte.
#pragma once

#include <cstdint>
#include <cstring>

inline constexpr std::uint64_t ZERO_CHARACTERS = 0x3030303030303030ull;

inline std::uint64_t load_word(const unsigned char* s)
{
    std::uint64_t word;
    std::memcpy(&word, s, sizeof word);
    return word;
}

// The value of eight digit characters: pairs, then quadruples, then the whole, each
// step one multiplication.
inline std::uint64_t eight_digits_value(std::uint64_t word)
{
    constexpr std::uint64_t MASK = 0x000000FF000000FFull;
    constexpr std::uint64_t MUL1 = 100 + (1000000ull << 32);
    constexpr std::uint64_t MUL2 = 1 + (10000ull << 32);
    word -= ZERO_CHARACTERS;
    word = word * 10 + (word >> 8);
    return (((word & MASK) * MUL1) + (((word >> 16) & MASK) * MUL2)) >> 32;
}

// A flag (0x80) in every byte that is no digit. A carry out of a byte of 0x8A or more
// after the xor can only spoil the bytes after a byte that is no digit, which no
// reader of the flags looks at.
inline std::uint64_t non_digit_flags(std::uint64_t word)
{
    const std::uint64_t x = word ^ ZERO_CHARACTERS;
    return ((x + 0x7676767676767676ull) | x) & 0x8080808080808080ull;
}

// The value of the first `count` (1 to 7) digit characters of the word: they are moved
// to its end, '0's before them.
inline std::uint64_t leading_digits_value(std::uint64_t word, int count)
{
    return eight_digits_value((word << (64 - 8 * count)) | (ZERO_CHARACTERS >> (8 * count)));
}

inline constexpr std::uint64_t POWERS_OF_TEN_TO_16[] = {1,
                                                        10,
                                                        100,
                                                        1000,
                                                        10000,
                                                        100000,
                                                        1000000,
                                                        10000000,
                                                        100000000,
                                                        1000000000,
                                                        10000000000,
                                                        100000000000,
                                                        1000000000000,
                                                        10000000000000,
                                                        100000000000000,
                                                        1000000000000000,
                                                        10000000000000000};

// Powers of ten that a double holds exactly.
inline constexpr double EXACT_POWERS_OF_TEN[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
inline constexpr int EXACT_POWER_LIMIT = 22;
