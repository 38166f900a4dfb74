// The written library in a real simulator: ngspice runs it with each port driven in turn,
// and the S-parameters formed from the port voltages it computes must be the file's.
// The file's S come from the circuit check's own Touchstone reader, not the product's.
// A rational model's circuit runs in ngspice in AC and transient, and in gnucap in AC.
#include "model/rational_model.h"
#include "support/circuit_check.h"
#include "support/conversion.h"
#include "support/passivity_support.h"
#include "support/port_fixtures.h"
#include "support/rational_support.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

// ngspice reads `E ... FREQ` tables from this version on.
constexpr int minimum_ngspice_version = QUORVEL_MINIMUM_NGSPICE;

struct Simulator {
    std::string path;     // empty when no suitable ngspice was found
    std::string problem;  // why not
};

// The first executable of that name on the PATH; empty when there is none.
std::string on_path(const std::string& name)
{
    const char* path_variable = std::getenv("PATH");
    std::string search = path_variable != nullptr ? path_variable : "";
    for (std::size_t start = 0; start <= search.size();) {
        std::size_t end = search.find(':', start);
        if (end == std::string::npos) end = search.size();
        std::string directory = search.substr(start, end - start);
        std::string file = (directory.empty() ? std::string(".") : directory) + "/" + name;
        if (access(file.c_str(), X_OK) == 0) return file;
        start = end + 1;
    }
    return "";
}

Simulator find_simulator()
{
    Simulator found;
    const std::string candidate = on_path("ngspice");
    if (candidate.empty()) {
        found.problem = "ngspice is not on the PATH";
        return found;
    }
    const ProcessResult version = run_program(candidate, {"-v"}, "", {});
    const std::size_t at = version.out.find("ngspice-");
    const int major = at == std::string::npos ? 0 : std::atoi(version.out.c_str() + at + 8);
    if (major < minimum_ngspice_version) {
        found.problem = candidate + " is version " + std::to_string(major) + ", which does not read FREQ tables";
        return found;
    }
    found.path = candidate;
    return found;
}

const Simulator& simulator()
{
    static const Simulator found = find_simulator();
    return found;
}

// CI sets QUORVEL_REQUIRE_SIMULATOR=1, so that a missing simulator fails there instead
// of passing quietly as a skipped test.
bool simulator_required()
{
    const char* value = std::getenv("QUORVEL_REQUIRE_SIMULATOR");
    return value != nullptr && std::string(value) == "1";
}

#define SKIP_WITHOUT_SIMULATOR()                                                                          \
    do {                                                                                                  \
        if (simulator().path.empty()) {                                                                   \
            const std::string why = simulator().problem + "; ngspice " +                                  \
                                    std::to_string(minimum_ngspice_version) +                             \
                                    " or later is needed (install it with tools/install-ngspice.sh, as root)"; \
            if (simulator_required()) FAIL() << why;                                                      \
            GTEST_SKIP() << why;                                                                          \
        }                                                                                                 \
    } while (false)

std::string number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// The subcircuit's name: what stands between ".SUBCKT " and the port list.
std::string subcircuit_name(const std::string& library)
{
    const std::size_t start = library.find(' ') + 1;
    return library.substr(start, library.find(' ', start) - start);
}

// One deck: port `driven` fed by 1 V through its own impedance, every other port ended in
// its impedance, the reference pin at ground, and one AC point per frequency. A sweep
// cannot hit arbitrary frequencies, so each gets its own one-point analysis; dropping the
// plots after each keeps the run linear in the number of points.
std::string deck(const std::string& name, int ports, const std::vector<double>& impedance, int driven,
                 const std::vector<double>& frequency_hz)
{
    std::string text = "* port " + std::to_string(driven) + " driven\n.include model.lib\n";
    std::string instance = "X1";
    std::string voltages;
    for (int p = 1; p <= ports; ++p) {
        const std::string node = std::string(1, 'p').append(std::to_string(p));
        const std::string z = number(impedance[static_cast<std::size_t>(p - 1)]);
        if (p == driven) {
            text += "VS drive 0 DC 0 AC 1\nRS drive " + node + " " + z + "\n";
        } else {
            text += "RT" + std::to_string(p) + " " + node + " 0 " + z + "\n";
        }
        instance += " " + node;
        voltages += " v(" + node + ")";
    }
    text += instance + " 0 " + name + "\n";
    text += ".control\nset wr_singlescale\noption numdgt=15\n";
    constexpr std::size_t per_line = 64;
    for (std::size_t k = 0; k < frequency_hz.size(); k += per_line) {
        text += "foreach f";
        for (std::size_t i = k; i < frequency_hz.size() && i < k + per_line; ++i) text.append(" ").append(number(frequency_hz[i]));
        text.append("\n  ac lin 1 $f $f\n  wrdata response.txt").append(voltages);
        text.append("\n  set appendwrite\n  destroy all\nend\n");
    }
    text += ".endc\n.end\n";
    return text;
}

struct SimulatorRun {
    std::string error;    // a deck that did not run, or output that could not be read
    std::vector<SMatrix> s;  // one power-wave matrix per frequency
    int decks = 0;
};

// Column d of S from the port voltages of a deck that drives port d (from 0) by 1 V
// behind its impedance and ends every other port in its impedance.
void column_of_s(const std::vector<Complex>& v, std::size_t d, const std::vector<double>& impedance, SMatrix& s)
{
    const std::size_t n = v.size();
    const double zd = impedance[d];
    const Complex a_driven = (v[d] + zd * ((1.0 - v[d]) / zd)) / (2 * std::sqrt(zd));
    for (std::size_t q = 0; q < n; ++q) {
        const double z = impedance[q];
        const Complex current = q == d ? (1.0 - v[q]) / z : -v[q] / z;
        const Complex b = (v[q] - z * current) / (2 * std::sqrt(z));
        s[q * n + d] = b / a_driven;
    }
}

// Runs one deck per port and forms S from the port voltages: with port p driven, port q
// carries the power waves a = (V + Z I) / (2 sqrt Z) and b = (V - Z I) / (2 sqrt Z), and
// S(q, p) = b_q / a_p.
SimulatorRun simulate(const std::string& library, int ports, const std::vector<double>& impedance,
                      const std::vector<double>& frequency_hz)
{
    SimulatorRun run;
    const std::size_t n = static_cast<std::size_t>(ports);
    run.s.assign(frequency_hz.size(), SMatrix(n * n));
    TempDir dir;
    write_file(dir.file("model.lib"), library);
    const std::string name = subcircuit_name(library);
    for (int driven = 1; driven <= ports; ++driven) {
        const std::string label = "deck of port " + std::to_string(driven) + ": ";
        write_file(dir.file("deck.cir"), deck(name, ports, impedance, driven, frequency_hz));
        std::remove(dir.file("response.txt").c_str());
        const ProcessResult result = run_program(simulator().path, {"-b", "deck.cir"}, dir.path(), {}, 120);
        ++run.decks;
        const std::string response = read_file(dir.file("response.txt"));
        const std::string said = "\n" + result.out.substr(result.out.size() > 2000 ? result.out.size() - 2000 : 0) +
                                 result.err.substr(0, 2000);
        if (result.exit_status != 0) {
            run.error = label + "ngspice exit status " + std::to_string(result.exit_status) + said;
            return run;
        }
        const char* cursor = response.c_str();
        for (std::size_t k = 0; k < frequency_hz.size(); ++k) {
            char* end = nullptr;
            const double f = std::strtod(cursor, &end);
            if (end == cursor || std::abs(f - frequency_hz[k]) > 1e-12 * frequency_hz[k]) {
                run.error = label + "no response at " + number(frequency_hz[k]) + " Hz" + said;
                return run;
            }
            cursor = end;
            std::vector<Complex> v(n);
            for (Complex& value : v) {
                const double re = std::strtod(cursor, &end);
                const double im = std::strtod(end, &end);
                value = {re, im};
                cursor = end;
            }
            column_of_s(v, static_cast<std::size_t>(driven - 1), impedance, run.s[k]);
        }
    }
    return run;
}

