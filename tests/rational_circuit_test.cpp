// The state-space circuit of a rational model, read back by the circuit check's own
// netlist reader and solved from its own nodal equations: what it shows at its pins must
// be the model, its natural frequencies the model's poles, and its lines what every SPICE
// reader takes.
#include "netlist/rational_circuit.h"

#include "model/rational_model.h"
#include "netlist/number_forms.h"
#include "support/circuit_check.h"
#include "support/rational_support.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace {

std::size_t ix(int i)
{
    return static_cast<std::size_t>(i);
}

// Frequencies from 1 Hz to 1e12 Hz, ten a decade, and each pole's own frequency where
// the response changes fastest.
std::vector<double> sweep(const RationalModel& model)
{
    std::vector<double> frequency;
    for (int k = 0; k <= 120; ++k) frequency.push_back(std::pow(10.0, k / 10.0));
    for (const Complex& pole : model.poles) frequency.push_back(std::abs(pole.imag() == 0 ? pole : pole.imag()) / (2 * std::numbers::pi));
    return frequency;
}

double largest_entry(const RationalModel& model, const std::vector<double>& frequency)
{
    double largest = 0;
    for (double f : frequency) {
        for (int i = 0; i < model.port_count; ++i) {
            for (int j = 0; j < model.port_count; ++j) largest = std::max(largest, std::abs(evaluate_entry(model, i, j, f)));
        }
    }
    return largest;
}

TEST(RationalCircuit, SolvedNetlistIsTheModel)
{
    for (const HandModel& c : hand_made_models()) {
        SCOPED_TRACE(c.label);
        const Netlist netlist = parse_netlist(rational_library("model", c.model, c.impedance));
        ASSERT_EQ(netlist.error, "");
        const std::vector<double> frequency = sweep(c.model);
        const Solution solution = solve_netlist(netlist, frequency, c.impedance);
        ASSERT_EQ(solution.error, "");
        const double largest = largest_entry(c.model, frequency);
        const int n = c.model.port_count;
        double worst = 0;
        for (std::size_t k = 0; k < frequency.size(); ++k) {
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    const Complex expected = evaluate_entry(c.model, i, j, frequency[k]);
                    const Complex got = solution.points[k].power_wave_s[ix(i) * ix(n) + ix(j)];
                    worst = std::max(worst, std::abs(got - expected) / largest);
                    EXPECT_LE(std::abs(got - expected), 1e-9 * largest)
                        << "S" << i + 1 << j + 1 << " at " << frequency[k] << " Hz: " << got << " against " << expected;
                }
            }
        }
        std::printf("%s: largest difference %.2e of the largest |S|\n", c.label.c_str(), worst);
    }
}

// The models of the physical networks are the networks: their poles and residues were
// worked out by hand, so this shows that the other tests' oracle is right for them.
TEST(RationalCircuit, KnownNetworksAreTheirModels)
{
    for (const HandModel& c : hand_made_models()) {
        if (!c.network) continue;
        SCOPED_TRACE(c.label);
        const int n = c.model.port_count;
        for (double f : sweep(c.model)) {
            const SMatrix exact = c.network(f);
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < n; ++j) {
                    const Complex model = evaluate_entry(c.model, i, j, f);
                    EXPECT_LE(std::abs(model - exact[ix(i) * ix(n) + ix(j)]), 1e-12)
                        << "S" << i + 1 << j + 1 << " at " << f << " Hz: " << model << " against " << exact[ix(i) * ix(n) + ix(j)];
                }
            }
        }
    }
}

