/*
 * Compares, byte for byte, the text that write_source_tables produces with expected text, for
 * networks of 1, 2, 3 and 8 ports built in memory. A test gets a network from make_network, sets
 * the point count and then the frequencies and pairs, and passes it to tables, which returns the
 * written text as a string. The text holds a block per matrix entry, row by row: a comment line, a
 * source line, a row per point and an empty line. In the expected source lines, the sources of one
 * matrix row form a chain: the source for row l, column m runs from node lm to the node of the
 * next column, and the last one ends at node port_count + 1. Point, row and column numbers start
 * at 1, while port_impedance is indexed from 0.
 */
#include "netlist/source_tables.h"

#include "netlist/number_forms.h"

#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using Network = std::unique_ptr<NetworkData>;

// The most points that a test here writes.
constexpr int LARGEST_TABLE = 8200;

// The unit multiplier goes both into the network and into its Points, so a test that needs another
// unit passes it here instead of changing one of the two afterwards. The point count is left
// unset, and the tests that write no rows rely on that.
Network make_network(int port_count, DataFormat format, int unit_multiplier = 1)
{
    auto network = std::make_unique<NetworkData>();
    network->port_count = port_count;
    network->format = format;
    network->unit_multiplier = unit_multiplier;
    network->points = Points(port_count, static_cast<double>(unit_multiplier));
    // Room is reserved up front because the tests go straight on to set_count and the setters. A
    // test that needs more than LARGEST_TABLE points has to raise that constant.
    EXPECT_TRUE(network->points.reserve(LARGEST_TABLE));
    return network;
}

// Runs the whole output path, open, write and close, with a string as the destination. The sink is
// declared before the stream and so outlives it.
std::string tables(const NetworkData& network)
{
    std::string sink;
    auto out = std::make_unique<OutputStream>();
    open_output_memory(*out, sink);
    write_source_tables(*out, network);
    // Closing comes before the return, so that the string is read only after the stream has
    // finished with it.
    close_output(*out);
    return sink;
}

// A 1-port block of magnitude 1 at 1, 2, 3 ... Hz; `angles` as written, 14 wide each.
std::string one_port_block(const char* comment, const char* keyword, const std::vector<std::string>& angles)
{
    // Five frequencies are listed, so a caller may pass at most five angles; a longer case needs
    // more entries here.
    static const char* const frequencies[] = {" 1.000000e+000", " 2.000000e+000", " 3.000000e+000",
                                              " 4.000000e+000", " 5.000000e+000"};
    // The nodes are those of a single port: the chain 11 to 2 has one source, and the control is
    // taken between node 10 and the common node 2.
    std::string block = std::string("*S11 FREQ ") + comment + "\r\nE11 11 2 FREQ {V(10,2)}= " + keyword + "\r\n";
    for (std::size_t k = 0; k < angles.size(); ++k) {
        block += std::string("+(") + frequencies[k] + ", 1.000000e+000," + angles[k] + ")\r\n";
    }
    return block + "\r\n";
}

// The input that matches one_port_block: point k gets frequency k and first value 1, so a case
// differs only in its angles. The vector counts from 0 and the points from 1, hence angles[k - 1].
Network one_port(DataFormat format, const std::vector<double>& angles)
{
    Network network = make_network(1, format);
    network->points.set_count(static_cast<int>(angles.size()));
    for (std::size_t k = 1; k <= angles.size(); ++k) {
        network->points.set_frequency(static_cast<int>(k), static_cast<double>(k));
        network->points.pair(static_cast<int>(k), 1, 1) = {1.0, angles[k - 1]};
    }
    return network;
}

