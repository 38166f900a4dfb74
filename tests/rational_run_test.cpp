// quorvel --rational as a user runs it: the built binary on real files, its console read
// against the report's form, and the library it writes read back by the circuit check's
// own netlist reader, solved at every frequency of the file (read by the check's own
// reader) and taken apart into its matrices for its natural frequencies. Nothing here
// trusts the fit: the report must be what the written circuit does.
#include "support/circuit_check.h"
#include "support/conversion.h"
#include "support/expected_texts.h"
#include "support/rational_support.h"
#include "support/run_check.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct RealRun {
    const char* name;
    int ports;
    std::vector<std::string> options;     // the words before the file name
    std::vector<std::string> impedances;  // after it; none: the dialogue is answered
    std::vector<double> reference;        // the impedances the model is referred to
    const char* comment_options;          // as the library's report line names them
    double target;                        // the error target the run has
    const char* target_text;              // and as the warning shows it
    int poles = 0;                        // what --rational-order asks for; 0: any
};

// What a report line says, as printed.
struct Report {
    int poles = 0;
    std::string rms, largest, frequency;  // the %e fields
    std::string summary;                  // from the pole count to the final full stop
    std::string passivity;                // the passivity line, with its line end
    std::string written_rms;              // the RMS error of the model written
    bool kept = true;                     // whether the model written is the one fitted
};

// A %e field of the console: seven digits and three exponent digits.
const std::string EXPONENT = R"(-?\d\.\d{6}e[+-]\d{3})";

double relative_difference(double a, double b)
{
    return std::fabs(a - b) / std::max(std::fabs(b), 1e-300);
}

// The whole console must be the banner, the prompt where the dialogue runs, the count
// message, the report line, the warnings in their order (each at most once), and the
// completion. Returns the report and the warnings as printed.
bool read_console(const std::string& console, const std::string& expected_start, Report& report,
                  std::vector<std::string>& warnings)
{
    if (console.compare(0, expected_start.size(), expected_start) != 0) {
        return false;
    }
    const std::regex form(
        "Rational model: ((\\d+) poles, RMS error (" + EXPONENT + "), largest error (" + EXPONENT + ") at (" +
        EXPONENT + ") Hz\\.)\n"
        "(Warning: The fit reached its time limit of 30 s; the model is the best one found by then\\.\n)?"
        "(Warning: The RMS error target " + EXPONENT + " was not reached\\.\n)?"
        "(Warning: Fewer poles than asked or needed, so that the model does not ring between the points\\.\n)?"
        "(Warning: The lowest frequency is far from DC; the model's DC value is extrapolated\\.\n)?"
        "(" + PASSIVE_LINE + "|" + NOT_PASSIVE_LINE + "|" + ACTIVE_LINE + "|" + NOT_ASKED_LINE + ")"
        "(" + COST_WARNING + ")?"
        "Processing completed\n");
    std::smatch match;
    const std::string rest = console.substr(expected_start.size());
    if (!std::regex_match(rest, match, form)) {
        return false;
    }
    report.summary = match[1];
    report.poles = std::stoi(match[2]);
    report.rms = match[3];
    report.largest = match[4];
    report.frequency = match[5];
    for (std::size_t group = 6; group <= 9; ++group) {
        if (match[group].matched) warnings.push_back(match[group]);
    }
    report.passivity = match[10].str() + match[25].str();
    // The written model's RMS error: the passivity line's after enforcement, the fit's
    // where the model was left as fitted.
    report.written_rms = match[14].matched ? match[14] : match[19].matched ? match[19] : match[3];
    report.kept = report.written_rms == report.rms;
    return true;
}

// The lines from `start` up to the first line that is not a comment, without their
// "* " and CR LF.
std::vector<std::string> comment_lines_after(const std::string& library, const std::string& start)
{
    std::vector<std::string> lines;
    std::size_t at = library.find(start);
    while (at != std::string::npos && library.compare(at, 2, "* ") == 0) {
        const std::size_t end = library.find("\r\n", at);
        if (end == std::string::npos) break;
        lines.push_back(library.substr(at + 2, end - at - 2));
        at = end + 2;
    }
    return lines;
}

