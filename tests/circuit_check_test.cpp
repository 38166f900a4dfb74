// The written library as a circuit: solved at every table frequency, it must show at its
// pins the S-parameters of the file it came from.
#include "model/network_conversion.h"
#include "netlist/source_tables.h"
#include "netlist/subcircuit_writer.h"
#include "support/circuit_check.h"
#include "support/conversion.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A small deterministic generator: the same networks on every run.
struct Lcg {
    // The product wraps modulo 2^64, which unsigned arithmetic defines, so a seed gives the same
    // sequence on every platform.
    std::uint64_t state;
    double next()  // in [0, 1)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift keeps the upper 53 bits, as many as a double holds exactly, and the divisor is
        // 2^53. The largest result is (2^53 - 1) / 2^53, so 1 is never reached. The dropped low
        // bits are the least random ones of such a generator.
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
    // Each call uses up one draw, so adding, dropping or moving a call changes all later values of
    // a generated network.
    double between(double low, double high) { return low + (high - low) * next(); }
};

// Ten significant digits. The rounding does not disturb a comparison, because the converter and
// the check both read this text and not the unrounded value.
std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// A network with every S-parameter drawn on its own, so S12 differs from S21 and each
// block can be told apart. Angles cover the whole circle, so the writer's unwrapping
// is taken through many steps.
std::string generated_touchstone(int ports, const std::string& format, const std::string& unit, int points,
                                 std::uint64_t seed, bool dc_point = false)
{
    Lcg random{seed};
    std::string text = "! generated network, " + std::to_string(ports) + " ports\n# " + unit + " S " + format +
                       " R 50\n";
    double frequency = 0;
    for (int k = 1; k <= points; ++k) {
        // Frequencies rise by at least 0.5 per point, which survives the ten digits of number()
        // even at the 20,001st point, so no two records share a frequency. A DC point is written
        // as 0 without using a draw, and the next point climbs from there.
        frequency = dc_point && k == 1 ? 0.0 : frequency + random.between(0.5, 40);
        text += number(frequency);
        // Pairs are drawn in the order in which they are written. A two-port record holds S21
        // before S12, but random values need no sorting for that: the converter and the check only
        // have to assign each pair to the same parameter.
        for (int pair = 0; pair < ports * ports; ++pair) {
            // In MA and DB the magnitude stays off zero, at 0.01 or -70 dB and above, so the angle
            // next to it always means something. The upper ends, 1.6 and 25 dB, include networks
            // with gain.
            double first = format == "MA" ? random.between(0.01, 1.6)
                         : format == "DB" ? random.between(-70, 25)
                                          : random.between(-1.2, 1.2);
            double second = format == "RI" ? random.between(-1.2, 1.2) : random.between(-180, 180);
            text.append(" ").append(number(first)).append(" ").append(number(second));
            // Long records run over several lines, one matrix row per line.
            if (ports > 2 && (pair + 1) % ports == 0 && pair + 1 < ports * ports) text += "\n";
        }
        text += "\n";
    }
    return text;
}

// The impedance is held twice, as words for the command line and as a number for the check, since
// the words may be absent.
struct GeneratedCase {
    int ports;
    const char* format;
    const char* unit;
    std::vector<std::string> impedances;  // on the command line; none: the prompt is answered
    double impedance;                     // every port's
};

// Each case goes the whole way: a text is generated, a run of the converter turns it into a
// library, and the library is solved and compared with the same text. Between them the rows cover
// the three value formats, the four units and both ways of settling the impedances.
TEST(CircuitCheck, GeneratedNetworksAreReproduced)
{
    const GeneratedCase cases[] = {
        {1, "MA", "MHz", {}, 50},
        {1, "RI", "Hz", {}, 50},
        {2, "MA", "GHz", {}, 50},
        {2, "DB", "kHz", {"50", "50"}, 50},
        {2, "RI", "MHz", {"75", "75"}, 75},
        {3, "DB", "Hz", {}, 50},
        {3, "MA", "GHz", {"25", "25", "25"}, 25},
        {8, "RI", "GHz", {}, 50},
        {8, "MA", "kHz", {"100", "100", "100", "100", "100", "100", "100", "100"}, 100},
    };
    std::uint64_t seed = 1;
    for (const GeneratedCase& c : cases) {
        const std::string label = std::to_string(c.ports) + " ports, " + c.format + ", " + c.unit +
                                  (c.impedances.empty() ? ", port count asked" : ", impedances given");
        SCOPED_TRACE(label);
        // The seed counts up in table order, so a row added in the middle gives new numbers to the
        // rows behind it.
        const std::string touchstone = generated_touchstone(c.ports, c.format, c.unit, 12, seed++);
        const std::string name = "net.s" + std::to_string(c.ports) + "p";
        TempDir dir;
        // Impedances on the command line fix the port count, so nothing is typed then; otherwise
        // the count is the answer, ended by a line feed.
        std::string answer = c.impedances.empty() ? std::to_string(c.ports) + "\n" : "";
        Conversion conversion = convert_file(dir, name, touchstone, c.impedances, answer, "net.lib");
        ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        CheckResult result = check_library(conversion.library, touchstone, c.ports,
                                           std::vector<double>(static_cast<std::size_t>(c.ports), c.impedance));
        EXPECT_TRUE(result.passed) << result.message;
        // The number of points guards against a pass that compared only part of the file.
        EXPECT_EQ(result.reference.frequency_hz.size(), 12u);
    }
}

