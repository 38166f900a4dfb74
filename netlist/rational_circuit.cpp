#include "netlist/rational_circuit.h"

#include "netlist/node_names.h"
#include "netlist/number_forms.h"

#include <cmath>
#include <cstddef>
#include <vector>

// The circuit, with V_i and I_i the voltage and inflowing current of port i:
// - Port i: the sense source V<i> from the pin to the sense node, which has Z_i to the
//   reference; the wave node has 1 ohm to the reference and is fed V_i (a G of gain 1)
//   and Z_i I_i (an F of gain Z_i), so it stands at the incident voltage wave
//   V_i + Z_i I_i = 2 sqrt(Z_i) a_i.
// - Input j, real pole p: a node with C = 1/|p| and 1 ohm, fed by 1 A/V of the wave node,
//   stands at |p| / (s - p) times the wave: near 1 V in the band, whatever |p| is.
// - Input j, pair p = sigma + j omega: two nodes with C = 1/|p| and |p|/|sigma| ohm each,
//   the first fed by the wave node, coupled by -omega/|p| (first from second) and
//   +omega/|p| (second from first); the first is Re and the second Im of |p| / (s - p)
//   times the wave.
// - Output i: currents into the sense node make V_i - Z_i I_i, the reflected voltage wave
//   2 sqrt(Z_i) b_i = sum_j sqrt(Z_i / Z_j) (S_ij) (V_j + Z_j I_j), which is Z_i times the
//   injected current: each gain is the model's coefficient over sqrt(Z_i Z_j).
// So C runs over 1/|p|, resistors are 1 ohm, Z_i, or |p|/|sigma| (twice the quality of
// a pair, so above 1e3 only for a quality above 500), and the gains are near the size of
// S over Z.

namespace {

// One element line: the name pieces, the node numbers, and a value unless the line ends
// in a source name or "0".
class Line {
public:
    Line& text(std::string_view piece)
    {
        for (char c : piece) *end_++ = c;
        return *this;
    }
    Line& number(int value)
    {
        end_ = format_int(end_, value);
        return *this;
    }
    Line& node(int value)
    {
        *end_++ = ' ';
        return number(value);
    }
    Line& value(double v)
    {
        *end_++ = ' ';
        end_ = format_exponent17(end_, v);
        return *this;
    }
    void write(OutputStream& out)
    {
        *end_++ = '\n';
        write_text(out, std::string_view(buffer_, static_cast<std::size_t>(end_ - buffer_)));
    }

private:
    char buffer_[4 * NUMBER_FORM_CAPACITY];
    char* end_ = buffer_;
};

void write_resistor(OutputStream& out, int node, int reference, double resistance)
{
    Line().text("R").number(node).node(node).node(reference).value(resistance).write(out);
}

void write_capacitor(OutputStream& out, int node, int reference, double capacitance)
{
    Line().text("C").number(node).node(node).node(reference).value(capacitance).write(out);
}

// A current of gain * V(control) into `node`; a gain of exactly 0 writes nothing.
void write_gain(OutputStream& out, int node, int control, int reference, double gain)
{
    if (gain == 0.0) return;
    Line()
        .text("G")
        .number(node)
        .text("N")
        .number(control)
        .node(reference)
        .node(node)
        .node(control)
        .node(reference)
        .value(gain)
        .write(out);
}

void write_comment(OutputStream& out, std::string_view text, int number)
{
    Line().text("* ").text(text).number(number).write(out);
}

}  // namespace