struct SimulatorCheck {
    bool simulated = false;  // ngspice ran every deck and its output was read
    bool passed = false;
    std::string message;
    int decks = 0;
    std::size_t frequencies = 0;
};

// The library simulated at the file's frequencies against the file's S.
SimulatorCheck check_in_simulator(const std::string& library, const std::string& touchstone, int ports,
                                  const std::vector<double>& impedance)
{
    SimulatorCheck check;
    const TouchstoneReference reference = read_touchstone_reference(touchstone, ports, impedance);
    if (!reference.error.empty()) {
        check.message = "the Touchstone file: " + reference.error;
        return check;
    }
    check.frequencies = reference.frequency_hz.size();
    const SimulatorRun run = simulate(library, ports, impedance, reference.frequency_hz);
    check.decks = run.decks;
    if (!run.error.empty()) {
        check.message = run.error;
        return check;
    }
    check.simulated = true;
    const std::size_t n = static_cast<std::size_t>(ports);
    for (std::size_t k = 0; k < reference.frequency_hz.size(); ++k) {
        for (std::size_t at = 0; at < n * n; ++at) {
            const Complex expected = reference.s[k][at];
            const Complex got = run.s[k][at];
            if (std::abs(got - expected) > 1e-5 * std::max(1.0, std::abs(expected))) {
                check.message = "S" + std::to_string(at / n + 1) + std::to_string(at % n + 1) + " at " +
                                number(reference.frequency_hz[k]) + " Hz: ngspice gives " + number(got.real()) +
                                (got.imag() < 0 ? "" : "+") + number(got.imag()) + "j, the file " +
                                number(expected.real()) + (expected.imag() < 0 ? "" : "+") +
                                number(expected.imag()) + "j";
                return check;
            }
        }
    }
    check.passed = true;
    return check;
}

// A network whose every S-parameter follows its own course over frequency, so that any
// two of them can be told apart; the angles go round the circle, so the written tables
// are unwrapped.
std::string network(int ports, const std::string& format, const std::string& unit, const std::string& reference,
                    int points)
{
    std::string text = "! " + std::to_string(ports) + "-port fixture\n# " + unit + " S " + format + " R " +
                       reference + "\n";
    for (int k = 1; k <= points; ++k) {
        text += number(0.75 + 1.25 * k * k);
        for (int l = 1; l <= ports; ++l) {
            for (int m = 1; m <= ports; ++m) {
                // The 2-port record holds S11 S21 S12 S22: row and column trade places there.
                const int row = ports == 2 ? m : l, column = ports == 2 ? l : m;
                const double phase = 0.37 * k + 0.11 * row + 0.23 * column + 0.071 * row * column;
                const double magnitude = 0.05 + 0.9 * (phase - std::floor(phase));
                const double turn = 0.61 * k + 0.29 * row + 0.17 * column;
                const double degrees = -179 + 358 * (turn - std::floor(turn));
                const double radians = degrees * std::numbers::pi / 180;
                double first = magnitude, second = degrees;
                if (format == "DB") first = 20 * std::log10(magnitude);
                if (format == "RI") first = magnitude * std::cos(radians), second = magnitude * std::sin(radians);
                text.append(" ").append(number(first)).append(" ").append(number(second));
            }
            if (ports > 2) text += "\n";
        }
        if (ports <= 2) text += "\n";
    }
    return text;
}

// A Y, Z, H or G network, normalized, whose entries follow their own courses: Y and Z with
// a lossy diagonal, H and G of an amplifying 2-port, so that every point has its S.
std::string parameter_network(char parameter, int ports, const std::string& format, const std::string& unit,
                              const std::string& references, int points, bool dc_point = false)
{
    std::string text = "! " + std::string(1, parameter) + "-parameter fixture\n# " + unit + " " +
                       std::string(1, parameter) + " " + format + " R " + references + "\n";
    for (int k = 1; k <= points; ++k) {
        text += number(dc_point && k == 1 ? 0.0 : 0.75 + 1.25 * k * k);
        for (int l = 1; l <= ports; ++l) {
            for (int m = 1; m <= ports; ++m) {
                const int row = ports == 2 ? m : l, column = ports == 2 ? l : m;
                const double wave = std::sin(0.7 * k + 0.3 * row + 0.5 * column + 0.13 * row * column);
                const double across = std::cos(0.4 * k + 0.2 * row - 0.6 * column);
                Complex v;
                if (parameter == 'H' || parameter == 'G') {
                    const double scale[2][2] = {{parameter == 'H' ? 20.0 : 0.2, parameter == 'H' ? 0.01 : 0.3},
                                                {parameter == 'H' ? 30.0 : 3.0, parameter == 'H' ? 0.2 : 2.0}};
                    const double s = scale[row - 1][column - 1];
                    v = row == column ? Complex(s * (1.2 + wave), s * across) : Complex(s * wave, s * across);
                } else {
                    v = row == column ? Complex(1.5 + wave, across) : Complex(0.3 * wave, 0.3 * across);
                }
                const double degrees = std::arg(v) * 180 / std::numbers::pi;
                double first = std::abs(v), second = degrees;
                if (format == "DB") first = 20 * std::log10(std::abs(v));
                if (format == "RI") first = v.real(), second = v.imag();
                text.append(" ").append(number(first)).append(" ").append(number(second));
            }
            if (ports > 2) text += "\n";
        }
        if (ports <= 2) text += "\n";
    }
    return text;
}

// The same file as version 2: the keywords between the option line and the records, the
// 2-port records in the version 1 order (21_12), and `after` behind them.
std::string as_version_2(const std::string& version_1, int ports, int points, const std::string& keywords,
                         const std::string& after = "")
{
    const std::size_t option = version_1.find("\n#");
    const std::size_t records = version_1.find('\n', option + 1) + 1;
    std::string text = version_1.substr(0, option + 1);
    text.append("[Version] 2.0\n").append(version_1, option + 1, records - option - 1);
    text.append("[Number of Ports] ").append(std::to_string(ports)).append("\n");
    if (ports == 2) text.append("[Two-Port Data Order] 21_12\n");
    text.append("[Number of Frequencies] ").append(std::to_string(points)).append("\n");
    text.append(keywords).append("[Network Data]\n").append(version_1, records).append(after);
    return text;
}

struct SimulatorCase {
    std::string label;
    std::string input_name;  // the name the file is converted under
    std::string touchstone;
    int ports;
    std::vector<std::string> command_line;  // impedance words; none: the port count is answered
    std::vector<double> impedance;          // what the deck ends each port in
    bool unequal = false;                   // ports of different impedances
};