// Lines of a file with `edit` applied to each line after the option line.
std::string edited_records(const std::string& text, const std::function<std::string(const std::string&, int)>& edit)
{
    // The records begin behind the line with the first '#'. The generators' opening comment holds
    // none, so everything up to and including the option line is copied unchanged.
    const std::size_t records = text.find('\n', text.find('#')) + 1;
    std::string result = text.substr(0, records);
    int line_number = 0;
    for (std::size_t at = records; at < text.size();) {
        const std::size_t end = text.find('\n', at);
        // The edit gets the line without its line feed and has to put one back, which also lets it
        // split a line or add more. Numbers start at 0 with the first record line. The text must
        // end in a line feed, as the generated ones do, for the walk to reach its end.
        result += edit(text.substr(at, end - at), line_number++);
        at = end + 1;
    }
    return result;
}

// The files that the reader's own rules let through: a DC point first, comments
// wherever a number may stand, option words in any order or left out, and more points
// than a fixed store would hold. Each becomes a working model of its network.
TEST(CircuitCheck, FilesOfTheReadersRulesAreReproduced)
{
    struct Case {
        const char* label;
        int ports;
        std::string touchstone;
        std::size_t points;
    };
    // If `from` is not in the text, find gives npos and replace throws std::out_of_range, so a
    // stale row fails instead of quietly testing the unchanged file.
    auto with_option_line = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string three_port = generated_touchstone(3, "MA", "GHz", 12, 101);
    // The replaced option lines keep their meaning: a bare # fits only a file generated in GHz, MA
    // and 50 ohms, and the line without a unit only one in GHz. The three bytes before the first
    // three-port text are the UTF-8 byte order mark. No edit adds or removes a number, so the
    // points stay as generated.
    const Case cases[] = {
        {"a DC point first", 2, generated_touchstone(2, "MA", "MHz", 12, 102, true), 12},
        {"a DC point first, 8 ports", 8, generated_touchstone(8, "RI", "GHz", 5, 103, true), 5},
        {"comments at every line end, between records and after indented lines", 3,
         "\xEF\xBB\xBF" + edited_records(three_port,
                                        [](const std::string& line, int n) {
                                            // A three-port record takes three lines, so n % 3 is
                                            // the matrix row, and an indented comment line follows
                                            // the third row, between two records.
                                            std::string edited = line + " ! row " + std::to_string(n % 3 + 1) + "\n";
                                            return n % 3 == 2 ? edited + "\n   \t! between records\n" : edited;
                                        }),
         12},
        // A record of 1 or 2 ports lies on one line; from 3 ports on, it may be broken anywhere.
        {"a comment directly after each number", 3,
         edited_records(generated_touchstone(3, "DB", "kHz", 12, 104),
                        [](const std::string& line, int) {
                            std::string edited;
                            // Each blank becomes a comment and a line end: "7 0.5 -3" turns into
                            // the lines "7!x", "0.5!x" and "-3". The second and third matrix rows
                            // start with a blank, so they begin with a line that is a comment
                            // alone.
                            for (char c : line) edited += c == ' ' ? std::string("!x\n") : std::string(1, c);
                            return edited + "\n";
                        }),
         12},
        {"# MHz MA S R 50.0", 2,
         with_option_line(generated_touchstone(2, "MA", "MHz", 12, 105), "# MHz S MA R 50", "# MHz MA S R 50.0"), 12},
        {"# HZ DB S R 50", 1,
         with_option_line(generated_touchstone(1, "DB", "Hz", 12, 106), "# Hz S DB R 50", "# HZ DB S R 50"), 12},
        {"a bare #: GHz, S, MA, 50 ohms", 2,
         with_option_line(generated_touchstone(2, "MA", "GHz", 12, 107), "# GHz S MA R 50", "#"), 12},
        {"# S RI R 50 in GHz", 1,
         with_option_line(generated_touchstone(1, "RI", "GHz", 12, 108), "# GHz S RI R 50", "# S RI R 50"), 12},
        {"20,001 points", 2, generated_touchstone(2, "RI", "Hz", 20001, 109), 20001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string name = "net.s" + std::to_string(c.ports) + "p";
        TempDir dir;
        // No impedances are typed, so the ports take the file's own, which is 50 ohms in every
        // row, stated or by default.
        Conversion conversion =
            convert_file(dir, name, c.touchstone, {}, std::to_string(c.ports) + "\n", "net.lib");
        ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        CheckResult result = check_library(conversion.library, c.touchstone, c.ports,
                                           std::vector<double>(static_cast<std::size_t>(c.ports), 50.0));
        EXPECT_TRUE(result.passed) << result.message;
        EXPECT_EQ(result.reference.frequency_hz.size(), c.points);
    }
}

// `impedance` is what the check uses for every port, typed or not, and `points` is the number of
// frequencies that the file must yield, so reading that stops halfway is noticed.
struct RealFileCase {
    const char* name;
    int ports;
    std::vector<std::string> impedances;  // for files whose option line gives no R
    double impedance;
    std::size_t points;
};

// The numbers behind the README picture: one transmission term of a real file, as the
// file gives it and as the solved model gives it. Written only when asked for.
void write_plot_data(const char* path, const CheckResult& result, int row, int column)
{
    std::FILE* out = std::fopen(path, "w");
    // A failed ASSERT leaves only this function; the calling test goes on, though it is marked as
    // failed.
    ASSERT_NE(out, nullptr) << path;
    const int n = result.reference.port_count;
    // Row and column count from 1 and the matrix is stored row by row: S21 of a two-port is at (2
    // - 1) * 2 + (1 - 1) = 2.
    const std::size_t at = static_cast<std::size_t>((row - 1) * n + (column - 1));
    std::fprintf(out, "# frequency_GHz file_dB file_deg model_dB model_deg relative_difference\n");
    // File and model points are paired by index, so the solution must hold a point for each
    // frequency of the file; the caller hands over only a result that has passed.
    for (std::size_t k = 0; k < result.reference.frequency_hz.size(); ++k) {
        Complex file = result.reference.s[k][at];
        Complex model = result.solution.points[k].power_wave_s[at];
        // The last column divides by the file's magnitude, so the chosen term must not be zero at
        // any frequency.
        std::fprintf(out, "%.9g %.9g %.9g %.9g %.9g %.3e\n", result.reference.frequency_hz[k] / 1e9,
                     20 * std::log10(std::abs(file)), std::arg(file) * 180 / std::numbers::pi,
                     20 * std::log10(std::abs(model)), std::arg(model) * 180 / std::numbers::pi,
                     std::abs(model - file) / std::abs(file));
    }
    std::fclose(out);
}

TEST(CircuitCheck, RealFilesAreReproduced)
{
    // The names bring commas, plus signs, extra dots and capital extensions through the command
    // line and into the library's name. The four-port file is the one row at 75 ohms, and as
    // nothing is typed for it, that value has to come from the file.
    const RealFileCase cases[] = {
        {"ro,1.s1p", 1, {}, 50, 201},
        {"RS_ZVR_1.20_beta_f.s2p", 2, {}, 50, 1},
        {"BFU520_05V0_010mA_NF_SP.s2p", 2, {}, 50, 37},
        {"hfss_twoport.s2p", 2, {"50", "50"}, 50, 101},
        {"Clarity_example.S2P", 2, {}, 50, 40},
        {"LFCN-2352+_Plus25degC.s2p", 2, {}, 50, 2006},
        {"designer_wilkinson_splitter.s3p", 3, {"50", "50", "50"}, 50, 1},
        {"EP2C+_Plus25DegC_Unit1.S3P", 3, {}, 50, 169},
        {"Agilent_E5071B.s4p", 4, {}, 75, 205},
        {"hfss_19.2.s8p", 8, {}, 50, 3},
    };
    for (const RealFileCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string touchstone = read_file(test_data(c.name));
        // An empty text stops the case here, before the converter could be blamed for it.
        ASSERT_FALSE(touchstone.empty());
        TempDir dir;
        std::string answer = c.impedances.empty() ? std::to_string(c.ports) + "\n" : "";
        Conversion conversion =
            convert_file(dir, c.name, touchstone, c.impedances, answer, library_name_for(c.name));
        ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        CheckResult result = check_library(conversion.library, touchstone, c.ports,
                                           std::vector<double>(static_cast<std::size_t>(c.ports), c.impedance));
        EXPECT_TRUE(result.passed) << result.message;
        EXPECT_EQ(result.reference.frequency_hz.size(), c.points);
        // Plot data is written only if the variable holds a path that is not empty, and then for
        // one file alone, because each write opens the path with "w" and replaces what was there.
        // A failed check writes nothing. The term is row 2, column 1: S21.
        if (const char* path = std::getenv("QUORVEL_PLOT_DATA");
            path != nullptr && *path != '\0' && std::string(c.name) == "LFCN-2352+_Plus25degC.s2p" && result.passed) {
            write_plot_data(path, result, 2, 1);
        }
    }
}

// The example that the README shows must be a working model of its file.
TEST(CircuitCheck, CommittedExampleIsReproduced)
{
    const std::string examples = std::string(QUORVEL_TEST_DATA) + "/../../examples/";
    // No conversion runs here. The library is taken as it is stored, so an example that no longer
    // fits its amp.s2p fails.
    const std::string touchstone = read_file(examples + "amp.s2p");
    const std::string library = read_file(examples + "amp.lib");
    ASSERT_FALSE(touchstone.empty());
    ASSERT_FALSE(library.empty());
    CheckResult result = check_library(library, touchstone, 2, {50, 50});
    EXPECT_TRUE(result.passed) << result.message;
    EXPECT_EQ(result.reference.frequency_hz.size(), 3u);
}

// With different impedances per port the sources' controls carry the power-wave factor:
// the model's power-wave S is the file's S for the ports' own impedances, and its
// voltage-wave ratios are not.
TEST(CircuitCheck, UnequalImpedancesGiveThePowerWaveS)
{
    // The impedances stand twice, as the words typed and as the numbers for the check, and must be
    // kept equal. The four-port row spans 1e-3 to 600 ohms.
    struct Case {
        int ports;
        std::vector<std::string> words;
        std::vector<double> impedance;
    } cases[] = {
        {2, {"50", "75"}, {50, 75}},
        {3, {"50", "75", "20"}, {50, 75, 20}},
        {4, {"50", "50", "600", "1e-3"}, {50, 50, 600, 1e-3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ports) + " ports");
        const std::string touchstone = generated_touchstone(c.ports, "MA", "MHz", 5, 99);
        const std::string name = "mixed.s" + std::to_string(c.ports) + "p";
        TempDir dir;
        Conversion conversion = convert_file(dir, name, touchstone, c.words, "", "mixed.lib");
        ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        CheckResult result = check_library(conversion.library, touchstone, c.ports, c.impedance);
        ASSERT_TRUE(result.passed) << result.message;
        // Port 1 to port 3 (or 2): a term between ports of different impedance.
        const std::size_t at = static_cast<std::size_t>((c.ports == 2 ? 1 : 2) * c.ports);
        for (std::size_t k = 0; k < result.solution.points.size(); ++k) {
            const Complex file = result.reference.s[k][at];
            // The voltage-wave ratio is the power-wave S times sqrt(Z of the row's port / Z of the
            // column's port): sqrt(75 / 50) = 1.22, sqrt(20 / 50) = 0.63 and sqrt(600 / 50) = 3.46
            // in the three cases. The smallest difference is 22 percent of the file's value, so
            // each case clears the bound of a tenth.
            EXPECT_GT(std::abs(result.solution.points[k].voltage_wave_s[at] - file), 0.1 * std::abs(file));
        }
    }
}

// ---- broken libraries must fail ---------------------------------------------------------

// Replaces the first `from` after `after` (or from the start); leaves a mark that the
// row's mutation did not apply, so a stale row cannot pass silently.
std::string replace_once(std::string text, const std::string& from, const std::string& to,
                         const std::string& after = "")
{
    std::size_t start = after.empty() ? 0 : text.find(after);
    std::size_t at = start == std::string::npos ? start : text.find(from, start);
    // A missing `after` passes npos on and ends here like a missing `from`. The tests look for
    // this mark before they check the library, since the mark would fail the check too, but for
    // the wrong reason.
    if (at == std::string::npos) return "mutation did not apply: " + from;
    return text.replace(at, from.size(), to);
}

// The table rows of one source (the lines after its source line up to the empty line).
std::string::size_type rows_begin(const std::string& text, const std::string& source_line_start)
{
    // The line feed in front ties the match to the start of a line, so the same letters inside
    // another line are not taken. The result is the first character after the source line, or npos
    // if there is no such source.
    std::size_t line = text.find("\n" + source_line_start);
    return line == std::string::npos ? line : text.find('\n', line + 1) + 1;
}

std::string swap_tables(std::string text, const std::string& first_source, const std::string& second_source)
{
    std::size_t a = rows_begin(text, first_source), b = rows_begin(text, second_source);
    if (a == std::string::npos || b == std::string::npos || b < a) return "mutation did not apply";
    // The library's lines end in CR LF, so a table ends at a doubled one. Adding 2 keeps the last
    // row's own line ending with the rows, so both blocks are whole lines.
    std::size_t a_end = text.find("\r\n\r\n", a) + 2, b_end = text.find("\r\n\r\n", b) + 2;
    std::string rows_a = text.substr(a, a_end - a), rows_b = text.substr(b, b_end - b);
    // The later block is replaced first, which leaves the offsets of the earlier one valid; the
    // other order would shift `b` whenever the lengths differ. This is why `first_source` has to
    // stand first in the text.
    text.replace(b, b_end - b, rows_a);
    text.replace(a, a_end - a, rows_b);
    return text;
}

// Rewrites the frequency field of every table row.
std::string scale_frequencies(const std::string& text, double factor)
{
    std::string result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        std::string line = text.substr(start, end - start);
        // Only lines that begin with "+(" are table rows; all others pass unchanged.
        if (line.rfind("+(", 0) == 0) {
            std::size_t comma = line.find(',');
            char field[32];
            // The frequency lies between "+(" and the first comma, which is comma - 2 characters
            // from position 2. It goes back into a field 14 wide, so 1e8 times 1e-3 is written as
            // 1e5 with blanks in front.
            std::snprintf(field, sizeof field, "%14e", std::strtod(line.substr(2, comma - 2).c_str(), nullptr) * factor);
            line = "+(" + std::string(field) + line.substr(comma);
        }
        result += line;
        start = end;
    }
    return result;
}

