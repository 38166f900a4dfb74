// The names of the library's nodes and elements: the pins, the ports' internal nodes,
// the chain nodes of the source blocks, and the elements' names built from them; and the
// numbers of the rational model's nodes. Every name is formed here and nowhere else.
//
// Up to 8 ports the names are digits side by side, as libraries have always had them:
// port p is pin "p", its inner node "p0", the chain of row l passes the nodes "l1" to
// "lN", the reference node is "N+1", and the source of row l, column m is "Elm". From 9
// ports on, digits side by side would meet (the reference node "10" is port 1's inner
// node, "111" could be row 1, column 11 or row 11, column 1), so larger counts take a
// naming of their own, the same for all of them: the pins and the reference node stay
// the numbers 1 to N + 1, port p's inner node is "Wp", chain node (l, m) is "Cl_m" and
// the source "El_m", whose "_" keeps the two indexes apart. A letter begins every inner
// node, so none can be a pin's number.
#pragma once

#include "model/limits.h"

#include <cstddef>

// The largest port count of the digit names.
inline constexpr int DIGIT_NAMED_PORTS = 8;

// Indexes of at most two digits keep the longest name, "C99_99", to six characters,
// which every SPICE reader takes; the writers' line buffers are sized by it.
inline constexpr int NAMEABLE_PORTS = 98;
inline constexpr std::size_t NODE_NAME_CAPACITY = 6;
static_assert(MAX_PORTS <= NAMEABLE_PORTS, "the names hold indexes of two digits and a reference node of two");

// The naming of one library, which its port count decides.
struct NodeNames {
    int port_count;
    bool digits() const { return port_count <= DIGIT_NAMED_PORTS; }
};

namespace node_names_detail {

// 0 to 99 in decimal, without leading zeros.
inline char* put_index(char* p, int value)
{
    if (value >= 10) {
        *p++ = static_cast<char>('0' + value / 10);
    }
    *p++ = static_cast<char>('0' + value % 10);
    return p;
}

}  // namespace node_names_detail

// Each function writes its name at `p` and returns the end; none takes more than
// NODE_NAME_CAPACITY characters.

// Port p's pin, 1 to N, and the reference node, N + 1.
inline char* put_pin(char* p, int port)
{
    return node_names_detail::put_index(p, port);
}
inline char* put_reference_node(char* p, NodeNames names)
{
    return put_pin(p, names.port_count + 1);
}
// The node between port p's two resistors, where the sources of its column are controlled.
inline char* put_port_inner_node(char* p, NodeNames names, int port)
{
    if (names.digits()) {
        *p++ = static_cast<char>('0' + port);
        *p++ = '0';
        return p;
    }
    *p++ = 'W';
    return node_names_detail::put_index(p, port);
}
// The index of parameter (l, m) in element names and comments: "E12", "*S12"; "E12_7".
inline char* put_parameter_index(char* p, NodeNames names, int row, int column)
{
    if (names.digits()) {
        *p++ = static_cast<char>('0' + row);
        *p++ = static_cast<char>('0' + column);
        return p;
    }
    p = node_names_detail::put_index(p, row);
    *p++ = '_';
    return node_names_detail::put_index(p, column);
}
// The chain node of row l where the source of column m begins; the source of the last
// column ends at the reference node.
inline char* put_chain_node(char* p, NodeNames names, int row, int column)
{
    if (!names.digits()) {
        *p++ = 'C';
    }
    return put_parameter_index(p, names, row, column);
}
// The index of port p in its resistors' names: "R1N", "R1P"; "R12N".
inline char* put_port_index(char* p, int port)
{
    return put_pin(p, port);
}

// The rational model's circuit numbers its nodes, as many digits as they take: the pins
// and the reference node as above, then port p's sense node N + 2p and wave node
// N + 2p + 1, then the state nodes from 3N + 2. Its element names are the kind letter
// and the number of the node the element belongs to (for a G, the node it drives, "N"
// and the node it senses: G7N12), so that no two share a name whatever the port count
// and the order.
struct StateSpaceNodes {
    int ports = 0;
    int reference() const { return ports + 1; }
    int sense(int port) const { return ports + 2 * port; }
    int wave(int port) const { return ports + 2 * port + 1; }
    int first_state() const { return 3 * ports + 2; }
};