// A pi network (3 pF, then 5 ohms and 10 nH in series, then 2 pF) as version 1
// Y-parameters normalized by 50 and 75 ohms, every 50 MHz from 50 MHz to 3 GHz: a rational
// network whose S the fit must take from the points as the tables do, converted to the
// impedances used.
std::string pi_network_admittances()
{
    std::string text = "! pi network\n# MHz Y RI R 50 75\n";
    const double norm[2] = {50, 75};
    for (int k = 1; k <= 60; ++k) {
        const double f = 50e6 * k;
        const Complex jw(0, 2 * std::numbers::pi * f);
        const Complex series = 1.0 / (5.0 + jw * 10e-9);
        const Complex y[4] = {jw * 3e-12 + series, -series, -series, jw * 2e-12 + series};  // Y11 Y21 Y12 Y22
        char line[256];
        int at = std::snprintf(line, sizeof line, "%g", f / 1e6);
        for (int e = 0; e < 4; ++e) {
            const int l = e % 2, m = e / 2;  // the 2-port order of a record: 11 21 12 22
            const Complex normalized = y[e] * std::sqrt(norm[l] * norm[m]);
            at += std::snprintf(line + at, sizeof line - static_cast<std::size_t>(at), " %.17g %.17g",
                                normalized.real(), normalized.imag());
        }
        text += std::string(line) + "\n";
    }
    return text;
}

