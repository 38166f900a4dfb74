// Whole conversions by the built binary, as a user runs it: console, exit status and the
// library's bytes. The refusals of the command line and of the file names are run through
// the binary in run_driver_test.cpp; here the worked example and the real files.
#include "support/conversion.h"
#include "support/expected_texts.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string_view> lines_of(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The lines the header copies: the leading "!" lines, the option line and the "!" lines
// right after it. Counted from the file as a person would, not by the product's reader.
std::size_t header_lines(std::string_view touchstone)
{
    std::vector<std::string_view> lines = lines_of(touchstone);
    std::size_t i = 0, copied = 0;
    while (i < lines.size() && !lines[i].empty() && lines[i][0] == '!') ++i, ++copied;
    while (i < lines.size() && lines[i].find('#') == std::string_view::npos) ++i;
    ++i, ++copied;
    while (i < lines.size() && !lines[i].empty() && lines[i][0] == '!') ++i, ++copied;
    return copied;
}

TEST(EndToEnd, WorkedExampleOfTheOnePortLoad)
{
    TempDir dir;
    Conversion conversion = convert_file(dir, "load.s1p", LOAD_TOUCHSTONE, {}, "1\n", "load.lib");
    EXPECT_EQ(conversion.run.exit_status, 0);
    EXPECT_EQ(conversion.run.out, BANNER + PROMPT + "\n" + count_message(2) + COMPLETED);
    EXPECT_EQ(conversion.run.err, "");
    EXPECT_EQ(show_bytes(conversion.library), show_bytes(LOAD_LIBRARY));
    EXPECT_EQ(list_directory(dir.path()), (std::vector<std::string>{"load.lib", "load.s1p"}));
}

// A real instrument header: an indented option line with runs of spaces, comment lines
// of 110 dashes, trailing blanks, and the 2-port order S11 S21 S12 S22 of the record.
TEST(EndToEnd, RealTwoPortFileWholeBytes)
{
    TempDir dir;
    const std::string dashes(110, '-');
    Conversion conversion = convert_file(dir, "RS_ZVR_1.20_beta_f.s2p", read_file(test_data("RS_ZVR_1.20_beta_f.s2p")),
                                         {}, "2", "RS_ZVR_1.20_beta_f.lib");
    EXPECT_EQ(conversion.run.exit_status, 0);
    EXPECT_EQ(conversion.run.out, BANNER + PROMPT + "\n" + count_message(1) + COMPLETED);
    const std::string expected =
        ".SUBCKT RS_ZVR_1.20_beta_f 1 2 3 \r\n"
        "*" + dashes + "\r\n"
        "* ZVR, 1.20 beta F\r\n"
        "*" + dashes + "\r\n"
        "* symbol freq-unit parameter-type data-format keyword impedance-ohm\r\n"
        "*      HZ        S              DB          R       50\r\n"
        "*" + dashes + "\r\n"
        "* freq                dbS11          angS11          dbS21          angS21          "
        "dbS12          angS12          dbS22          angS22          \r\n"
        "* Z1=50.000000 Z2=50.000000\r\n"
        "\r\n"
        "R1N 1 10 -5.000000e+001\r\n"
        "R1P 10 11 1.000000e+002\r\n"
        "R2N 2 20 -5.000000e+001\r\n"
        "R2P 20 21 1.000000e+002\r\n"
        "\r\n"
        "*S11 FREQ DB PHASE\r\n"
        "E11 11 12 FREQ {V(10,3)}= DB\r\n"
        "+( 1.000000e+003,-1.000000e-005,-1.000010e+002)\r\n"
        "\r\n"
        "*S12 FREQ DB PHASE\r\n"
        "E12 12 3 FREQ {V(20,3)}= DB\r\n"
        "+( 1.000000e+003,-3.000000e-004,-3.000000e-005)\r\n"
        "\r\n"
        "*S21 FREQ DB PHASE\r\n"
        "E21 21 22 FREQ {V(10,3)}= DB\r\n"
        "+( 1.000000e+003,-2.000000e-005,-2.000000e-005)\r\n"
        "\r\n"
        "*S22 FREQ DB PHASE\r\n"
        "E22 22 3 FREQ {V(20,3)}= DB\r\n"
        "+( 1.000000e+003,-4.000000e-005,-1.000040e+002)\r\n"
        "\r\n"
        ".ENDS\r\n";
    EXPECT_EQ(show_bytes(conversion.library), show_bytes(expected));
}