// Converts and simulates each case; returns the number of decks run.
int check_cases(const std::vector<SimulatorCase>& cases)
{
    int decks = 0, checked = 0;
    std::size_t frequencies = 0;
    for (const SimulatorCase& c : cases) {
        SCOPED_TRACE(c.label);
        TempDir dir;
        const std::string answer = c.command_line.empty() ? std::to_string(c.ports) + "\n" : "";
        const Conversion conversion = convert_file(dir, c.input_name, c.touchstone, c.command_line, answer,
                                                   library_name_for(c.input_name));
        EXPECT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        const SimulatorCheck check = check_in_simulator(conversion.library, c.touchstone, c.ports, c.impedance);
        EXPECT_TRUE(check.passed) << check.message;
        EXPECT_GT(check.frequencies, 0u);
        decks += check.decks;
        frequencies += check.frequencies;
        ++checked;
    }
    std::printf("ngspice ran %d decks (%d cases, %zu file frequencies)\n", decks, checked, frequencies);
    return decks;
}

TEST(Simulator, RealFilesAreReproduced)
{
    SKIP_WITHOUT_SIMULATOR();
    struct RealFile {
        const char* name;
        const char* converted_as;
        int ports;
        std::vector<std::string> command_line;  // for files whose option line gives no R
        double impedance;
    };
    const RealFile files[] = {
        // The comma of the file name must not reach the subcircuit name: ngspice reads
        // it as a separator in the instance line.
        {"ro,1.s1p", nullptr, 1, {}, 50},
        {"RS_ZVR_1.20_beta_f.s2p", nullptr, 2, {}, 50},
        {"BFU520_05V0_010mA_NF_SP.s2p", nullptr, 2, {}, 50},
        {"hfss_twoport.s2p", nullptr, 2, {"50", "50"}, 50},
        {"Clarity_example.S2P", nullptr, 2, {}, 50},
        {"LFCN-2352+_Plus25degC.s2p", nullptr, 2, {}, 50},
        {"designer_wilkinson_splitter.s3p", nullptr, 3, {"50", "50", "50"}, 50},
        {"EP2C+_Plus25DegC_Unit1.S3P", nullptr, 3, {}, 50},
        {"Agilent_E5071B.s4p", nullptr, 4, {}, 75},
        {"hfss_19.2.s8p", nullptr, 8, {}, 50},
    };
    std::vector<SimulatorCase> cases;
    for (const RealFile& f : files) {
        const std::string touchstone = read_file(test_data(f.name));
        ASSERT_FALSE(touchstone.empty()) << f.name;
        cases.push_back({f.name, f.converted_as != nullptr ? f.converted_as : f.name, touchstone, f.ports,
                         f.command_line, std::vector<double>(static_cast<std::size_t>(f.ports), f.impedance)});
    }
    check_cases(cases);
}

TEST(Simulator, FixturesAreReproduced)
{
    SKIP_WITHOUT_SIMULATOR();
    const std::vector<SimulatorCase> cases = {
        {"1 port, MA, asked", "load.s1p", network(1, "MA", "MHz", "50", 6), 1, {}, {50}},
        {"1 port, RI, 75 ohms", "load.s1p", network(1, "RI", "Hz", "75", 4), 1, {}, {75}},
        {"2 ports, DB, given", "amp.s2p", network(2, "DB", "GHz", "50", 5), 2, {"50", "50"}, {50, 50}},
        {"2 ports, RI, 25 ohms given", "amp.s2p", network(2, "RI", "kHz", "50", 5), 2, {"25", "25"}, {25, 25}},
        {"3 ports, RI, asked", "split.s3p", network(3, "RI", "MHz", "50", 5), 3, {}, {50, 50, 50}},
        {"3 ports, DB, 100 ohms", "split.s3p", network(3, "DB", "GHz", "100", 4), 3, {}, {100, 100, 100}},
        {"8 ports, MA, given", "bus.s8p", network(8, "MA", "GHz", "50", 3), 8,
         std::vector<std::string>(8, "50"), std::vector<double>(8, 50)},
        {"2 ports, MA, 50 and 75 ohms", "amp.s2p", network(2, "MA", "MHz", "50", 5), 2, {"50", "75"}, {50, 75},
         true},
        {"3 ports, RI, 25, 50 and 100 ohms", "split.s3p", network(3, "RI", "GHz", "50", 4), 3,
         {"25", "50", "100"}, {25, 50, 100}, true},
        {"8 ports, DB, 20 to 90 ohms", "bus.s8p", network(8, "DB", "MHz", "50", 2), 8,
         {"20", "30", "40", "50", "60", "70", "80", "90"}, {20, 30, 40, 50, 60, 70, 80, 90}, true},
        {"2 ports, S, a reference per port", "amp.s2p", network(2, "MA", "MHz", "50 75", 5), 2, {}, {50, 75}, true},
        {"1 port, Z, MA, 75 ohms", "load.s1p", parameter_network('Z', 1, "MA", "MHz", "75", 5), 1, {}, {75}},
        {"1 port, Y, a DC point", "load.s1p", parameter_network('Y', 1, "RI", "MHz", "50", 5, true), 1, {}, {50}},
        {"2 ports, Z, RI, 50 and 75 ohms in the file", "amp.s2p", parameter_network('Z', 2, "RI", "GHz", "50 75", 4),
         2, {}, {50, 75}, true},
        {"2 ports, Y, DB, 50 and 75 ohms typed", "amp.s2p", parameter_network('Y', 2, "DB", "MHz", "50", 4), 2,
         {"50", "75"}, {50, 75}, true},
        {"2 ports, H, MA", "amp.s2p", parameter_network('H', 2, "MA", "kHz", "50", 4), 2, {}, {50, 50}},
        {"2 ports, G, RI, 25 and 100 ohms typed", "amp.s2p", parameter_network('G', 2, "RI", "MHz", "50", 4), 2,
         {"25", "100"}, {25, 100}, true},
        {"3 ports, Y, MA, a reference per port", "split.s3p",
         parameter_network('Y', 3, "MA", "GHz", "25 50 100", 3), 3, {}, {25, 50, 100}, true},
        {"4 ports, Z, DB", "quad.s4p", parameter_network('Z', 4, "DB", "MHz", "50", 3), 4, {}, {50, 50, 50, 50}},
        {"version 2, 2 ports, [Reference] 50 75", "amp.s2p",
         as_version_2(network(2, "MA", "MHz", "50", 4), 2, 4, "[Reference] 50 75\n", "[Noise Data]\n1 2 3 4 5\n"), 2,
         {}, {50, 75}, true},
        {"version 2, 3 ports, Z in ohms, [Reference] over two lines", "split.s3p",
         as_version_2(parameter_network('Z', 3, "RI", "GHz", "50", 3), 3, 3, "[Reference] 25\n50 100\n", "[End]\n"),
         3, {}, {25, 50, 100}, true},
        {"version 2, 2 ports, Y in siemens, typed", "amp.s2p",
         as_version_2(parameter_network('Y', 2, "DB", "MHz", "50", 3), 2, 3, ""), 2, {"50", "75"}, {50, 75}, true},
        {"version 2, 2 ports, H", "amp.s2p", as_version_2(parameter_network('H', 2, "MA", "kHz", "50", 3), 2, 3, ""),
         2, {}, {50, 50}},
        {"2 ports, S, a DC point", "amp.s2p",
         "# MHz S RI R 50\n0 0.1 0 0.9 0 0.9 0 0.1 0\n1 0.2 0.1 0.8 -0.2 0.8 -0.2 0.2 0.1\n"
         "2 0.3 0.2 0.6 -0.4 0.6 -0.4 0.3 0.2\n",
         2, {}, {50, 50}},
    };
    check_cases(cases);
}

