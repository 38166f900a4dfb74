/*
 * Compares the text of a subcircuit file, byte for byte, with what the writer functions produce
 * from small networks built by hand. One test runs the functions in the order of a complete file:
 * first line, comments, port network, tables, closing line. The others take a single function
 * through tables of cases, with the output gathered in memory by one helper. Line ends are CR LF
 * and exponents have three digits throughout.
 */
#include "netlist/subcircuit_writer.h"

#include "netlist/source_tables.h"
#include "support/expected_texts.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

namespace {

using Network = std::unique_ptr<NetworkData>;

// Port impedances are filled from index 0 in the order given. Ports beyond the list keep what
// NetworkData starts with, so a test that writes impedances has to pass one for each port.
Network make_network(int port_count, std::initializer_list<double> impedances = {})
{
    auto network = std::make_unique<NetworkData>();
    network->port_count = port_count;
    std::size_t port = 0;
    for (double impedance : impedances) {
        network->port_impedance[port++] = impedance;
    }
    return network;
}

// Runs `write` on a stream whose bytes are collected in memory.
template <typename Write>
std::string written(Write write)
{
    // The stream writes into this string by reference. It is declared before the stream, so it
    // outlives it, and the stream is closed before the string is handed back.
    std::string sink;
    auto out = std::make_unique<OutputStream>();
    open_output_memory(*out, sink);
    write(*out);
    close_output(*out);
    return sink;
}

TEST(SubcircuitWriter, WorkedExampleLoad)
{
    // load.s1p: "! one-port load", "# MHz S MA R 50", "100 0.5 -170", "200 0.4 170",
    // converted with the answer 1 at the prompt.
    Network network = make_network(1, {50.0});
    network->subcircuit_name = "load";
    network->format = DataFormat::MA;
    network->unit_multiplier = 1000000;
    network->points = Points(1, 1e6);
    // Points, rows and columns count from 1 here. The frequencies are stored as the file has them,
    // 100 and 200, next to a multiplier of 1000000 that makes them 100 and 200 MHz.
    ASSERT_TRUE(network->points.reserve(2));
    network->points.set_count(2);
    network->points.set_frequency(1, 100.0);
    network->points.set_frequency(2, 200.0);
    network->points.pair(1, 1, 1) = {0.5, -170.0};
    network->points.pair(2, 1, 1) = {0.4, 170.0};

    std::string file = written([&](OutputStream& out) {
        write_first_line(out, *network);
        // The comment lines as the header reader hands them over.
        write_comment_line(out, " one-port load");
        write_comment_line(out, " MHz S MA R 50");
        write_port_network(out, *network);
        write_source_tables(out, *network);
        write_closing_line(out);
    });
    EXPECT_EQ(show_bytes(file), show_bytes(LOAD_LIBRARY));
}

TEST(SubcircuitWriter, FirstLine)
{
    // The pin list has one pin more than the network has ports: the last one is the common
    // reference, so two ports give 1 2 3. A blank follows the last pin too.
    struct Case {
        const char* name;
        int port_count;
        const char* expected;
    } cases[] = {
        {"load", 1, ".SUBCKT load 1 2 \r\n"},
        {"amp", 2, ".SUBCKT amp 1 2 3 \r\n"},
        {"big", 8, ".SUBCKT big 1 2 3 4 5 6 7 8 9 \r\n"},
        {"", 2, ".SUBCKT  1 2 3 \r\n"},
        {"meas/my amp.v2", 3, ".SUBCKT meas/my amp.v2 1 2 3 4 \r\n"},
        // A line feed in the name would break the line: the name stops before it.
        {"two\nlines", 1, ".SUBCKT two 1 2 \r\n"},
    };
    for (const Case& c : cases) {
        Network network = make_network(c.port_count);
        network->subcircuit_name = c.name;
        EXPECT_EQ(show_bytes(written([&](OutputStream& out) { write_first_line(out, *network); })),
                  show_bytes(c.expected));
    }
}

TEST(SubcircuitWriter, CommentLine)
{
    using namespace std::string_view_literals;
    // Views carry their length, so the case with a zero byte reaches the writer whole; a plain C
    // string would end at that byte.
    struct Case {
        std::string_view text;
        std::string_view expected;
    } cases[] = {
        {" GHz S MA R 50", "* GHz S MA R 50\r\n"},
        {"", "*\r\n"},
        {"a\0b\rc"sv, "*a\0b\rc\r\n"sv},  // every byte of the line as it was read
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show_bytes(written([&](OutputStream& out) { write_comment_line(out, c.text); })),
                  show_bytes(c.expected));
    }
}