// Adds a whole turn to the angle of one table row: the same complex value, but a phase
// that jumps between rows.
std::string turn_angle(std::string text, const std::string& source_line_start, int row)
{
    std::size_t at = rows_begin(text, source_line_start);
    // Rows count from 1, so row 2 steps over one line feed.
    for (int r = 1; r < row && at != std::string::npos; ++r) at = text.find('\n', at) + 1;
    if (at == std::string::npos) return "mutation did not apply";
    // The angle is the last of the three fields: the last comma before the row's line end leads to
    // it, and strtod stops at the closing bracket. An angle of -170 becomes 190, and the frequency
    // and magnitude stay as they are.
    std::size_t comma = text.rfind(',', text.find('\n', at));
    double angle = std::strtod(text.substr(comma + 1).c_str(), nullptr);
    char field[32];
    std::snprintf(field, sizeof field, "%14e", angle + 360);
    return text.replace(comma + 1, text.find(')', comma) - comma - 1, field);
}

std::string drop_line(std::string text, const std::string& line_start)
{
    std::size_t at = text.find("\n" + line_start);
    if (at == std::string::npos) return "mutation did not apply";
    std::size_t end = text.find('\n', at + 1);
    // `at` is the line feed before the line and stays. The end - at characters after it are the
    // line with its own line feed. For "+(" that is the first table row of the library, so one
    // table becomes shorter than the others.
    return text.erase(at + 1, end - at);
}

