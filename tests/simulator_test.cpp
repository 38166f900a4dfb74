// The written library in a real simulator: ngspice runs it with each port driven in turn,
// and the S-parameters formed from the port voltages it computes must be the file's.
// The file's S come from the circuit check's own Touchstone reader, not the product's.
#include "support/circuit_check.h"
#include "support/conversion.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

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

Simulator find_simulator()
{
    Simulator found;
    std::string candidate;
    const char* path_variable = std::getenv("PATH");
    std::string search = path_variable != nullptr ? path_variable : "";
    for (std::size_t start = 0; start <= search.size();) {
        std::size_t end = search.find(':', start);
        if (end == std::string::npos) end = search.size();
        std::string directory = search.substr(start, end - start);
        std::string file = (directory.empty() ? std::string(".") : directory) + "/ngspice";
        if (access(file.c_str(), X_OK) == 0) {
            candidate = file;
            break;
        }
        start = end + 1;
    }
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
            const std::size_t d = static_cast<std::size_t>(driven - 1);
            const double zd = impedance[d];
            const Complex a_driven = (v[d] + zd * ((1.0 - v[d]) / zd)) / (2 * std::sqrt(zd));
            for (std::size_t q = 0; q < n; ++q) {
                const double z = impedance[q];
                const Complex current = q == d ? (1.0 - v[q]) / z : -v[q] / z;
                const Complex b = (v[q] - z * current) / (2 * std::sqrt(z));
                run.s[k][q * n + d] = b / a_driven;
            }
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

}  // namespace
