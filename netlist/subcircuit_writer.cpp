#include "netlist/subcircuit_writer.h"

#include "netlist/node_names.h"
#include "netlist/number_forms.h"

#include <string_view>

namespace {

constexpr std::string_view FIRST_LINE_START = ".SUBCKT ";

// "R<port>N <pin> <inner node> %e" or "R<port>P <inner node> <chain node> %e", then the
// line end.
void write_resistor_line(OutputStream& out, NodeNames names, int port, char kind, double resistance)
{
    // The name, two nodes and the value, each with the blank or line feed after it.
    char line[4 * (NODE_NAME_CAPACITY + 2) + NUMBER_FORM_CAPACITY];
    char* p = line;
    *p++ = 'R';
    p = put_port_index(p, port);
    *p++ = kind;
    *p++ = ' ';
    if (kind == 'N') {
        p = put_pin(p, port);
        *p++ = ' ';
        p = put_port_inner_node(p, names, port);
    } else {
        p = put_port_inner_node(p, names, port);
        *p++ = ' ';
        p = put_chain_node(p, names, port, 1);
    }
    *p++ = ' ';
    p = format_exponent(p, resistance);
    *p++ = '\n';
    write_text(out, std::string_view(line, static_cast<std::size_t>(p - line)));
}

}  // namespace

void write_first_line(OutputStream& out, const NetworkData& network)
{
    write_text(out, FIRST_LINE_START);
    // A line feed in the name would end the first line early: the name stops before it.
    write_text(out, network.subcircuit_name.substr(0, network.subcircuit_name.find('\n')));
    // The pins " 1 2 ... N+1 ".
    char pins[(MAX_PORTS + 1) * (NODE_NAME_CAPACITY + 1) + 2];
    char* p = pins;
    for (int port = 1; port <= network.port_count; ++port) {
        *p++ = ' ';
        p = put_pin(p, port);
    }
    *p++ = ' ';
    p = put_reference_node(p, NodeNames{network.port_count});
    *p++ = ' ';
    *p++ = '\n';
    write_text(out, std::string_view(pins, static_cast<std::size_t>(p - pins)));
}

void write_comment_line(OutputStream& out, std::string_view text)
{
    write_text(out, "*");
    write_text(out, text);
    write_text(out, "\n");
}

void write_port_network(OutputStream& out, const NetworkData& network)
{
    write_text(out, "*");
    for (int port = 1; port <= network.port_count; ++port) {
        char piece[NUMBER_FORM_CAPACITY + 16];
        char* p = piece;
        *p++ = ' ';
        *p++ = 'Z';
        p = format_int(p, port);
        *p++ = '=';
        p = format_fixed(p, network.port_impedance[static_cast<std::size_t>(port - 1)]);
        write_text(out, std::string_view(piece, static_cast<std::size_t>(p - piece)));
    }
    write_text(out, "\n\n");
    const NodeNames names{network.port_count};
    for (int port = 1; port <= network.port_count; ++port) {
        double impedance = network.port_impedance[static_cast<std::size_t>(port - 1)];
        write_resistor_line(out, names, port, 'N', -impedance);
        write_resistor_line(out, names, port, 'P', 2.0 * impedance);
    }
    write_text(out, "\n");
}

void write_closing_line(OutputStream& out)
{
    write_text(out, ".ENDS\n");
}
