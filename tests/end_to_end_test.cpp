// Whole conversions by the built binary, as a user runs it: console, exit status and the
// library's bytes. The refusals of the command line and of the file names are run through
// the binary in run_driver_test.cpp; here the worked example and the real files.
#include "support/circuit_check.h"
#include "support/conversion.h"
#include "support/expected_texts.h"
#include "support/record_files.h"
#include "support/run_check.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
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

// "%e" with three exponent digits, for the values of the 9-port file below, none of
// which lies near a tie of the seventh digit.
std::string exponent_form(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", value);
    std::string shown = text;
    const std::size_t e = shown.find('e');
    if (shown.size() - e == 4) shown.insert(e + 2, "0");
    return shown;
}

std::string field14(double value)
{
    const std::string shown = exponent_form(value);
    return std::string(14 - shown.size(), ' ') + shown;
}

// A 9-port file, the smallest port count of the naming with letters: each matrix row
// over lines of four pairs; S(l, m) is (10l + m) / 100 at the angle 10l - 7m degrees,
// one degree more at the second point. Its library, line by line: pins 1 to 9 and the
// reference pin 10, port p's inner node Wp, the chain nodes Cl_m, the sources El_m.
TEST(EndToEnd, NinePortLibraryWholeBytes)
{
    std::string touchstone = "! 9-port\n# MHz S MA R 50\n";
    for (int k = 1; k <= 2; ++k) {
        touchstone += std::to_string(100 * k);
        for (int l = 1; l <= 9; ++l) {
            for (int m = 1; m <= 9; ++m) {
                touchstone += (m == 5 || m == 9) ? "\n " : " ";
                touchstone += std::to_string((10 * l + m) / 100.0).substr(0, 4) + " " + std::to_string(10 * l - 7 * m + k - 1);
            }
            touchstone += "\n";
        }
    }
    std::string expected = ".SUBCKT bus 1 2 3 4 5 6 7 8 9 10 \r\n* 9-port\r\n* MHz S MA R 50\r\n*";
    for (int p = 1; p <= 9; ++p) expected += " Z" + std::to_string(p) + "=50.000000";
    expected += "\r\n\r\n";
    for (int p = 1; p <= 9; ++p) {
        const std::string n = std::to_string(p);
        expected += "R" + n + "N " + n + " W" + n + " -5.000000e+001\r\n";
        expected += "R" + n + "P W" + n + " C" + n + "_1 1.000000e+002\r\n";
    }
    expected += "\r\n";
    for (int l = 1; l <= 9; ++l) {
        for (int m = 1; m <= 9; ++m) {
            const std::string index = std::to_string(l) + "_" + std::to_string(m);
            const std::string next = std::to_string(l) + "_" + std::to_string(m + 1);
            const std::string end = m < 9 ? "C" + next : "10";
            expected += "*S" + index + " FREQ MAG PHASE\r\n";
            expected += "E" + index + " C" + index + " " + end + " FREQ {V(W" + std::to_string(m) + ",10)}= MAG\r\n";
            for (int k = 1; k <= 2; ++k) {
                expected += "+(" + field14(1e8 * k) + "," + field14((10 * l + m) / 100.0) + "," +
                            field14(10 * l - 7 * m + k - 1) + ")\r\n";
            }
            expected += "\r\n";
        }
    }
    expected += ".ENDS\r\n";
    // The first block and the last one as typed, so that the naming itself is in view.
    ASSERT_NE(expected.find("\r\n\r\n*S1_1 FREQ MAG PHASE\r\nE1_1 C1_1 C1_2 FREQ {V(W1,10)}= MAG\r\n"
                            "+( 1.000000e+008, 1.100000e-001, 3.000000e+000)\r\n"),
              std::string::npos);
    ASSERT_NE(expected.find("\r\n*S9_9 FREQ MAG PHASE\r\nE9_9 C9_9 10 FREQ {V(W9,10)}= MAG\r\n"
                            "+( 1.000000e+008, 9.900000e-001, 2.700000e+001)\r\n"
                            "+( 2.000000e+008, 9.900000e-001, 2.800000e+001)\r\n\r\n.ENDS\r\n"),
              std::string::npos);

    TempDir dir;
    Conversion conversion = convert_file(dir, "bus.s9p", touchstone, {}, "9\n", "bus.lib");
    EXPECT_EQ(conversion.run.exit_status, 0);
    EXPECT_EQ(conversion.run.out, BANNER + PROMPT + "\n" + count_message(2) + COMPLETED);
    EXPECT_EQ(show_bytes(conversion.library), show_bytes(expected));
}

