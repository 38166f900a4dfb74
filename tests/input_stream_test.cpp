#include "touchstone/input_stream.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

namespace {

// The stream carries its block: keep it off the test's stack.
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

TEST(InputStream, SkipPastLineFeed)
{
    // The line feed falls on either side of the first fill's end, or there is none.
    const std::size_t fill = INPUT_BLOCK_SIZE - 1;
    for (std::size_t line = fill - 2; line <= fill + 2; ++line) {
        const std::string bytes = std::string(line, 'x') + "\r\nnext";
        auto in = memory_stream(bytes);
        skip_past_line_feed(*in);
        EXPECT_EQ(read_char(*in), 'n') << line;
    }
    auto last = memory_stream("no line feed");
    skip_past_line_feed(*last);
    EXPECT_EQ(read_char(*last), END_OF_INPUT);
    auto cut = memory_stream("cut\x1A\nafter");
    skip_past_line_feed(*cut);
    EXPECT_EQ(read_char(*cut), END_OF_INPUT);
}

// A reader near the end of the first fill asks for a longer window: the bytes it has
// not taken move to the front and the next fill follows them, its CR LF (one split
// between the fills, too) read as LF and a 0x1A still ending the input.
TEST(InputStream, ExtendedWindowKeepsTheUnreadBytes)
{
    struct Case {
        std::string_view unread;  // the last bytes of the first fill
        std::string_view after;   // the bytes after them
        std::string_view window;  // the window once extended
        bool more;                // extending brought more
        bool final;               // known to end there: only once a fill found nothing more
    };
    using namespace std::string_view_literals;
    const Case cases[] = {
        {"12"sv, "34 5"sv, "1234 5"sv, true, false},
        {"1\r"sv, "\n2"sv, "1\n2"sv, true, false},
        {"a\r\n"sv, "\r\nb"sv, "a\n\nb"sv, true, false},
        {"a\r"sv, "b"sv, "a\rb"sv, true, false},
        {"x"sv, "\x1A" "yz"sv, "x"sv, false, true},
        {"x\r"sv, "\x1A"sv, "x\r"sv, true, true},
        {"x"sv, ""sv, "x"sv, false, true},
    };
    const std::size_t fill = INPUT_BLOCK_SIZE - 1;
    for (const Case& c : cases) {
        const std::string head = "line\n";
        const std::string bytes = head + std::string(fill - head.size() - c.unread.size(), 'p') + std::string(c.unread) +
                                  std::string(c.after);
        auto in = memory_stream(bytes);
        for (std::size_t i = 0; i < fill - c.unread.size(); ++i) {
            read_char(*in);
        }
        EXPECT_EQ(extend_input_window(*in), c.more) << show_bytes(c.unread);
        const InputWindow window = input_window(*in);
        const std::string_view held(reinterpret_cast<const char*>(window.first),
                                    static_cast<std::size_t>(window.last - window.first));
        EXPECT_EQ(show_bytes(held), show_bytes(c.window)) << show_bytes(c.unread);
        EXPECT_EQ(window.final, c.final) << show_bytes(c.unread);
        EXPECT_EQ(current_line_number(*in), 2) << show_bytes(c.unread);
        take_input(*in, window.last);
        const auto line_feeds = std::count(c.window.begin(), c.window.end(), '\n');
        EXPECT_EQ(current_line_number(*in), 2 + line_feeds) << show_bytes(c.unread);
        EXPECT_EQ(read_char(*in), END_OF_INPUT) << show_bytes(c.unread);
    }

    // Unread bytes that fill the block leave no room: the window stays as it was.
    const std::string digits(2 * INPUT_BLOCK_SIZE, '5');
    auto full = memory_stream(digits);
    push_back_char(*full, read_char(*full));
    EXPECT_FALSE(extend_input_window(*full));
    const InputWindow window = input_window(*full);
    EXPECT_EQ(static_cast<std::size_t>(window.last - window.first), fill);
    EXPECT_FALSE(window.final);
}
