#include "netlist/node_names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

template <typename Put, typename... Values>
std::string name_of(Put put, Values... values)
{
    char field[NODE_NAME_CAPACITY + 8];
    char* end = put(field, values...);
    return std::string(field, static_cast<std::size_t>(end - field));
}

TEST(NodeNames, AsTheLibraryWritesThem)
{
    struct Case {
        int ports;
        std::string reference, inner_2, chain_8_7, index_1_2, chain_12_7, index_12_12;
    };
    // Digits side by side up to 8 ports; from 9 on, a letter and "_" between indexes.
    const Case cases[] = {
        {1, "2", "20", "87", "12", "", ""},
        {8, "9", "20", "87", "12", "", ""},
        {9, "10", "W2", "C8_7", "1_2", "", ""},
        {12, "13", "W2", "C8_7", "1_2", "C12_7", "12_12"},
        {64, "65", "W2", "C8_7", "1_2", "C12_7", "12_12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ports);
        const NodeNames names{c.ports};
        EXPECT_EQ(name_of(put_pin, 3), "3");
        EXPECT_EQ(name_of(put_pin, 12), "12");
        EXPECT_EQ(name_of(put_port_index, 5), "5");
        EXPECT_EQ(name_of(put_port_index, 64), "64");
        EXPECT_EQ(name_of(put_reference_node, names), c.reference);
        EXPECT_EQ(name_of(put_port_inner_node, names, 2), c.inner_2);
        EXPECT_EQ(name_of(put_chain_node, names, 8, 7), c.chain_8_7);
        EXPECT_EQ(name_of(put_parameter_index, names, 1, 2), c.index_1_2);
        if (!c.chain_12_7.empty()) {
            EXPECT_EQ(name_of(put_chain_node, names, 12, 7), c.chain_12_7);
            EXPECT_EQ(name_of(put_parameter_index, names, 12, 12), c.index_12_12);
        }
    }
    EXPECT_EQ(name_of(put_chain_node, NodeNames{MAX_PORTS}, MAX_PORTS, MAX_PORTS).size(), NODE_NAME_CAPACITY);
}

bool spice_word(const std::string& name)
{
    for (char c : name) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
        if (!letter && !(c >= '0' && c <= '9') && c != '_') {
            return false;
        }
    }
    return !name.empty() && name.size() <= NODE_NAME_CAPACITY;
}

// Every node of the subcircuit has a name of its own at every port count: a pin, the
// reference node, a port's inner node and a chain node never share one, and none is the
// ground node 0. The elements' names are each their own as well, and every name is a
// plain word of letters, digits and "_" that a SPICE reader takes. A SPICE reader knows no
// letter case, so names are compared without it.
TEST(NodeNames, NoTwoNodesOrElementsShareAName)
{
    auto folded = [](std::string name) {
        for (char& c : name) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        return name;
    };
    for (int ports = 1; ports <= MAX_PORTS; ++ports) {
        SCOPED_TRACE(std::to_string(ports) + " ports");
        const NodeNames names{ports};
        std::set<std::string> nodes, elements;
        std::size_t node_count = 0, element_count = 0;
        auto node = [&](const std::string& name) {
            EXPECT_NE(name, "0");
            EXPECT_TRUE(spice_word(name)) << name;
            nodes.insert(folded(name));
            ++node_count;
        };
        auto element = [&](const std::string& name) {
            EXPECT_TRUE(spice_word(name)) << name;
            elements.insert(folded(name));
            ++element_count;
        };
        for (int p = 1; p <= ports; ++p) {
            node(name_of(put_pin, p));
            node(name_of(put_port_inner_node, names, p));
            const std::string port_index = name_of(put_port_index, p);
            element("R" + port_index + "N");
            element("R" + port_index + "P");
            for (int m = 1; m <= ports; ++m) {
                node(name_of(put_chain_node, names, p, m));
                const std::string parameter_index = name_of(put_parameter_index, names, p, m);
                element("E" + parameter_index);
            }
        }
        node(name_of(put_reference_node, names));
        EXPECT_EQ(nodes.size(), node_count);
        EXPECT_EQ(elements.size(), element_count);
    }
}

}  // namespace
