#include "touchstone/number_reader.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// The stream carries its 64 KiB block: keep it off the test's stack.
std::unique_ptr<InputStream> memory_stream(std::string_view bytes)
{
    auto in = std::make_unique<InputStream>();
    open_input_memory(*in, bytes);
    return in;
}

}  // namespace

TEST(ReadNumber, FormsAndWhatStaysUnread)
{
    constexpr double UNSET = -12345.0;
    constexpr double INF = std::numeric_limits<double>::infinity();
    struct Case {
        const char* text;
        double value;  // UNSET: nothing stored
        int next;      // the character read after the number
    };
    const Case cases[] = {
        {"42", 42.0, END_OF_INPUT},
        {" \t\n\v\f\r7,", 7.0, ','},
        {"+1.5x", 1.5, 'x'},
        {"-.5e1,", -5.0, ','},
        {"5.", 5.0, END_OF_INPUT},
        {"007.250", 7.25, END_OF_INPUT},
        {"0.000125", 0.000125, END_OF_INPUT},
        {"1E2", 100.0, END_OF_INPUT},
        {"2.5e-3!", 0.0025, '!'},
        {"1.2.3", 1.2, '.'},
        {"50OHM", 50.0, 'O'},
        {"1ex", 1.0, 'x'},      // a dangling exponent: the "e" and its sign are consumed
        {"1e+x", 1.0, 'x'},
        {"1e 5", 1.0, ' '},
        {"1e", 1.0, END_OF_INPUT},
        {"0x1p3", 0.0, 'x'},    // no hexadecimal form
        {"+x", UNSET, 'x'},     // a lone sign is consumed
        {"-", UNSET, END_OF_INPUT},
        {".e1", UNSET, 'e'},
        {"e5", UNSET, 'e'},
        {"inf", UNSET, 'i'},
        {"nan", UNSET, 'n'},
        {"", UNSET, END_OF_INPUT},
        {"1e400", INF, END_OF_INPUT},
        {"-1e400", -INF, END_OF_INPUT},
        {"1.7976931348623159e308", INF, END_OF_INPUT},
        {"1.7976931348623158e308", std::numeric_limits<double>::max(), END_OF_INPUT},
        {"1e99999999999999999999999", INF, END_OF_INPUT},
        {"1e-400", 0.0, END_OF_INPUT},
        {"2.4e-324", 0.0, END_OF_INPUT},
        {"4.9e-324", std::numeric_limits<double>::denorm_min(), END_OF_INPUT},
        {"1e-310", 1e-310, END_OF_INPUT},
        {"0e999999", 0.0, END_OF_INPUT},
        {"9007199254740993", 9007199254740992.0, END_OF_INPUT},  // a tie goes to even
        {"9007199254740993.0000000001", 9007199254740994.0, END_OF_INPUT},
        {"0.1", 0.1, END_OF_INPUT},
    };
    for (const Case& c : cases) {
        auto in = memory_stream(c.text);
        double value = UNSET;
        bool found = read_number(*in, value);
        EXPECT_EQ(found, c.value != UNSET) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
        EXPECT_EQ(read_char(*in), c.next) << c.text;

        double from_text = UNSET;
        EXPECT_EQ(read_number_text(c.text, from_text), found) << c.text;
        EXPECT_EQ(from_text, c.value) << c.text;
    }

    auto in = memory_stream("-0 -0.0e5");
    double value = UNSET;
    read_number(*in, value);
    EXPECT_TRUE(value == 0.0 && std::signbit(value));
    value = UNSET;
    read_number(*in, value);
    EXPECT_TRUE(value == 0.0 && std::signbit(value));
}

