#include "app/messages.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string printed_by_report_error(int code)
{
    testing::internal::CaptureStdout();
    report_error(code);
    return testing::internal::GetCapturedStdout();
}

TEST(Messages, ReportErrorPrintsExactlyTheMessageOfItsCode)
{
    struct Case {
        int code;
        const char* message;
    };
    const Case cases[] = {
        {ERR_PORT_COUNT, "Number of ports must be between 1 and 8.\n"},
        {ERR_NO_OPTION_LINE, "# not found in input file\n"},
        {ERR_DATA_FORMAT, "# No valid data format specifier: MA,DB,RI\n"},
        {0, ""},
        {4, ""},
        {-1, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show_bytes(printed_by_report_error(c.code)), show_bytes(c.message)) << c.code;
    }
}

TEST(Messages, UsageTextIsTheFiveTextsInOrder)
{
    testing::internal::CaptureStdout();
    print_usage();
    EXPECT_EQ(show_bytes(testing::internal::GetCapturedStdout()),
              show_bytes("\nUsage: quorvel Touchstone_file [ Z1 Z2 [ Zi... ] ]\n"
                         "\nExample: quorvel test2.s2p \n"
                         "Result from the example: test2.lib \n\n"
                         "The number of ports must be between 1 and 8.\n"
                         "The data formats MA, DB, RI are supported.\n"));
}

}  // namespace
