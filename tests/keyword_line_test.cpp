/*
 * Checks how a bracketed keyword line splits into its keyword and the argument after the bracket,
 * and how a count is read. A table of lines runs through read_keyword_line. Single words go
 * straight to read_count, which returns whether it took the word and hands the number back through
 * its second argument.
 */
#include "touchstone/keyword_line.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(KeywordLine, KeywordsInAnyCaseAndTheirArguments)
{
    struct Case {
        std::string_view line;
        Keyword keyword;
        // The text after the closing bracket, with blanks kept and everything from "!" on dropped:
        // "[NUMBER OF PORTS] 2 ! two" gives " 2 ". An unknown keyword still yields its argument,
        // but a line whose bracket is not closed before a "!" or the end yields none.
        std::string_view argument;
    };
    const Case cases[] = {
        {"[Version] 2.0", Keyword::VERSION, " 2.0"},
        {"[NUMBER OF PORTS] 2 ! two", Keyword::NUMBER_OF_PORTS, " 2 "},
        {"[two-port data order]12_21", Keyword::TWO_PORT_DATA_ORDER, "12_21"},
        {"[Number of Frequencies] 5", Keyword::NUMBER_OF_FREQUENCIES, " 5"},
        {"[Number of Noise Frequencies] 5", Keyword::NUMBER_OF_NOISE_FREQUENCIES, " 5"},
        {"[Reference] 50 75", Keyword::REFERENCE, " 50 75"},
        {"[Matrix Format] Lower", Keyword::MATRIX_FORMAT, " Lower"},
        {"[Mixed-Mode Order] D2,1", Keyword::MIXED_MODE_ORDER, " D2,1"},
        {"[Begin Information]", Keyword::BEGIN_INFORMATION, ""},
        {"[End Information]", Keyword::END_INFORMATION, ""},
        {"[Network Data]", Keyword::NETWORK_DATA, ""},
        {"[Noise Data]", Keyword::NOISE_DATA, ""},
        {"[end]", Keyword::END, ""},
        // Words are compared whole, with the blanks between them as written.
        {"[Number  of Ports] 2", Keyword::UNKNOWN, " 2"},
        {"[ Version] 2.0", Keyword::UNKNOWN, " 2.0"},
        {"[Versions] 2.0", Keyword::UNKNOWN, " 2.0"},
        {"[Version 2.0", Keyword::UNKNOWN, ""},
        {"[Ver!sion] 2.0", Keyword::UNKNOWN, ""},
        {"[V\xC9RSION] 2.0", Keyword::UNKNOWN, " 2.0"},
    };
    for (const Case& c : cases) {
        const KeywordLine line = read_keyword_line(c.line);
        EXPECT_EQ(line.keyword, c.keyword) << c.line;
        EXPECT_EQ(line.argument, c.argument) << c.line;
    }
}

TEST(KeywordLine, Counts)
{
    long long count = -1;
    EXPECT_TRUE(read_count("0", count));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(read_count("007", count));
    EXPECT_EQ(count, 7);
    EXPECT_TRUE(read_count("9223372036854775807", count));
    // Digits only, so even a plus sign is refused. The last word is 2^63, one more than the count
    // accepted just above.
    for (std::string_view word : {"", "-1", "+1", "1.0", "1e3", "2x", "9223372036854775808"}) {
        EXPECT_FALSE(read_count(word, count)) << word;
    }
}
