// The names of the library's nodes and elements: the pins, the ports' internal nodes,
// the chain nodes of the source blocks, and the elements' names built from them; and the
// numbers of the rational model's nodes. Every name is formed here and nowhere else.
//
// The names are single digits: port p is pin "p", its internal node "p0", the chain
// of row l passes the nodes "l1" to "lN", the reference node is "N+1". From 9 ports
// on, the reference node "10" would be port 1's internal node, so the naming reaches
// 8 ports, and a larger MAX_PORTS must not compile until it is extended.
#pragma once

#include "model/limits.h"

inline constexpr int NAMEABLE_PORTS = 8;
static_assert(MAX_PORTS <= NAMEABLE_PORTS, "the node names are single digits: extend them first");

namespace node_names_detail {

inline char digit(int value)
{
    return static_cast<char>('0' + value);
}

}  // namespace node_names_detail

// Each function writes its name at `p` and returns the end; the widest takes 2 characters.

// Port p's pin, 1 to N, and the reference node, N + 1.
inline char* put_pin(char* p, int port)
{
    *p++ = node_names_detail::digit(port);
    return p;
}
inline char* put_reference_node(char* p, int port_count)
{
    return put_pin(p, port_count + 1);
}
// The node between port p's two resistors, where its row of sources is controlled.
inline char* put_port_inner_node(char* p, int port)
{
    *p++ = node_names_detail::digit(port);
    *p++ = '0';
    return p;
}
// The chain node of row l where the source of column m begins; the source of the last
// column ends at the reference node.
inline char* put_chain_node(char* p, int row, int column)
{
    *p++ = node_names_detail::digit(row);
    *p++ = node_names_detail::digit(column);
    return p;
}
// The index of parameter (l, m) in element names and comments: "E12", "*S12".
inline char* put_parameter_index(char* p, int row, int column)
{
    return put_chain_node(p, row, column);
}
// The index of port p in its resistors' names: "R1N", "R1P".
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
