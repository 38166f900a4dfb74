#include "netlist/node_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

template <typename Put, typename... Values>
std::string name_of(Put put, Values... values)
{
    char field[8];
    char* end = put(field, values...);
    return std::string(field, static_cast<std::size_t>(end - field));
}

TEST(NodeNames, AsTheLibraryWritesThem)
{
    EXPECT_EQ(name_of(put_pin, 3), "3");
    EXPECT_EQ(name_of(put_reference_node, 8), "9");
    EXPECT_EQ(name_of(put_port_inner_node, 2), "20");
    EXPECT_EQ(name_of(put_chain_node, 8, 7), "87");
    EXPECT_EQ(name_of(put_parameter_index, 1, 2), "12");
    EXPECT_EQ(name_of(put_port_index, 5), "5");
}

// Every node of the subcircuit has a name of its own at every port count: a pin, the
// reference node, a port's inner node and a chain node never share one, and none is the
// ground node 0.
TEST(NodeNames, NoTwoNodesShareAName)
{
    for (int ports = 1; ports <= MAX_PORTS; ++ports) {
        std::set<std::string> names;
        std::size_t nodes = 0;
        auto add = [&](const std::string& name) {
            EXPECT_NE(name, "0") << ports;
            names.insert(name);
            ++nodes;
        };
        for (int p = 1; p <= ports; ++p) {
            add(name_of(put_pin, p));
            add(name_of(put_port_inner_node, p));
            for (int m = 1; m <= ports; ++m) {
                add(name_of(put_chain_node, p, m));
            }
        }
        add(name_of(put_reference_node, ports));
        EXPECT_EQ(names.size(), nodes) << ports << " ports";
    }
}

}  // namespace