TEST(CircuitCheck, BrokenLibrariesFail)
{
    const std::string touchstone = generated_touchstone(2, "MA", "MHz", 4, 7);
    TempDir dir;
    // The answer has no line feed, so the end of the input has to close it.
    Conversion conversion = convert_file(dir, "amp.s2p", touchstone, {}, "2", "amp.lib");
    ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
    const std::string& good = conversion.library;
    // The untouched library has to pass first; otherwise the failures below would prove nothing
    // about the mutations.
    const CheckResult unbroken = check_library(good, touchstone, 2, {50, 50});
    ASSERT_TRUE(unbroken.passed) << unbroken.message;

    struct Mutation {
        const char* label;
        std::function<std::string(const std::string&)> apply;
    };
    const Mutation mutations[] = {
        {"S12 and S21 tables swapped", [](const std::string& t) { return swap_tables(t, "E12 ", "E21 "); }},
        {"S11 and S22 tables swapped", [](const std::string& t) { return swap_tables(t, "E11 ", "E22 "); }},
        {"source nodes swapped", [](const std::string& t) { return replace_once(t, "E12 12 3 ", "E12 3 12 "); }},
        {"chain broken", [](const std::string& t) { return replace_once(t, "E21 21 22 ", "E21 21 12 "); }},
        {"control from the wrong port", [](const std::string& t) { return replace_once(t, "{V(20,3)}", "{V(10,3)}", "E12 "); }},
        {"control reversed", [](const std::string& t) { return replace_once(t, "{V(10,3)}", "{V(3,10)}", "E21 "); }},
        {"frequencies in kilohertz", [](const std::string& t) { return scale_frequencies(t, 1e-3); }},
        {"frequencies a thousand times high", [](const std::string& t) { return scale_frequencies(t, 1e3); }},
        {"an angle a whole turn off", [](const std::string& t) { return turn_angle(t, "E21 ", 2); }},
        {"a table row missing", [](const std::string& t) { return drop_line(t, "+("); }},
        {"angles read as decibels", [](const std::string& t) { return replace_once(t, "= MAG", "= DB", "E22 "); }},
        {"real and imaginary keyword", [](const std::string& t) { return replace_once(t, "= MAG", "= R_I", "E11 "); }},
        {"negative resistor positive", [](const std::string& t) { return replace_once(t, "R1N 1 10 -5", "R1N 1 10 5"); }},
        {"series resistor halved", [](const std::string& t) { return replace_once(t, "R2P 20 21 1.000000e+002", "R2P 20 21 5.000000e+001"); }},
        {"pins in the wrong order", [](const std::string& t) { return replace_once(t, " 1 2 3 ", " 2 1 3 "); }},
        {"reference pin first", [](const std::string& t) { return replace_once(t, " 1 2 3 ", " 3 1 2 "); }},
        {"closing line missing", [](const std::string& t) { return replace_once(t, ".ENDS", "*"); }},
    };
    for (const Mutation& mutation : mutations) {
        SCOPED_TRACE(mutation.label);
        const std::string broken = mutation.apply(good);
        // A mutation has to change the text and leave no mark, or the failed check would say
        // nothing about the line meant to be broken.
        ASSERT_NE(broken, good);
        ASSERT_EQ(broken.find("mutation did not apply"), std::string::npos) << broken;
        EXPECT_FALSE(check_library(broken, touchstone, 2, {50, 50}).passed);
    }
}