// The port counts of signal-integrity work, with the node names of more than 8 ports:
// the prompt answered with a whole number, or an impedance per port typed.
TEST(Simulator, ManyPortFilesAreReproduced)
{
    SKIP_WITHOUT_SIMULATOR();
    using enum PortFixtureLayout;
    std::vector<std::string> typed;
    std::vector<double> unequal;
    for (int p = 1; p <= 16; ++p) {
        unequal.push_back(20.0 + 5.0 * p);
        typed.push_back(number(unequal.back()));
    }
    const std::vector<SimulatorCase> cases = {
        {"12 ports, version 1, DB, asked", "channel.s12p", port_fixture(12, VERSION_1_WRAPPED, "DB", 4), 12, {},
         std::vector<double>(12, 50)},
        {"12 ports, version 2 Lower, RI, asked", "channel.ts", port_fixture(12, VERSION_2_LOWER, "RI", 3), 12, {},
         std::vector<double>(12, 50)},
        {"16 ports, version 2 Lower, MA, asked", "backplane.s16p", port_fixture(16, VERSION_2_LOWER, "MA", 4), 16,
         {}, std::vector<double>(16, 50)},
        {"16 ports, version 1, RI, 25 to 100 ohms", "backplane.s16p", port_fixture(16, VERSION_1_WRAPPED, "RI", 3),
         16, typed, unequal, true},
    };
    check_cases(cases);
}

// The deck that the README shows runs as it stands and prints the file's S21.
TEST(Simulator, ExampleDeckPrintsTheFileTransmission)
{
    SKIP_WITHOUT_SIMULATOR();
    const std::string examples = std::string(QUORVEL_TEST_DATA) + "/../../examples/";
    TempDir dir;
    for (const char* name : {"amp_ac.cir", "amp.lib"}) {
        const std::string bytes = read_file(examples + name);
        ASSERT_FALSE(bytes.empty()) << name;
        write_file(dir.file(name), bytes);
    }
    const ProcessResult run = run_program(simulator().path, {"-b", "amp_ac.cir"}, dir.path(), {}, 60);
    ASSERT_EQ(run.exit_status, 0) << run.out << run.err;
    // amp.s2p: S21 is 4.1 at 120 degrees, 3.2 at 80 and 2.4 at 45.
    for (const char* line : {"f = 1e9 Hz  |S21| = 4.1  angle = 120 degrees\n",
                             "f = 2e9 Hz  |S21| = 3.2  angle = 80 degrees\n",
                             "f = 3e9 Hz  |S21| = 2.4  angle = 45 degrees\n"}) {
        EXPECT_NE(run.out.find(line), std::string::npos) << line << "\n" << run.out;
    }
}

// ---- broken libraries must fail ---------------------------------------------------------

// The text with `from` replaced once, in the line that starts with `line_start`; a mark
// when it is not there, so that a stale mutation cannot pass for a working one.
std::string replace_in_line(std::string text, const std::string& line_start, const std::string& from,
                            const std::string& to)
{
    const std::size_t line = text.find("\n" + line_start);
    const std::size_t at = line == std::string::npos ? line : text.find(from, line);
    if (at == std::string::npos || at > text.find('\n', line + 1)) return "mutation did not apply: " + from;
    return text.replace(at, from.size(), to);
}

// The table rows of one source: from the line after its source line to the empty line.
std::pair<std::size_t, std::size_t> table_of(const std::string& text, const std::string& source_line_start)
{
    const std::size_t line = text.find("\n" + source_line_start);
    if (line == std::string::npos) return {std::string::npos, std::string::npos};
    const std::size_t begin = text.find('\n', line + 1) + 1;
    return {begin, text.find("\r\n\r\n", begin) + 2};
}

std::string swap_tables(std::string text, const std::string& first, const std::string& second)
{
    const auto [a, a_end] = table_of(text, first);
    const auto [b, b_end] = table_of(text, second);
    if (a == std::string::npos || b == std::string::npos || b < a_end) return "mutation did not apply";
    const std::string rows_a = text.substr(a, a_end - a), rows_b = text.substr(b, b_end - b);
    text.replace(b, b_end - b, rows_a);
    text.replace(a, a_end - a, rows_b);
    return text;
}

struct Mutation {
    const char* label;
    std::function<std::string(const std::string&)> apply;
};

void expect_each_fails(const std::string& good, const std::string& touchstone, int ports,
                       const std::vector<double>& impedance, const std::vector<Mutation>& mutations, int& decks)
{
    for (const Mutation& mutation : mutations) {
        SCOPED_TRACE(mutation.label);
        const std::string broken = mutation.apply(good);
        ASSERT_NE(broken, good);
        ASSERT_EQ(broken.find("mutation did not apply"), std::string::npos) << broken;
        const SimulatorCheck check = check_in_simulator(broken, touchstone, ports, impedance);
        decks += check.decks;
        // The simulator must run the broken model and the comparison find it out.
        EXPECT_TRUE(check.simulated) << check.message;
        EXPECT_FALSE(check.passed);
    }
}

TEST(Simulator, BrokenLibrariesFail)
{
    SKIP_WITHOUT_SIMULATOR();
    int decks = 0;
    {
        SCOPED_TRACE("equal impedances");
        const std::string touchstone = network(2, "MA", "MHz", "50", 4);
        TempDir dir;
        const Conversion conversion = convert_file(dir, "amp.s2p", touchstone, {}, "2\n", "amp.lib");
        ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        const SimulatorCheck unbroken = check_in_simulator(conversion.library, touchstone, 2, {50, 50});
        decks += unbroken.decks;
        ASSERT_TRUE(unbroken.passed) << unbroken.message;
        expect_each_fails(conversion.library, touchstone, 2, {50, 50},
                          {
                              {"S12 and S21 tables swapped", [](const std::string& t) { return swap_tables(t, "E12 ", "E21 "); }},
                              {"E21 controlled by port 2", [](const std::string& t) { return replace_in_line(t, "E21 ", "{V(10,3)}", "{V(20,3)}"); }},
                              {"E21 put into the chain of row 1", [](const std::string& t) { return replace_in_line(t, "E21 ", "E21 21 22 ", "E21 21 12 "); }},
                              {"E12 wired the wrong way round", [](const std::string& t) { return replace_in_line(t, "E12 ", "E12 12 3 ", "E12 3 12 "); }},
                          },
                          decks);
    }
    {
        // Ports of 50 and 75 ohms: the source of row l and column m scales its control by
        // sqrt(Zl / Zm), which the converter writes in its own exponent form.
        SCOPED_TRACE("unequal impedances");
        const std::string touchstone = network(2, "MA", "MHz", "50", 4);
        TempDir dir;
        const Conversion conversion = convert_file(dir, "amp.s2p", touchstone, {"50", "75"}, "", "amp.lib");
        ASSERT_EQ(conversion.run.exit_status, 0) << conversion.run.out;
        const std::string e12 = "8.164966e-001", e21 = "1.224745e+000";
        ASSERT_NE(conversion.library.find("E12 12 3 FREQ {V(20,3)*" + e12 + "}= MAG"), std::string::npos);
        ASSERT_NE(conversion.library.find("E21 21 22 FREQ {V(10,3)*" + e21 + "}= MAG"), std::string::npos);
        const std::string& with_factor = conversion.library;
        const SimulatorCheck unbroken = check_in_simulator(with_factor, touchstone, 2, {50, 75});
        decks += unbroken.decks;
        ASSERT_TRUE(unbroken.passed) << unbroken.message << "\n" << with_factor;
        const std::string e21_inverted = e12;
        expect_each_fails(with_factor, touchstone, 2, {50, 75},
                          {
                              {"factor of E21 missing", [&](const std::string& t) { return replace_in_line(t, "E21 ", "*" + e21, ""); }},
                              {"factor of E21 inverted", [&](const std::string& t) { return replace_in_line(t, "E21 ", e21, e21_inverted); }},
                              {"factor of E12 missing", [&](const std::string& t) { return replace_in_line(t, "E12 ", "*" + e12, ""); }},
                              {"S12 and S21 tables swapped", [](const std::string& t) { return swap_tables(t, "E12 ", "E21 "); }},
                          },
                          decks);
    }
    std::printf("ngspice ran %d decks\n", decks);
}