struct RealFileRun {
    const char* name;
    int ports;
    std::size_t points;
    const char* impedance;    // as the impedance comment line shows it for every port
    std::string stop = {};    // the reader's stop message, where the records end early
};

// Every real file converts through the port-count dialogue. Each library must be whole:
// the port list, one impedance per port, every line ending in CR LF, and the line count
// the file format gives for N ports, P points and Q copied header lines:
// 5 + Q + 2N + N * N * (P + 3).
TEST(EndToEnd, RealFilesConvert)
{
    const RealFileRun runs[] = {
        {"ro,1.s1p", 1, 201, "50.000000"},
        {"RS_ZVR_1.20_beta_f.s2p", 2, 1, "50.000000"},
        // The noise block starts again at 400 MHz: the reading stops there.
        {"BFU520_05V0_010mA_NF_SP.s2p", 2, 37, "50.000000",
         stop_message(" 2.000000e+009")},
        // No "R" on the option line: the Touchstone reference of 50 ohms.
        {"hfss_twoport.s2p", 2, 101, "50.000000"},
        {"Clarity_example.S2P", 2, 40, "50.000000"},
        {"LFCN-2352+_Plus25degC.s2p", 2, 2006, "50.000000"},
        {"designer_wilkinson_splitter.s3p", 3, 1, "50.000000"},
        {"EP2C+_Plus25DegC_Unit1.S3P", 3, 169, "50.000000"},
        {"Agilent_E5071B.s4p", 4, 205, "75.000000"},
        {"hfss_19.2.s8p", 8, 3, "50.000000"},
    };
    for (const RealFileRun& run : runs) {
        SCOPED_TRACE(run.name);
        const std::string touchstone = read_file(test_data(run.name));
        ASSERT_FALSE(touchstone.empty());
        const std::string library_name = library_name_for(run.name);
        TempDir dir;
        Conversion conversion =
            convert_file(dir, run.name, touchstone, {}, std::to_string(run.ports) + "\n", library_name);
        EXPECT_EQ(conversion.run.exit_status, 0);
        EXPECT_EQ(conversion.run.out, BANNER + PROMPT + "\n" + run.stop + count_message(run.points) + COMPLETED);
        EXPECT_EQ(read_file(dir.file(run.name)), touchstone) << "the input must stay as it was";

        const std::string& library = conversion.library;
        std::size_t line_feeds = 0, bad_line_ends = 0;
        for (std::size_t i = 0; i < library.size(); ++i) {
            if (library[i] == '\n') {
                ++line_feeds;
                if (i == 0 || library[i - 1] != '\r') ++bad_line_ends;
            } else if (library[i] == '\r' && (i + 1 == library.size() || library[i + 1] != '\n')) {
                ++bad_line_ends;
            }
        }
        EXPECT_EQ(bad_line_ends, 0u);
        const std::size_t n = static_cast<std::size_t>(run.ports);
        EXPECT_EQ(line_feeds, 5 + header_lines(touchstone) + 2 * n + n * n * (run.points + 3));

        // "ro,1" names the subcircuit ro_1: a comma would split the name for a SPICE reader.
        std::string stem = library_name.substr(0, library_name.size() - 4);
        std::replace(stem.begin(), stem.end(), ',', '_');
        std::string first_line = ".SUBCKT " + stem;
        std::string impedances = "*";
        for (std::size_t p = 1; p <= n + 1; ++p) first_line.append(" ").append(std::to_string(p));
        for (std::size_t p = 1; p <= n; ++p) impedances.append(" Z").append(std::to_string(p)).append("=").append(run.impedance);
        EXPECT_EQ(library.substr(0, first_line.size() + 3), first_line + " \r\n");
        EXPECT_NE(library.find("\r\n" + impedances + "\r\n\r\nR1N 1 10 "), std::string::npos) << impedances;
        EXPECT_TRUE(library.ends_with("\r\n\r\n.ENDS\r\n"));
    }
}