TEST(CircuitCheck, MisplacedImpedanceFactorsFail)
{
    const std::string touchstone = generated_touchstone(2, "MA", "MHz", 4, 11);
    TempDir dir;
    // Port 1 has 50 ohms and port 2 has 75, so the controls of E21 and E12 carry factors that are
    // each other's inverse, 1.224745 and 0.8164966. E11 and E22 carry none, because their wave
    // leaves at the port where it entered and the ratio is 1.
    Conversion conversion = convert_file(dir, "mixed.s2p", touchstone, {"50", "75"}, "", "mixed.lib");
    ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
    const std::string& good = conversion.library;
    ASSERT_TRUE(check_library(good, touchstone, 2, {50, 75}).passed);
    // S21: sqrt(75 / 50); S12: sqrt(50 / 75).
    const std::string e21 = "{V(10,3)*1.224745e+000}", e12 = "{V(20,3)*8.164966e-001}";
    struct Mutation {
        const char* label;
        std::function<std::string(const std::string&)> apply;
    };
    const Mutation mutations[] = {
        {"left out", [&](const std::string& t) { return replace_once(t, e21, "{V(10,3)}"); }},
        {"left out of both", [&](const std::string& t) {
             return replace_once(replace_once(t, e21, "{V(10,3)}"), e12, "{V(20,3)}");
         }},
        {"inverted", [&](const std::string& t) { return replace_once(t, e21, "{V(10,3)*8.164966e-001}"); }},
        {"swapped between S12 and S21", [&](const std::string& t) {
             return replace_once(replace_once(t, e21, "{V(10,3)*8.164966e-001}"), e12, "{V(20,3)*1.224745e+000}");
         }},
        {"on S11 instead of S21", [&](const std::string& t) {
             // After the inner replacement E21's control reads like E11's, so the outer one names
             // "E11 " as its starting point to put the factor on that source.
             return replace_once(replace_once(t, e21, "{V(10,3)}"), "{V(10,3)}", e21, "E11 ");
         }},
        {"on S22 instead of S21", [&](const std::string& t) {
             return replace_once(replace_once(t, e21, "{V(10,3)}"), "{V(20,3)}", "{V(20,3)*1.224745e+000}", "E22 ");
         }},
    };
    for (const Mutation& mutation : mutations) {
        SCOPED_TRACE(mutation.label);
        const std::string broken = mutation.apply(good);
        ASSERT_NE(broken, good);
        ASSERT_EQ(broken.find("mutation did not apply"), std::string::npos) << broken;
        EXPECT_FALSE(check_library(broken, touchstone, 2, {50, 75}).passed);
    }
    // The file's numbers are S for the impedances given: the same library is no model of
    // the file with both ports at 50 ohms.
    EXPECT_FALSE(check_library(good, touchstone, 2, {50, 50}).passed);
}