// ---- rational models: AC, transient, and a second simulator -----------------------------

// The model's S at each frequency.
std::vector<SMatrix> model_values(const RationalModel& model, const std::vector<double>& frequency)
{
    const int n = model.port_count;
    std::vector<SMatrix> s(frequency.size(), SMatrix(ix(n) * ix(n)));
    for (std::size_t k = 0; k < frequency.size(); ++k) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) s[k][ix(i) * ix(n) + ix(j)] = evaluate_entry(model, i, j, frequency[k]);
        }
    }
    return s;
}

// The largest difference between `got` and `expected` (one matrix per frequency) over
// the largest expected |S|, and where it is.
struct Difference {
    double relative = 0;
    std::string where;
};

Difference largest_difference(const std::vector<SMatrix>& got, const std::vector<SMatrix>& expected,
                              const std::vector<double>& frequency)
{
    double largest = 0;
    for (const SMatrix& s : expected) {
        for (const Complex& value : s) largest = std::max(largest, std::abs(value));
    }
    auto text = [](Complex value) {
        return number(value.real()).append(value.imag() < 0 ? "" : "+").append(number(value.imag())).append("j");
    };
    Difference worst;
    for (std::size_t k = 0; k < frequency.size(); ++k) {
        const std::size_t n = static_cast<std::size_t>(std::lround(std::sqrt(static_cast<double>(expected[k].size()))));
        for (std::size_t e = 0; e < expected[k].size(); ++e) {
            const double relative = std::abs(got[k][e] - expected[k][e]) / largest;
            if (relative > worst.relative) {
                worst.relative = relative;
                worst.where = std::string(1, 'S').append(std::to_string(e / n + 1)).append(std::to_string(e % n + 1));
                worst.where += " at " + number(frequency[k]) + " Hz: " + text(got[k][e]) + ", expected " + text(expected[k][e]);
            }
        }
    }
    return worst;
}

TEST(Simulator, RationalModelInAcIsTheModel)
{
    SKIP_WITHOUT_SIMULATOR();
    int decks = 0;
    for (const HandModel& c : hand_made_models()) {
        SCOPED_TRACE(c.label);
        const std::vector<double> frequency = pole_sweep(c.model, 5);
        const SimulatorRun run = simulate(rational_library("model", c.model, c.impedance), c.model.port_count,
                                          c.impedance, frequency);
        decks += run.decks;
        ASSERT_EQ(run.error, "");
        const Difference worst = largest_difference(run.s, model_values(c.model, frequency), frequency);
        EXPECT_LE(worst.relative, 1e-9) << worst.where;
        std::printf("%s: ngspice within %.2e of the largest |S|\n", c.label.c_str(), worst.relative);
    }
    std::printf("ngspice ran %d decks\n", decks);
}

double slowest_time_constant(const RationalModel& model)
{
    double slowest = 0;
    for (const Complex& pole : model.poles) slowest = std::max(slowest, -1.0 / pole.real());
    return slowest;
}

double fastest_time_constant(const RationalModel& model)
{
    double fastest = 1e300;
    for (const Complex& pole : model.poles) fastest = std::min(fastest, 1.0 / std::abs(pole));
    return fastest;
}

// How long the step is compared for: ten slowest time constants, but no more than 10
// cycles of a pair of quality above 50. Such a pair rings for hundreds of cycles, over
// which the trapezoidal rule's phase error needs millions of time points to stay below
// 1e-3 (an accurate run of quality 250 over ten time constants took 4 minutes to reach
// 2e-3); the long run still sees it settle.
double compared_span(const RationalModel& model)
{
    double span = 10 * slowest_time_constant(model);
    for (const Complex& pole : model.poles) {
        const double quality = std::abs(pole) / (-2 * pole.real());
        if (pole.imag() != 0 && quality > 50) span = std::min(span, 10 * 2 * std::numbers::pi / pole.imag());
    }
    return span;
}

struct Waveform {
    std::string error;
    std::vector<double> time;
    std::vector<std::vector<double>> voltage;  // at each time, each port's pin
};

// What wrdata writes under wr_singlescale: a time and `columns` values a row.
Waveform read_waveform(const std::string& text, int columns)
{
    Waveform wave;
    const char* cursor = text.c_str();
    while (true) {
        char* end = nullptr;
        const double t = std::strtod(cursor, &end);
        if (end == cursor) break;
        cursor = end;
        std::vector<double> v(ix(columns));
        for (double& value : v) {
            value = std::strtod(cursor, &end);
            cursor = end;
        }
        wave.time.push_back(t);
        wave.voltage.push_back(v);
    }
    return wave;
}

// ngspice's own tolerances (reltol 1e-3, trtol 7) leave errors of up to 0.4 of the step
// on circuits whose time constants span eight decades (measured on the 4-port model; its
// gear method does no better); these keep them below 1e-3 of the step, for up to twenty
// times the time points.
constexpr const char* accurate_options = ".options reltol=1e-7 abstol=1e-15 vntol=1e-12 trtol=1\n";

