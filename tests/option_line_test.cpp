#include "touchstone/option_line.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

TEST(OptionLine, WordsInAnyOrderWithDefaults)
{
    constexpr int GHZ = 1000000000;
    constexpr auto S = ParameterKind::S;
    struct Case {
        std::string_view text;  // the line after its "#"
        int multiplier;
        ParameterKind parameter;
        DataFormat format;
        std::vector<double> references;  // empty: the default 50 applies
    };
    const Case cases[] = {
        {" GHz S MA R 50", GHZ, S, DataFormat::MA, {50}},
        {" hz s ri r 1e2", 1, S, DataFormat::RI, {100}},
        {" kHz S dB R 50OHM", 1000, S, DataFormat::DB, {50}},
        {" mhz Y Ma R 25", 1000000, ParameterKind::Y, DataFormat::MA, {25}},
        {" R 1e-300 1.7e308", GHZ, S, DataFormat::MA, {1e-300, 1.7e308}},
        {"\tGHZ \t Z  MA \v\f R\t75", GHZ, ParameterKind::Z, DataFormat::MA, {75}},
        // Any order.
        {" MHz MA S R 50.0", 1000000, S, DataFormat::MA, {50}},
        {" HZ DB S R 50", 1, S, DataFormat::DB, {50}},
        {" R 75 RI H kHz", 1000, ParameterKind::H, DataFormat::RI, {75}},
        {" g MHZ", 1000000, ParameterKind::G, DataFormat::MA, {}},
        // Every word left out takes the default: GHz, S, MA, 50 ohms.
        {"", GHZ, S, DataFormat::MA, {}},
        {" \t ", GHZ, S, DataFormat::MA, {}},
        {" S MA R 50", GHZ, S, DataFormat::MA, {50}},
        {" RI", GHZ, S, DataFormat::RI, {}},
        {"GHz", GHZ, S, DataFormat::MA, {}},  // "#GHz" is "#" and "GHz"
        // The last of a kind counts; an "R" that ends the line counts as absent.
        {" Hz GHz MA DB", GHZ, S, DataFormat::DB, {}},
        {" R 75 MHz R", 1000000, S, DataFormat::MA, {75}},
        {" R 75 R 60", GHZ, S, DataFormat::MA, {60}},
        {" GHz S MA R", GHZ, S, DataFormat::MA, {}},
        // Several numbers after "R": one per port.
        {" GHz S MA R 50 75 100", GHZ, S, DataFormat::MA, {50, 75, 100}},
        {" R 1 2 3 4 5 6 7 8 9 10 RI", GHZ, S, DataFormat::RI, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        // The first "!" ends the words, also inside one.
        {" GHz S RI! R x", GHZ, S, DataFormat::RI, {}},
        {" MHz ! anything", 1000000, S, DataFormat::MA, {}},
        {"! THz", GHZ, S, DataFormat::MA, {}},
        {" R 50!ohm", GHZ, S, DataFormat::MA, {50}},
    };
    for (const Case& c : cases) {
        const OptionLine option = read_option_words(c.text);
        ASSERT_TRUE(option.accepted) << show_bytes(c.text);
        EXPECT_EQ(option.unit_multiplier, c.multiplier) << show_bytes(c.text);
        EXPECT_EQ(option.parameter, c.parameter) << show_bytes(c.text);
        EXPECT_EQ(option.format, c.format) << show_bytes(c.text);
        const int count = static_cast<int>(c.references.size());
        EXPECT_EQ(option.reference_count, count) << show_bytes(c.text);
        for (int i = 0; i < count && i < MAX_PORTS; ++i) {
            EXPECT_EQ(option.references[i], c.references[static_cast<std::size_t>(i)]) << show_bytes(c.text);
        }
        EXPECT_EQ(option.reference_resistance, count == 0 ? 50.0 : c.references[0]) << show_bytes(c.text);
    }
}

TEST(OptionLine, UnknownWordsAreRefused)
{
    // A word that is none of the options, one that only begins with one, bytes that a
    // locale might upper-case, an "R" with no number after it, and references of 0,
    // below 0 or beyond the doubles, alone or among others.
    for (std::string_view text : {" THz S MA R 50", " GHZ2 S MA", " GHz S XX", " GHz S DBM R 50", " R50",
                                  " GHz S M\xC1", " \xE0MA", " GHz S MA R fifty", " R (50+50j)", " R MA 50",
                                  " R . 50", " R - 50", " GHz S MA 50", " GHz S MA R 50 ohm", " SS", " #",
                                  " R 0", " R -50", " R 1e999", " R 1e-999", " R -0", " R 0OHM", " R 50 0",
                                  " R 0 50", " R 50 75 -1 RI", " R 75 R 0", " R 1 2 3 4 5 6 7 8 0"}) {
        EXPECT_FALSE(read_option_words(text).accepted) << show_bytes(text);
    }
}