// ---- Y, Z, H and G files ----------------------------------------------------------------

std::string pair_text(const std::string& format, Complex value)
{
    // std::arg gives radians from -pi to pi, while MA and DB want degrees. Any format other than
    // RI and DB is written as MA. A value of 0.5 at -170 degrees becomes "0.5 -170", or
    // "-6.020599913 -170" in DB. Zero has no value in decibels.
    const double angle = std::arg(value) * 180 / std::numbers::pi;
    if (format == "RI") return number(value.real()) + " " + number(value.imag());
    if (format == "DB") return number(20 * std::log10(std::abs(value))) + " " + number(angle);
    return number(std::abs(value)) + " " + number(angle);
}

// Normalized values of a plausible network of each kind: Z and Y with a lossy diagonal,
// H and G of an amplifying transistor.
std::string generated_parameter_file(char parameter, int ports, const std::string& format, const std::string& unit,
                                     const std::string& references, int points, std::uint64_t seed)
{
    Lcg random{seed};
    // The real part comes from a range of its own, the imaginary part from one symmetric about
    // zero, so reactances of both signs occur.
    auto value = [&](double re_low, double re_high, double im) {
        return Complex(random.between(re_low, re_high), random.between(-im, im));
    };
    std::string text = "! generated " + std::string(1, parameter) + "-parameters\n# " + unit + " " +
                       std::string(1, parameter) + " " + format + " " + references + "\n";
    double frequency = 0;
    for (int k = 1; k <= points; ++k) {
        frequency += random.between(0.5, 40);
        std::vector<Complex> x(static_cast<std::size_t>(ports * ports));
        for (int l = 0; l < ports; ++l) {
            for (int m = 0; m < ports; ++m) {
                Complex& v = x[static_cast<std::size_t>(l * ports + m)];
                // Index 0 is port 1. H11 is an input impedance and H22 a small output admittance,
                // both with a positive real part; H12 is a weak feedback, and H21 a current gain
                // whose real part reaches 50 either way.
                if (parameter == 'H') {
                    v = l != m ? (l == 0 ? value(-0.01, 0.01, 0.01) : value(-50, 50, 20))
                               : (l == 0 ? value(0.5, 40, 5) : value(0.01, 0.5, 0.1));
                } else if (parameter == 'G') {
                    // G turns the roles round: G11 is the admittance and G22 the impedance, again
                    // with positive real parts, and G21 is a voltage gain whose real part reaches
                    // 5 either way.
                    v = l != m ? (l == 0 ? value(-0.5, 0.5, 0.2) : value(-5, 5, 2))
                               : (l == 0 ? value(0.01, 0.5, 0.1) : value(0.5, 5, 1));
                } else {
                    // Z and Y come here, and so does an S file. On the diagonal the real part is
                    // at least 0.3; off it both parts stay within 0.3 of zero, so the ports are
                    // only loosely coupled.
                    v = l == m ? value(0.3, 3, 2) : value(-0.3, 0.3, 0.3);
                }
            }
        }
        text += number(frequency);
        for (int pair = 0; pair < ports * ports; ++pair) {
            int row = pair / ports, column = pair % ports;
            // A two-port record runs down the columns: pair 1 starts as row 0, column 1 and is
            // swapped to row 1, column 0, which is X21. Larger matrices are written row by row.
            if (ports == 2) std::swap(row, column);  // X11 X21 X12 X22
            text.append(" ").append(pair_text(format, x[static_cast<std::size_t>(row * ports + column)]));
            if (ports > 2 && (pair + 1) % ports == 0 && pair + 1 < ports * ports) text += "\n";
        }
        text += "\n";
    }
    return text;
}

