#include "touchstone/number_reader.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The stream carries its block: keep it off the test's stack.
std::unique_ptr<InputStream> memory_stream(std::string_view bytes)
{
    auto in = std::make_unique<InputStream>();
    open_input_memory(*in, bytes);
    return in;
}

const unsigned char* bytes_of(std::string_view text)
{
    return reinterpret_cast<const unsigned char*>(text.data());
}

// What one scan of a whole text gives: the bits stored (or UNSET's) and the end offset.
constexpr double UNSET = -12345.0;

struct Scanned {
    std::uint64_t bits;
    std::size_t end;
    bool found;
    bool operator==(const Scanned&) const = default;
};

Scanned scan_text(std::string_view text)
{
    double value = UNSET;
    const NumberScan scan = scan_number(bytes_of(text), bytes_of(text) + text.size(), value);
    return {std::bit_cast<std::uint64_t>(value), static_cast<std::size_t>(scan.ptr - bytes_of(text)), scan.found};
}

// Everything the stream still holds.
std::string rest_of(InputStream& in)
{
    std::string rest;
    for (int c = read_char(in); c != END_OF_INPUT; c = read_char(in)) {
        rest += static_cast<char>(c);
    }
    return rest;
}

// Blanks alone run on into any room after them.
bool only_blanks(std::string_view text)
{
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace

// One row per form: the text, the value stored (UNSET: none) and where the number ends.
// Each is scanned as a whole text, with room after it (where the short reading takes the
// usual numbers), and read from the input stream, which leaves the rest unread.
TEST(NumberReader, FormsValuesAndEnds)
{
    constexpr double INF = std::numeric_limits<double>::infinity();
    constexpr double MAX = std::numeric_limits<double>::max();
    constexpr double TINY = std::numeric_limits<double>::denorm_min();
    struct Case {
        std::string_view text;
        double value;
        std::size_t end;
    };
    const Case cases[] = {
        {"42", 42.0, 2},
        {" \t\n\v\f\r7,", 7.0, 7},
        {"+1.5x", 1.5, 4},
        {"-.5e1,", -5.0, 5},
        {"5.", 5.0, 2},
        {"007.250", 7.25, 7},
        {"0.000125", 0.000125, 8},
        {"1E2", 100.0, 3},
        {"2.5e-3!", 0.0025, 6},
        {"1.2.3", 1.2, 3},
        {"50OHM", 50.0, 2},
        {"1ex", 1.0, 2},  // a dangling exponent: the "e" and its sign are taken
        {"1e+x", 1.0, 3},
        {"1e 5", 1.0, 2},
        {"1e", 1.0, 2},
        {"1.e5", 1e5, 4},
        {"0x1p3", 0.0, 1},  // no hexadecimal form
        {"+x", UNSET, 1},   // a lone sign is taken
        {"-", UNSET, 1},
        {"-..5", UNSET, 2},
        {".e1", UNSET, 1},
        {"e5", UNSET, 0},
        {"inf", UNSET, 0},
        {"nan", UNSET, 0},
        {"!1", UNSET, 0},  // in a text a "!" is no comment
        {"", UNSET, 0},
        {"   ", UNSET, 3},
        {"1e400", INF, 5},
        {"-1e400", -INF, 6},
        {"1.7976931348623159e308", INF, 22},
        {"1.7976931348623158e308", MAX, 22},
        {"1e99999999999999999999999", INF, 25},
        {"1e-0000000000000000000000000000000400", 0.0, 37},
        {"1e-400", 0.0, 6},
        {"2.4e-324", 0.0, 8},
        {"2.5e-324", TINY, 8},
        {"4.9e-324", TINY, 8},
        {"1e-310", 1e-310, 6},
        {"0e999999", 0.0, 8},
        {"9007199254740993", 9007199254740992.0, 16},  // a tie goes to even
        {"9007199254740993.0000000001", 9007199254740994.0, 27},
        {"9007199254740992.5", 9007199254740992.0, 18},
        {"12345678901234567890", 12345678901234567890.0, 20},
        {"+123456789012345678901234567890.123e-10", 12345678901234567890.1234, 39},
        {"0.1", 0.1, 3},
        {"1e22", 1e22, 4},
        {"1e23", 1e23, 4},
        {"123e-23", 123e-23, 7},
        // Edges of the short reading: exact scales, 15 and 16 digits, long exponents.
        {"1.5e-22", 1.5e-22, 7},
        {"9.5e24", 9.5e24, 6},
        {"1234567.12345678", 1234567.12345678, 16},
        {"1234567.123456789", 1234567.123456789, 17},
        {"12345678.5", 12345678.5, 10},
        {"0.1234567890123456", 0.1234567890123456, 18},
        {"1.23456789e-005", 1.23456789e-5, 15},
        {"-4.5E+100", -4.5e100, 9},
        {"2.5e0001", 25.0, 8},
        {"7.12345678e1234", INF, 15},
        {"-0.0e5", -0.0, 6},
    };
    for (const Case& c : cases) {
        const Scanned expected{std::bit_cast<std::uint64_t>(c.value), c.end, c.value != UNSET};
        EXPECT_EQ(scan_text(c.text), expected) << show_bytes(c.text);
        const std::string roomy = std::string(c.text) + std::string(64, ' ');
        if (!only_blanks(c.text)) {
            EXPECT_EQ(scan_text(roomy), expected) << show_bytes(c.text) << " with room after it";
        }
        double from_text = UNSET;
        EXPECT_EQ(read_number_text(c.text, from_text), expected.found) << show_bytes(c.text);

        if (c.text.starts_with('!') || only_blanks(c.text)) {
            continue;  // a comment in the input: below
        }
        auto in = memory_stream(roomy);
        double value = UNSET;
        EXPECT_EQ(read_number(*in, value), expected.found) << show_bytes(c.text);
        EXPECT_EQ(std::bit_cast<std::uint64_t>(value), expected.bits) << show_bytes(c.text);
        EXPECT_EQ(show_bytes(rest_of(*in)), show_bytes(roomy.substr(c.end))) << show_bytes(c.text);
    }
}

TEST(NumberReader, CommentsAreWhiteSpaceInTheInput)
{
    struct Case {
        std::string_view text;
        double value;  // UNSET: nothing stored
        std::string_view rest;
    };
    const Case cases[] = {
        {"!1", UNSET, ""},
        {"! c 5\n 7,", 7.0, ","},
        {" ! a\n\t! b\r\n-2x", -2.0, "x"},
        {"!\n!\n", UNSET, ""},
        {"1!2", 1.0, "!2"},
        {"+!2\n3", UNSET, "!2\n3"},
        {"!\x1A" "3", UNSET, ""},
    };
    for (const Case& c : cases) {
        auto in = memory_stream(c.text);
        double value = UNSET;
        EXPECT_EQ(read_number(*in, value), c.value != UNSET) << show_bytes(c.text);
        EXPECT_EQ(value, c.value) << show_bytes(c.text);
        EXPECT_EQ(show_bytes(rest_of(*in)), show_bytes(c.rest)) << show_bytes(c.text);
    }
    auto in = memory_stream(" ! c\n\t1");
    EXPECT_TRUE(skip_to_number(*in));
    EXPECT_EQ(read_char(*in), '1');
    auto empty = memory_stream(" ! c\n\t ! d");
    EXPECT_FALSE(skip_to_number(*empty));
}

// A record that must lie on its line reads its numbers from that line only: the line's
// end, a comment or the end of the input before a number gives none, and takes nothing
// of what follows, also where blanks fill the block up to its end.
TEST(NumberReader, NumbersOnTheirLine)
{
    struct Case {
        std::string_view text;
        double value;  // UNSET: none
        std::string_view rest;
    };
    const Case cases[] = {
        {" \t\v\f\r-2.5e1 3", -25.0, " 3"},
        {"7\n", 7.0, "\n"},
        {"\n5", UNSET, "\n5"},
        {"  \n5", UNSET, "\n5"},
        {"\r\n5", UNSET, "\n5"},
        {" ! c\n5", UNSET, "! c\n5"},
        {"!5", UNSET, "!5"},
        {"", UNSET, ""},
        {"   ", UNSET, ""},
        {" x", UNSET, "x"},
        {" 1e", 1.0, ""},
    };
    for (const Case& c : cases) {
        for (std::size_t pad : {std::size_t{0}, INPUT_BLOCK_SIZE - 2, INPUT_BLOCK_SIZE - 1}) {
            const std::string bytes = std::string(pad, ' ') + std::string(c.text);
            auto in = memory_stream(bytes);
            double value = UNSET;
            EXPECT_EQ(read_number_on_line(*in, value), c.value != UNSET) << show_bytes(c.text) << " " << pad;
            EXPECT_EQ(value, c.value) << show_bytes(c.text) << " " << pad;
            EXPECT_EQ(show_bytes(rest_of(*in)), show_bytes(c.rest)) << show_bytes(c.text) << " " << pad;
        }
    }
}

// Halfway between two doubles only a non-zero digit far past the 800th decides; the
// longest numbers are longer than a block of the input and are still read whole.
TEST(NumberReader, EveryDigitOfALongNumberCounts)
{
    const std::string tie = "9007199254740993";
    const std::string zeros(2000, '0');
    struct Case {
        std::string text;
        double value;
    };
    const Case cases[] = {
        {tie + "." + zeros, 9007199254740992.0},
        {tie + "." + zeros + "1", 9007199254740994.0},
        {tie + zeros + "1e-2001", 9007199254740994.0},
        {"0." + zeros + "15e2001", 1.5},
        {std::string(70, '3') + "e-70", 0.3333333333333333},
        {std::string("0.").append(70, '0').append("1e71"), 1.0},
        {std::string("1").append(10000000, '0').append("e-10000000"), 1.0},
        {std::string("0.").append(10000000, '0').append("1"), 0.0},
        {std::string(10000000, '7'), INFINITY},
        {std::string(INPUT_BLOCK_SIZE, '0').append(".").append(INPUT_BLOCK_SIZE, '0').append("25e+").append(std::to_string(INPUT_BLOCK_SIZE + 1)),
         2.5},
    };
    for (const Case& c : cases) {
        const Scanned whole = scan_text(c.text);
        EXPECT_EQ(whole.bits, std::bit_cast<std::uint64_t>(c.value)) << c.text.substr(0, 40);
        EXPECT_EQ(whole.end, c.text.size()) << c.text.substr(0, 40);
        for (const char* after : {"", " 5", ",", "-1"}) {
            const std::string bytes = c.text + after;
            auto in = memory_stream(bytes);
            double value = 0.0;
            EXPECT_TRUE(read_number(*in, value));
            EXPECT_EQ(value, c.value) << c.text.substr(0, 40) << after;
            EXPECT_EQ(rest_of(*in), after) << c.text.substr(0, 40);
        }
    }
}

// Numbers cut by the end of the first fill at every place: read from the input, each
// gives what a scan of its whole text gives, and the rest stays unread.
TEST(NumberReader, NumbersAcrossTheEndOfABlock)
{
    const std::size_t fill = INPUT_BLOCK_SIZE - 1;
    const std::string_view texts[] = {
        "1e",  "1e+",  "-.",   "+.5",  "00012", "1.e5", ".",     "-0",  "1.2.3", "1e-310", "4.9e-324",
        "0.5", "1E-",  "1e400", "9007199254740993", "1234567.123456789", "-179.999999", "0.123456789",
        "+123456789012345678901234567890.123e-10",
    };
    for (std::string_view text : texts) {
        const Scanned whole = scan_text(text);
        for (std::size_t cut = 0; cut <= text.size(); ++cut) {
            for (std::string_view after : {" 7", "\r\n7", "\x1A" "7"}) {
                const std::string bytes = std::string(fill - cut, ' ') + std::string(text) + std::string(after);
                auto in = memory_stream(bytes);
                double value = UNSET;
                EXPECT_EQ(read_number(*in, value), whole.found) << text << " cut after " << cut;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(value), whole.bits) << text << " cut after " << cut;
                const std::string rest = std::string(text.substr(whole.end)) + std::string(after);
                const std::string read = rest_of(*in);
                EXPECT_EQ(show_bytes(read), show_bytes(after.starts_with('\x1A') ? rest.substr(0, rest.size() - 2)
                                                       : after == "\r\n7" ? rest.substr(0, rest.size() - 3) + "\n7"
                                                                          : rest))
                    << text << " cut after " << cut;
            }
        }
    }
    // A CR LF split by the end of a fill between two numbers, and a line count after it.
    for (std::size_t cut = 0; cut <= 3; ++cut) {
        const std::string bytes = std::string(fill - 4 + cut, ' ') + "1.5\r\n2.5";
        auto in = memory_stream(bytes);
        double first = 0.0;
        double second = 0.0;
        EXPECT_TRUE(read_number(*in, first));
        EXPECT_EQ(read_char(*in), '\n') << cut;
        EXPECT_EQ(current_line_number(*in), 2) << cut;
        EXPECT_TRUE(read_number(*in, second));
        EXPECT_EQ(first, 1.5);
        EXPECT_EQ(second, 2.5);
    }
}

