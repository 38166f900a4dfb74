// The written library as a circuit: solved at every table frequency, it must show at its
// pins the S-parameters of the file it came from.
#include "support/circuit_check.h"
#include "support/conversion.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A small deterministic generator: the same networks on every run.
struct Lcg {
    std::uint64_t state;
    double next()  // in [0, 1)
    {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    }
    double between(double low, double high) { return low + (high - low) * next(); }
};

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
                                 std::uint64_t seed)
{
    Lcg random{seed};
    std::string text = "! generated network, " + std::to_string(ports) + " ports\n# " + unit + " S " + format +
                       " R 50\n";
    double frequency = 0;
    for (int k = 1; k <= points; ++k) {
        frequency += random.between(0.5, 40);
        text += number(frequency);
        for (int pair = 0; pair < ports * ports; ++pair) {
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

struct GeneratedCase {
    int ports;
    const char* format;
    const char* unit;
    std::vector<std::string> impedances;  // on the command line; none: the prompt is answered
    double impedance;                     // every port's
};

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
        const std::string touchstone = generated_touchstone(c.ports, c.format, c.unit, 12, seed++);
        const std::string name = "net.s" + std::to_string(c.ports) + "p";
        TempDir dir;
        std::string answer = c.impedances.empty() ? std::to_string(c.ports) + "\n" : "";
        Conversion conversion = convert_file(dir, name, touchstone, c.impedances, answer, "net.lib");
        ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        CheckResult result = check_library(conversion.library, touchstone, c.ports,
                                           std::vector<double>(c.ports, c.impedance));
        EXPECT_TRUE(result.passed) << result.message;
        EXPECT_EQ(result.reference.frequency_hz.size(), 12u);
    }
}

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
    ASSERT_NE(out, nullptr) << path;
    const int n = result.reference.port_count;
    const std::size_t at = static_cast<std::size_t>(row - 1) * n + (column - 1);
    std::fprintf(out, "# frequency_GHz file_dB file_deg model_dB model_deg relative_difference\n");
    for (std::size_t k = 0; k < result.reference.frequency_hz.size(); ++k) {
        Complex file = result.reference.s[k][at];
        Complex model = result.solution.points[k].voltage_wave_s[at];
        std::fprintf(out, "%.9g %.9g %.9g %.9g %.9g %.3e\n", result.reference.frequency_hz[k] / 1e9,
                     20 * std::log10(std::abs(file)), std::arg(file) * 180 / std::numbers::pi,
                     20 * std::log10(std::abs(model)), std::arg(model) * 180 / std::numbers::pi,
                     std::abs(model - file) / std::abs(file));
    }
    std::fclose(out);
}

TEST(CircuitCheck, RealFilesAreReproduced)
{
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
        ASSERT_FALSE(touchstone.empty());
        TempDir dir;
        std::string answer = c.impedances.empty() ? std::to_string(c.ports) + "\n" : "";
        Conversion conversion =
            convert_file(dir, c.name, touchstone, c.impedances, answer, library_name_for(c.name));
        ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        CheckResult result = check_library(conversion.library, touchstone, c.ports,
                                           std::vector<double>(c.ports, c.impedance));
        EXPECT_TRUE(result.passed) << result.message;
        EXPECT_EQ(result.reference.frequency_hz.size(), c.points);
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
    const std::string touchstone = read_file(examples + "amp.s2p");
    const std::string library = read_file(examples + "amp.lib");
    ASSERT_FALSE(touchstone.empty());
    ASSERT_FALSE(library.empty());
    CheckResult result = check_library(library, touchstone, 2, {50, 50});
    EXPECT_TRUE(result.passed) << result.message;
    EXPECT_EQ(result.reference.frequency_hz.size(), 3u);
}

