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
        {"two words.s2p", "two words.lib", "two_words"},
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

// Only the subcircuit name is made safe: the output file keeps the input's own stem.
TEST(OutputName, SubcircuitNameHasNoSpiceSeparators)
{
    const NameCase cases[] = {
        {"1 dB.s2p", "1 dB.lib", "1_dB"},
        {"ro,1.s1p", "ro,1.lib", "ro_1"},
        {"a=b.s2p", "a=b.lib", "a_b"},
        {"f(2).s2p", "f(2).lib", "f_2_"},
        {std::string("t\tv\vf\fr\rn\n.s2p"), std::string("t\tv\vf\fr\rn\n.lib"), "t_v_f_r_n_"},
        {"meas/amp-1_x+y.s2p", "meas/amp-1_x+y.lib", "meas/amp-1_x+y"},
        {"\x08\x0e\x7f\xc3\xa9.s2p", "\x08\x0e\x7f\xc3\xa9.lib", "\x08\x0e\x7f\xc3\xa9"},
    };
    for (const NameCase& c : cases) {
        OutputName name = derive_output_name(c.input);
        EXPECT_EQ(name.output_name, c.output) << c.input;
        EXPECT_EQ(name.subcircuit_name, c.subcircuit) << c.input;
    }
}

}  // namespace
