#include "netlist/output_stream.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace {

using namespace std::string_view_literals;

TEST(OutputStream, WriteTextChangesOnlyLineFeeds)
{
    struct Case {
        std::string_view text;
        std::string_view expected;
    } cases[] = {
        {"", ""},
        {"* comment\n", "* comment\r\n"},
        {"\n\n", "\r\n\r\n"},
        {"a\0b\nc"sv, "a\0b\r\nc"sv},                   // a character 0 is written like any other
        {"lone\rcarriage\r\n", "lone\rcarriage\r\r\n"},  // a CR stays as it stands
    };
    for (const Case& c : cases) {
        std::string sink;
        auto out = std::make_unique<OutputStream>();
        open_output_memory(*out, sink);
        write_text(*out, c.text);
        EXPECT_TRUE(close_output(*out));
        EXPECT_EQ(show_bytes(sink), show_bytes(c.expected)) << show_bytes(c.text);
    }
}

// Enough lines, written both ways, to cross the buffer several times; every line feed
// arrives as CR LF, also where a CR and its LF fall on either side of a hand-over.
std::string write_many_lines(OutputStream& out)
{
    std::string expected;
    // About 16 bytes a line: 20000 lines for every 64 KiB of buffer.
    const int lines = static_cast<int>(20000 * (OUTPUT_BUFFER_SIZE >> 16));
    for (int i = 0; i < lines; ++i) {
        std::string line = "line " + std::to_string(i) + (i % 3 == 0 ? " \n\n" : "\n");
        write_text(out, line);
        for (char c : line) {
            expected += c == '\n' ? "\r\n" : std::string(1, c);
        }
        char* p = reserve_output(out, 4);
        std::memcpy(p, "+x\r\n", 4);
        commit_output(out, p + 4);
        expected += "+x\r\n";
    }
    return expected;
}

TEST(OutputStream, LargeOutputArrivesWhole)
{
    std::string sink;
    auto memory = std::make_unique<OutputStream>();
    open_output_memory(*memory, sink);
    std::string expected = write_many_lines(*memory);
    EXPECT_TRUE(close_output(*memory));
    ASSERT_GT(expected.size(), 3 * OUTPUT_BUFFER_SIZE);
    EXPECT_TRUE(sink == expected);

    TempDir dir;
    auto file = std::make_unique<OutputStream>();
    ASSERT_TRUE(open_output_file(*file, dir.file("out.lib").c_str()));
    write_many_lines(*file);
    flush_output(*file);
    EXPECT_TRUE(read_file(dir.file("out.lib")) == expected);
    EXPECT_TRUE(close_output(*file));
    EXPECT_TRUE(read_file(dir.file("out.lib")) == expected);
}

TEST(OutputStream, FailedWriteIsRemembered)
{
    if (!file_exists("/dev/full")) {
        GTEST_SKIP() << "no /dev/full";
    }
    auto out = std::make_unique<OutputStream>();
    ASSERT_TRUE(open_output_file(*out, "/dev/full"));
    write_text(*out, ".SUBCKT load 1 2 \n");
    EXPECT_FALSE(close_output(*out));
}

TEST(OutputStream, OpenFailsForMissingDirectory)
{
    TempDir dir;
    auto out = std::make_unique<OutputStream>();
    EXPECT_FALSE(open_output_file(*out, dir.file("missing/out.lib").c_str()));
}

}  // namespace
