// Passivity as a user meets it: the built binary on every real file, the data's largest
// singular value computed here from the check's own Touchstone reader, the console's
// passivity line read against its form, and every model reported passive proved so by
// the written netlist itself: the largest singular value of its S on a dense sweep from
// DC to far beyond the file's last frequency, and its natural frequencies with each port
// left open and shorted. Nothing here trusts the program's own passivity check.
#include "support/circuit_check.h"
#include "support/conversion.h"
#include "support/expected_texts.h"
#include "support/passivity_support.h"
#include "support/test_support.h"

#include <Eigen/Dense>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

// Without optimisation (CI's sanitizer build is a debug build) Eigen is some thirty times
// slower: the files whose fit and enforcement take seconds in a release build are left to
// that build, the rest run in every build.
#if defined(__OPTIMIZE__)
constexpr bool slow_build = false;
#else
constexpr bool slow_build = true;
#endif

struct FileRun {
    const char* name;
    int ports;
    const char* passive_option;  // the value of --rational-passive, or none
    // Whether passivity costs more accuracy than 1.5 times the fit's RMS error or 1e-3
    // more, the larger (and the console says so).
    bool costs_accuracy = false;
    bool heavy = false;  // seconds in a release build: not run without optimisation
};

struct PassivityLine {
    std::string kind;  // "passive", "not passive", "active", "not asked"
    bool cost_warning = false;
    double after = 0, before = 0, before_hz = 0, rms_after = 0, rms_before = 0;
};

double number_of(const std::string& field)
{
    return field == "inf" ? INFINITY : std::stod(field);
}

// The passivity line of a run's console: the one line after the fit's report and
// warnings, before the completion.
bool read_passivity_line(const std::string& console, PassivityLine& line)
{
    std::smatch match;
    const std::string form = "\n(" + PASSIVE_LINE + "|" + NOT_PASSIVE_LINE + "|" + ACTIVE_LINE + "|" +
                             NOT_ASKED_LINE + ")(" + COST_WARNING + ")?" + COMPLETED + "$";
    if (!std::regex_search(console, match, std::regex(form))) return false;
    line.cost_warning = match[16].matched;
    auto fields = [&](std::size_t first, PassivityLine& into) {
        into.after = number_of(match[first]);
        into.before = number_of(match[first + 1]);
        into.before_hz = number_of(match[first + 2]);
        into.rms_after = number_of(match[first + 3]);
        into.rms_before = number_of(match[first + 4]);
    };
    if (match[2].matched) {
        line.kind = "passive";
        fields(2, line);
    } else if (match[7].matched) {
        line.kind = "not passive";
        fields(7, line);
    } else if (match[12].matched) {
        line.kind = "active";
        line.before = number_of(match[12]);
        line.before_hz = number_of(match[13]);
    } else {
        line.kind = "not asked";
        line.before = number_of(match[14]);
        line.before_hz = number_of(match[15]);
    }
    return true;
}

// The largest singular value of the file's S over its points.
double data_singular_value(const TouchstoneReference& file)
{
    double largest = 0;
    const auto n = static_cast<Eigen::Index>(file.port_count);
    for (const SMatrix& s : file.s) {
        Eigen::MatrixXcd m(n, n);
        for (Eigen::Index e = 0; e < n * n; ++e) m(e / n, e % n) = s[static_cast<std::size_t>(e)];
        largest = std::max(largest, Eigen::JacobiSVD<Eigen::MatrixXcd>(m).singularValues()(0));
    }
    return largest;
}

struct RunOutput {
    std::string console, library;
};

