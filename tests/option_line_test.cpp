#include "touchstone/option_line.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string_view>

TEST(OptionLine, WordsByPosition)
{
    constexpr bool NO_NUMBER = false;
    struct Case {
        std::string_view text;  // the line after its "#"
        DataFormat format;
        int multiplier;
        double reference;
        bool reference_read = true;
    };
    const Case cases[] = {
        {" GHz S MA R 50", DataFormat::MA, 1000000000, 50.0},
        {" hz s ri r 1e2", DataFormat::RI, 1, 100.0},
        {" kHz S dB R 50OHM", DataFormat::DB, 1000, 50.0},
        {" mhz Y Ma R -25", DataFormat::MA, 1000000, -25.0},
        {"\tGHZ \t S  MA \v\f R\t75 extra words 9", DataFormat::MA, 1000000000, 75.0},
        {" THZ S MA R 50", DataFormat::MA, 1, 50.0},
        {" GHZ2 S MA R 50", DataFormat::MA, 1, 50.0},
        {" S GHz MA R 50", DataFormat::MA, 1, 50.0},  // read by position only
        {"! GHz S RI R 50", DataFormat::RI, 1000000000, 50.0},
        // No word 6: the format's own default reference of 50 ohms.
        {" GHz S MA", DataFormat::MA, 1000000000, 50.0},
        {" GHz S MA R", DataFormat::MA, 1000000000, 50.0},
        {" GHz S MA R ohm", DataFormat::MA, 1000000000, 0.0, NO_NUMBER},
        {" GHz S MA R .", DataFormat::MA, 1000000000, 0.0, NO_NUMBER},
    };
    for (const Case& c : cases) {
        const OptionLine option = read_option_words(c.text);
        ASSERT_TRUE(option.format_known) << c.text;
        EXPECT_EQ(option.format, c.format) << c.text;
        EXPECT_EQ(option.unit_multiplier, c.multiplier) << c.text;
        EXPECT_EQ(option.reference_read, c.reference_read) << c.text;
        if (c.reference_read) {
            EXPECT_EQ(option.reference_resistance, c.reference) << c.text;
        }
    }

    // The "#" opens the first word, so "#GHz" shifts every word by one; bad format
    // words, a word that only begins with one, and bytes that a locale might
    // upper-case: none of them is a format word.
    for (std::string_view text : {"GHz S MA R 50", " GHz S XX R 50", " GHz S DBM R 50", " GHz S RI2 R 50",
                                  " GHz S M\xC1 R 50", " GHz S \xE0MA R 50", " GHz S", ""}) {
        EXPECT_FALSE(read_option_words(text).format_known) << show_bytes(text);
    }
}
