#include "app/messages.h"

#include "support/expected_texts.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace {

TEST(Messages, EachRefusalHasExactlyItsMessage)
{
    using namespace std::string_literals;
    struct Case {
        RefusalKind kind;
        std::string datum;
        std::string message;
    };
    const Case cases[] = {
        {RefusalKind::NO_ROOM_TO_START, "", ""},
        {RefusalKind::USAGE, "", USAGE},
        {RefusalKind::PORT_COUNT, "", PORT_COUNT_ERROR},
        {RefusalKind::CANNOT_OPEN, "", CANNOT_OPEN},
        {RefusalKind::PORTS_MISMATCH, "12", ports_of_name_message("12")},
        {RefusalKind::WOULD_OVERWRITE, "", WOULD_OVERWRITE},
        {RefusalKind::NO_OPTION_LINE, "", NO_OPTION_LINE},
        {RefusalKind::BAD_FORMAT, "", BAD_FORMAT_WORD},
        {RefusalKind::PORTS_MISSING, "", "Number of ports missing in version 2 file\n"},
        {RefusalKind::MIXED_MODE, "", "Mixed-mode data is not supported\n"},
        // The datum is shown byte for byte, a NUL in it too.
        {RefusalKind::NOT_UNDERSTOOD, "[Version] 1\0x"s, "Version 2 file not understood: [Version] 1\0x\n"s},
        {RefusalKind::NO_MEMORY, "", NO_MEMORY},
        {RefusalKind::CANNOT_WRITE, "", CANNOT_WRITE},
        {RefusalKind::BAD_PASSIVE_CHOICE, "Yes", BAD_PASSIVE_HEAD + "Yes\n" + USAGE},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show_bytes(refusal_text(Refusal{c.kind, c.datum})), show_bytes(c.message)) << static_cast<int>(c.kind);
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