// A one-port library of `name` as the file format gives it: the copied header lines, the
// port's impedance as "%7.6f" shows it, its resistor lines and the rows.
std::string one_port_library(const std::string& name, const std::vector<std::string>& copied,
                             const std::string& impedance, const std::string& resistors,
                             const std::vector<std::string>& rows)
{
    std::string library = ".SUBCKT " + name + " 1 2 \r\n";
    for (const std::string& line : copied) library += line + "\r\n";
    library += "* Z1=" + impedance + "\r\n\r\n" + resistors +
               "\r\n*S11 FREQ MAG PHASE\r\nE11 11 2 FREQ {V(10,2)}= MAG\r\n";
    for (const std::string& row : rows) library += row + "\r\n";
    return library + "\r\n.ENDS\r\n";
}

const std::string OHMS_50 = "R1N 1 10 -5.000000e+001\r\nR1P 10 11 1.000000e+002\r\n";
const std::string ROW_100_MHZ = "+( 1.000000e+008, 5.000000e-001,-1.700000e+002)";
const std::string ROW_200_MHZ = "+( 2.000000e+008, 4.000000e-001,-1.900000e+002)";

// The reader's rules through the binary: the console after the banner, the exit status
// and the whole library (none after a refusal).
TEST(EndToEnd, ReaderRules)
{
    struct Case {
        const char* label;
        std::string touchstone;  // one port, named one.s1p
        std::string console;
        std::string library;     // empty: refused, no library
    };
    const std::string asked = PROMPT + "\n";
    const std::vector<std::string> load_rows = {ROW_100_MHZ, ROW_200_MHZ};
    const Case cases[] = {
        {"a DC point first", "! dc\n# MHz S MA R 50\n0 0.5 0\n100 0.5 -170\n",
         asked + count_message(2) + COMPLETED,
         one_port_library("one", {"* dc", "* MHz S MA R 50"}, "50.000000", OHMS_50,
                          {"+( 0.000000e+000, 5.000000e-001, 0.000000e+000)", ROW_100_MHZ})},
        {"a DC point only first", "# MHz S MA R 50\n0 0.5 0\n0 0.5 -170\n",
         asked + stop_message(" 0.000000e+000") + count_message(1) + COMPLETED,
         one_port_library("one", {"* MHz S MA R 50"}, "50.000000", OHMS_50,
                          {"+( 0.000000e+000, 5.000000e-001, 0.000000e+000)"})},
        {"a negative first frequency", "# MHz S MA R 50\n-1 0.5 0\n",
         asked + stop_message(" 0.000000e+000") + count_message(0) + COMPLETED,
         one_port_library("one", {"* MHz S MA R 50"}, "50.000000", OHMS_50, {})},
        {"comments everywhere, a byte-order mark, words in another order",
         "\xEF\xBB\xBF! bom\n# MHz MA S R 50.0\n\n! # GHz in a later comment\n100 0.5!x\n  -170 ! end\n\t! between\n"
         "200 0.4 170!",
         asked + count_message(2) + COMPLETED,
         one_port_library("one", {"* bom", "* MHz MA S R 50.0"}, "50.000000", OHMS_50, load_rows)},
        {"a comment before the option line hides its \"#\"", "\n! note # kHz\n# MHz\n100 0.5 -170\n200 0.4 170\n",
         asked + count_message(2) + COMPLETED, one_port_library("one", {"* MHz"}, "50.000000", OHMS_50, load_rows)},
        {"a bare #: GHz, MA, 50 ohms", "#\n0.1 0.5 -170\n0.2 0.4 170\n", asked + count_message(2) + COMPLETED,
         one_port_library("one", {"*"}, "50.000000", OHMS_50, load_rows)},
        {"no unit: gigahertz", "# S MA R 50\n0.1 0.5 -170\n0.2 0.4 170\n", asked + count_message(2) + COMPLETED,
         one_port_library("one", {"* S MA R 50"}, "50.000000", OHMS_50, load_rows)},
        {"the last R with a number", "# R 75 MHz R\n100 0.5 -170\n200 0.4 170\n",
         asked + count_message(2) + COMPLETED,
         one_port_library("one", {"* R 75 MHz R"}, "75.000000",
                          "R1N 1 10 -7.500000e+001\r\nR1P 10 11 1.500000e+002\r\n", load_rows)},
        {"the option line's words end at a \"!\"", "# MHz RI!x\n100 0.5 -170\n", asked + count_message(1) + COMPLETED,
         ".SUBCKT one 1 2 \r\n* MHz RI!x\r\n* Z1=50.000000\r\n\r\n" + OHMS_50 +
             "\r\n*S11 FREQ REAL IMAG\r\nE11 11 2 FREQ {V(10,2)}= R_I\r\n"
             "+( 1.000000e+008, 5.000000e-001,-1.700000e+002)\r\n\r\n.ENDS\r\n"},
        {"no record after the header", "# MHz S MA R 50\n\n! nothing\n", asked + count_message(0) + COMPLETED,
         one_port_library("one", {"* MHz S MA R 50"}, "50.000000", OHMS_50, {})},
        {"values beyond a record", "! c\n# MHz S MA R 50\n100 0.5 -170 ! ok\n200 0.4 170 0.3 9\n300 0.4 170 8\n",
         asked + count_message(3) + values_beyond_message(4) + COMPLETED,
         one_port_library("one", {"* c", "* MHz S MA R 50"}, "50.000000", OHMS_50,
                          {ROW_100_MHZ, ROW_200_MHZ, "+( 3.000000e+008, 4.000000e-001,-1.900000e+002)"})},
        {"a unit that is none", "# THz S MA R 50\n1 0.5 0\n", asked + BAD_FORMAT_WORD + NO_DATA, ""},
        {"R with a word", "# GHz S MA R fifty\n1 0.5 0\n", asked + BAD_FORMAT_WORD + NO_DATA, ""},
        {"a number without R", "# GHz S MA 50\n1 0.5 0\n", asked + BAD_FORMAT_WORD + NO_DATA, ""},
        {"R joined to its number", "# GHz S MA R50\n1 0.5 0\n", asked + BAD_FORMAT_WORD + NO_DATA, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        Conversion conversion = convert_file(dir, "one.s1p", c.touchstone, {}, "1\n", "one.lib");
        EXPECT_EQ(show_bytes(conversion.run.out), show_bytes(BANNER + c.console));
        EXPECT_EQ(conversion.run.exit_status, c.library.empty() ? 1 : 0);
        EXPECT_EQ(show_bytes(conversion.library), show_bytes(c.library));
        const std::vector<std::string> files =
            c.library.empty() ? std::vector<std::string>{"one.s1p"} : std::vector<std::string>{"one.lib", "one.s1p"};
        EXPECT_EQ(list_directory(dir.path()), files);
    }
}

// Every record of a long file is converted: 20,001 points of two ports.
TEST(EndToEnd, TwentyThousandAndOnePoints)
{
    std::string touchstone = "# Hz S RI R 50\n";
    for (int k = 1; k <= 20001; ++k) {
        touchstone += std::to_string(k) + " 0.5 0 0.25 0 0.25 0 0.5 0\n";
    }
    TempDir dir;
    Conversion conversion = convert_file(dir, "long.s2p", touchstone, {}, "2\n", "long.lib");
    EXPECT_EQ(conversion.run.out, BANNER + PROMPT + "\n" + count_message(20001) + COMPLETED);
    EXPECT_EQ(conversion.run.exit_status, 0);
    std::size_t rows = 0;
    for (std::size_t at = conversion.library.find("\n+("); at != std::string::npos;
         at = conversion.library.find("\n+(", at + 1)) {
        ++rows;
    }
    EXPECT_EQ(rows, 4u * 20001u);
    // The last row of S11, then S12's block with its first row; the last row of all.
    EXPECT_NE(conversion.library.find("+( 2.000100e+004, 5.000000e-001, 0.000000e+000)\r\n\r\n*S12 FREQ REAL IMAG\r\n"
                                      "E12 12 3 FREQ {V(20,3)}= R_I\r\n+( 1.000000e+000, 2.500000e-001, 0.000000e+000)\r\n"),
              std::string::npos);
    EXPECT_TRUE(conversion.library.ends_with("+( 2.000100e+004, 5.000000e-001, 0.000000e+000)\r\n\r\n.ENDS\r\n"));
}

}  // namespace

