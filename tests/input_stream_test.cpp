#include "touchstone/input_stream.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

// The stream carries its 64 KiB block: keep it off the test's stack.
std::unique_ptr<InputStream> memory_stream(std::string_view bytes)
{
    auto in = std::make_unique<InputStream>();
    open_input_memory(*in, bytes);
    return in;
}

// Every character up to the end of input; a further read must still be the end.
std::string read_all(InputStream& in)
{
    std::string text;
    for (int c = read_char(in); c != END_OF_INPUT; c = read_char(in)) {
        text += static_cast<char>(c);
    }
    EXPECT_EQ(read_char(in), END_OF_INPUT);
    EXPECT_EQ(read_char(in), END_OF_INPUT);
    return text;
}

std::string lf_only(std::string text)
{
    std::string joined;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            continue;
        }
        joined += text[i];
    }
    return joined;
}

}  // namespace

TEST(InputStream, TextConventions)
{
    struct Case {
        std::string_view bytes;
        std::string_view read;
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {""sv, ""sv},
        {"a\r\nb\r\n"sv, "a\nb\n"sv},
        {"a\rb"sv, "a\rb"sv},                // a lone CR is ordinary
        {"a\r"sv, "a\r"sv},                  // also as the last byte
        {"\r\r\n\n"sv, "\r\n\n"sv},
        {"ab\x1A" "cd\r\n"sv, "ab"sv},       // 0x1A ends the input
        {"\x1A" "abc"sv, ""sv},
        {"a\r\x1A\n"sv, "a\r"sv},            // the CR's LF lies beyond the end
        {"\xFF\x00\xFE"sv, "\xFF\x00\xFE"sv},  // 0xFF and 0 are characters, not the end
    };
    for (const Case& c : cases) {
        auto in = memory_stream(c.bytes);
        EXPECT_EQ(show_bytes(read_all(*in)), show_bytes(c.read)) << show_bytes(c.bytes);
    }
}

TEST(InputStream, CrLfSplitBetweenBlocksReadsAsLf)
{
    // Each fill holds INPUT_BLOCK_SIZE - 1 bytes: move a CR LF and a lone CR across that
    // edge, and a 0x1A into the second fill, through memory and through a real file.
    const std::size_t fill = INPUT_BLOCK_SIZE - 1;
    TempDir dir;
    for (std::size_t before = fill - 3; before <= fill + 1; ++before) {
        std::string bytes(before, 'x');
        bytes += "\r\ny\r\rz\r\n";
        bytes += std::string(fill, 'w');
        bytes += "\r\n";
        std::string expected = lf_only(bytes);
        bytes += "\x1A" "after\r\n";

        auto in = memory_stream(bytes);
        EXPECT_EQ(read_all(*in), expected) << before;

        write_file(dir.file("block.s2p"), bytes);
        auto file_in = std::make_unique<InputStream>();
        ASSERT_TRUE(open_input_file(*file_in, dir.file("block.s2p").c_str()));
        EXPECT_EQ(read_all(*file_in), expected) << before;
        close_input(*file_in);
        close_input(*file_in);  // a second close is harmless
    }
}

TEST(InputStream, PushBackAndEnd)
{
    auto in = memory_stream("ab");
    push_back_char(*in, 'z');  // even before the first read
    EXPECT_EQ(read_char(*in), 'z');
    EXPECT_EQ(read_char(*in), 'a');
    push_back_char(*in, 'a');
    EXPECT_EQ(read_char(*in), 'a');
    EXPECT_EQ(read_char(*in), 'b');
    EXPECT_EQ(read_char(*in), END_OF_INPUT);
    push_back_char(*in, END_OF_INPUT);
    EXPECT_EQ(read_char(*in), END_OF_INPUT);
    push_back_char(*in, 'b');
    EXPECT_EQ(read_char(*in), 'b');
    EXPECT_EQ(read_char(*in), END_OF_INPUT);

    // The first character of a fresh block can be pushed back too.
    std::string bytes(INPUT_BLOCK_SIZE - 1, 'x');
    bytes += "yz";
    auto big = memory_stream(bytes);
    for (std::size_t i = 0; i < INPUT_BLOCK_SIZE - 1; ++i) {
        read_char(*big);
    }
    EXPECT_EQ(read_char(*big), 'y');
    push_back_char(*big, 'y');
    EXPECT_EQ(read_char(*big), 'y');
    EXPECT_EQ(read_char(*big), 'z');

    auto closed = memory_stream("abc");
    close_input(*closed);
    EXPECT_EQ(read_char(*closed), END_OF_INPUT);

    auto missing = std::make_unique<InputStream>();
    TempDir dir;
    EXPECT_FALSE(open_input_file(*missing, dir.file("absent.s2p").c_str()));
}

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
        {"!1", UNSET, '!'},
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
        {"1" + std::string(10000000, '0') + "e-10000000", 1.0},
        {"0." + std::string(10000000, '0') + "1", 0.0},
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