// In the first case the jump from -170 to 170 is 340, so 360 is taken off from there on: 170
// becomes -190 and 150 becomes -210. The jump from 150 to -175 is -325 and adds 360 back, leaving
// -175 as read; the jump of 354 to 179 takes it off again, giving -181.
TEST(SourceTables, PhaseUnwrapping)
{
    struct Case {
        std::vector<double> read;
        std::vector<std::string> written;
    } cases[] = {
        {{-170, 170, 150, -175, 179},
         {"-1.700000e+002", "-1.900000e+002", "-2.100000e+002", "-1.750000e+002", "-1.810000e+002"}},
        {{10, 20, 30}, {" 1.000000e+001", " 2.000000e+001", " 3.000000e+001"}},
        {{170, -170}, {" 1.700000e+002", " 1.900000e+002"}},
        {{-170, 170}, {"-1.700000e+002", "-1.900000e+002"}},
        // The first angle is measured against 0.
        {{190}, {"-1.700000e+002"}},
        {{-200}, {" 1.600000e+002"}},
        {{180}, {" 1.800000e+002"}},
        {{-180}, {"-1.800000e+002"}},
        // A jump of exactly 180 takes no step; one just above it does.
        {{0, 180, 0}, {" 0.000000e+000", " 1.800000e+002", " 0.000000e+000"}},
        {{0, 180.001}, {" 0.000000e+000", "-1.799990e+002"}},
        // One step at most, however large the jump.
        {{0, 400}, {" 0.000000e+000", " 4.000000e+001"}},
        {{0, 600}, {" 0.000000e+000", " 2.400000e+002"}},
    };
    for (const Case& c : cases) {
        // The temporary network lives until the end of the full expression, so the reference that
        // tables receives stays valid while the text is written.
        EXPECT_EQ(show_bytes(tables(*one_port(DataFormat::MA, c.read))),
                  show_bytes(one_port_block("MAG PHASE", "MAG", c.written)))
            << "first angle " << c.read[0];
    }
}

// DB angles are unwrapped just as MA angles are, while RI second values pass through untouched.
// The first value of point 1 is changed in both networks, to show that it is written as stored in
// these formats too.
TEST(SourceTables, FormatsChooseCommentKeywordAndUnwrapping)
{
    Network db = one_port(DataFormat::DB, {-170, 170});
    db->points.pair(1, 1, 1).first = -3.5;
    std::string expected = one_port_block("DB PHASE", "DB", {"-1.700000e+002", "-1.900000e+002"});
    // The search text includes the start of the angle, so it finds the first row alone; the second
    // row has the same first value but an angle of -1.9e+002. Both texts are 20 characters long:
    // two commas, a 14-wide field and four characters of the angle.
    expected.replace(expected.find(", 1.000000e+000,-1.7"), 20, ",-3.500000e+000,-1.7");
    EXPECT_EQ(show_bytes(tables(*db)), show_bytes(expected));

    // Real and imaginary parts are written as read, however far beyond 180.
    Network ri = one_port(DataFormat::RI, {250, -170, 170, 1e6});
    ri->points.pair(1, 1, 1).first = 0.1;
    expected = one_port_block("REAL IMAG", "R_I",
                              {" 2.500000e+002", "-1.700000e+002", " 1.700000e+002", " 1.000000e+006"});
    // The same patch for the RI row: " 2.5" occurs only in the first row, and the replacement
    // again keeps the row at its 49 bytes.
    expected.replace(expected.find(", 1.000000e+000, 2.5"), 20, ", 1.000000e-001, 2.5");
    EXPECT_EQ(show_bytes(tables(*ri)), show_bytes(expected));
}

// The frequency column is the stored frequency times the unit multiplier, for instance 100 *
// 1000000 = 1e+008. The last case is an exact tie: 1048576.5 lies halfway between 1.048576e+006
// and 1.048577e+006 and must go up, where rounding half to even would keep the 6.
TEST(SourceTables, FrequencyInHertz)
{
    struct Case {
        double frequency;
        int unit_multiplier;
        const char* field;
    } cases[] = {
        {100.0, 1000000, " 1.000000e+008"},
        {1.5, 1000000000, " 1.500000e+009"},
        {250.0, 1000, " 2.500000e+005"},
        {123.456, 1, " 1.234560e+002"},
        {1048576.5, 1, " 1.048577e+006"},
    };
    for (const Case& c : cases) {
        Network network = make_network(1, DataFormat::RI, c.unit_multiplier);
        network->points.set_count(1);
        network->points.set_frequency(1, c.frequency);
        network->points.pair(1, 1, 1) = {0.5, -0.25};
        EXPECT_EQ(show_bytes(tables(*network)),
                  show_bytes(std::string("*S11 FREQ REAL IMAG\r\nE11 11 2 FREQ {V(10,2)}= R_I\r\n+(") + c.field +
                             ", 5.000000e-001,-2.500000e-001)\r\n\r\n"));
    }
}