namespace {

// Texts in the shape of the number rule, with something of its own shape after them.
std::vector<std::string> random_number_texts()
{
    std::vector<std::string> texts;
    std::mt19937_64 random(20240611);
    auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    auto digits = [&](unsigned most) {
        std::string d;
        for (unsigned i = below(most + 1); i > 0; --i) {
            d += static_cast<char>('0' + (below(3) == 0 ? 0 : below(10)));
        }
        return d;
    };
    const char* const endings[] = {"", " ", "\n", "y", ",", ".", "e", "E", "+", "-", "!", "/", ":", "5", "e+"};
    for (int i = 0; i < 6000; ++i) {
        std::string text = std::string("  +-").substr(below(4), 1);
        text += digits(below(4) == 0 ? 25 : 8);
        if (below(2) == 0) {
            text += '.' + digits(below(4) == 0 ? 25 : 10);
        }
        if (below(3) == 0) {
            text += below(2) == 0 ? 'e' : 'E';
            text += std::string("+-").substr(below(3), 1);
            text += digits(4);
        }
        texts.push_back(text + endings[below(std::size(endings))]);
    }
    return texts;
}

// What strtod makes of a text, with the scanner's two departures: a sign and a full stop
// that begin no number are taken, and so is a dangling exponent mark.
Scanned by_strtod(const std::string& text)
{
    const char* const start = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(start, &end);
    std::size_t at = static_cast<std::size_t>(end - start);
    if (at == 0) {
        at = std::min(text.find_first_not_of(" \n"), text.size());
        at += text[at] == '+' || text[at] == '-';
        at += text[at] == '.';
        return {std::bit_cast<std::uint64_t>(UNSET), at, false};
    }
    const bool has_exponent = text.substr(0, at).find_first_of("eE") != std::string::npos;
    if (!has_exponent && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        at += text[at] == '+' || text[at] == '-';
    }
    return {std::bit_cast<std::uint64_t>(value), at, true};
}

}  // namespace

// The C library's conversion rounds correctly too: every value and end must agree with
// it, scanned as a text, with room after it, and read from the input stream.
TEST(NumberReader, AgreesWithStrtod)
{
    for (const std::string& text : random_number_texts()) {
        const Scanned expected = by_strtod(text);
        EXPECT_EQ(scan_text(text), expected) << show_bytes(text);
        if (only_blanks(text)) {
            continue;
        }
        const std::string roomy = text + std::string(48, ' ');
        EXPECT_EQ(scan_text(roomy), expected) << show_bytes(text) << " with room after it";
        if (text.find('!') == std::string::npos) {
            auto in = memory_stream(roomy);
            double value = UNSET;
            EXPECT_EQ(read_number(*in, value), expected.found) << show_bytes(text);
            EXPECT_EQ(std::bit_cast<std::uint64_t>(value), expected.bits) << show_bytes(text);
            EXPECT_EQ(rest_of(*in), roomy.substr(expected.end)) << show_bytes(text);
        }
        if (HasFailure()) {
            return;  // one text's failures tell the fault; thousands more only bury it
        }
    }
}