// One transient deck: port `driven` (from 0) fed by a source that rises from 0 to 1 V in
// `rise` behind its impedance, every other port ended in its impedance; `options` the
// deck's .options line, or empty for ngspice's own settings.
Waveform run_transient(const std::string& library, const std::vector<double>& impedance, int driven, double rise,
                       double stop, const std::string& options)
{
    Waveform wave;
    const int ports = static_cast<int>(impedance.size());
    TempDir dir;
    write_file(dir.file("model.lib"), library);
    std::string text = "* step into port " + std::to_string(driven + 1) + "\n.include model.lib\n";
    text += "VS drive 0 PWL(0 0 " + number(rise) + " 1)\n";
    std::string instance = "X1", voltages;
    for (int p = 0; p < ports; ++p) {
        const std::string node = "p" + std::to_string(p + 1);
        if (p == driven) {
            text.append("RS drive ");
        } else {
            text.append("RT").append(std::to_string(p + 1)).append(" 0 ");
        }
        text.append(node).append(" ").append(number(impedance[ix(p)])).append("\n");
        instance += " " + node;
        voltages += " v(" + node + ")";
    }
    text += instance + " 0 " + subcircuit_name(library) + "\n" + options;
    text += ".control\nset wr_singlescale\noption numdgt=15\ntran " + number(stop / 1000) + " " + number(stop) +
            "\nwrdata response.txt" + voltages + "\n.endc\n.end\n";
    write_file(dir.file("deck.cir"), text);
    const ProcessResult result = run_program(simulator().path, {"-b", "deck.cir"}, dir.path(), {}, 120);
    if (result.exit_status != 0) {
        wave.error = "ngspice exit status " + std::to_string(result.exit_status) + "\n" + result.out.substr(0, 2000) +
                     result.err.substr(0, 2000);
        return wave;
    }
    wave = read_waveform(read_file(dir.file("response.txt")), ports);
    if (wave.time.empty() || !(wave.time.back() >= stop * (1 - 1e-9))) wave.error = "the run did not reach its end";
    return wave;
}

// A name for each hand-made model that a test name may carry: its label's letters and
// digits, each word capitalised.
std::string model_name(const testing::TestParamInfo<std::size_t>& info)
{
    const std::string label = hand_made_models()[info.param].label;
    std::string name;
    bool word_start = true;
    for (char c : label) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            word_start = true;
            continue;
        }
        name += word_start ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        word_start = false;
    }
    return name;
}

// One model a test, so that ctest runs them side by side.
class RationalTransient : public testing::TestWithParam<std::size_t> {};

// A step into each port over the compared span, with accurate settings, against the
// response the netlist's own matrices give, to 1e-3 of the largest final pin voltage.
// Then 1000 slowest time constants with ngspice's own settings, as a user runs it: the
// response must stay within twice the true one's peak at the same times and settle where
// the matrices say.
TEST_P(RationalTransient, StepResponsesAreTheNetlists)
{
    SKIP_WITHOUT_SIMULATOR();
    const HandModel c = hand_made_models()[GetParam()];
    const std::string library = rational_library("model", c.model, c.impedance);
    const CircuitMatrices matrices = circuit_matrices(parse_netlist(library), c.impedance);
    ASSERT_EQ(matrices.error, "");
    const StateSpace system = reduce_to_state_space(matrices);
    ASSERT_EQ(system.error, "");
    const double slowest = slowest_time_constant(c.model);
    for (int driven = 0; driven < c.model.port_count; ++driven) {
        SCOPED_TRACE("port " + std::to_string(driven + 1) + " driven");
        const std::vector<double> settled = settled_response(system, driven);
        double scale = 0;
        for (double v : settled) scale = std::max(scale, std::abs(v));
        ASSERT_GT(scale, 0.0);
        // A rise far shorter than the run makes ngspice give up on its time step.
        auto rise_for = [&](double stop) { return std::max(0.1 * fastest_time_constant(c.model), 1e-7 * stop); };

        const double span = compared_span(c.model);
        const Waveform run = run_transient(library, c.impedance, driven, rise_for(span), span, accurate_options);
        ASSERT_EQ(run.error, "");
        const Response exact = ramp_step_response(system, driven, rise_for(span), run.time);
        ASSERT_EQ(exact.error, "");
        double worst = 0;
        std::string where;
        for (std::size_t k = 0; k < run.time.size(); ++k) {
            for (std::size_t q = 0; q < settled.size(); ++q) {
                const double difference = std::abs(run.voltage[k][q] - exact.voltage[k][q]);
                if (difference > worst) {
                    worst = difference;
                    where = "port " + std::to_string(q + 1) + " at " + number(run.time[k]) + " s: " +
                            number(run.voltage[k][q]) + " V, the matrices " + number(exact.voltage[k][q]) + " V";
                }
            }
        }
        EXPECT_LE(worst, 1e-3 * scale) << where;
        std::printf("port %d, %g s: within %.2e of the largest final voltage (%zu points)\n", driven + 1, span,
                    worst / scale, run.time.size());

        const double stop = 1000 * slowest;
        const Waveform wave = run_transient(library, c.impedance, driven, rise_for(stop), stop, "");
        ASSERT_EQ(wave.error, "");
        // The true response at the same times: its peak is the bound's measure.
        const Response truth = ramp_step_response(system, driven, rise_for(stop), wave.time);
        ASSERT_EQ(truth.error, "");
        double peak = 0, largest = 0;
        for (std::size_t k = 0; k < wave.time.size(); ++k) {
            for (double value : truth.voltage[k]) peak = std::max(peak, std::abs(value));
            for (double value : wave.voltage[k]) largest = std::max(largest, std::abs(value));
        }
        EXPECT_LE(largest, 2 * peak);
        for (std::size_t q = 0; q < settled.size(); ++q) {
            EXPECT_NEAR(wave.voltage.back()[q], settled[q], 1e-3 * scale) << "port " << q + 1;
        }
        std::printf("port %d, %g s: largest |v| %.4g against a true peak of %.4g (%zu points)\n", driven + 1, stop,
                    largest, peak, wave.time.size());
    }
}

INSTANTIATE_TEST_SUITE_P(HandMade, RationalTransient, testing::Range<std::size_t>(0, hand_made_models().size()),
                         model_name);