TEST(SubcircuitWriter, PortNetwork)
{
    // Port k gets two resistors, -Z from pin k to node k0 and 2Z from node k0 to k1. For 50 ohms
    // that is -50 and 100. The header line prints Z in fixed form with six decimals, while the
    // resistors use seven significant digits.
    struct Case {
        std::initializer_list<double> impedances;
        std::string expected;
    } cases[] = {
        {{50.0}, "* Z1=50.000000\r\n\r\nR1N 1 10 -5.000000e+001\r\nR1P 10 11 1.000000e+002\r\n\r\n"},
        // The negation of zero is written without a minus sign.
        {{0.0}, "* Z1=0.000000\r\n\r\nR1N 1 10 0.000000e+000\r\nR1P 10 11 0.000000e+000\r\n\r\n"},
        {{12345678.9},
         "* Z1=12345678.900000\r\n\r\nR1N 1 10 -1.234568e+007\r\nR1P 10 11 2.469136e+007\r\n\r\n"},
        {{-25.0}, "* Z1=-25.000000\r\n\r\nR1N 1 10 2.500000e+001\r\nR1P 10 11 -5.000000e+001\r\n\r\n"},
        {{50.0, 75.0},
         "* Z1=50.000000 Z2=75.000000\r\n\r\n"
         "R1N 1 10 -5.000000e+001\r\nR1P 10 11 1.000000e+002\r\n"
         "R2N 2 20 -7.500000e+001\r\nR2P 20 21 1.500000e+002\r\n\r\n"},
        // A huge impedance: the fixed form keeps 17 digits and writes zeros after them.
        {{1e300},
         "* Z1=10000000000000001" + std::string(284, '0') + ".000000\r\n\r\n"
         "R1N 1 10 -1.000000e+300\r\nR1P 10 11 2.000000e+300\r\n\r\n"},
        // Twice the largest double is no double: the C library's word for it.
        {{DBL_MAX},
         "* Z1=17976931348623157" + std::string(292, '0') + ".000000\r\n\r\n"
         "R1N 1 10 -1.797693e+308\r\nR1P 10 11 inf\r\n\r\n"},
    };
    for (const Case& c : cases) {
        Network network = make_network(static_cast<int>(c.impedances.size()), c.impedances);
        EXPECT_EQ(show_bytes(written([&](OutputStream& out) { write_port_network(out, *network); })),
                  show_bytes(c.expected));
    }

    Network eight = make_network(8, {1, 2, 3, 4, 5, 6, 7, 8});
    std::string file = written([&](OutputStream& out) { write_port_network(out, *eight); });
    // Only the start, the seam between header and first resistor, and the end are compared for
    // eight ports. Each of the last two resistor lines has 25 bytes with its line end and the
    // empty line has 2, which makes the 52 bytes taken from the end.
    EXPECT_EQ(file.substr(0, 16), "* Z1=1.000000 Z2");
    EXPECT_NE(file.find(" Z8=8.000000\r\n\r\nR1N 1 10 -1.000000e+000\r\n"), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 52), "R8N 8 80 -8.000000e+000\r\nR8P 80 81 1.600000e+001\r\n\r\n");
}

TEST(SubcircuitWriter, ClosingLine)
{
    EXPECT_EQ(show_bytes(written([&](OutputStream& out) { write_closing_line(out); })), show_bytes(".ENDS\r\n"));
}

}  // namespace