// Ended in its references, every port's incident wave is zero, so the circuit's natural
// frequencies are the model's poles, each once for every input, and all decay.
TEST(RationalCircuit, NaturalFrequenciesAreThePolesOfEveryInput)
{
    for (const HandModel& c : hand_made_models()) {
        SCOPED_TRACE(c.label);
        const Netlist netlist = parse_netlist(rational_library("model", c.model, c.impedance));
        ASSERT_EQ(netlist.error, "");
        const CircuitMatrices matrices = circuit_matrices(netlist, c.impedance);
        ASSERT_EQ(matrices.error, "");
        const StateSpace system = reduce_to_state_space(matrices);
        ASSERT_EQ(system.error, "");
        std::vector<Complex> found = natural_frequencies(system);
        std::vector<Complex> expected;
        for (int input = 0; input < c.model.port_count; ++input) {
            for (const Complex& pole : c.model.poles) {
                expected.push_back(pole);
                if (pole.imag() != 0) expected.push_back(std::conj(pole));
            }
        }
        ASSERT_EQ(found.size(), expected.size());
        for (const Complex& s : found) EXPECT_LT(s.real(), 0) << s;
        // Each expected pole takes the nearest one found that is still free.
        for (const Complex& pole : expected) {
            auto nearest = std::min_element(found.begin(), found.end(), [&](const Complex& a, const Complex& b) {
                return std::abs(a - pole) < std::abs(b - pole);
            });
            EXPECT_LE(std::abs(*nearest - pole), 1e-7 * std::abs(pole)) << pole << " found as " << *nearest;
            found.erase(nearest);
        }
    }
}

// The step response that the simulator tests take as the truth, from the eigen
// decomposition, against two paths that owe nothing to it: the matrix exponential during
// the rise and over the first fast time constants (over eight decades of time constants
// its squarings lose 1e-7 by the slowest), and the DC solution long after.
TEST(RationalCircuit, ModalStepResponseIsTheExponentials)
{
    for (const HandModel& c : hand_made_models()) {
        SCOPED_TRACE(c.label);
        const std::string library = rational_library("model", c.model, c.impedance);
        const StateSpace system = reduce_to_state_space(circuit_matrices(parse_netlist(library), c.impedance));
        ASSERT_EQ(system.error, "");
        double fastest = 1e300, slowest = 0;
        for (const Complex& pole : c.model.poles) {
            fastest = std::min(fastest, 1 / std::abs(pole));
            slowest = std::max(slowest, -1 / pole.real());
        }
        const double rise = 0.1 * fastest;
        const std::vector<double> times = {0.0, 1e-6 * rise, 0.5 * rise, rise, 3 * fastest, 30 * fastest, 100 * slowest};
        for (int driven = 0; driven < c.model.port_count; ++driven) {
            SCOPED_TRACE("port " + std::to_string(driven + 1) + " driven");
            const Response modal = ramp_step_response(system, driven, rise, times);
            ASSERT_EQ(modal.error, "");
            for (std::size_t k = 0; k + 1 < times.size(); ++k) {
                const std::vector<double> expected = ramp_step_response_by_exponential(system, driven, rise, times[k]);
                for (std::size_t q = 0; q < expected.size(); ++q) {
                    EXPECT_NEAR(modal.voltage[k][q], expected[q], 1e-12) << "pin " << q + 1 << " at " << times[k] << " s";
                }
            }
            const std::vector<double> settled = settled_response(system, driven);
            for (std::size_t q = 0; q < settled.size(); ++q) EXPECT_NEAR(modal.voltage.back()[q], settled[q], 1e-12) << "pin " << q + 1;
        }
    }
}

// Lines that SPICE readers of every dialect take: numbers for nodes, the allowed element
// kinds with their plain word counts, plain numeric values, short lines and names.
struct Lint {
    std::vector<std::string> faults;
    double smallest = 1e300, largest = 0;  // of every value but the 0 V sources'
};