RunOutput run_rational(const FileRun& file, const std::vector<std::string>& options)
{
    TempDir dir;
    write_file(dir.file(file.name), read_file(test_data(file.name)));
    std::vector<std::string> arguments{"--rational"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(file.name);
    // The fit ends itself after 30 s, which an unoptimised or sanitizer build may need.
    const ProcessResult result =
        run_program(QUORVEL_BINARY, arguments, dir.path(), std::to_string(file.ports) + "\n", 600.0);
    EXPECT_EQ(result.exit_status, 0) << result.out;
    return {result.out, read_file(dir.file(library_name_for(file.name)))};
}

// Every natural frequency of the netlist with each port open and with each shorted;
// the ones in the right half plane, as text, or empty.
std::string unstable_terminations(const Netlist& netlist, const std::vector<double>& impedance)
{
    std::string found;
    for (int port = 0; port < static_cast<int>(impedance.size()); ++port) {
        for (const Termination termination : {Termination::open, Termination::shorted}) {
            std::string error;
            const std::vector<Complex> poles = terminated_natural_frequencies(netlist, impedance, port, termination, error);
            EXPECT_EQ(error, "");
            for (const Complex& pole : poles) {
                if (pole.real() >= 0) {
                    char text[160];
                    std::snprintf(text, sizeof text, "port %d %s: pole %.4g%+.4gj; ", port + 1,
                                  termination == Termination::open ? "open" : "shorted", pole.real(), pole.imag());
                    found += text;
                    break;
                }
            }
        }
    }
    return found;
}

}  // namespace

// The data decide (at most 1.05 is passive), the filter that reaches 1.154 is made
// passive when asked; every model reported passive is passive by its netlist, with the
// RMS error after at most 1.5 times the error before or before + 1e-3, the larger.
TEST(PassivityRun, EveryRealFileAsItsDataSay)
{
    const FileRun runs[] = {
        {"Agilent_E5071B.s4p", 4, nullptr, false, true},
        {"BFU520_05V0_010mA_NF_SP.s2p", 2, nullptr},
        {"Clarity_example.S2P", 2, nullptr},
        // Its port extensions make the data acausal (the fit's RMS error 4.1e-2); the
        // model as fitted reaches 4.4 at 22 GHz and has a growing mode with port 1 open,
        // which shows in every build that the terminations' check can fail.
        {"EP2C+_Plus25DegC_Unit1.S3P", 3, nullptr},
        {"LFCN-2352+_Plus25degC.s2p", 2, nullptr, false, true},
        {"LFCN-2352+_Plus25degC.s2p", 2, "yes", false, true},
        {"RS_ZVR_1.20_beta_f.s2p", 2, nullptr},
        {"designer_wilkinson_splitter.s3p", 3, nullptr},
        // Three points within 200 kHz, the poles at the band's centre: the model reaches
        // 1.31 at infinity, and D held there is a cluster of six equal singular values,
        // which the steps kept turning above 1 until the cluster's pairs were held too.
        {"hfss_19.2.s8p", 8, nullptr},
        {"hfss_twoport.s2p", 2, nullptr},
        // 500 to 750 GHz, so nothing holds the model towards DC.
        {"ro,1.s1p", 1, nullptr},
    };
    int unstable_before = 0;
    for (const FileRun& file : runs) {
        if (slow_build && file.heavy) {
            std::printf("%s: left to the optimised build\n", file.name);
            continue;
        }
        SCOPED_TRACE(std::string(file.name) + (file.passive_option ? " yes" : ""));
        const TouchstoneReference reference = read_touchstone_reference(read_file(test_data(file.name)), file.ports);
        ASSERT_EQ(reference.error, "");
        const std::vector<double> impedance = reference.port_reference;
        ASSERT_EQ(impedance.size(), static_cast<std::size_t>(file.ports));
        const double data_sigma = data_singular_value(reference);
        const bool enforced = file.passive_option != nullptr || data_sigma <= 1.05;

        std::vector<std::string> options;
        if (file.passive_option) options = {"--rational-passive", file.passive_option};
        const RunOutput run = run_rational(file, options);
        PassivityLine line;
        ASSERT_TRUE(read_passivity_line(run.console, line)) << run.console;
        const std::size_t line_end = run.console.size() - COMPLETED.size();
        const std::size_t line_start = run.console.rfind("\nPassive", line_end) != std::string::npos
                                           ? run.console.rfind("\nPassive", line_end) + 1
                                           : run.console.rfind('\n', line_end - 2) + 1;
        std::printf("%s%s: data %.6f, %s", file.name, file.passive_option ? " (yes)" : "", data_sigma,
                    run.console.substr(line_start, line_end - line_start).c_str());
        if (!enforced) {
            EXPECT_EQ(line.kind, "active");
            EXPECT_NEAR(line.before, data_sigma, 1e-6 * data_sigma);
            continue;
        }
        EXPECT_EQ(line.kind, "passive");
        const double allowed = std::max(1.5 * line.rms_before, line.rms_before + 1e-3);
        EXPECT_EQ(line.cost_warning, line.rms_after > allowed);
        // Data above 1 cannot be kept where a passive model must stay below it.
        if (data_sigma <= 1.05) {
            EXPECT_EQ(line.rms_after > allowed, file.costs_accuracy) << line.rms_after << " against " << allowed;
        }
        EXPECT_LE(line.after, 1.0);

        const Netlist netlist = parse_netlist(run.library);
        ASSERT_EQ(netlist.error, "");
        const NetlistSweep sweep = sweep_netlist(netlist, impedance, reference.frequency_hz.back());
        ASSERT_EQ(sweep.error, "");
        EXPECT_LE(sweep.largest, 1.0 + 1e-6) << "at " << sweep.at_hz << " Hz";
        EXPECT_EQ(unstable_terminations(netlist, impedance), "");

        // The model as fitted, not enforced: a termination other than the references may
        // find it unstable, which shows that the check above can fail.
        const RunOutput before = run_rational(file, {"--rational-passive", "no"});
        PassivityLine not_asked;
        ASSERT_TRUE(read_passivity_line(before.console, not_asked)) << before.console;
        EXPECT_EQ(not_asked.kind, "not asked");
        const Netlist fitted = parse_netlist(before.library);
        ASSERT_EQ(fitted.error, "");
        const std::string unstable = unstable_terminations(fitted, impedance);
        if (!unstable.empty()) {
            ++unstable_before;
            std::printf("  as fitted: %s\n", unstable.c_str());
        }
    }
    EXPECT_GT(unstable_before, 0);
}

