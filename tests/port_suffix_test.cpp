/*
 * Checks that the port count a file name announces is read as digit text, and that a count is
 * allowed when it equals the announced one or the name announces none.
 */
#include "app/port_suffix.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct SuffixCase {
    std::string name;
    std::string digits;  // what the name announces; empty for no announcement
};

TEST(PortSuffix, ReadsTheDigitsOfADotSNPEnding)
{
    // Leading zeros go but one digit stays, so "s02p" gives "2" and "s000p" gives "0"; thirty
    // digits, too many for a 64-bit integer, must come back whole.
    const SuffixCase cases[] = {
        {"amp.s2p", "2"},
        {"amp.S4P", "4"},
        {"amp.s4P", "4"},
        {"meas/amp.s1p", "1"},
        {"amp.s02p", "2"},
        {"amp.s0p", "0"},
        {"amp.s000p", "0"},
        {"amp.s10p", "10"},
        {"amp.s123456789012345678901234567890p", "123456789012345678901234567890"},
        {".s3p", "3"},
        {"amp.sp", ""},
        {"amp.s2", ""},
        {"amp.s2p.txt", ""},
        {"amp.x2p", ""},
        {"amps2p", ""},
        {"amp.s 2p", ""},
        {"amp.s-2p", ""},
        {"amp.lib", ""},
        {"s2p", ""},
        {"", ""},
        {"dir.s2p/amp", ""},
    };
    for (const SuffixCase& c : cases) {
        EXPECT_EQ(port_count_in_name(c.name), c.digits) << c.name;
    }
}

TEST(PortSuffix, AllowsOnlyTheAnnouncedCount)
{
    EXPECT_TRUE(name_allows_port_count("amp.s2p", 2));
    EXPECT_FALSE(name_allows_port_count("amp.s2p", 1));
    EXPECT_FALSE(name_allows_port_count("amp.s4p", 2));
    EXPECT_TRUE(name_allows_port_count("amp.s08p", 8));
    // An announced 0 still counts as an announcement: it refuses 1, while "amp.txt", announcing
    // nothing, allows 3.
    EXPECT_FALSE(name_allows_port_count("amp.s0p", 1));
    EXPECT_FALSE(name_allows_port_count("amp.s20p", 2));
    EXPECT_TRUE(name_allows_port_count("amp.txt", 3));
    EXPECT_TRUE(name_allows_port_count("amp", 5));
}

}  // namespace