// With different impedances per port the model relates voltage waves V +- Z I; the
// power-wave S then differs in each transmission term by sqrt(Zm / Zl).
TEST(CircuitCheck, UnequalImpedancesRelateVoltageWaves)
{
    const std::string touchstone = generated_touchstone(2, "MA", "MHz", 5, 99);
    TempDir dir;
    Conversion conversion = convert_file(dir, "mixed.s2p", touchstone, {"50", "75"}, "", "mixed.lib");
    ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
    const std::vector<double> impedance{50, 75};
    CheckResult result = check_library(conversion.library, touchstone, 2, impedance);
    ASSERT_TRUE(result.passed) << result.message;
    for (std::size_t k = 0; k < result.solution.points.size(); ++k) {
        const SMatrix& voltage = result.solution.points[k].voltage_wave_s;
        const SMatrix& power = result.solution.points[k].power_wave_s;
        for (int l = 0; l < 2; ++l) {
            for (int m = 0; m < 2; ++m) {
                const std::size_t at = static_cast<std::size_t>(l) * 2 + m;
                const Complex expected = voltage[at] * std::sqrt(impedance[m] / impedance[l]);
                EXPECT_LT(std::abs(power[at] - expected), 1e-12 * std::abs(expected)) << "S" << l + 1 << m + 1;
            }
        }
        EXPECT_GT(std::abs(power[2] - voltage[2]), 0.1 * std::abs(voltage[2]));  // S21 really differs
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
    if (at == std::string::npos) return "mutation did not apply: " + from;
    return text.replace(at, from.size(), to);
}

// The table rows of one source (the lines after its source line up to the empty line).
std::string::size_type rows_begin(const std::string& text, const std::string& source_line_start)
{
    std::size_t line = text.find("\n" + source_line_start);
    return line == std::string::npos ? line : text.find('\n', line + 1) + 1;
}

std::string swap_tables(std::string text, const std::string& first_source, const std::string& second_source)
{
    std::size_t a = rows_begin(text, first_source), b = rows_begin(text, second_source);
    if (a == std::string::npos || b == std::string::npos || b < a) return "mutation did not apply";
    std::size_t a_end = text.find("\r\n\r\n", a) + 2, b_end = text.find("\r\n\r\n", b) + 2;
    std::string rows_a = text.substr(a, a_end - a), rows_b = text.substr(b, b_end - b);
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
        if (line.rfind("+(", 0) == 0) {
            std::size_t comma = line.find(',');
            char field[32];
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
    for (int r = 1; r < row && at != std::string::npos; ++r) at = text.find('\n', at) + 1;
    if (at == std::string::npos) return "mutation did not apply";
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
    return text.erase(at + 1, end - at);
}

TEST(CircuitCheck, BrokenLibrariesFail)
{
    const std::string touchstone = generated_touchstone(2, "MA", "MHz", 4, 7);
    TempDir dir;
    Conversion conversion = convert_file(dir, "amp.s2p", touchstone, {}, "2", "amp.lib");
    ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
    const std::string& good = conversion.library;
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
        ASSERT_NE(broken, good);
        ASSERT_EQ(broken.find("mutation did not apply"), std::string::npos) << broken;
        EXPECT_FALSE(check_library(broken, touchstone, 2, {50, 50}).passed);
    }
}

// The check itself must read the file's values as the format means them, whatever the
// converter does: a hand-made library of a one-port load.
TEST(CircuitCheck, HandWrittenLibraryOfTheOnePortLoad)
{
    const std::string touchstone = "! one-port load\n# MHz S MA R 50\n100 0.5 -170\n200 0.4 170\n";
    const std::string library =
        ".SUBCKT load 1 2 \r\n* Z1=50.000000\r\n\r\nR1N 1 10 -5.000000e+001\r\nR1P 10 11 1.000000e+002\r\n\r\n"
        "*S11 FREQ MAG PHASE\r\nE11 11 2 FREQ {V(10,2)}= MAG\r\n"
        "+( 1.000000e+008, 5.000000e-001,-1.700000e+002)\r\n+( 2.000000e+008, 4.000000e-001,-1.900000e+002)\r\n"
        "\r\n.ENDS\r\n";
    CheckResult result = check_library(library, touchstone, 1, {50});
    EXPECT_TRUE(result.passed) << result.message;
    // 0.5 at -170 degrees, solved.
    ASSERT_EQ(result.solution.points.size(), 2u);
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
    for (const std::string& same_values : {in_db, in_ri}) {
        CheckResult again = check_library(library, same_values, 1, {50});
        EXPECT_TRUE(again.passed) << again.message << "\n" << same_values;
    }
    // A last value off in its fourth digit is found.
    const std::string off = "# MHz S MA R 50\n100 0.5 -170\n200 0.4004 170\n";
    EXPECT_FALSE(check_library(library, off, 1, {50}).passed);
}

}  // namespace
