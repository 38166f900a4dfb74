#include "netlist/subcircuit_writer.h"

#include "netlist/number_forms.h"

#include <string_view>

namespace {

constexpr std::string_view FIRST_LINE_START = ".SUBCKT ";
// The pins: the leading 2N + 3 characters give " 1 2 ... N+1 ".
constexpr std::string_view PORT_LIST = " 1 2 3 4 5 6 7 8 9 ";

// "R%dN %d %d %e" or "R%dP %d %d %e", then the line end.
void write_resistor_line(OutputStream& out, int port, char kind, int first_node, int second_node,
                         double resistance)
{
    char line[64];
    char* p = line;
    *p++ = 'R';
    p = format_int(p, port);
    *p++ = kind;
    *p++ = ' ';
    p = format_int(p, first_node);
    *p++ = ' ';
    p = format_int(p, second_node);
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
    write_text(out, PORT_LIST.substr(0, static_cast<std::size_t>(2 * network.port_count + 3)));
    write_text(out, "\n");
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
        p = format_fixed(p, network.port_impedance[port]);
        write_text(out, std::string_view(piece, static_cast<std::size_t>(p - piece)));
    }
    write_text(out, "\n\n");
    for (int port = 1; port <= network.port_count; ++port) {
        double impedance = network.port_impedance[port];
        write_resistor_line(out, port, 'N', port, 10 * port, -impedance);
        write_resistor_line(out, port, 'P', 10 * port, 10 * port + 1, 2.0 * impedance);
    }
    write_text(out, "\n");
}

void write_closing_line(OutputStream& out)
{
    write_text(out, ".ENDS\n");
}