// Each file runs through the binary, with its impedances as command-line words (none: the
// port count is answered and the ports take the file's references).
TEST(CircuitCheck, ParameterFilesAreReproduced)
{
    struct Case {
        char parameter;
        int ports;
        const char* format;
        const char* unit;
        const char* references;
        std::vector<double> impedance;  // empty: the file's references
    } cases[] = {
        {'Z', 1, "MA", "MHz", "R 75", {}},
        {'Y', 1, "RI", "Hz", "R 1", {}},
        {'Z', 2, "RI", "GHz", "R 50 75", {}},
        {'Z', 2, "MA", "MHz", "R 50", {}},
        {'Y', 2, "DB", "MHz", "R 50", {50, 75}},
        {'H', 2, "MA", "kHz", "R 1", {50, 50}},
        {'H', 2, "RI", "GHz", "R 50 25", {}},
        {'G', 2, "RI", "Hz", "R 50", {25, 100}},
        {'G', 2, "DB", "MHz", "R 100 10", {}},
        {'S', 2, "MA", "GHz", "R 50 75", {}},
        {'Y', 3, "MA", "GHz", "R 50 75 20", {}},
        {'Z', 4, "DB", "MHz", "R 50", {50, 50, 75, 75}},
        {'Y', 8, "RI", "GHz", "R 50", {50, 60, 70, 80, 90, 100, 110, 120}},
    };
    std::uint64_t seed = 40;
    for (const Case& c : cases) {
        const std::string label = std::to_string(c.ports) + "-port " + std::string(1, c.parameter) + " " + c.format +
                                  " " + c.references;
        SCOPED_TRACE(label);
        const std::string touchstone =
            generated_parameter_file(c.parameter, c.ports, c.format, c.unit, c.references, 6, seed++);
        // Without typed impedances the expected ones come from the file's option line, read by the
        // check's own reader and not taken from the converter: "R 50 75" gives 50 ohms at port 1
        // and 75 at port 2.
        const std::vector<double> impedance =
            c.impedance.empty() ? read_touchstone_reference(touchstone, c.ports).port_reference : c.impedance;
        std::vector<std::string> words;
        // An empty impedance list leaves no words, and only then is the port count typed as the
        // answer.
        for (double z : c.impedance) words.push_back(number(z));
        const std::string name = "net.s" + std::to_string(c.ports) + "p";
        TempDir dir;
        Conversion conversion = convert_file(dir, name, touchstone, words,
                                             words.empty() ? std::to_string(c.ports) : "", "net.lib");
        ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        // The exit status alone does not settle it: the word "stopped" in the run's output counts
        // as a failure too.
        ASSERT_EQ(conversion.run.out.find("stopped"), std::string::npos) << conversion.run.out;
        const std::string& library = conversion.library;
        CheckResult result = check_library(library, touchstone, c.ports, impedance);
        EXPECT_TRUE(result.passed) << result.message;
        EXPECT_EQ(result.reference.frequency_hz.size(), 6u);
        // An S file is left out, since reading it as S changes nothing.
        if (c.parameter != 'S') {
            // Read as S, the same numbers are another network.
            std::string as_s = touchstone;
            // The blanks on both sides matter: the opening comment holds " Z-parameters" but not "
            // Z ", so the first match is the letter in the option line.
            as_s.replace(as_s.find(std::string(" ") + c.parameter + " "), 3, " S ");
            EXPECT_FALSE(check_library(library, as_s, c.ports, impedance).passed);
        }
    }
}