// The pulse deck of examples/ runs as it stands, and what ngspice writes there is the
// response of the committed library's own matrices to the deck's pulse, to 1e-3 of the
// step's final value at the pins.
TEST(Simulator, ExamplePulseDeckIsTheNetlists)
{
    SKIP_WITHOUT_SIMULATOR();
    const std::string examples = std::string(QUORVEL_TEST_DATA) + "/../../examples/";
    const std::string deck = read_file(examples + "lfcn_pulse.cir");
    const std::string library = read_file(examples + "LFCN-2352+_Plus25degC.lib");
    ASSERT_FALSE(deck.empty());
    ASSERT_FALSE(library.empty());

    // The pulse as the deck gives it: PULSE(low high delay rise fall width period).
    const std::size_t at = deck.find("\nV1 src 0 PULSE(");
    ASSERT_NE(at, std::string::npos) << deck;
    std::vector<double> pulse;
    const char* cursor = deck.c_str() + deck.find('(', at) + 1;
    for (char* end = nullptr;; cursor = end) {
        const double value = std::strtod(cursor, &end);
        if (end == cursor) break;
        pulse.push_back(value);
    }
    ASSERT_EQ(pulse.size(), 7u) << deck.substr(at, 80);
    ASSERT_EQ(pulse[0], 0.0);
    ASSERT_EQ(pulse[1], 1.0);
    ASSERT_EQ(pulse[3], pulse[4]) << "the reference takes a fall as long as the rise";
    const double delay = pulse[2], edge = pulse[3], width = pulse[5];

    TempDir dir;
    write_file(dir.file("lfcn_pulse.cir"), deck);
    write_file(dir.file("LFCN-2352+_Plus25degC.lib"), library);
    const ProcessResult run = run_program(simulator().path, {"-b", "lfcn_pulse.cir"}, dir.path(), {}, 120);
    ASSERT_EQ(run.exit_status, 0) << run.out << run.err;
    const Waveform wave = read_waveform(read_file(dir.file("lfcn_pulse.txt")), 2);
    ASSERT_FALSE(wave.time.empty());
    ASSERT_GE(wave.time.back(), delay + 2 * edge + width) << "the run ends before the pulse";
    ASSERT_GE(pulse[6], wave.time.back()) << "the pulse comes again";

    const std::vector<double> impedance = {50, 50};
    const CircuitMatrices matrices = circuit_matrices(parse_netlist(library), impedance);
    ASSERT_EQ(matrices.error, "");
    const StateSpace system = reduce_to_state_space(matrices);
    ASSERT_EQ(system.error, "");
    const std::vector<double> settled = settled_response(system, 0);
    double scale = 0;
    for (double v : settled) scale = std::max(scale, std::abs(v));
    ASSERT_GT(scale, 0.0);
    const Response exact = pulse_response(system, 0, delay, edge, width, wave.time);
    ASSERT_EQ(exact.error, "");
    double worst = 0;
    std::string where;
    for (std::size_t k = 0; k < wave.time.size(); ++k) {
        for (std::size_t q = 0; q < 2; ++q) {
            const double difference = std::abs(wave.voltage[k][q] - exact.voltage[k][q]);
            if (difference > worst) {
                worst = difference;
                where = std::string(q == 0 ? "V(in)" : "V(out)") + " at " + number(wave.time[k]) + " s: " +
                        number(wave.voltage[k][q]) + " V, the matrices " + number(exact.voltage[k][q]) + " V";
            }
        }
    }
    EXPECT_LE(worst, 1e-3 * scale) << where;
    // docs/plot_pulse.sh draws the run beside the matrices' response from this file.
    if (const char* path = std::getenv("QUORVEL_PLOT_DATA"); path != nullptr && *path != '\0') {
        std::FILE* out = std::fopen(path, "w");
        ASSERT_NE(out, nullptr) << path;
        std::fprintf(out, "# final value %.9g\n# time_ps ngspice_in ngspice_out matrices_in matrices_out\n", scale);
        for (std::size_t k = 0; k < wave.time.size(); ++k) {
            std::fprintf(out, "%.9g %.9g %.9g %.9g %.9g\n", wave.time[k] * 1e12, wave.voltage[k][0], wave.voltage[k][1],
                         exact.voltage[k][0], exact.voltage[k][1]);
        }
        std::fclose(out);
    }
    std::printf("the pulse deck: within %.2e of the final %.4g V (%zu points, %d states)\n", worst / scale, scale,
                wave.time.size(), system.states);
}

// ---- the same models in gnucap ----------------------------------------------------------

const std::string& gnucap()
{
    static const std::string path = on_path("gnucap");
    return path;
}

#define SKIP_WITHOUT_GNUCAP()                                                                    \
    do {                                                                                         \
        if (gnucap().empty()) {                                                                  \
            const std::string why = "gnucap is not on the PATH (tools/install-deps.sh installs it)"; \
            if (simulator_required()) FAIL() << why;                                             \
            GTEST_SKIP() << why;                                                                 \
        }                                                                                        \
    } while (false)

// A number as gnucap prints it: a mantissa and perhaps a scale suffix ("628.29u",
// "1.Meg"). False when the word does not start with a number.
bool gnucap_number(const std::string& word, double& value)
{
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    if (end == word.c_str()) return false;
    std::string suffix(end);
    for (char& c : suffix) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::pair<const char*, double> scales[] = {{"meg", 1e6}, {"f", 1e-15}, {"p", 1e-12}, {"n", 1e-9}, {"u", 1e-6},
                                                      {"m", 1e-3}, {"k", 1e3}, {"g", 1e9}, {"t", 1e12}};
    if (suffix.empty()) return true;
    for (const auto& [name, scale] : scales) {
        if (suffix == name) {
            value *= scale;
            return true;
        }
    }
    return false;
}

// S at each frequency from gnucap's AC analysis: one deck per driven port, as for ngspice,
// with one one-point analysis per frequency. The deck switches gnucap to its SPICE
// language (its own is the default) and is plain SPICE from there on. The driven port
// gets the Norton form of 1 V behind its impedance: gnucap stamps every voltage source
// with a series resistance (its `short` option, 10 uohm), which in a driving source would
// move every pin by 1e-7 of the drive.
SimulatorRun simulate_gnucap(const std::string& library, int ports, const std::vector<double>& impedance,
                             const std::vector<double>& frequency_hz)
{
    SimulatorRun run;
    const std::size_t n = ix(ports);
    run.s.assign(frequency_hz.size(), SMatrix(n * n));
    TempDir dir;
    write_file(dir.file("model.lib"), library);
    for (int driven = 1; driven <= ports; ++driven) {
        const std::string label = "gnucap deck of port " + std::to_string(driven) + ": ";
        std::string text = "* port " + std::to_string(driven) + " driven\n.simulator lang=spice\n.include model.lib\n";
        std::string instance = "X1", voltages;
        for (int p = 1; p <= ports; ++p) {
            const std::string node = std::string(1, 'p').append(std::to_string(p));
            const double z = impedance[ix(p - 1)];
            if (p == driven) text += "IS 0 " + node + " AC " + number(1 / z) + "\n";
            text += "RT" + std::to_string(p) + " " + node + " 0 " + number(z) + "\n";
            instance += " " + node;
            voltages += " vr(" + node + ") vi(" + node + ")";
        }
        text += instance + " 0 " + subcircuit_name(library) + "\n.options numdgt=15\n.print ac" + voltages + "\n";
        for (double f : frequency_hz) text += ".ac lin 1 " + number(f) + " " + number(f) + "\n";
        text += ".end\n";
        write_file(dir.file("deck.cir"), text);
        const ProcessResult result = run_program(gnucap(), {"-b", "deck.cir"}, dir.path(), {}, 120);
        ++run.decks;
        const std::string said = "\n" + result.out.substr(result.out.size() > 2000 ? result.out.size() - 2000 : 0) +
                                 result.err.substr(0, 2000);
        if (result.exit_status != 0) {
            run.error = label + "gnucap exit status " + std::to_string(result.exit_status) + said;
            return run;
        }
        // Each analysis prints its "#Freq" heading and one row.
        std::size_t k = 0;
        std::size_t start = result.out.find("\n#Freq");
        while (start != std::string::npos && k < frequency_hz.size()) {
            const std::size_t row = result.out.find('\n', start + 1);
            if (row == std::string::npos) break;
            const std::size_t row_end = std::min(result.out.find('\n', row + 1), result.out.size());
            std::vector<std::string> words;
            std::size_t i = row + 1;
            while (i < row_end) {
                while (i < row_end && std::isspace(static_cast<unsigned char>(result.out[i])) != 0) ++i;
                std::size_t j = i;
                while (j < row_end && std::isspace(static_cast<unsigned char>(result.out[j])) == 0) ++j;
                if (j > i) words.push_back(result.out.substr(i, j - i));
                i = j;
            }
            double f = 0;
            if (words.size() != 1 + 2 * n || !gnucap_number(words[0], f) ||
                std::abs(f - frequency_hz[k]) > 1e-9 * frequency_hz[k]) {
                break;
            }
            std::vector<Complex> v(n);
            bool read = true;
            for (std::size_t q = 0; q < n; ++q) {
                double re = 0, im = 0;
                read = read && gnucap_number(words[1 + 2 * q], re) && gnucap_number(words[2 + 2 * q], im);
                v[q] = {re, im};
            }
            if (!read) break;
            column_of_s(v, ix(driven - 1), impedance, run.s[k]);
            ++k;
            start = result.out.find("\n#Freq", row_end);
        }
        if (k != frequency_hz.size()) {
            run.error = label + "no response at " + number(frequency_hz[std::min(k, frequency_hz.size() - 1)]) + " Hz" + said;
            return run;
        }
    }
    return run;
}