struct RealFileRun {
    const char* name;
    int ports;
    std::size_t points;
    const char* impedance;    // as the impedance comment line shows it for every port
    std::string stop = {};    // the reader's stop message, where the records end early
    std::string noise = {};   // the note after the count message, where noise data ends them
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
        // The noise block starts again at 400 MHz: the network data ends there.
        {"BFU520_05V0_010mA_NF_SP.s2p", 2, 37, "50.000000", {}, noise_message(58)},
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
        EXPECT_EQ(conversion.run.out, BANNER + PROMPT + "\n" + run.stop + count_message(run.points) + run.noise + COMPLETED);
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
         asked + first_record_stop_message(2) + count_message(0) + NO_DATA, ""},
        {"comments everywhere, a byte-order mark, words in another order",
         "\xEF\xBB\xBF! bom\n# MHz MA S R 50.0\n\n! # GHz in a later comment\n100 0.5 -170!x\n  \t! between\n"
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
        {"no record after the header", "# MHz S MA R 50\n\n! nothing\n", asked + count_message(0) + NO_DATA, ""},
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

namespace {

// A small version 2 file. The entries follow their own courses, so that any two can be
// told apart; in a triangle format each entry stands for its mirror image too.
struct Version2File {
    int ports = 2;
    char parameter = 'S';             // 'S', or 'Y' and 'Z' in siemens and ohms
    std::string format = "MA";
    std::string order = "12_21";      // empty: no [Two-Port Data Order]
    std::string matrix;               // "Full", "Lower", "Upper"; empty: no [Matrix Format]
    std::string reference;            // the [Reference] lines and any others before
                                      // [Matrix Format], as they stand
    int points = 3;
    std::string announced;            // [Number of Frequencies]; empty: the points
    std::string after;                // what follows the records ("[Noise Data]\n..." or "[End]\n")
    std::string version = "2.0";
};

std::string entry_text(const std::string& format, Complex value)
{
    char text[80];
    const double degrees = std::arg(value) * 180 / 3.14159265358979323846;
    if (format == "RI") std::snprintf(text, sizeof text, "%.12g %.12g", value.real(), value.imag());
    else if (format == "DB") std::snprintf(text, sizeof text, "%.12g %.12g", 20 * std::log10(std::abs(value)), degrees);
    else std::snprintf(text, sizeof text, "%.12g %.12g", std::abs(value), degrees);
    return text;
}

std::string version_2_text(const Version2File& f)
{
    const int n = f.ports;
    std::string text = "! a version 2 fixture\n[Version] " + f.version + "\n# MHz " + std::string(1, f.parameter) + " " +
                       f.format + " R 50\n[Number of Ports] " + std::to_string(n) + "\n";
    if (!f.order.empty()) text += "[Two-Port Data Order] " + f.order + "\n";
    text += "[Number of Frequencies] " + (f.announced.empty() ? std::to_string(f.points) : f.announced) + "\n";
    text += f.reference;
    if (!f.matrix.empty()) text += "[Matrix Format] " + f.matrix + "\n";
    text += "[Network Data]\n";
    const bool lower = f.matrix == "Lower" || f.matrix == "lower", upper = f.matrix == "Upper" || f.matrix == "upper";
    for (int k = 1; k <= f.points; ++k) {
        text += std::to_string(10 * k);
        std::vector<std::pair<int, int>> entries;
        for (int l = 1; l <= n; ++l) {
            for (int m = 1; m <= n; ++m) {
                if ((lower && m > l) || (upper && m < l)) continue;
                entries.push_back({l, m});
            }
        }
        if (n == 2 && !lower && !upper && f.order == "21_12") entries = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};
        for (std::size_t e = 0; e < entries.size(); ++e) {
            const auto [l, m] = entries[e];
            const double turn = 0.37 * k + 0.11 * l + 0.23 * m + 0.071 * l * m;
            const double wave = turn - std::floor(turn);
            Complex value = std::polar(0.1 + 0.8 * wave, 6.0 * wave - 3.0);
            if (f.parameter == 'Z') value = l == m ? Complex(60 + 40 * wave, 30 * wave - 15) : 10.0 * value;
            if (f.parameter == 'Y') value = l == m ? Complex(0.02 + 0.01 * wave, 0.01 * wave) : 0.002 * value;
            text.append(" ").append(entry_text(f.format, value));
            if (n > 2 && e % 4 == 3) text += " ! more\n";
        }
        text += "\n";
    }
    return text + f.after;
}

}  // namespace