void write_rational_circuit(OutputStream& out, const RationalModel& model, std::span<const double> impedance,
                            std::span<const std::string_view> comment_lines)
{
    const StateSpaceNodes nodes{model.port_count};
    const int n = model.port_count;
    const int ref = nodes.reference();
    auto z = [&](int port) { return impedance[static_cast<std::size_t>(port - 1)]; };

    for (std::string_view line : comment_lines) {
        write_text(out, "* ");
        write_text(out, line.substr(0, line.find('\n')));
        write_text(out, "\n");
    }
    write_text(out, "*");
    for (int port = 1; port <= n; ++port) {
        char piece[NUMBER_FORM_CAPACITY + 16];
        char* p = piece;
        *p++ = ' ';
        *p++ = 'Z';
        p = format_int(p, port);
        *p++ = '=';
        p = format_fixed(p, z(port));
        write_text(out, std::string_view(piece, static_cast<std::size_t>(p - piece)));
    }
    write_text(out, "\n");

    for (int port = 1; port <= n; ++port) {
        write_text(out, "\n");
        write_comment(out, "port ", port);
        const int sense = nodes.sense(port), wave = nodes.wave(port);
        Line().text("V").number(port).node(port).node(sense).text(" 0").write(out);
        write_resistor(out, sense, ref, z(port));
        write_resistor(out, wave, ref, 1.0);
        write_gain(out, wave, port, ref, 1.0);
        Line().text("F").number(wave).node(ref).node(wave).text(" V").number(port).value(z(port)).write(out);
    }

    // The state nodes of every input, and each pole's coefficient for its nodes: the
    // output gains are these times the residues.
    const std::size_t pole_count = model.poles.size();
    std::vector<int> first_node(pole_count);
    int node = nodes.first_state();
    for (std::size_t k = 0; k < pole_count; ++k) {
        first_node[k] = node;
        node += model.poles[k].imag() == 0.0 ? 1 : 2;
    }
    const int states_per_input = node - nodes.first_state();
    auto state_node = [&](int input, std::size_t k) { return first_node[k] + (input - 1) * states_per_input; };

    for (int input = 1; input <= n; ++input) {
        write_text(out, "\n");
        write_comment(out, "states of input ", input);
        const int wave = nodes.wave(input);
        for (std::size_t k = 0; k < pole_count; ++k) {
            const std::complex<double> pole = model.poles[k];
            const double size = std::abs(pole);
            const int first = state_node(input, k);
            if (pole.imag() == 0.0) {
                write_capacitor(out, first, ref, 1.0 / size);
                write_resistor(out, first, ref, 1.0);
                write_gain(out, first, wave, ref, 1.0);
            } else {
                const int second = first + 1;
                const double loss = size / -pole.real();
                const double coupling = pole.imag() / size;
                write_capacitor(out, first, ref, 1.0 / size);
                write_resistor(out, first, ref, loss);
                write_gain(out, first, wave, ref, 1.0);
                write_gain(out, first, second, ref, -coupling);
                write_capacitor(out, second, ref, 1.0 / size);
                write_resistor(out, second, ref, loss);
                write_gain(out, second, first, ref, coupling);
            }
        }
    }

    const std::size_t entries = entry_count(model);
    for (int row = 1; row <= n; ++row) {
        write_text(out, "\n");
        write_comment(out, "reflected wave of port ", row);
        const int sense = nodes.sense(row);
        for (int input = 1; input <= n; ++input) {
            const std::size_t entry = static_cast<std::size_t>((row - 1) * n + (input - 1));
            const double scale = 1.0 / std::sqrt(z(row) * z(input));
            write_gain(out, sense, nodes.wave(input), ref, model.constant[entry] * scale);
            for (std::size_t k = 0; k < pole_count; ++k) {
                const std::complex<double> pole = model.poles[k];
                const std::complex<double> residue = model.residues[k * entries + entry];
                const double weight = scale / std::abs(pole);
                const int first = state_node(input, k);
                if (pole.imag() == 0.0) {
                    write_gain(out, sense, first, ref, residue.real() * weight);
                } else {
                    write_gain(out, sense, first, ref, 2.0 * residue.real() * weight);
                    write_gain(out, sense, first + 1, ref, -2.0 * residue.imag() * weight);
                }
            }
        }
    }
}