// Twelve different values show which pair ends up in which block: S12 has to show pair(k, 1, 2)
// and S21 pair(k, 2, 1), so swapped indices would be visible at once.
TEST(SourceTables, TwoPortBlocksTakeTheirOwnPairsAndStartAfresh)
{
    Network network = make_network(2, DataFormat::MA, 1000000000);
    network->points.set_count(2);
    network->points.set_frequency(1, 0.1);
    network->points.set_frequency(2, 0.2);
    // S11 ends with an offset of -360; S12 must not inherit it.
    network->points.pair(1, 1, 1) = {0.1, 0.0};
    // 190 is written as -170, which leaves the offset at -360. S12 then starts at 10, exactly 180
    // below 190, a jump that takes no step; if the state were carried over, S12 would begin at
    // -350 instead of 10.
    network->points.pair(2, 1, 1) = {0.2, 190.0};
    network->points.pair(1, 1, 2) = {0.3, 10.0};
    network->points.pair(2, 1, 2) = {0.4, 20.0};
    network->points.pair(1, 2, 1) = {0.5, -30.0};
    network->points.pair(2, 2, 1) = {0.6, -40.0};
    network->points.pair(1, 2, 2) = {0.7, 50.0};
    network->points.pair(2, 2, 2) = {0.8, 60.0};
    EXPECT_EQ(show_bytes(tables(*network)), show_bytes("*S11 FREQ MAG PHASE\r\n"
                                                       "E11 11 12 FREQ {V(10,3)}= MAG\r\n"
                                                       "+( 1.000000e+008, 1.000000e-001, 0.000000e+000)\r\n"
                                                       "+( 2.000000e+008, 2.000000e-001,-1.700000e+002)\r\n"
                                                       "\r\n"
                                                       "*S12 FREQ MAG PHASE\r\n"
                                                       "E12 12 3 FREQ {V(20,3)}= MAG\r\n"
                                                       "+( 1.000000e+008, 3.000000e-001, 1.000000e+001)\r\n"
                                                       "+( 2.000000e+008, 4.000000e-001, 2.000000e+001)\r\n"
                                                       "\r\n"
                                                       "*S21 FREQ MAG PHASE\r\n"
                                                       "E21 21 22 FREQ {V(10,3)}= MAG\r\n"
                                                       "+( 1.000000e+008, 5.000000e-001,-3.000000e+001)\r\n"
                                                       "+( 2.000000e+008, 6.000000e-001,-4.000000e+001)\r\n"
                                                       "\r\n"
                                                       "*S22 FREQ MAG PHASE\r\n"
                                                       "E22 22 3 FREQ {V(20,3)}= MAG\r\n"
                                                       "+( 1.000000e+008, 7.000000e-001, 5.000000e+001)\r\n"
                                                       "+( 2.000000e+008, 8.000000e-001, 6.000000e+001)\r\n"
                                                       "\r\n"));
}

