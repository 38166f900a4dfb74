#include "app/output_name.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct NameCase {
    std::string input;
    std::string output;
    std::string subcircuit;
};

// The extension is looked for in the file name alone, and a leading "." does not start one.
TEST(OutputName, ExtensionOfTheFileNameItself)
{
    const std::string long_stem(300, 'x');
    const NameCase cases[] = {
        {"test2.s2p", "test2.lib", "test2"},
        {"amp.S4P", "amp.lib", "amp"},
        {"a.b.s2p", "a.b.lib", "a.b"},
        {"filter", "filter.lib", "filter"},
        {"mixer.", "mixer.lib", "mixer"},
        {"meas/amp.s2p", "meas/amp.lib", "meas/amp"},
        {"amp.lib", "amp.lib", "amp"},
        {"../up/amp.s2p", "../up/amp.lib", "../up/amp"},
        {"two words.s2p", "two words.lib", "two_words"},
        // A "." only in a directory part: the library stays beside the input.
        {"data.old/amp", "data.old/amp.lib", "data.old/amp"},
        {"./amp", "./amp.lib", "./amp"},
        {"../d/amp", "../d/amp.lib", "../d/amp"},
        {"/abs.d/x.y/amp", "/abs.d/x.y/amp.lib", "/abs.d/x.y/amp"},
        {"data.old/amp.s2p", "data.old/amp.lib", "data.old/amp"},
        // A leading "." marks a hidden file, not an extension.
        {".amp", ".amp.lib", ".amp"},
        {".s2p", ".s2p.lib", ".s2p"},
        {"meas/.amp", "meas/.amp.lib", "meas/.amp"},
        {".amp.s2p", ".amp.lib", ".amp"},
        {"meas/.amp.s2p", "meas/.amp.lib", "meas/.amp"},
        // No file name at all: nothing that can be opened, shown for completeness.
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

// Each byte outside a well-formed UTF-8 sequence becomes "_"; the file name keeps it.
TEST(OutputName, SubcircuitNameIsValidUtf8)
{
    struct Utf8Case {
        const char* what;
        std::string stem;
        std::string subcircuit;
    };
    const Utf8Case cases[] = {
        {"Latin-1 e acute", "\xe9t\xe9", "_t_"},
        {"two, three and four bytes", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x93\xa1", "\xc3\xa9\xe2\x82\xac\xf0\x9f\x93\xa1"},
        {"edges of the ranges", "\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf",
         "\xc2\x80\xdf\xbf\xe0\xa0\x80\xed\x9f\xbf\xee\x80\x80\xf0\x90\x80\x80\xf4\x8f\xbf\xbf"},
        {"lone continuation bytes", "a\x80\xbf" "b", "a__b"},
        {"overlong forms", "\xc0\xaf\xc1\xbf\xe0\x9f\xbf\xf0\x8f\xbf\xbf", "___________"},
        {"surrogate", "\xed\xa0\x80", "___"},
        {"above U+10FFFF", "\xf4\x90\x80\x80\xf5\x80\x80\x80", "________"},
        {"bytes never in UTF-8", "\xfe\xff", "__"},
        {"sequence cut short by a letter", "\xe2\x82x\xf0\x9f\x93y", "__x___y"},
        {"sequence cut short by the end", "amp\xe2\x82", "amp__"},
        {"sequence cut short by a blank", "\xc3 \xa9", "___"},
        {"valid after invalid", "\xff\xc3\xa9", "_\xc3\xa9"},
    };
    for (const Utf8Case& c : cases) {
        OutputName name = derive_output_name(c.stem + ".s2p");
        EXPECT_EQ(name.output_name, c.stem + ".lib") << c.what;
        EXPECT_EQ(name.subcircuit_name, c.subcircuit) << c.what;
    }
}

}  // namespace