TEST(RationalRun, RealFilesGiveTheModelTheyReport)
{
    const RealRun runs[] = {
        {"hfss_twoport.s2p", 2, {"--rational"}, {"50", "50"}, {50, 50}, "--rational", 1e-3, "1.000000e-003"},
        // Unequal references from the command line, and both options.
        {"Clarity_example.S2P", 2, {"--rational", "--rational-order", "6", "--rational-error", "2e-4"},
         {"50", "75"}, {50, 75}, "--rational --rational-order 6 --rational-error 2.000000e-004", 2e-4, "2.000000e-004", 6},
        {"ro,1.s1p", 1, {"--rational"}, {}, {50}, "--rational", 1e-3, "1.000000e-003"},
        // The references of the file's option line, and three ports.
        {"EP2C+_Plus25DegC_Unit1.S3P", 3, {"--rational", "--rational-error", "1e-2"}, {}, {50, 50, 50},
         "--rational --rational-error 1.000000e-002", 1e-2, "1.000000e-002"},
        // Y-parameters, converted to S for 50 and 50 ohms typed: a network that a few poles fit.
        {"pi.s2p", 2, {"--rational", "--rational-error", "1e-6"}, {"50", "50"}, {50, 50},
         "--rational --rational-error 1.000000e-006", 1e-6, "1.000000e-006"},
    };
    for (const RealRun& run : runs) {
        SCOPED_TRACE(run.name);
        const std::string touchstone =
            std::string(run.name) == "pi.s2p" ? pi_network_admittances() : read_file(test_data(run.name));
        ASSERT_FALSE(touchstone.empty());
        const TouchstoneReference file = read_touchstone_reference(touchstone, run.ports, run.reference);
        ASSERT_EQ(file.error, "");

        TempDir dir;
        write_file(dir.file(run.name), touchstone);
        std::vector<std::string> arguments = run.options;
        arguments.push_back(run.name);
        arguments.insert(arguments.end(), run.impedances.begin(), run.impedances.end());
        const std::string answer = run.impedances.empty() ? std::to_string(run.ports) + "\n" : "";
        // The fit ends itself after 30 s, which an unoptimised or sanitizer build may need;
        // there, the passivity enforcement of the 3-port's fit takes some minutes more.
        const ProcessResult result = run_program(QUORVEL_BINARY, arguments, dir.path(), answer, 600.0);
        ASSERT_EQ(result.exit_status, 0) << result.out;
        EXPECT_EQ(result.err, "");
        const std::string library = read_file(dir.file(library_name_for(run.name)));
        std::vector<std::string> files{library_name_for(run.name), run.name};
        std::sort(files.begin(), files.end());
        EXPECT_EQ(list_directory(dir.path()), files);

        // The console, whole.
        Report report;
        std::vector<std::string> warnings;
        const std::string start =
            BANNER + (run.impedances.empty() ? PROMPT + "\n" : "") + count_message(file.frequency_hz.size());
        ASSERT_TRUE(read_console(result.out, start, report, warnings)) << result.out;
        if (run.poles != 0) {
            EXPECT_EQ(report.poles, run.poles);
        }
        const bool missed = std::stod(report.rms) > run.target;
        const std::string target_warning = TARGET_WARNING_HEAD + run.target_text + TARGET_WARNING_TAIL;
        EXPECT_EQ(std::count(warnings.begin(), warnings.end(), target_warning), missed ? 1 : 0) << result.out;

        // The library's comment lines say the same, naming the options.
        const std::vector<std::string> comments = comment_lines_after(library, "* Rational model (");
        const auto passivity_lines =
            static_cast<std::size_t>(std::count(report.passivity.begin(), report.passivity.end(), '\n'));
        ASSERT_EQ(comments.size(), warnings.size() + 2 + passivity_lines) << library.substr(0, 2000);
        EXPECT_EQ(comments[0], std::string("Rational model (") + run.comment_options + "): " + report.summary);
        for (std::size_t w = 0; w < warnings.size(); ++w) {
            EXPECT_EQ(comments[w + 1] + "\n", warnings[w]);
        }
        std::string commented;
        for (std::size_t line = 0; line < passivity_lines; ++line) commented += comments[warnings.size() + 1 + line] + "\n";
        EXPECT_EQ(commented, report.passivity);
        EXPECT_EQ(comments.back().substr(0, 3), "Z1=");

        // The circuit solved at every point of the file agrees with it within the reported
        // errors, relative to the file's largest |S|.
        const Netlist netlist = parse_netlist(library);
        ASSERT_EQ(netlist.error, "");
        EXPECT_TRUE(netlist.sources.empty());
        const Solution solution = solve_netlist(netlist, file.frequency_hz, run.reference);
        ASSERT_EQ(solution.error, "");
        double unit = 0, sum = 0, largest = 0;
        std::size_t largest_point = 0;
        for (const SMatrix& s : file.s) {
            for (const Complex& value : s) unit = std::max(unit, std::abs(value));
        }
        for (std::size_t k = 0; k < file.s.size(); ++k) {
            for (std::size_t e = 0; e < file.s[k].size(); ++e) {
                const double error = std::abs(solution.points[k].power_wave_s[e] - file.s[k][e]) / unit;
                sum += error * error;
                if (error > largest) {
                    largest = error;
                    largest_point = k;
                }
            }
        }
        const double rms = std::sqrt(sum / static_cast<double>(file.s.size() * file.s[0].size()));
        // The report's seven digits, and the circuit's values written to 17: errors near
        // the rounding of a double (a network that the fit recovers) agree only as far.
        EXPECT_NEAR(rms, std::stod(report.written_rms), 1e-6 * rms + 1e-13);
        if (!report.kept) {
            // Enforcement moved the model: the largest error reported is the fit's.
            std::printf("%s: %s", run.name, report.passivity.c_str());
        } else {
            EXPECT_NEAR(largest, std::stod(report.largest), 1e-6 * largest + 1e-13);
            if (largest > 1e-10) {
                EXPECT_LE(relative_difference(file.frequency_hz[largest_point], std::stod(report.frequency)), 1e-6);
            }
        }

        // Stable: every natural frequency of the netlist's own matrices decays, one set of
        // the model's poles for each input.
        const StateSpace system = reduce_to_state_space(circuit_matrices(netlist, run.reference));
        ASSERT_EQ(system.error, "");
        const std::vector<Complex> natural = natural_frequencies(system);
        EXPECT_EQ(natural.size(), ix(run.ports) * ix(report.poles));
        for (const Complex& s : natural) EXPECT_LT(s.real(), 0.0) << s;
        std::printf("%s: %d poles, RMS error %s, largest %s at %s Hz\n", run.name, report.poles, report.rms.c_str(),
                    report.largest.c_str(), report.frequency.c_str());
    }
}

// A file with no records, and one with a value beyond the range of a double.
void empty_file(const TempDir& dir)
{
    write_file(dir.file("empty.s2p"), "! no records\n# GHz S MA R 50\n");
}
void infinite_file(const TempDir& dir)
{
    write_file(dir.file("huge.s1p"), "# GHz S MA R 50\n1 0.5 10\n2 1e999 20\n");
}
void amp_and_library(const TempDir& dir)
{
    amp_only(dir);
    write_file(dir.file("amp.lib"), "an older library\n");
}
void zero_reference(const TempDir& dir)
{
    write_file(dir.file("zero.s1p"), "# GHz S MA R 0\n1 0.5 10\n2 0.4 20\n");
}