// With 50 and 75 ohms, S12 gets sqrt(50 / 75) = 0.8164966 and S21 the inverse, sqrt(75 / 50) =
// 1.224745. On the diagonal the ratio is 1 and the factor is left out altogether, not written as
// 1.
TEST(SourceTables, UnequalImpedancesScaleTheControl)
{
    // Row l, column m: sqrt(Z_l / Z_m) after the control; the table keeps the file's pair.
    Network network = make_network(2, DataFormat::RI, 1000000);
    network->port_impedance[0] = 50;
    network->port_impedance[1] = 75;
    network->points.set_count(1);
    network->points.set_frequency(1, 100);
    network->points.pair(1, 1, 1) = {0.1, 0.2};
    network->points.pair(1, 1, 2) = {0.3, 0.4};
    network->points.pair(1, 2, 1) = {0.5, 0.6};
    network->points.pair(1, 2, 2) = {0.7, 0.8};
    EXPECT_EQ(show_bytes(tables(*network)), show_bytes("*S11 FREQ REAL IMAG\r\n"
                                                       "E11 11 12 FREQ {V(10,3)}= R_I\r\n"
                                                       "+( 1.000000e+008, 1.000000e-001, 2.000000e-001)\r\n"
                                                       "\r\n"
                                                       "*S12 FREQ REAL IMAG\r\n"
                                                       "E12 12 3 FREQ {V(20,3)*8.164966e-001}= R_I\r\n"
                                                       "+( 1.000000e+008, 3.000000e-001, 4.000000e-001)\r\n"
                                                       "\r\n"
                                                       "*S21 FREQ REAL IMAG\r\n"
                                                       "E21 21 22 FREQ {V(10,3)*1.224745e+000}= R_I\r\n"
                                                       "+( 1.000000e+008, 5.000000e-001, 6.000000e-001)\r\n"
                                                       "\r\n"
                                                       "*S22 FREQ REAL IMAG\r\n"
                                                       "E22 22 3 FREQ {V(20,3)}= R_I\r\n"
                                                       "+( 1.000000e+008, 7.000000e-001, 8.000000e-001)\r\n"
                                                       "\r\n"));

    // Three ports, two of them alike: only the terms between unlike ports are scaled.
    Network three = make_network(3, DataFormat::DB);
    three->port_impedance[0] = 50;
    three->port_impedance[1] = 50;
    three->port_impedance[2] = 100;
    std::string expected;
    // Indexed [l - 1][m - 1]. The node in V() follows the column, the factor follows both ports:
    // sqrt(50 / 100) = 0.7071068 in column 3 of the first two rows, sqrt(100 / 50) = 1.414214 in
    // the first two columns of row 3.
    const char* const controls[3][3] = {{"{V(10,4)}", "{V(20,4)}", "{V(30,4)*7.071068e-001}"},
                                        {"{V(10,4)}", "{V(20,4)}", "{V(30,4)*7.071068e-001}"},
                                        {"{V(10,4)*1.414214e+000}", "{V(20,4)*1.414214e+000}", "{V(30,4)}"}};
    for (int l = 1; l <= 3; ++l) {
        for (int m = 1; m <= 3; ++m) {
            const std::string lm = std::to_string(l) + std::to_string(m);
            // Within a row the second node is the first node of the next column's source; the last
            // column closes the chain at node 4, one above the port count.
            const std::string chain_end = m < 3 ? std::to_string(l) + std::to_string(m + 1) : "4";
            expected += "*S" + lm + " FREQ DB PHASE\r\nE" + lm + " " + lm + " " + chain_end + " FREQ " +
                        controls[l - 1][m - 1] + "= DB\r\n\r\n";
        }
    }
    EXPECT_EQ(show_bytes(tables(*three)), show_bytes(expected));
}

// Being finite is required as well: infinity is positive and differs from 50, yet gives no factor.
// Without these conditions {0, 50} would lead to a factor of 0 in S12 and a division by zero in
// S21, and a NaN would end up in the text.
TEST(SourceTables, NoFactorUnlessBothImpedancesArePositiveAndDiffer)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double z1, z2;
    } cases[] = {{75, 75}, {0, 50}, {50, 0}, {-25, 50}, {50, -50}, {inf, 50}, {50, std::nan("")}, {-0.0, 0.0}};
    for (const Case& c : cases) {
        Network network = make_network(2, DataFormat::MA);
        network->port_impedance[0] = c.z1;
        network->port_impedance[1] = c.z2;
        EXPECT_EQ(show_bytes(tables(*network)),
                  show_bytes("*S11 FREQ MAG PHASE\r\nE11 11 12 FREQ {V(10,3)}= MAG\r\n\r\n"
                             "*S12 FREQ MAG PHASE\r\nE12 12 3 FREQ {V(20,3)}= MAG\r\n\r\n"
                             "*S21 FREQ MAG PHASE\r\nE21 21 22 FREQ {V(10,3)}= MAG\r\n\r\n"
                             "*S22 FREQ MAG PHASE\r\nE22 22 3 FREQ {V(20,3)}= MAG\r\n\r\n"))
            << c.z1 << " and " << c.z2;
    }
}

