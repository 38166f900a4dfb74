#include "app/messages.h"

#include "support/expected_texts.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace {

TEST(Messages, EachErrorCodeHasExactlyItsMessage)
{
    struct Case {
        int code;
        std::string message;
    };
    const Case cases[] = {
        {ERR_PORT_COUNT, PORT_COUNT_ERROR},
        {ERR_NO_OPTION_LINE, NO_OPTION_LINE},
        {ERR_DATA_FORMAT, BAD_FORMAT_WORD},
        {0, ""},
        {4, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show_bytes(error_text(c.code)), show_bytes(c.message)) << c.code;
    }
}

TEST(Messages, UsageTextIsTheFiveTextsInOrder)
{
    EXPECT_EQ(show_bytes(USAGE_TEXT), show_bytes(USAGE));
}

TEST(Messages, TextsWithANumber)
{
    // The frequency in a field of 14, three exponent digits, no minus sign for zero.
    struct Case {
        double frequency_hz;
        std::string shown;
    };
    const Case cases[] = {
        {0.0, " 0.000000e+000"},
        {-0.0, " 0.000000e+000"},
        {1e9, " 1.000000e+009"},
        {2.5e5, " 2.500000e+005"},
        {123456.75, " 1.234568e+005"},
        {-DBL_MAX, "-1.797693e+308"},
        {INFINITY, "           inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show_bytes(stop_text(c.frequency_hz)), show_bytes(stop_message(c.shown))) << c.frequency_hz;
    }
    for (int count : {0, 1, 8200, INT_MAX}) {
        EXPECT_EQ(count_text(count), count_message(static_cast<std::size_t>(count)));
    }
}

}  // namespace