// Version 2 files through the binary: the console, and each library a model of its file
// as the circuit check reads the file on its own.
TEST(EndToEnd, Version2Files)
{
    struct Case {
        const char* label;
        Version2File file;
        std::vector<std::string> typed;  // none: the port count is answered
        std::vector<double> impedance;   // the ports' impedances in the model
        std::string warning;             // after the count message
    };
    auto with = [](auto change) {
        Version2File f;
        change(f);
        return f;
    };
    const Case cases[] = {
        {"1 port", with([](Version2File& f) { f.ports = 1; f.order = ""; }), {}, {50}, ""},
        {"2 ports, 12_21", with([](Version2File&) {}), {}, {50, 50}, ""},
        {"2 ports, 21_12, DB, version 2.1", with([](Version2File& f) { f.order = "21_12"; f.format = "DB"; f.version = "2.1"; }),
         {}, {50, 50}, ""},
        {"3 ports, RI", with([](Version2File& f) { f.ports = 3; f.order = ""; f.format = "RI"; }), {}, {50, 50, 50}, ""},
        {"8 ports", with([](Version2File& f) { f.ports = 8; f.order = ""; f.points = 2; }), {}, std::vector<double>(8, 50), ""},
        {"3 ports, Full", with([](Version2File& f) { f.ports = 3; f.order = ""; f.matrix = "Full"; }), {}, {50, 50, 50}, ""},
        {"3 ports, Lower", with([](Version2File& f) { f.ports = 3; f.order = ""; f.matrix = "Lower"; }), {}, {50, 50, 50}, ""},
        {"4 ports, Upper", with([](Version2File& f) { f.ports = 4; f.order = ""; f.matrix = "upper"; }), {}, {50, 50, 50, 50}, ""},
        {"2 ports, Lower", with([](Version2File& f) { f.matrix = "Lower"; }), {}, {50, 50}, ""},
        {"[Reference] on one line", with([](Version2File& f) { f.reference = "[Reference] 50 75\n"; }), {}, {50, 75}, ""},
        {"[Reference] over three lines", with([](Version2File& f) {
             f.ports = 3; f.order = ""; f.reference = "[Reference] 25 ! first\n  50\n! between\n100\n"; }),
         {}, {25, 50, 100}, ""},
        {"[Reference] replaced by typed impedances", with([](Version2File& f) { f.reference = "[Reference] 50 75\n"; }),
         {"20", "30"}, {20, 30}, ""},
        {"Z in ohms", with([](Version2File& f) { f.parameter = 'Z'; f.format = "RI"; }), {}, {50, 50}, ""},
        {"Y in siemens, references 50 and 75", with([](Version2File& f) { f.parameter = 'Y'; f.reference = "[Reference] 50 75\n"; }),
         {}, {50, 75}, ""},
        {"Z, 3 ports, Upper, typed", with([](Version2File& f) { f.ports = 3; f.order = ""; f.parameter = 'Z'; f.matrix = "Upper"; }),
         {"50", "75", "100"}, {50, 75, 100}, ""},
        {"noise data", with([](Version2File& f) {
             f.reference = "[Number of Noise Frequencies] 2\n";
             f.after = "[Noise Data]\n5 1.5 0.3 40 0.2\n6 1.6 0.3 50 0.2\n[End]\n"; }),
         {}, {50, 50}, ""},
        {"[End]", with([](Version2File& f) { f.after = "[END]\n1 2 3\n"; }), {}, {50, 50}, ""},
        {"more announced", with([](Version2File& f) { f.announced = "5"; }), {}, {50, 50},
         "Warning: File announces 5 frequency values.\n"},
        {"fewer announced", with([](Version2File& f) { f.announced = "1"; }), {}, {50, 50},
         "Warning: File announces 1 frequency values.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string touchstone = version_2_text(c.file);
        const std::string name = "v2.s" + std::to_string(c.file.ports) + "p";
        TempDir dir;
        Conversion conversion = convert_file(dir, name, touchstone, c.typed,
                                             c.typed.empty() ? std::to_string(c.file.ports) + "\n" : "", "v2.lib");
        const std::string asked = c.typed.empty() ? PROMPT + "\n" : "";
        EXPECT_EQ(show_bytes(conversion.run.out),
                  show_bytes(BANNER + asked + count_message(static_cast<std::size_t>(c.file.points)) + c.warning + COMPLETED));
        ASSERT_EQ(conversion.run.exit_status, 0);
        const CheckResult result = check_library(conversion.library, touchstone, c.file.ports, c.impedance);
        EXPECT_TRUE(result.passed) << result.message << "\n" << touchstone;
        EXPECT_TRUE(result.reference.version_2);
        EXPECT_EQ(result.reference.frequency_hz.size(), static_cast<std::size_t>(c.file.points));
    }
}

// What a version 2 library copies: the comment lines, the [Version] line, the option
// line and every keyword line before [Network Data] with the lines that continue
// [Reference], in the order read; not the information between [Begin Information] and
// [End Information], not the leading blanks of a line, not [Network Data] itself.
TEST(EndToEnd, Version2LibraryWholeBytes)
{
    const std::string touchstone = "! leading\n"
                                   "\n"
                                   "[version] 2.0 ! any case\n"
                                   "# GHz S MA R 50\n"
                                   "! between\n"
                                   "  [Number of Ports] 2\n"
                                   "[Two-Port Data Order] 12_21\n"
                                   "[Number of Frequencies] 2\n"
                                   "[Reference] 50\n"
                                   "  75\n"
                                   "[Begin Information]\n"
                                   "free text ! x\n"
                                   "[End Information]\n"
                                   "[Network Data]\n"
                                   "1 0.1 0 0.2 10 0.3 20 0.4 30\n"
                                   "! a comment in the data\n"
                                   "2 0.1 0 0.2 10 0.3 20 0.4 30\n"
                                   "[Noise Data]\n"
                                   "1 2 3 4 5\n";
    TempDir dir;
    Conversion conversion = convert_file(dir, "v2.s2p", touchstone, {}, "2\n", "v2.lib");
    EXPECT_EQ(show_bytes(conversion.run.out), show_bytes(BANNER + PROMPT + "\n" + count_message(2) + COMPLETED));
    EXPECT_EQ(conversion.run.exit_status, 0);
    const std::string rows = "+( 1.000000e+009,";
    EXPECT_EQ(show_bytes(conversion.library),
              show_bytes(".SUBCKT v2 1 2 3 \r\n"
                         "* leading\r\n"
                         "*[version] 2.0 ! any case\r\n"
                         "* GHz S MA R 50\r\n"
                         "* between\r\n"
                         "*[Number of Ports] 2\r\n"
                         "*[Two-Port Data Order] 12_21\r\n"
                         "*[Number of Frequencies] 2\r\n"
                         "*[Reference] 50\r\n"
                         "*75\r\n"
                         "*[Begin Information]\r\n"
                         "*[End Information]\r\n"
                         "* Z1=50.000000 Z2=75.000000\r\n\r\n"
                         "R1N 1 10 -5.000000e+001\r\nR1P 10 11 1.000000e+002\r\n"
                         "R2N 2 20 -7.500000e+001\r\nR2P 20 21 1.500000e+002\r\n\r\n"
                         "*S11 FREQ MAG PHASE\r\nE11 11 12 FREQ {V(10,3)}= MAG\r\n"
                         "+( 1.000000e+009, 1.000000e-001, 0.000000e+000)\r\n"
                         "+( 2.000000e+009, 1.000000e-001, 0.000000e+000)\r\n\r\n"
                         "*S12 FREQ MAG PHASE\r\nE12 12 3 FREQ {V(20,3)*8.164966e-001}= MAG\r\n"
                         "+( 1.000000e+009, 2.000000e-001, 1.000000e+001)\r\n"
                         "+( 2.000000e+009, 2.000000e-001, 1.000000e+001)\r\n\r\n"
                         "*S21 FREQ MAG PHASE\r\nE21 21 22 FREQ {V(10,3)*1.224745e+000}= MAG\r\n"
                         "+( 1.000000e+009, 3.000000e-001, 2.000000e+001)\r\n"
                         "+( 2.000000e+009, 3.000000e-001, 2.000000e+001)\r\n\r\n"
                         "*S22 FREQ MAG PHASE\r\nE22 22 3 FREQ {V(20,3)}= MAG\r\n"
                         "+( 1.000000e+009, 4.000000e-001, 3.000000e+001)\r\n"
                         "+( 2.000000e+009, 4.000000e-001, 3.000000e+001)\r\n\r\n"
                         ".ENDS\r\n"));
}

// Every refusal of a version 2 file, and the files that are read as version 1.
TEST(EndToEnd, Version2Refusals)
{
    const std::string head = "[Version] 2.0\n# MHz S RI R 50\n";
    const std::string ports = "[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n";
    const std::string data = "[Network Data]\n1 1 0 0 0 0 0 1 0\n";
    struct Case {
        const char* label;
        std::string touchstone;  // a 2-port file
        std::string message;     // before the refusal ending
    };
    const Case cases[] = {
        {"[Number of Ports] missing", head + "[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n" + data,
         "Number of ports missing in version 2 file\n"},
        {"[Number of Ports] another", head + "[Number of Ports] 4\n" + data, ports_of_name_message("4")},
        {"[Number of Ports] with leading zeros", head + "[Number of Ports] 03\n" + data, ports_of_name_message("03")},
        {"[Mixed-Mode Order]", head + ports + "[Mixed-Mode Order] D2,1 C2,1 D2,2 C2,2\n" + data,
         "Mixed-mode data is not supported\n"},
        {"version 3.0", "[Version] 3.0\n# MHz S RI R 50\n" + ports + data,
         "Version 2 file not understood: [Version] 3.0\n"},
        {"version without a number", "[Version]\n" + ports + data, "Version 2 file not understood: [Version]\n"},
        {"[Two-Port Data Order] missing", head + "[Number of Ports] 2\n[Number of Frequencies] 1\n" + data,
         "Version 2 file not understood: [Two-Port Data Order]\n"},
        {"[Two-Port Data Order] neither", head + "[Number of Ports] 2\n[Two-Port Data Order] 12-21\n" + data,
         "Version 2 file not understood: [Two-Port Data Order] 12-21\n"},
        {"[Number of Frequencies] missing", head + "[Number of Ports] 2\n[Two-Port Data Order] 21_12\n" + data,
         "Version 2 file not understood: [Number of Frequencies]\n"},
        {"[Number of Frequencies] no count", head + "[Number of Frequencies] -1\n" + data,
         "Version 2 file not understood: [Number of Frequencies] -1\n"},
        {"[Network Data] never met", head + ports + "1 1 0 0 0 0 0 1 0\n",
         "Version 2 file not understood: 1 1 0 0 0 0 0 1 0\n"},
        {"the input ends before [Network Data]", head + ports, "Version 2 file not understood: [Network Data]\n"},
        {"[End] before [Network Data]", head + ports + "[End]\n", "Version 2 file not understood: [Network Data]\n"},
        {"[Begin Information] never ended", head + ports + "[Begin Information]\n" + data,
         "Version 2 file not understood: [Network Data]\n"},
        {"[Reference] short", head + ports + "[Reference] 50\n" + data,
         "Version 2 file not understood: [Reference]\n"},
        {"[Reference] long", head + ports + "[Reference] 50 50 50\n" + data,
         "Version 2 file not understood: [Reference] 50 50 50\n"},
        {"[Reference] with a word", head + ports + "[Reference] 50\nfifty\n" + data,
         "Version 2 file not understood: [Reference]\n"},
        {"[Reference] of 0 ohms", head + ports + "[Reference] 50 0\n" + data,
         "Version 2 file not understood: [Reference] 50 0\n"},
        {"[Reference] below 0 on its next line", head + ports + "[Reference] 50\n-75\n" + data,
         "Version 2 file not understood: [Reference]\n"},
        {"[Reference] infinite", head + ports + "[Reference] 1e999 50\n" + data,
         "Version 2 file not understood: [Reference] 1e999 50\n"},
        {"[Matrix Format] other", head + ports + "[Matrix Format] Diagonal\n" + data,
         "Version 2 file not understood: [Matrix Format] Diagonal\n"},
        {"an unknown keyword", head + ports + "[Port Impedance] 50\n" + data,
         "Version 2 file not understood: [Port Impedance] 50\n"},
        {"a second option line", head + ports + "# GHz S MA R 50\n" + data, "Version 2 file not understood: #\n"},
        {"no option line", "[Version] 2.0\n" + ports + data, "# not found in input file\n"},
        {"a bad option line", "[Version] 2.0\n# MHz S XX R 50\n" + ports + data, BAD_FORMAT_WORD},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        Conversion conversion = convert_file(dir, "v2.s2p", c.touchstone, {"50", "50"}, "", "v2.lib");
        EXPECT_EQ(show_bytes(conversion.run.out), show_bytes(BANNER + c.message + NO_DATA));
        EXPECT_EQ(conversion.run.exit_status, 1);
        EXPECT_FALSE(file_exists(dir.file("v2.lib")));
    }

    // Without [Version] as its first line that is neither empty nor a comment, a file is
    // read as version 1: the first keyword after the option line stops the reading, and
    // with no point read the run is refused.
    const std::pair<std::string, long long> version_1_files[] = {
        {"! c\n# MHz S RI R 50\n[Version] 2.0\n" + ports + data, 3},
        {"1\n[Version] 2.0\n# MHz S RI R 50\n" + ports + data, 4},
        {"[Version 2.0\n# MHz S RI R 50\n" + ports + data, 3},
    };
    for (const auto& [touchstone, line] : version_1_files) {
        SCOPED_TRACE(touchstone);
        TempDir dir;
        Conversion conversion = convert_file(dir, "v2.s2p", touchstone, {"50", "50"}, "", "v2.lib");
        EXPECT_EQ(show_bytes(conversion.run.out),
                  show_bytes(BANNER + first_record_stop_message(line) + count_message(0) + NO_DATA));
        EXPECT_EQ(conversion.run.exit_status, 1);
        EXPECT_FALSE(file_exists(dir.file("v2.lib")));
    }
}

namespace {

const std::string ASKED = PROMPT + "\n";
// A 1-port file of two points and its option line, in the unit of ROW_100_MHZ.
const std::string LOAD_POINTS = "100 0.5 -170\n200 0.4 170\n";

void check_runs(const std::vector<RunCase>& runs)
{
    for (const RunCase& run : runs) {
        check_run(run);
    }
}

}  // namespace

// A reference of the option line or of [Reference] is a resistance: 0, below 0 or
// infinite refuses the file, whose earlier library stays; the option line's prefix rule
// stays.
TEST(EndToEnd, ReferencesArePositiveFiniteOhms)
{
    auto one_port = [](const char* label, const std::string& option_line, const std::string& console,
                       const std::string& library) {
        return with_earlier_library(label, "one.s1p", option_line + "\n" + LOAD_POINTS, {"one.s1p"}, "1\n",
                                    ASKED + console, "one.lib", library);
    };
    const std::vector<std::string> load_rows = {ROW_100_MHZ, ROW_200_MHZ};
    const std::string amp_with_r0 = "# GHz S MA R 0\n1 0.5 -10 0.9 20 0.01 30 0.4 -40\n";
    check_runs({
        one_port("R 50OHM is 50", "# MHz S MA R 50OHM", count_message(2) + COMPLETED,
                 one_port_library("one", {"* MHz S MA R 50OHM"}, "50.000000", OHMS_50, load_rows)),
        one_port("R 0", "# MHz S MA R 0", BAD_FORMAT_WORD + NO_DATA, ""),
        one_port("R 0.0OHM", "# MHz S MA R 0.0OHM", BAD_FORMAT_WORD + NO_DATA, ""),
        one_port("R -50", "# MHz S MA R -50", BAD_FORMAT_WORD + NO_DATA, ""),
        one_port("R 1e999", "# MHz S MA R 1e999", BAD_FORMAT_WORD + NO_DATA, ""),
        one_port("R 1e-999", "# MHz S MA R 1e-999", BAD_FORMAT_WORD + NO_DATA, ""),
        one_port("the last R counts", "# MHz S MA R 50 R 0", BAD_FORMAT_WORD + NO_DATA, ""),
        // Typed impedances do not make a bad reference good.
        with_earlier_library("R 0 with typed impedances", "amp.s2p", amp_with_r0, {"amp.s2p", "50", "50"}, "",
                             BAD_FORMAT_WORD + NO_DATA, "amp.lib", ""),
        with_earlier_library("R 50 -50 for 2 ports", "amp.s2p",
                             "# GHz S MA R 50 -50\n1 0.5 -10 0.9 20 0.01 30 0.4 -40\n", {"amp.s2p"}, "2\n",
                             ASKED + BAD_FORMAT_WORD + NO_DATA, "amp.lib", ""),
        with_earlier_library("[Reference] 0", "one.s1p",
                             "[Version] 2.0\n# MHz S MA R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n"
                             "[Reference] 0\n[Network Data]\n" + LOAD_POINTS,
                             {"one.s1p"}, "1\n", ASKED + not_understood_message("[Reference] 0") + NO_DATA, "one.lib",
                             ""),
    });
}

// When no record is converted the run is refused after its count message, and an
// earlier library keeps its bytes; a stop message then names the first record's line.
TEST(EndToEnd, NoConversionWithoutAPoint)
{
    auto one_port = [](const char* label, const std::string& touchstone, const std::string& console) {
        return with_earlier_library(label, "one.s1p", touchstone, {"one.s1p"}, "1\n", ASKED + console, "one.lib", "");
    };
    const std::string refused = count_message(0) + NO_DATA;
    check_runs({
        one_port("the option line only", "# MHz S MA R 50\n", refused),
        one_port("comment and empty lines only", "! c\n# MHz S MA R 50\n! d\n\n  \n! e\n", refused),
        one_port("a lone broken record", "! c\n# MHz S MA R 50\n\n100 0.5\n", first_record_stop_message(4) + refused),
        one_port("text where the first frequency belongs", "# MHz S MA R 50\r\nfreq mag ang\r\n" + LOAD_POINTS,
                 first_record_stop_message(2) + refused),
        one_port("a negative first frequency", "# MHz S MA R 50\n-100 0.5 -170\n",
                 first_record_stop_message(2) + refused),
        // Four impedances make 4 ports of a 2-port file named without .sNp: its first
        // record lacks numbers.
        with_earlier_library("a wrong port count", "amp.dat", AMP, {"amp.dat", "50", "50", "50", "50"}, "",
                             first_record_stop_message(3) + refused, "amp.lib", ""),
        // The note of a version 2 file's announced count still comes.
        one_port("version 2, no record before [End]",
                 "[Version] 2.0\n# MHz S MA R 50\n[Number of Ports] 1\n[Number of Frequencies] 2\n[Network Data]\n"
                 "[End]\n",
                 count_message(0) + announced_message("2") + NO_DATA),
    });
}

// A record of a 2-port (or 1-port) version 1 file lies on one line. One that ends early
// is not stored, the reading stops after the point before it, and nothing of the next
// line is taken: the library is the one of the file cut before the short line.
TEST(EndToEnd, ShortRecordLineEndsTheReading)
{
    const std::string head = "! bench\n# GHz S MA R 50\n";
    const std::string first = "1 0.5 -10 0.9 20 0.01 30 0.4 -40\n";
    const std::string seven = "2 0.4 -20 0.8 10 0.02 40 0.3\n";
    const std::string third = "3 0.3 -30 0.7 5 0.03 50 0.2 -60\n";
    const std::string cut = library_of("amp.s2p", head + first, {"amp.s2p", "50", "50"}, "");
    auto amp = [](const char* label, const std::string& touchstone, const std::string& console,
                  const std::string& library) {
        return with_earlier_library(label, "amp.s2p", touchstone, {"amp.s2p", "50", "50"}, "", console, "amp.lib",
                                    library);
    };
    // The same 3-port points, one record to a line and broken over lines as it comes.
    std::string three_port_lines = "# MHz S RI R 50\n";
    std::string three_port_broken = three_port_lines;
    for (int k = 1; k <= 3; ++k) {
        std::string numbers;
        for (int i = 1; i <= 18; ++i) {
            numbers.append(" ").append(std::to_string(k * 100 + i));
        }
        three_port_lines += std::to_string(k) + numbers + "\n";
        three_port_broken += std::to_string(k) + numbers.substr(0, 20) + "\n" + numbers.substr(20) + "\n";
    }
    check_runs({
        amp("seven of eight numbers", head + first + seven + third,
            stop_message(" 1.000000e+009") + count_message(1) + COMPLETED, cut),
        amp("seven of eight, the last line", head + first + seven, stop_message(" 1.000000e+009") + count_message(1) + COMPLETED,
            cut),
        amp("broken over two lines", head + first + "2 0.4 -20 0.8 10\n 0.02 40 0.3 -50\n" + third,
            stop_message(" 1.000000e+009") + count_message(1) + COMPLETED, cut),
        amp("a comment inside the record", head + first + "2 0.4 -20 0.8 10 ! rest below\n0.02 40 0.3 -50\n",
            stop_message(" 1.000000e+009") + count_message(1) + COMPLETED, cut),
        amp("the first record short", head + seven + third, first_record_stop_message(3) + count_message(0) + NO_DATA,
            ""),
        with_earlier_library("3 ports read across lines", "net.s3p", three_port_broken, {"net.s3p"}, "3\n",
                             ASKED + count_message(3) + COMPLETED, "net.lib",
                             library_of("net.s3p", three_port_lines, {"net.s3p"}, "3\n")),
    });
}

// The noise parameters of a transistor file end its network data: the S-parameters
// before them are converted as from a file without them, and a note names their line.
// Another port count keeps the stop message.
TEST(EndToEnd, NoiseParametersEndTheNetworkData)
{
    const std::string transistor = read_file(test_data("BFU520_05V0_010mA_NF_SP.s2p"));
    ASSERT_FALSE(transistor.empty());
    // Its S-parameters end on line 53; the noise block starts on line 58, at 400 MHz.
    std::size_t end_of_s = 0;
    for (int line = 0; line < 53; ++line) {
        end_of_s = transistor.find('\n', end_of_s) + 1;
    }
    const std::string s_only = transistor.substr(0, end_of_s);
    const std::string noise = "! noise\n2 0.9 0.01 134 0.11 ! Fmin Gopt Rn\n2.5 0.8 0.05 162 0.09\n";
    const std::string one_port = "# GHz S MA R 50\n1 0.5 -10\n3 0.4 -20\n";
    check_runs({
        with_earlier_library("the transistor file", "bfu.s2p", transistor, {"bfu.s2p"}, "2\n",
                             ASKED + count_message(37) + noise_message(58) + COMPLETED, "bfu.lib",
                             library_of("bfu.s2p", s_only, {"bfu.s2p"}, "2\n")),
        with_earlier_library("a generated one", "amp.s2p", AMP + noise, {"amp.s2p", "50", "50"}, "",
                             count_message(2) + noise_message(6) + COMPLETED, "amp.lib",
                             library_of("amp.s2p", AMP, {"amp.s2p", "50", "50"}, "")),
        with_earlier_library("1 port", "one.s1p", one_port + "2 0.9 0.01 134 0.11\n", {"one.s1p"}, "1\n",
                             ASKED + stop_message(" 3.000000e+009") + count_message(2) + COMPLETED, "one.lib",
                             library_of("one.s1p", one_port, {"one.s1p"}, "1\n")),
    });
}

namespace {

// A run of the binary with QUORVEL_THREADS set to `threads`, or with none when it is empty.
Conversion convert_with_threads(const TempDir& dir, const std::string& name, const std::string& text, int ports,
                                const std::string& threads)
{
    write_file(dir.file(name), text);
    std::vector<std::string> command;
    if (threads.empty()) {
        command = {"-u", "QUORVEL_THREADS"};
    } else {
        command = {"QUORVEL_THREADS=" + threads};
    }
    command.push_back(QUORVEL_BINARY);
    command.push_back(name);
    for (int p = 0; p < ports; ++p) {
        command.push_back(p % 2 == 0 ? "50" : "75");
    }
    Conversion conversion;
    conversion.run = run_program("/usr/bin/env", command, dir.path(), {});
    conversion.library = read_file(dir.file(library_name_for(name)));
    return conversion;
}

}  // namespace

// Files above the size from which a run shares its work out among threads, each with
// one irregular place in the middle of its records: at any thread count the console and
// the library are byte for byte what the serial run (QUORVEL_THREADS=1) gives.
TEST(EndToEnd, EveryThreadCountGivesTheSerialRun)
{
    struct Case {
        const char* name;
        int ports;
        int count;
        std::string header;
        const char* irregularity;
    };
    const std::string two_port = "! measured\n# GHz S MA R 50\n";
    const std::vector<Case> cases = {
        {"a.s2p", 2, 9500, two_port, "regular"},
        {"a.s2p", 2, 9500, two_port, "comment line"},
        {"a.s2p", 2, 9500, two_port, "blank line"},
        {"a.s2p", 2, 9500, two_port, "short line"},
        {"a.s2p", 2, 9500, two_port, "extra numbers"},
        {"a.s2p", 2, 9500, two_port, "0x1A"},
        {"a.s2p", 2, 9500, two_port, "frequency not increasing"},
        {"a.s2p", 2, 9500, two_port, "CR LF line ends"},
        {"a.s2p", 2, 9500, two_port, "no final line feed"},
        {"a.s2p", 2, 9500, two_port, "noise data after"},
        {"b.s8p", 8, 650, "# MHz S DB R 50\n", "regular"},
        {"b.s8p", 8, 650, "# MHz S DB R 50\n", "extra numbers"},
        {"y.s2p", 2, 9500, "# GHz Y RI R 50\n", "regular"},
        // The count that the header announces is one more than there are.
        {"v2.s2p", 2, 9500,
         "[Version] 2.0\n# GHz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 9501\n[Network Data]\n",
         "keyword"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + ", " + c.irregularity);
        Records file = make_records(c.ports, c.count, c.header);
        // Those that cut the file short do so after its last record.
        const bool cuts = std::string_view(c.irregularity) == "no final line feed" ||
                          std::string_view(c.irregularity) == "noise data after";
        irregularity(c.irregularity).change(file, static_cast<std::size_t>(cuts ? c.count - 1 : c.count / 2));
        const std::string text = file.text();
        ASSERT_GT(text.size(), 600u * 1024u);
        TempDir dir;
        const Conversion serial = convert_with_threads(dir, c.name, text, c.ports, "1");
        ASSERT_EQ(serial.run.exit_status, 0);
        ASSERT_FALSE(serial.library.empty());
        for (const std::string threads : {"", "2", "3", "8"}) {
            SCOPED_TRACE("QUORVEL_THREADS=" + threads);
            const Conversion parallel = convert_with_threads(dir, c.name, text, c.ports, threads);
            EXPECT_EQ(parallel.run.exit_status, serial.run.exit_status);
            EXPECT_EQ(show_bytes(parallel.run.out), show_bytes(serial.run.out));
            EXPECT_EQ(parallel.run.err, "");
            EXPECT_TRUE(parallel.library == serial.library) << "the libraries differ";
        }
    }
}
