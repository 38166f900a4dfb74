// The names a run derives from its input name: as a function, and through the built
// binary, with libraries of known bytes in every place an earlier rule wrote to.
#include "app/output_name.h"

#include "support/expected_texts.h"
#include "support/run_check.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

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

// The binary on the file AMP under a name: where the library goes and what the
// ".SUBCKT" line calls it. Paths count from the scratch directory.
struct RunName {
    std::string typed;       // the input name on the command line
    std::string input_file;  // where the input lies
    std::string run_in;      // the run's working directory
    std::string library;     // where the library must be
    std::string subcircuit;  // the name on its first line
};

const std::string OLD_LIBRARY = ".SUBCKT old 1 2 3 \r\n* an earlier library\r\n.ENDS\r\n";

// Everything after the first line, as the plain "amp.s2p" gives it.
std::string library_after_first_line()
{
    TempDir dir;
    amp_only(dir);
    run_quorvel({"amp.s2p", "50", "50"}, dir.path());
    const std::string library = read_file(dir.file("amp.lib"));
    return library.substr(library.find('\n') + 1);
}

// Each row plants the old library at its own library's place and at every place a
// name rule could wrongly pick, "data.lib" and the hidden ".lib" and "..lib" among
// them; the run replaces the one and leaves every other byte of the tree as it was.
void check_names(const std::vector<RunName>& cases)
{
    const std::string rest = library_after_first_line();
    namespace fs = std::filesystem;
    for (const RunName& c : cases) {
        SCOPED_TRACE(show_bytes(c.typed));
        TempDir dir;
        for (const char* sub : {"w", "d", "meas", "data.old"}) {
            fs::create_directory(dir.file(sub));
        }
        for (const char* decoy : {".lib", "..lib", "data.lib", "d.lib", "meas.lib", "w/.lib", "w/..lib"}) {
            write_file(dir.file(decoy), OLD_LIBRARY);
        }
        write_file(dir.file(c.input_file), AMP);
        write_file(dir.file(c.library), OLD_LIBRARY);
        std::map<std::string, std::string> expected = snapshot(dir.path());

        ProcessResult r = run_quorvel({c.typed, "50", "50"}, dir.file(c.run_in));

        EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + count_message(2) + COMPLETED));
        EXPECT_EQ(r.exit_status, 0);
        EXPECT_EQ(r.err, "");
        const std::string library = ".SUBCKT " + c.subcircuit + " 1 2 3 \r\n" + rest;
        EXPECT_EQ(show_bytes(read_file(dir.file(c.library))), show_bytes(library));
        expected.erase(c.library);
        std::map<std::string, std::string> found = snapshot(dir.path());
        found.erase(c.library);
        EXPECT_EQ(found, expected);
    }
}

TEST(OutputName, LibraryLiesBesideTheInput)
{
    check_names({
        {"./amp", "amp", ".", "amp.lib", "./amp"},
        {"../d/amp", "d/amp", "w", "d/amp.lib", "../d/amp"},
        {"data.old/amp", "data.old/amp", ".", "data.old/amp.lib", "data.old/amp"},
        {".amp", ".amp", ".", ".amp.lib", ".amp"},
        {".s2p", ".s2p", ".", ".s2p.lib", ".s2p"},
        {"amp.s2p", "amp.s2p", ".", "amp.lib", "amp"},
        {"meas/amp.s2p", "meas/amp.s2p", ".", "meas/amp.lib", "meas/amp"},
        {"data.old/amp.s2p", "data.old/amp.s2p", ".", "data.old/amp.lib", "data.old/amp"},
    });
}

// The library keeps the input's own bytes in its name; only the subcircuit name is
// made readable.
TEST(OutputName, SubcircuitNameASimulatorCanRead)
{
    check_names({
        {"\xe9t\xe9.s2p", "\xe9t\xe9.s2p", ".", "\xe9t\xe9.lib", "_t_"},
        {"\xc3\xa9t\xc3\xa9.s2p", "\xc3\xa9t\xc3\xa9.s2p", ".", "\xc3\xa9t\xc3\xa9.lib", "\xc3\xa9t\xc3\xa9"},
        {"meas/caf\xc3\xa9 \xff\xfe.s2p", "meas/caf\xc3\xa9 \xff\xfe.s2p", ".", "meas/caf\xc3\xa9 \xff\xfe.lib",
         "meas/caf\xc3\xa9___"},
    });
}

}  // namespace