TEST(RationalRun, RefusalsOfTheOptionsAndOfTheData)
{
    const std::vector<std::string> amp = {"amp.s2p"};
    auto usage_after = [](const std::string& message) { return message + USAGE + NO_DATA; };
    const RunCase cases[] = {
        {"order without --rational", amp_only, {"--rational-order", "4", "amp.s2p", "50", "50"}, "",
         usage_after(option_without_rational_message("--rational-order")), 1, amp},
        {"error without --rational", amp_only, {"--rational-error", "1e-3", "amp.s2p"}, "",
         usage_after(option_without_rational_message("--rational-error")), 1, amp},
        {"order 0", amp_only, {"--rational", "--rational-order", "0", "amp.s2p"}, "",
         usage_after(BAD_ORDER_HEAD + "0\n"), 1, amp},
        {"order 201", amp_only, {"--rational", "--rational-order", "201", "amp.s2p"}, "",
         usage_after(BAD_ORDER_HEAD + "201\n"), 1, amp},
        {"order with a fraction", amp_only, {"--rational", "--rational-order", "4.5", "amp.s2p"}, "",
         usage_after(BAD_ORDER_HEAD + "4.5\n"), 1, amp},
        {"order negative", amp_only, {"--rational", "--rational-order", "-4", "amp.s2p"}, "",
         usage_after(BAD_ORDER_HEAD + "-4\n"), 1, amp},
        {"order empty", amp_only, {"--rational", "--rational-order", "", "amp.s2p"}, "",
         usage_after(BAD_ORDER_HEAD + "\n"), 1, amp},
        {"order that is the file name", amp_only, {"--rational", "--rational-order", "amp.s2p"}, "",
         usage_after(BAD_ORDER_HEAD + "amp.s2p\n"), 1, amp},
        {"error 0", amp_only, {"--rational", "--rational-error", "0", "amp.s2p"}, "",
         usage_after(BAD_ERROR_HEAD + "0\n"), 1, amp},
        {"error 1", amp_only, {"--rational", "--rational-error", "1", "amp.s2p"}, "",
         usage_after(BAD_ERROR_HEAD + "1\n"), 1, amp},
        {"error negative", amp_only, {"--rational", "--rational-error", "-1e-3", "amp.s2p"}, "",
         usage_after(BAD_ERROR_HEAD + "-1e-3\n"), 1, amp},
        {"error with a unit", amp_only, {"--rational", "--rational-error", "1e-3x", "amp.s2p"}, "",
         usage_after(BAD_ERROR_HEAD + "1e-3x\n"), 1, amp},
        {"error no number", amp_only, {"--rational", "--rational-error", "nan", "amp.s2p"}, "",
         usage_after(BAD_ERROR_HEAD + "nan\n"), 1, amp},
        {"unknown option", amp_only, {"--rational", "--rational-eror", "1e-3", "amp.s2p"}, "",
         usage_after(UNKNOWN_OPTION_HEAD + "--rational-eror\n"), 1, amp},
        {"option twice", amp_only, {"--rational", "--rational-order", "4", "--rational-order", "6", "amp.s2p"}, "",
         usage_after(REPEATED_OPTION_HEAD + "--rational-order\n"), 1, amp},
        {"passive without --rational", amp_only, {"--rational-passive", "yes", "amp.s2p"}, "",
         usage_after(option_without_rational_message("--rational-passive")), 1, amp},
        {"passive neither yes nor no", amp_only, {"--rational", "--rational-passive", "Yes", "amp.s2p"}, "",
         usage_after(BAD_PASSIVE_HEAD + "Yes\n"), 1, amp},
        {"passive empty", amp_only, {"--rational", "--rational-passive", "", "amp.s2p"}, "",
         usage_after(BAD_PASSIVE_HEAD + "\n"), 1, amp},
        {"passive twice", amp_only, {"--rational", "--rational-passive", "no", "--rational-passive", "no", "amp.s2p"},
         "", usage_after(REPEATED_OPTION_HEAD + "--rational-passive\n"), 1, amp},
        {"--rational twice", amp_only, {"--rational", "--rational", "amp.s2p"}, "",
         usage_after(UNKNOWN_OPTION_HEAD + "--rational\n"), 1, amp},
        {"--rational alone", amp_only, {"--rational"}, "", USAGE + NO_DATA, 1, amp},
        {"an option and no file", amp_only, {"--rational", "--rational-order", "4"}, "", USAGE + NO_DATA, 1, amp},
        {"an option without its value", amp_only, {"--rational", "--rational-order"}, "", USAGE + NO_DATA, 1, amp},
        {"one impedance", amp_only, {"--rational", "amp.s2p", "50"}, "", USAGE + NO_DATA, 1, amp},
        // The data's refusals leave an existing library as it was.
        {"an impedance of 0 ohms", amp_and_library, {"--rational", "amp.s2p", "0", "50"}, "",
         impedance_message("0") + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
        {"a reference of 0 ohms", zero_reference, {"--rational", "zero.s1p"}, "1",
         PROMPT + "\n" + BAD_FORMAT_WORD + NO_DATA, 1, {"zero.s1p"}},
        {"no records", empty_file, {"--rational", "empty.s2p", "50", "50"}, "",
         count_message(0) + NO_DATA, 1, {"empty.s2p"}},
        {"a value not finite", infinite_file, {"--rational", "huge.s1p"}, "1",
         PROMPT + "\n" + count_message(2) + NOTHING_TO_FIT_HEAD + "a value is not finite\n" + NO_DATA, 1,
         {"huge.s1p"}},
    };
    for (const RunCase& c : cases) {
        check_run(c);
    }
}

// The pulse deck of examples/ names the command that wrote the library beside it; that
// command gives those bytes, and the file beside it is the test data's own.
TEST(RationalRun, PulseExampleGivesItsCommittedLibrary)
{
    const std::string examples = std::string(QUORVEL_TEST_DATA) + "/../../examples/";
    const std::string deck = read_file(examples + "lfcn_pulse.cir");
    const std::string input = "LFCN-2352+_Plus25degC.s2p";
    EXPECT_EQ(read_file(examples + input), read_file(test_data(input)));
    const std::string command = "\n*   quorvel ";
    const std::size_t at = deck.find(command);
    ASSERT_NE(at, std::string::npos) << deck;
    std::vector<std::string> arguments;
    std::istringstream words(deck.substr(at + command.size(), deck.find('\n', at + 1) - at - command.size()));
    for (std::string word; words >> word;) arguments.push_back(word);
    ASSERT_GE(arguments.size(), 2u);
    EXPECT_EQ(arguments[0], "--rational");
    EXPECT_EQ(std::count(arguments.begin(), arguments.end(), input), 1) << deck.substr(at, 120);

    TempDir dir;
    write_file(dir.file(input), read_file(examples + input));
    // The fit ends itself after 30 s, which an unoptimised sanitizer build comes near on
    // this file (27 s on an idle 15-core machine, against 0.3 s optimised); the model it
    // then gives depends on the machine's speed, not on the command alone.
    const ProcessResult result = run_program(QUORVEL_BINARY, arguments, dir.path(), {}, 120.0);
    ASSERT_EQ(result.exit_status, 0) << result.out;
    if (result.out.find(TIME_LIMIT_WARNING) != std::string::npos) {
        GTEST_SKIP() << "the fit reached its time limit in this build, so its model is not the command's alone";
    }
    const std::string library = library_name_for(input);
    EXPECT_EQ(show_bytes(read_file(dir.file(library))), show_bytes(read_file(examples + library)));
}

// Without --rational, words that look like its options are what they always were: a file
// name, or impedances after it. (The committed example's library, the real files' whole
// bytes and every table test hold the rest byte for byte.)
TEST(RationalRun, WithoutTheOptionNothingChanges)
{
    const RunCase cases[] = {
        // After the input name an option word is an impedance word, and none.
        {"an option word as an impedance", amp_only, {"amp.s2p", "--rational-order", "50"}, "",
         impedance_message("--rational-order") + NO_DATA, 1, {"amp.s2p"}},
        {"--rational after the file", amp_only, {"amp.s2p", "--rational", "50"}, "",
         impedance_message("--rational") + NO_DATA, 1, {"amp.s2p"}},
        {"a file named like the option", [](const TempDir& d) { write_file(d.file("--rationale.s2p"), AMP); },
         {"--rationale.s2p", "50", "50"}, "", count_message(2) + COMPLETED, 0, {"--rationale.lib", "--rationale.s2p"},
         "--rationale.lib", ".SUBCKT --rationale 1 2 3 \r\n* bench fixture\r\n", false},
    };
    for (const RunCase& c : cases) {
        check_run(c);
    }
}

}  // namespace