// A network without points still gets all its blocks, each with the closing empty line directly
// after the source line.
TEST(SourceTables, NoPoints)
{
    Network network = make_network(2, DataFormat::DB);
    EXPECT_EQ(show_bytes(tables(*network)), show_bytes("*S11 FREQ DB PHASE\r\nE11 11 12 FREQ {V(10,3)}= DB\r\n\r\n"
                                                       "*S12 FREQ DB PHASE\r\nE12 12 3 FREQ {V(20,3)}= DB\r\n\r\n"
                                                       "*S21 FREQ DB PHASE\r\nE21 21 22 FREQ {V(10,3)}= DB\r\n\r\n"
                                                       "*S22 FREQ DB PHASE\r\nE22 22 3 FREQ {V(20,3)}= DB\r\n\r\n"));
}

// The order is checked first, from the two digits after each "*S", and then the full text at two
// critical places: the change from row 1 to row 2, and the end of the file.
TEST(SourceTables, EightPortsRowByRow)
{
    Network network = make_network(8, DataFormat::MA);
    std::string file = tables(*network);
    std::string heads;
    // Starting again at at + 1 moves past the match just found. The count of heads is right only
    // as long as "*S" occurs nowhere but at the start of a comment line.
    for (std::size_t at = file.find("*S"); at != std::string::npos; at = file.find("*S", at + 1)) {
        heads += file.substr(at + 2, 2) + " ";
    }
    std::string expected_heads;
    for (char row = '1'; row <= '8'; ++row) {
        for (char column = '1'; column <= '8'; ++column) {
            expected_heads += std::string{row, column, ' '};
        }
    }
    EXPECT_EQ(heads, expected_heads);
    EXPECT_NE(file.find("\r\nE17 17 18 FREQ {V(70,9)}= MAG\r\n\r\n*S18 FREQ MAG PHASE\r\n"
                        "E18 18 9 FREQ {V(80,9)}= MAG\r\n\r\n*S21 "),
              std::string::npos);
    const std::string last = "*S88 FREQ MAG PHASE\r\nE88 88 9 FREQ {V(80,9)}= MAG\r\n\r\n";
    EXPECT_EQ(file.substr(file.size() - last.size()), last);
}

TEST(SourceTables, LargestNetworkRowsAreWhole)
{
    // 64 blocks of 8200 rows cross the output buffer many times; every row keeps
    // its 49 bytes and the last point of the last block comes out last.
    Network network = make_network(8, DataFormat::MA, 1000);
    network->points.set_count(LARGEST_TABLE);
    for (int k = 1; k <= LARGEST_TABLE; ++k) {
        network->points.set_frequency(k, k);
        // Only the last block gets values, since for the other 63 the test looks at nothing but
        // the length of their rows. The negative first value puts a minus sign where a positive
        // number has a space, so the field stays 14 wide.
        network->points.pair(k, 8, 8) = {-k * 1e-3, 0.0};
    }
    std::string file = tables(*network);
    // Per block: the comment line (21 bytes), the source line (31, or 30 in the last
    // column), the rows and the empty line.
    EXPECT_EQ(file.size(), 64u * (21 + LARGEST_TABLE * 49 + 2) + 56u * 31 + 8u * 30);
    const std::string end = "+( 8.200000e+006,-8.200000e+000, 0.000000e+000)\r\n\r\n";
    EXPECT_EQ(file.substr(file.size() - end.size()), end);
}

