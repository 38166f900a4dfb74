#include "app/output_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
    std::string input;
    std::string output;
    std::string subcircuit;
};

TEST(OutputName, FollowsTheLastFullStopOfTheWholeName)
{
    const std::string long_stem(300, 'x');
    const NameCase cases[] = {
        {"test2.s2p", "test2.lib", "test2"},
        {"amp.S4P", "amp.lib", "amp"},
        {"a.b.s2p", "a.b.lib", "a.b"},
        {"filter", "filter.lib", "filter"},
        {"mixer.", "mixer.lib", "mixer"},
        {"meas/amp.s2p", "meas/amp.lib", "meas/amp"},
        {"data.old/amp", "data.lib", "data"},
        {".s2p", ".lib", ""},
        {"amp.lib", "amp.lib", "amp"},
        {"../up/amp.s2p", "../up/amp.lib", "../up/amp"},
        {"two words.s2p", "two words.lib", "two words"},
        {"", ".lib", ""},
        // No capacity applies: a stem of any length comes through whole.
        {long_stem + ".s2p", long_stem + ".lib", long_stem},
        {long_stem, long_stem + ".lib", long_stem},
    };
    for (const NameCase& c : cases) {
        OutputName name = derive_output_name(c.input);
        EXPECT_EQ(name.output_name, c.output) << c.input;
        EXPECT_EQ(name.subcircuit_name, c.subcircuit) << c.input;
    }
}

TEST(OutputName, SubcircuitNameViewsTheInputName)
{
    const std::string input = "meas/amp.s2p";
    OutputName name = derive_output_name(input);
    EXPECT_EQ(name.subcircuit_name.data(), input.data());
}

}  // namespace