TEST(ReadNumber, CommentsAreWhiteSpaceInTheInput)
{
    constexpr double UNSET = -12345.0;
    struct Case {
        const char* text;
        double value;  // UNSET: nothing stored
        int next;      // the character read after the number
    };
    const Case cases[] = {
        {"!1", UNSET, END_OF_INPUT},
        {"! c 5\n 7,", 7.0, ','},
        {" ! a\n\t! b\r\n-2x", -2.0, 'x'},
        {"!\n!\n", UNSET, END_OF_INPUT},
        {"1!2", 1.0, '!'},
        {"!\x1A" "3", UNSET, END_OF_INPUT},
    };
    for (const Case& c : cases) {
        for (bool by_char : {false, true}) {
            auto in = memory_stream(c.text);
            double value = UNSET;
            bool found = by_char ? read_number_by_char(*in, value) : read_number(*in, value);
            EXPECT_EQ(found, c.value != UNSET) << c.text << by_char;
            EXPECT_EQ(value, c.value) << c.text << by_char;
            EXPECT_EQ(read_char(*in), c.next) << c.text << by_char;
        }
    }
    // In a text, a "!" is no comment, and no number.
    double value = UNSET;
    EXPECT_FALSE(read_number_text("!1", value));
    EXPECT_EQ(value, UNSET);

    auto in = memory_stream(" ! c\n\t1");
    EXPECT_TRUE(skip_to_number(*in));
    EXPECT_EQ(read_char(*in), '1');
    auto empty = memory_stream(" ! c\n\t ! d");
    EXPECT_FALSE(skip_to_number(*empty));
}

TEST(ReadNumber, DigitsPastTheKeptOnesStillDecide)
{
    // Halfway between two doubles: only a non-zero digit far past the 800th decides.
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
        // Ten million digits and no line feed: read in one pass, in bounded room.
        {std::string("1").append(10000000, '0').append("e-10000000"), 1.0},
        {std::string("0.").append(10000000, '0').append("1"), 0.0},
        {std::string(10000000, '7'), INFINITY},
    };
    for (const Case& c : cases) {
        auto in = memory_stream(c.text);
        double value = 0.0;
        EXPECT_TRUE(read_number(*in, value));
        EXPECT_EQ(value, c.value) << c.text.substr(0, 40);
        EXPECT_EQ(read_char(*in), END_OF_INPUT);
    }
}

namespace {

// What one read gives: whether a number was found, the bits stored, the next character.
struct ReadOutcome {
    bool found;
    std::uint64_t bits;
    int next;
    bool operator==(const ReadOutcome&) const = default;
};

constexpr double UNTOUCHED = -12345.0;

ReadOutcome read_one(InputStream& in, bool (*reader)(InputStream&, double&))
{
    double value = UNTOUCHED;
    bool found = reader(in, value);
    int next = read_char(in);
    push_back_char(in, next);  // the slot before the number's end must still be free
    EXPECT_EQ(read_char(in), next);
    return {found, std::bit_cast<std::uint64_t>(value), next};
}

std::string describe(const ReadOutcome& r)
{
    return (r.found ? "found " : "none ") + std::to_string(std::bit_cast<double>(r.bits)) + " next " +
           std::to_string(r.next);
}

// Texts near the edges of the number rule, then random ones in its shape.
std::vector<std::string> number_texts()
{
    std::vector<std::string> texts = {
        "1e", "1e+", "1E-", "-.", "+.5", "00012", "1.e5", ".", "+", "-", "-0", "0.", "-0.0e5", "1.2.3",
        "0e999999", "5.", ".5e-30", "007.250", "9007199254740993", "9007199254740992.5", "9007199254740993e-22",
        "12345678901234567890", "1234567890123456789e3", "0.1", "1e22", "1e23", "123e-22", "123e-23",
        "1e-310", "4.9e-324", "2.4e-324", "2.5e-324", "1.7976931348623158e308", "1.7976931348623159e308",
        "1e400", "-1e-400", "1e-0000000000000000000000000000000400", "1e99999999999999999999999",
        "0.000000000000000000000000123456789012345678", "+123456789012345678901234567890.123e-10",
        std::string(70, '3') + "e-70", std::string("0.").append(70, '0').append("1e71"),
        // Edges of the short reading: exact scales, 15 and 16 digits, long exponents.
        "1.5e-21", "1.5e-22", "9.5e23", "9.5e24", "1234567.12345678", "1234567.123456789", "12345678.5",
        "0.123456789012345", "0.1234567890123456", "1.23456789e-005", "-4.5E+100", "2.5e0001", "7.12345678",
    };
    std::mt19937_64 random(20240611);
    auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    auto digits = [&](unsigned most) {
        std::string d;
        for (unsigned i = below(most + 1); i > 0; --i) {
            d += static_cast<char>('0' + (below(3) == 0 ? 0 : below(10)));
        }
        return d;
    };
    for (int i = 0; i < 4000; ++i) {
        std::string text = std::string("\0+-", 3).substr(below(3), 1);
        if (text == std::string(1, '\0')) {
            text.clear();
        }
        text += digits(below(4) == 0 ? 25 : 8);
        if (below(2) == 0) {
            text += '.' + digits(below(4) == 0 ? 25 : 10);
        }
        if (below(3) == 0) {
            text += below(2) == 0 ? 'e' : 'E';
            text += std::string("+-").substr(below(3), 1);
            text += digits(4);
        }
        texts.push_back(text);
    }
    return texts;
}

// What may follow a number: characters of its own shape, the two on either side of the
// digits, and 0x1A, which ends the input right there.
const char* const ENDINGS[] = {" ", "\n", "\r\n", "\t", "x", ",", ".", "e", "E", "+", "-", "!", "/", ":", "5",
                               "\x1A", ""};

}  // namespace