TEST(SourceTables, RowsAcrossReservationsAndHandOvers)
{
    // Rows are formed many at a time in the output buffer: every row of every block,
    // in point order, also where a batch or a hand-over of the buffer cuts in, and
    // each field as the number form writes it on its own.
    Network network = make_network(2, DataFormat::RI, 1000000);
    // Four blocks of 49-byte rows: three buffers' worth.
    network->points.set_count(static_cast<int>(3 * OUTPUT_BUFFER_SIZE / (4 * 49)));
    for (int k = 1; k <= network->points.count(); ++k) {
        network->points.set_frequency(k, 0.5 * k);
        for (int l = 1; l <= 2; ++l) {
            for (int m = 1; m <= 2; ++m) {
                // The sum k * 10 + l * 3 + m ends in 4, 5, 7 or 8 depending on the block, so no
                // two rows share a first value, and a row that is lost, repeated or put in the
                // wrong block shows up. The odd factors give more digits than a field can hold, so
                // rounding is exercised too.
                network->points.pair(k, l, m) = {(k * 10 + l * 3 + m) * 1.0000001e-4, -k * 0.37 - l + m * 1e-9};
            }
        }
    }
    // Formats one value at a time into its own small array, so the expected text does not depend
    // on how rows are batched. The string is bounded by what format_exponent14 returns, not by a
    // terminator.
    auto field = [](double value) {
        char text[NUMBER_FORM_CAPACITY];
        return std::string(text, format_exponent14(text, value));
    };
    std::string expected;
    for (int l = 1; l <= 2; ++l) {
        for (int m = 1; m <= 2; ++m) {
            const std::string chain_end = m < 2 ? std::to_string(l) + std::to_string(m + 1) : "3";
            expected += "*S" + std::to_string(l) + std::to_string(m) + " FREQ REAL IMAG\r\nE" + std::to_string(l) +
                        std::to_string(m) + " " + std::to_string(l) + std::to_string(m) + " " + chain_end +
                        " FREQ {V(" + std::to_string(m) + "0,3)}= R_I\r\n";
            for (int k = 1; k <= network->points.count(); ++k) {
                const ValuePair& pair = network->points.pair(k, l, m);
                // The factor 1e6 has to match the unit multiplier given to make_network above; it
                // is applied to the stored frequency before formatting, so that both sides round
                // the same product.
                expected += "+(" + field(network->points.frequency(k) * 1e6) + "," + field(pair.first) + "," +
                            field(pair.second) + ")\r\n";
            }
            expected += "\r\n";
        }
    }
    const std::string actual = tables(*network);
    // Makes sure that the text really spans more than two buffers; otherwise the comparison below
    // could pass without a hand-over in the middle of a block. The integer division above loses
    // less than one row per block, so about three buffers remain.
    ASSERT_GT(actual.size(), 2 * OUTPUT_BUFFER_SIZE);
    EXPECT_EQ(show_bytes(actual), show_bytes(expected));
}

// The words inf, -inf and nan are right-aligned in the 14-wide field, so the row length holds. The
// second angle is written as 10: the NaN before it neither triggers a step nor spreads into later
// rows through the offset.
TEST(SourceTables, NonFiniteValuesKeepTheirField)
{
    Network network = make_network(1, DataFormat::MA);
    network->points.set_count(2);
    network->points.set_frequency(1, 1.0);
    network->points.set_frequency(2, 2.0);
    network->points.pair(1, 1, 1) = {std::numeric_limits<double>::infinity(), std::nan("")};
    network->points.pair(2, 1, 1) = {-std::numeric_limits<double>::infinity(), 10.0};
    EXPECT_EQ(show_bytes(tables(*network)), show_bytes("*S11 FREQ MAG PHASE\r\nE11 11 2 FREQ {V(10,2)}= MAG\r\n"
                                                       "+( 1.000000e+000,           inf,           nan)\r\n"
                                                       "+( 2.000000e+000,          -inf, 1.000000e+001)\r\n"
                                                       "\r\n"));
}

}  // namespace