// Y, Z and H files and references per port through the binary: each library is the S of
// the file's network, worked out by hand. A 50-ohm resistor in shunt between 50 and 75
// ohms has S11 = -1/4, S22 = -1/2, S21 = S12 = sqrt(3/8); in series between 50 and 75
// ohms, S11 = 3/7, S22 = 1/7, S21 = S12 = 2 sqrt(3750) / 175. A 1-port admittance of
// half the reference has S = 1/3: -9.542425 dB.
TEST(EndToEnd, NetworkParametersAndReferences)
{
    struct Case {
        const char* label;
        std::string name;
        std::string touchstone;
        std::vector<std::string> typed;  // none: the port count is answered
        std::string console;             // after the banner
        std::string library;             // empty: refused, no library
    };
    const std::string asked = PROMPT + "\n";
    const std::string two_ports_50_75 = "* Z1=50.000000 Z2=75.000000\r\n\r\n"
                                        "R1N 1 10 -5.000000e+001\r\nR1P 10 11 1.000000e+002\r\n"
                                        "R2N 2 20 -7.500000e+001\r\nR2P 20 21 1.500000e+002\r\n\r\n";
    const Case cases[] = {
        {"a Z file with a reference per port", "shunt.s2p",
         "! shunt\n# MHz Z MA R 50 75\n100 1 0 0.8164965809 0 0.8164965809 0 0.6666666667 0\n", {},
         asked + count_message(1) + COMPLETED,
         ".SUBCKT shunt 1 2 3 \r\n* shunt\r\n* MHz Z MA R 50 75\r\n" + two_ports_50_75 +
             "*S11 FREQ MAG PHASE\r\nE11 11 12 FREQ {V(10,3)}= MAG\r\n"
             "+( 1.000000e+008, 2.500000e-001, 1.800000e+002)\r\n\r\n"
             "*S12 FREQ MAG PHASE\r\nE12 12 3 FREQ {V(20,3)*8.164966e-001}= MAG\r\n"
             "+( 1.000000e+008, 6.123724e-001, 0.000000e+000)\r\n\r\n"
             "*S21 FREQ MAG PHASE\r\nE21 21 22 FREQ {V(10,3)*1.224745e+000}= MAG\r\n"
             "+( 1.000000e+008, 6.123724e-001, 0.000000e+000)\r\n\r\n"
             "*S22 FREQ MAG PHASE\r\nE22 22 3 FREQ {V(20,3)}= MAG\r\n"
             "+( 1.000000e+008, 5.000000e-001, 1.800000e+002)\r\n\r\n.ENDS\r\n"},
        {"an H file with unequal impedances typed", "h.s2p", "# MHz H RI R 50\n100 1 0 -1 0 1 0 0 0\n",
         {"50", "75"}, count_message(1) + COMPLETED,
         ".SUBCKT h 1 2 3 \r\n* MHz H RI R 50\r\n" + two_ports_50_75 +
             "*S11 FREQ REAL IMAG\r\nE11 11 12 FREQ {V(10,3)}= R_I\r\n"
             "+( 1.000000e+008, 4.285714e-001, 0.000000e+000)\r\n\r\n"
             "*S12 FREQ REAL IMAG\r\nE12 12 3 FREQ {V(20,3)*8.164966e-001}= R_I\r\n"
             "+( 1.000000e+008, 6.998542e-001, 0.000000e+000)\r\n\r\n"
             "*S21 FREQ REAL IMAG\r\nE21 21 22 FREQ {V(10,3)*1.224745e+000}= R_I\r\n"
             "+( 1.000000e+008, 6.998542e-001, 0.000000e+000)\r\n\r\n"
             "*S22 FREQ REAL IMAG\r\nE22 22 3 FREQ {V(20,3)}= R_I\r\n"
             "+( 1.000000e+008, 1.428571e-001, 0.000000e+000)\r\n\r\n.ENDS\r\n"},
        {"a 1-port Y file in DB", "y.s1p", "# kHz Y DB R 25\n1 -6.020599913 0\n", {},
         asked + count_message(1) + COMPLETED,
         ".SUBCKT y 1 2 \r\n* kHz Y DB R 25\r\n* Z1=25.000000\r\n\r\n"
         "R1N 1 10 -2.500000e+001\r\nR1P 10 11 5.000000e+001\r\n\r\n"
         "*S11 FREQ DB PHASE\r\nE11 11 2 FREQ {V(10,2)}= DB\r\n"
         "+( 1.000000e+003,-9.542425e+000, 0.000000e+000)\r\n\r\n.ENDS\r\n"},
        {"a matrix without S stops the reading", "y.s1p", "# kHz Y RI R 25\n1 0.5 0\n2 -1 0\n3 0.5 0\n", {},
         asked + stop_message(" 1.000000e+003") + count_message(1) + COMPLETED,
         ".SUBCKT y 1 2 \r\n* kHz Y RI R 25\r\n* Z1=25.000000\r\n\r\n"
         "R1N 1 10 -2.500000e+001\r\nR1P 10 11 5.000000e+001\r\n\r\n"
         "*S11 FREQ REAL IMAG\r\nE11 11 2 FREQ {V(10,2)}= R_I\r\n"
         "+( 1.000000e+003, 3.333333e-001, 0.000000e+000)\r\n\r\n.ENDS\r\n"},
        {"three references for two ports", "s.s2p", "# MHz S MA R 50 75 100\n100 1 0 0 0 0 0 1 0\n", {},
         asked + BAD_FORMAT_WORD + NO_DATA, ""},
        {"three references for two ports, impedances typed", "s.s2p", "# MHz S MA R 50 75 100\n100 1 0 0 0 0 0 1 0\n",
         {"50", "50"}, BAD_FORMAT_WORD + NO_DATA, ""},
        {"two references for three ports", "s.s3p", "# MHz S MA R 50 75\n", {"50", "50", "50"},
         BAD_FORMAT_WORD + NO_DATA, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        const std::string ports = c.name.substr(c.name.size() - 2, 1);
        Conversion conversion = convert_file(dir, c.name, c.touchstone, c.typed, c.typed.empty() ? ports + "\n" : "",
                                             library_name_for(c.name));
        EXPECT_EQ(show_bytes(conversion.run.out), show_bytes(BANNER + c.console));
        EXPECT_EQ(conversion.run.exit_status, c.library.empty() ? 1 : 0);
        EXPECT_EQ(show_bytes(conversion.library), show_bytes(c.library));
    }
}