TEST(ReadNumber, InPlaceAgreesWithTheCharacterReader)
{
    const std::vector<std::string> texts = number_texts();
    std::mt19937_64 random(7);
    const std::size_t fill = INPUT_BLOCK_SIZE - 1;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const std::string& text = texts[i];
        // Room after the number, so that the reading by whole words is used: a little,
        // and enough for the widest word-at-a-time reading of short numbers.
        for (const char* ending : ENDINGS) {
            for (std::size_t room : {14u, 48u}) {
                const std::string bytes = "  " + text + ending + "7" + std::string(room, ' ');
                auto reference_in = memory_stream(bytes);
                const ReadOutcome reference = read_one(*reference_in, read_number_by_char);
                auto in = memory_stream(bytes);
                // The block filled first, as it is for every number but a file's first.
                push_back_char(*in, read_char(*in));
                EXPECT_EQ(read_one(*in, read_number), reference)
                    << show_bytes(bytes) << ": character reader " << describe(reference);

                // A word holds the same number unless the read above ran on into the "7";
                // in a word 0x1A is just a character that ends the number.
                const std::string word = text + ending;
                if (reference.next == '7' || word.find('\x1A') != std::string::npos) {
                    double from_text = UNTOUCHED;
                    EXPECT_EQ(read_number_text(word, from_text), reference.found) << show_bytes(word);
                    EXPECT_EQ(std::bit_cast<std::uint64_t>(from_text), reference.bits) << show_bytes(word);
                }
            }
        }

        // The same number cut by the end of the first fill at one place, every place for
        // the hand-picked texts: the in-place reading must give way without a trace.
        const std::string tail = text + " 7";
        auto reference_in = memory_stream(tail);
        const ReadOutcome reference = read_one(*reference_in, read_number_by_char);
        std::vector<std::size_t> cuts;
        if (i < 42) {
            for (std::size_t cut = 0; cut <= text.size(); ++cut) {
                cuts.push_back(cut);
            }
        } else if (i % 20 == 0) {
            cuts.push_back(random() % (text.size() + 1));
        }
        for (std::size_t cut : cuts) {
            const std::string bytes = std::string(fill - cut, ' ') + tail;
            auto in = memory_stream(bytes);
            EXPECT_EQ(read_one(*in, read_number), reference) << show_bytes(text) << " cut after " << cut;
        }
        if (HasFailure()) {
            return;  // one text's failures tell the fault; thousands more only bury it
        }
    }
}