bool is_number_word(const std::string& word)
{
    return !word.empty() && std::all_of(word.begin(), word.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

Lint lint(const std::string& library)
{
    Lint result;
    const Netlist netlist = parse_netlist(library);
    if (!netlist.error.empty()) {
        result.faults.push_back(netlist.error);
        return result;
    }
    if (!netlist.sources.empty()) result.faults.push_back("a frequency table");
    std::size_t start = 0;
    while (start < library.size()) {
        const std::size_t end = library.find("\r\n", start);
        if (end == std::string::npos) {
            result.faults.push_back("a line without CR LF");
            break;
        }
        const std::string line = library.substr(start, end - start);
        start = end + 2;
        if (line.find_first_of("\r\n") != std::string::npos) result.faults.push_back("a bare line end: " + line);
        if (line.empty() || line[0] == '*' || line[0] == '.') continue;
        if (line.size() > 80) result.faults.push_back("longer than 80 characters: " + line);
        std::vector<std::string> words;
        for (std::size_t i = 0; i < line.size();) {
            const std::size_t space = std::min(line.find(' ', i), line.size());
            words.push_back(line.substr(i, space - i));
            i = space + 1;
        }
        const char kind = line[0];
        const std::size_t node_words = kind == 'G' || kind == 'E' ? 4 : 2;
        if (std::string("RCEFGV").find(kind) == std::string::npos) result.faults.push_back("element kind: " + line);
        if (words[0].size() > 16) result.faults.push_back("a long name: " + line);
        for (std::size_t w = 1; w <= node_words && w < words.size(); ++w) {
            if (!is_number_word(words[w])) result.faults.push_back("node " + words[w] + ": " + line);
        }
        if (kind == 'V') {
            if (words.back() != "0") result.faults.push_back("a source that is not a 0 V sense: " + line);
            continue;
        }
        // The reader takes "inf" and "nan" as numbers; no simulator does.
        const double value = std::abs(std::stod(words.back()));
        if (!std::isfinite(value)) result.faults.push_back("a value that is no finite number: " + line);
        result.smallest = std::min(result.smallest, value);
        result.largest = std::max(result.largest, value);
    }
    // Every node reaches the reference through resistors and 0 V sources alone.
    std::map<std::string, std::string> parent;
    auto root = [&](std::string node) {
        while (parent.count(node) != 0 && parent[node] != node) node = parent[node];
        return node;
    };
    auto join = [&](const std::string& a, const std::string& b) {
        parent.try_emplace(a, a);
        parent.try_emplace(b, b);
        parent[root(a)] = root(b);
    };
    std::vector<std::string> nodes(netlist.pins.begin(), netlist.pins.end());
    for (const NetlistResistor& r : netlist.resistors) join(r.node_a, r.node_b);
    for (const NetlistTwoTerminal& v : netlist.voltage_sources) join(v.node_a, v.node_b);
    for (const NetlistTwoTerminal& c : netlist.capacitors) nodes.insert(nodes.end(), {c.node_a, c.node_b});
    for (const NetlistControlled& e : netlist.controlled) {
        nodes.insert(nodes.end(), {e.out_plus, e.out_minus});
        if (e.kind != 'F') nodes.insert(nodes.end(), {e.control_plus, e.control_minus});
    }
    const std::string reference = netlist.pins.back();
    parent.try_emplace(reference, reference);
    for (const std::string& node : nodes) {
        parent.try_emplace(node, node);
        if (root(node) != root(reference)) result.faults.push_back("node " + node + " has no resistor path to the reference");
    }
    return result;
}

TEST(RationalCircuit, NetlistLint)
{
    std::vector<HandModel> models = hand_made_models();
    // Ports and states past one digit, so that names of two numbers meet.
    models.push_back({"10 ports", spread_model(10, {{-1e8, 0}, {-2e8, 3e9}}), std::vector<double>(10, 50), {}});
    double smallest = 1e300, largest = 0;
    for (const HandModel& c : models) {
        SCOPED_TRACE(c.label);
        const Lint result = lint(rational_library("model", c.model, c.impedance, {"Rational model: a line"}));
        for (const std::string& fault : result.faults) ADD_FAILURE() << fault;
        EXPECT_GE(result.smallest, 1e-12);
        EXPECT_LE(result.largest, 1e3);
        smallest = std::min(smallest, result.smallest);
        largest = std::max(largest, result.largest);
    }
    std::printf("element values from %.3e to %.3e\n", smallest, largest);
    // The lint must see what it looks for.
    const std::string good = rational_library("model", hand_made_models()[0].model, {50});
    ASSERT_TRUE(lint(good).faults.empty());
    auto broken = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return lint(text.replace(at, from.size(), to)).faults.size();
    };
    EXPECT_GT(broken("R5 5 2 ", "R5 5 6 "), 0u);                // state node cut off from the reference
    EXPECT_GT(broken("C5 5 2 1.0", "C5 5 2 {1.0"), 0u);         // an expression
    EXPECT_GT(broken("V1 1 3 0", "V1 1 3 1"), 0u);              // a source that is not a sense
    EXPECT_GT(broken("\r\nR4 4", "\nR4 4"), 0u);                // a bare line feed
    EXPECT_GT(broken("C5 5 2 ", "L5 5 2 "), 0u);                // another kind
    EXPECT_GT(broken("R5 5 2 1.0000000000000000e+000", "R5 5 2 1.0 m=2"), 0u);  // a multiplier
    EXPECT_GT(broken("\r\n* port 1", "\r\n.options gmin=1e-15\r\n* port 1"), 0u);  // an option line
    EXPECT_GT(broken("\r\n* port 1", "\r\n.param g=1\r\n* port 1"), 0u);  // a parameter
    EXPECT_GT(broken("R5 5 2 1.0000000000000000e+000", "R5 5 2 1k"), 0u);  // a scale suffix
    EXPECT_GT(broken("G5N4 2 5 4 2 1.0000000000000000e+000", "G5N4 2 5 4 2 nan"), 0u);
}

// The whole file of one real pole at -1e9 rad/s with residue 2e8 and D = 0.1, 50 ohms:
// S = 0.1 + 2e8 / (s + 1e9), 0.3 at DC.
TEST(RationalCircuit, OnePoleLibraryBytes)
{
    RationalModel model;
    model.port_count = 1;
    model.poles = {{-1e9, 0}};
    model.residues = {{2e8, 0}};
    model.constant = {0.1};
    const std::string_view comments[] = {"Rational model: 1 poles, RMS error 0.000000e+000."};
    const std::string text = rational_library("load", model, {50}, {comments[0]});
    const std::string expected =
        ".SUBCKT load 1 2 \r\n"
        "* Rational model: 1 poles, RMS error 0.000000e+000.\r\n"
        "* Z1=50.000000\r\n"
        "\r\n"
        "* port 1\r\n"
        "V1 1 3 0\r\n"
        "R3 3 2 5.0000000000000000e+001\r\n"
        "R4 4 2 1.0000000000000000e+000\r\n"
        "G4N1 2 4 1 2 1.0000000000000000e+000\r\n"
        "F4 2 4 V1 5.0000000000000000e+001\r\n"
        "\r\n"
        "* states of input 1\r\n"
        "C5 5 2 1.0000000000000001e-009\r\n"
        "R5 5 2 1.0000000000000000e+000\r\n"
        "G5N4 2 5 4 2 1.0000000000000000e+000\r\n"
        "\r\n"
        "* reflected wave of port 1\r\n"
        "G3N4 2 3 4 2 2.0000000000000000e-003\r\n"
        "G3N5 2 3 5 2 4.0000000000000001e-003\r\n"
        ".ENDS\r\n";
    EXPECT_EQ(show_bytes(text), show_bytes(expected));
}

TEST(RationalCircuit, PreciseExponentForm)
{
    const std::pair<double, const char*> cases[] = {
        {50.0, "5.0000000000000000e+001"},
        {-0.1, "-1.0000000000000001e-001"},
        {1e-9, "1.0000000000000001e-009"},
        {0.0, "0.0000000000000000e+000"},
        {-0.0, "0.0000000000000000e+000"},
        {1e23, "9.9999999999999992e+022"},
        {2.5e-300, "2.5000000000000000e-300"},
        {1.0 / 3.0, "3.3333333333333331e-001"},
    };
    for (const auto& [value, form] : cases) {
        char text[NUMBER_FORM_CAPACITY];
        const std::string written(text, format_exponent17(text, value));
        EXPECT_EQ(written, form);
        EXPECT_EQ(std::stod(written), value == 0 ? 0.0 : value);
    }
}

}  // namespace