// The check's own conversion, on networks whose S is known by heart.
TEST(CircuitCheck, ConversionOfKnownNetworks)
{
    // The values are in ohms and siemens, not normalized to the reference: 25 ohms at 50 give (25
    // - 50) / (25 + 50) = -1/3.
    struct Case {
        const char* label;
        char parameter;
        SMatrix values;
        std::vector<double> reference;
        SMatrix s;
    } cases[] = {
        {"25-ohm load", 'Z', {25}, {50}, {-1.0 / 3}},
        {"open", 'Y', {0}, {50}, {1}},
        {"short", 'Z', {0}, {75}, {-1}},
        {"through as H", 'H', {0, 1, -1, 0}, {50, 50}, {0, 1, 1, 0}},
        {"through as G", 'G', {0, -1, 1, 0}, {50, 50}, {0, 1, 1, 0}},
        {"through between 50 and 200 ohms, as H", 'H', {0, 1, -1, 0}, {50, 200}, {0.6, 0.8, 0.8, -0.6}},
        {"series 100 ohms as Y", 'Y', {0.01, -0.01, -0.01, 0.01}, {50, 50}, {0.5, 0.5, 0.5, 0.5}},
        {"shunt 25 ohms as Z", 'Z', {25, 25, 25, 25}, {50, 50}, {-0.5, 0.5, 0.5, -0.5}},
        {"ideal amplifier: V2 = 10 V1 as G", 'G', {0, 0, 10, 0}, {50, 50}, {1, 0, 20, -1}},
    };
    // The through from 50 to 200 ohms reflects (200 - 50) / (200 + 50) = 0.6 and passes sqrt(1 -
    // 0.36) = 0.8. The series 100 ohms give 100 / (100 + 2 * 50) = 0.5. The amplifier draws no
    // input current, so a wave of 1 makes an input voltage of 2, and the gain of 10 makes S21 =
    // 20.
    for (const Case& c : cases) {
        SMatrix s;
        ASSERT_TRUE(network_to_s(c.parameter, c.values, c.reference, s)) << c.label;
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_LT(std::abs(s[i] - c.s[i]), 1e-12) << c.label << " entry " << i << ": " << s[i].real();
        }
    }
    SMatrix s;
    // Z = -50 at a reference of 50 makes Z + 50 zero, so no S exists. H is defined for two ports,
    // so a single value is refused as well.
    EXPECT_FALSE(network_to_s('Z', {-50}, {50}, s));
    EXPECT_FALSE(network_to_s('H', {1}, {50}, s));

    // The option line: "R" and one number per port, or one for all.
    const std::string z_load = "# MHz Z RI R 50\n100 0.5 0\n";
    // Numbers in a file are normalized: 0.5 times R 50 is the 25-ohm load again.
    EXPECT_LT(std::abs(read_touchstone_reference(z_load, 1).s.at(0)[0] - (-1.0 / 3)), 1e-15);
    // The third argument sets the impedance that S is formed for, while the file's R 50 still
    // scales the value.
    EXPECT_LT(std::abs(read_touchstone_reference(z_load, 1, {25}).s.at(0)[0]), 1e-15);  // 25 ohms, at 25
    // An option line without any record is enough to read the references.
    EXPECT_EQ(read_touchstone_reference("# GHz S MA R 0.01 0.01 50.0 50.0\n", 4).port_reference,
              (std::vector<double>{0.01, 0.01, 50, 50}));
    EXPECT_EQ(read_touchstone_reference("# GHz S MA R 75\n", 3).port_reference, (std::vector<double>{75, 75, 75}));
    // Three numbers are neither one for all ports nor one for each of two, and H needs exactly two
    // ports; both show as an error text.
    EXPECT_FALSE(read_touchstone_reference("# GHz S MA R 50 75 100\n", 2).error.empty());
    EXPECT_FALSE(read_touchstone_reference("# GHz H MA R 50\n", 3).error.empty());
}

// The check itself must read the file's values as the format means them, whatever the
// converter does: a hand-made library of a one-port load.
TEST(CircuitCheck, HandWrittenLibraryOfTheOnePortLoad)
{
    const std::string touchstone = "! one-port load\n# MHz S MA R 50\n100 0.5 -170\n200 0.4 170\n";
    // The second angle is written as -190, the same direction as the file's 170, so the table
    // moves 20 degrees on from -170 and does not jump by 340. With one port the chain is a single
    // source: E11 leads from node 11 straight to the reference, which is node 2 here.
    const std::string library =
        ".SUBCKT load 1 2 \r\n* Z1=50.000000\r\n\r\nR1N 1 10 -5.000000e+001\r\nR1P 10 11 1.000000e+002\r\n\r\n"
        "*S11 FREQ MAG PHASE\r\nE11 11 2 FREQ {V(10,2)}= MAG\r\n"
        "+( 1.000000e+008, 5.000000e-001,-1.700000e+002)\r\n+( 2.000000e+008, 4.000000e-001,-1.900000e+002)\r\n"
        "\r\n.ENDS\r\n";
    CheckResult result = check_library(library, touchstone, 1, {50});
    EXPECT_TRUE(result.passed) << result.message;
    // 0.5 at -170 degrees, solved.
    ASSERT_EQ(result.solution.points.size(), 2u);
    // The first point is 100 MHz, and a one-port's matrix has S11 as its sole entry. The library's
    // text holds 0.5 and -170 exactly, so the tolerance below only covers the arithmetic of the
    // solution.
    const Complex s11 = result.solution.points[0].voltage_wave_s[0];
    EXPECT_NEAR(s11.real(), 0.5 * std::cos(-170 * std::numbers::pi / 180), 1e-12);
    EXPECT_NEAR(s11.imag(), 0.5 * std::sin(-170 * std::numbers::pi / 180), 1e-12);
    // The same library against a file in DB and in RI that mean the same values.
    const std::string in_db = "# MHz S DB R 50\n100 " + number(20 * std::log10(0.5)) + " -170\n200 " +
                              number(20 * std::log10(0.4)) + " 170\n";
    const std::string in_ri = "# MHz S RI R 50\n100 " + number(0.5 * std::cos(-170 * std::numbers::pi / 180)) + " " +
                              number(0.5 * std::sin(-170 * std::numbers::pi / 180)) + "\n200 " +
                              number(0.4 * std::cos(170 * std::numbers::pi / 180)) + " " +
                              number(0.4 * std::sin(170 * std::numbers::pi / 180)) + "\n";
    // Both texts carry values rounded to ten digits, so the check has to accept differences of
    // that size.
    for (const std::string& same_values : {in_db, in_ri}) {
        CheckResult again = check_library(library, same_values, 1, {50});
        EXPECT_TRUE(again.passed) << again.message << "\n" << same_values;
    }
    // A last value off in its fourth digit is found.
    const std::string off = "# MHz S MA R 50\n100 0.5 -170\n200 0.4004 170\n";
    // 0.4004 against 0.4 is a relative error of 0.001, which the check's tolerance must stay
    // below.
    EXPECT_FALSE(check_library(library, off, 1, {50}).passed);
}

}  // namespace