// The generated hard case: four coupled lossy lines, 8 ports, 8200 points from the
// telegrapher's equations (bench/generate_lines.py), passive after enforcement by the
// netlist's own sweep and terminations, its fit's error kept.
TEST(PassivityRun, EightCoupledLinesOf8200Points)
{
#if !defined(QUORVEL_PYTHON)
    GTEST_SKIP() << "no Python to generate the lines";
#else
    if (slow_build) GTEST_SKIP() << "left to the optimised build";
    TempDir dir;
    const ProcessResult made = run_program(QUORVEL_PYTHON, {QUORVEL_LINES_GENERATOR, dir.path()}, dir.path(), {}, 240.0);
    ASSERT_EQ(made.exit_status, 0) << made.err;
    const ProcessResult result = run_program(QUORVEL_BINARY, {"--rational", "lines.s8p"}, dir.path(), "8\n", 240.0);
    ASSERT_EQ(result.exit_status, 0) << result.out;
    PassivityLine line;
    ASSERT_TRUE(read_passivity_line(result.out, line)) << result.out;
    EXPECT_EQ(line.kind, "passive");
    EXPECT_FALSE(line.cost_warning);
    EXPECT_LE(line.rms_after, std::max(1.5 * line.rms_before, line.rms_before + 1e-3));
    const TouchstoneReference reference = read_touchstone_reference(read_file(dir.file("lines.s8p")), 8);
    ASSERT_EQ(reference.error, "");
    const Netlist netlist = parse_netlist(read_file(dir.file("lines.lib")));
    ASSERT_EQ(netlist.error, "");
    const NetlistSweep sweep = sweep_netlist(netlist, reference.port_reference, reference.frequency_hz.back());
    ASSERT_EQ(sweep.error, "");
    EXPECT_LE(sweep.largest, 1.0 + 1e-6) << "at " << sweep.at_hz << " Hz";
    EXPECT_EQ(unstable_terminations(netlist, reference.port_reference), "");
    std::printf("lines.s8p: %s", result.out.substr(result.out.find("Passive")).c_str());
#endif
}