// A second simulator of another lineage reads the same netlist and finds the same S as
// ngspice, which shows that the circuit leans on no dialect of one reader.
TEST(Simulator, RationalModelInGnucapAgreesWithNgspice)
{
    SKIP_WITHOUT_SIMULATOR();
    SKIP_WITHOUT_GNUCAP();
    int decks = 0;
    for (const HandModel& c : hand_made_models()) {
        SCOPED_TRACE(c.label);
        const std::vector<double> frequency = pole_sweep(c.model, 5);
        const std::string library = rational_library("model", c.model, c.impedance);
        const SimulatorRun ours = simulate_gnucap(library, c.model.port_count, c.impedance, frequency);
        ASSERT_EQ(ours.error, "");
        const SimulatorRun theirs = simulate(library, c.model.port_count, c.impedance, frequency);
        ASSERT_EQ(theirs.error, "");
        decks += ours.decks;
        // Its sense sources' series resistance moves the sensed currents by about 1e-5 ohm
        // over the port's reference: a few 1e-7 of the largest |S| (any misread element
        // would show as a difference of the size of S).
        const Difference from_ngspice = largest_difference(ours.s, theirs.s, frequency);
        EXPECT_LE(from_ngspice.relative, 1e-6) << from_ngspice.where;
        std::printf("%s: gnucap within %.2e of ngspice, %.2e of the model\n", c.label.c_str(), from_ngspice.relative,
                    largest_difference(ours.s, model_values(c.model, frequency), frequency).relative);
    }
    std::printf("gnucap ran %d decks\n", decks);
}


// ---- a passive model with reactive loads -------------------------------------------------

// A model reported passive stays at rest once a pulse has passed, whatever passive loads
// hang at its ports: here a capacitor at each, which the references would not show. The
// pulse is a current into port 1; the run lasts fifteen of the slowest time constants of
// the netlist with the capacitors (from its own matrices), after which every port
// voltage must be below 1e-3 of its peak.
TEST(Simulator, PulseIntoAPassiveModelWithCapacitorsDecays)
{
    SKIP_WITHOUT_SIMULATOR();
    const std::string name = "Clarity_example.S2P";
    TempDir dir;
    write_file(dir.file(name), read_file(test_data(name)));
    const ProcessResult made = run_program(QUORVEL_BINARY, {"--rational", name, "50", "50"}, dir.path(), {}, 240.0);
    ASSERT_EQ(made.exit_status, 0) << made.out;
    ASSERT_NE(made.out.find("\nPassive: "), std::string::npos) << made.out;
    const std::string library = read_file(dir.file(library_name_for(name)));

    // 3.2 pF: 50 ohms at 1 GHz, inside the file's 50 MHz to 2 GHz.
    const double capacitance = 1.0 / (2 * std::numbers::pi * 1e9 * 50);
    Netlist loaded = parse_netlist(library);
    ASSERT_EQ(loaded.error, "");
    for (int port = 0; port < 2; ++port) {
        loaded.capacitors.push_back({"CL" + std::to_string(port + 1), loaded.pins[ix(port)], loaded.pins.back(),
                                     capacitance});
    }
    // Infinite impedances: the ports carry the capacitors alone.
    const std::vector<double> open(2, INFINITY);
    const StateSpace system = reduce_to_state_space(circuit_matrices(loaded, open));
    ASSERT_EQ(system.error, "");
    double slowest = 0;
    for (const Complex& pole : natural_frequencies(system)) {
        ASSERT_LT(pole.real(), 0.0) << pole;
        slowest = std::max(slowest, -1.0 / pole.real());
    }
    // The same file's model as fitted, not enforced, has a growing mode with these loads:
    // the run below could fail.
    const ProcessResult fitted =
        run_program(QUORVEL_BINARY, {"--rational", "--rational-passive", "no", name, "50", "50"}, dir.path(), {}, 240.0);
    ASSERT_EQ(fitted.exit_status, 0) << fitted.out;
    Netlist fitted_loaded = parse_netlist(read_file(dir.file(library_name_for(name))));
    fitted_loaded.capacitors = loaded.capacitors;
    double growing = -INFINITY;
    for (const Complex& pole : natural_frequencies(reduce_to_state_space(circuit_matrices(fitted_loaded, open)))) {
        growing = std::max(growing, pole.real());
    }
    EXPECT_GT(growing, 0.0);

    const double rise = 0.1e-9, width = 0.5e-9;
    const double stop = 2 * rise + width + 15 * slowest;

    write_file(dir.file("model.lib"), library);
    std::string text = "* a current pulse into port 1, a capacitor at each port\n.include model.lib\n";
    text += "I1 0 p1 PULSE(0 1m 0 " + number(rise) + " " + number(rise) + " " + number(width) + ")\n";
    text += "C1 p1 0 " + number(capacitance) + "\nC2 p2 0 " + number(capacitance) + "\n";
    text += "X1 p1 p2 0 " + subcircuit_name(library) + "\n";
    text += ".control\nset wr_singlescale\noption numdgt=15\ntran " + number(std::min(rise / 4, stop / 1000)) + " " +
            number(stop) + "\nwrdata response.txt v(p1) v(p2)\n.endc\n.end\n";
    write_file(dir.file("deck.cir"), text);
    const ProcessResult run = run_program(simulator().path, {"-b", "deck.cir"}, dir.path(), {}, 240);
    ASSERT_EQ(run.exit_status, 0) << run.out.substr(0, 2000) << run.err.substr(0, 2000);

    const std::string response = read_file(dir.file("response.txt"));
    const char* cursor = response.c_str();
    std::vector<double> time;
    std::vector<double> largest_voltage;
    while (true) {
        char* end = nullptr;
        const double t = std::strtod(cursor, &end);
        if (end == cursor) break;
        cursor = end;
        double v = 0;
        for (int port = 0; port < 2; ++port) {
            v = std::max(v, std::abs(std::strtod(cursor, &end)));
            cursor = end;
        }
        time.push_back(t);
        largest_voltage.push_back(v);
    }
    ASSERT_FALSE(time.empty());
    ASSERT_GE(time.back(), stop * (1 - 1e-9));
    const double peak = *std::max_element(largest_voltage.begin(), largest_voltage.end());
    double tail = 0;
    for (std::size_t k = 0; k < time.size(); ++k) {
        if (time[k] >= 0.9 * stop) tail = std::max(tail, largest_voltage[k]);
    }
    ASSERT_GT(peak, 0.0);
    EXPECT_LE(tail, 1e-3 * peak);
    std::printf("%s with %.3g F at each port: peak %.4g V, at most %.3g V over the last tenth of %.4g s (%zu points)\n",
                name.c_str(), capacitance, peak, tail, stop, time.size());
}

}  // namespace
