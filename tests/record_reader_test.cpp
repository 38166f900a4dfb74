#include "touchstone/record_reader.h"

#include "app/arguments.h"
#include "touchstone/header_reader.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace {

struct RecordRun {
    RecordResult result{};
    TouchstoneHeader header{};
    NetworkData network;
};

// Makes the network ready for the records as the run does, once the header is read.
void prepare_network(NetworkData& network, const TouchstoneHeader& header, int port_count,
                     const std::vector<std::string_view>& typed = {})
{
    Arguments arguments;
    arguments.port_count = port_count;
    if (!typed.empty()) {
        PortValues impedances{};
        for (std::size_t p = 0; p < typed.size(); ++p) {
            impedances[p] = impedance_from_word(typed[p]).value();
        }
        arguments.impedances = impedances;
    }
    network.port_count = port_count;
    network.format = header.format;
    network.unit_multiplier = header.unit_multiplier;
    network.port_impedance = port_impedances(arguments, header.references);
    network.points = Points(port_count, static_cast<double>(header.unit_multiplier));
}

RecordRun run_records(std::string_view bytes, int port_count = 1, int unit_multiplier = 1000000000)
{
    RecordRun run;
    run.header.unit_multiplier = unit_multiplier;
    prepare_network(run.network, run.header, port_count);
    auto in = std::make_unique<InputStream>();
    open_input_memory(*in, bytes);
    run.result = read_frequency_records(*in, run.header, run.network);
    EXPECT_EQ(read_char(*in), END_OF_INPUT);  // the reader closed its input
    return run;
}

std::vector<double> frequencies(const NetworkData& network)
{
    std::vector<double> all;
    for (int k = 1; k <= network.points.count(); ++k) {
        all.push_back(network.points.frequency(k));
    }
    return all;
}

// `count` one-port records at frequencies 1, 2, 3 ...
std::string one_port_records(int count)
{
    std::string text;
    for (int k = 1; k <= count; ++k) {
        text += std::to_string(k) + " 0.5 -90\n";
    }
    return text;
}


// The header and the records of `bytes`, as the run reads them.
RecordRun run_stage(std::string_view bytes, int port_count, const std::vector<std::string_view>& typed = {})
{
    RecordRun run;
    auto in = std::make_unique<InputStream>();
    auto header = std::make_unique<HeaderReader>();
    open_input_memory(*in, bytes);
    HeaderLineKind kind;
    do {
        kind = read_header_line(*header, *in, port_count).kind;
    } while (kind == HeaderLineKind::COMMENT_LINE || kind == HeaderLineKind::OPTION_LINE ||
             kind == HeaderLineKind::KEYWORD_LINE);
    EXPECT_EQ(kind, HeaderLineKind::END_OF_HEADER);
    run.header = header->result;
    prepare_network(run.network, run.header, port_count, typed);
    run.result = read_frequency_records(*in, run.header, run.network);
    return run;
}

}  // namespace

TEST(RecordReader, PairOrder)
{
    for (int ports : {1, 2, 3, 8}) {
        // Frequency 1, then the numbers 1, 2, 3 ...; from 3 ports on five to a line, each
        // line ending in a comment, so that records run over several lines; then a second
        // record at 2.
        std::string record = "1";
        int pairs = ports * ports;
        for (int i = 1; i <= 2 * pairs; ++i) {
            record += i % 5 == 0 && ports > 2 ? " ! row\n" : " ";
            record += std::to_string(i);
        }
        record += " ! rest of the last line\n";
        std::string second = record;
        second[0] = '2';
        RecordRun run = run_records(record + second, ports);
        ASSERT_EQ(run.network.points.count(), 2) << ports;
        EXPECT_EQ(run.result.ending, RecordEnding::INPUT_ENDED);

        // The order in which the file lists the pairs, as [row][column].
        std::vector<std::pair<int, int>> order;
        if (ports == 2) {
            order = {{1, 1}, {2, 1}, {1, 2}, {2, 2}};  // S11, S21, S12, S22
        } else {
            for (int row = 1; row <= ports; ++row) {
                for (int column = 1; column <= ports; ++column) {
                    order.push_back({row, column});
                }
            }
        }
        for (int k = 1; k <= 2; ++k) {
            for (int i = 0; i < pairs; ++i) {
                const auto& [row, column] = order[static_cast<std::size_t>(i)];
                const ValuePair& pair = run.network.points.pair(k, row, column);
                EXPECT_EQ(pair.first, 2 * i + 1) << ports << " " << i;
                EXPECT_EQ(pair.second, 2 * i + 2) << ports << " " << i;
            }
        }
    }
}

TEST(RecordReader, HowTheReadingEnds)
{
    // The reading either ends with the input where a frequency is expected, or stops
    // after the frequency given, in hertz, which the stop message shows.
    struct Ending {
        RecordEnding ending;
        double stop_hz;
    };
    const Ending ENDED{RecordEnding::INPUT_ENDED, 0.0};
    const Ending stop_at_0{RecordEnding::STOPPED, 0.0};
    const Ending stop_at_1{RecordEnding::STOPPED, 1e9};
    const Ending stop_at_1_5{RecordEnding::STOPPED, 1.5e9};
    struct Case {
        std::string_view bytes;
        Ending ending;
        std::vector<double> points;
    };
    const Case cases[] = {
        {"", ENDED, {}},
        {"\n \t\n! only comments\n", ENDED, {}},
        // A DC point may come first, and only first; a negative or missing one may not.
        {"0 1 2\n", ENDED, {0}},
        {"0 1 2\n0.5 1 2\n", ENDED, {0, 0.5}},
        {"-0 1 2\n", ENDED, {-0.0}},
        {"0 1 2\n0 1 2\n", stop_at_0, {0}},
        {"1 1 1\n0 2 2\n", stop_at_1, {1}},
        {"-1 1 2\n2 1 2\n", stop_at_0, {}},
        {"- 0.5 10\n", stop_at_0, {}},
        {"1 1 1\n2 2 2\n", ENDED, {1, 2}},
        {"1 1 1\n1.5 2 2\n1.5 3 3\n5 5 5\n", stop_at_1_5, {1, 1.5}},  // equal
        {"1.5 1 1\n1 2 2\n", stop_at_1_5, {1.5}},                      // smaller
        {"1 1 1\nabc\n2 2 2\n", stop_at_1, {1}},                        // text
        {"1 1 1\n\n\n", ENDED, {1}},
        // A "!" wherever a number is expected is a comment to the end of its line: after
        // a record, after empty or indented lines, inside a record, directly after a number.
        {"1 1 1 ! c\n! d\n!e\n2 2 2\n! f", ENDED, {1, 2}},
        {"1 1 1\n  \n\n! c\n2 2 2\n", ENDED, {1, 2}},
        {"\n! c\n1 1 1\n", ENDED, {1}},
        {"\t! c\n\t! d\n1 1 1\n", ENDED, {1}},
        {"1 1 1\n! 0 0 0", ENDED, {1}},
        // White space of any kind may follow the last record.
        {"1 1 1\n\t\t\n2 2 2\n", ENDED, {1, 2}},
        {"1 1 1\n \n\t", ENDED, {1}},
        {"1 1 1\n\f", ENDED, {1}},
        {"1 1 1\n\r", ENDED, {1}},
        {"1 1 1\r\n2 2 2\r\n", ENDED, {1, 2}},
        {"1 1 1\n2 2 2", ENDED, {1, 2}},
        {"1 1 1\n2 2 2\n! no line feed", ENDED, {1, 2}},
        {"1 1 1\n\x1A" "0 2 2\n", ENDED, {1}},
        {"1 1 1\n2 2 2 ! c\x1A\n0 0 0", ENDED, {1, 2}},
        // A record that lacks a number is not stored with zeros in its place.
        {"1 1 1\n2 2", stop_at_1, {1}},
        {"1 1 1\n2", stop_at_1, {1}},
        {"1 1 1\n2 x 2\n3 3 3\n", stop_at_1, {1}},
        {"1 ! 1 1\n", stop_at_0, {}},
    };
    for (const Case& c : cases) {
        RecordRun run = run_records(c.bytes);
        EXPECT_EQ(frequencies(run.network), c.points) << show_bytes(c.bytes);
        EXPECT_EQ(run.result.ending, c.ending.ending) << show_bytes(c.bytes);
        if (c.ending.ending == RecordEnding::STOPPED) {
            EXPECT_EQ(run.result.stop_frequency_hz, c.ending.stop_hz) << show_bytes(c.bytes);
        }
    }

    RecordRun pairs = run_records("1 0.5 -90\n2 0.25 45 ! c\n", 1);
    EXPECT_EQ(pairs.network.points.pair(2, 1, 1).first, 0.25);
    EXPECT_EQ(pairs.network.points.pair(2, 1, 1).second, 45.0);

    // The stop frequency is in hertz; the stored frequency keeps the file's unit.
    RecordRun kilohertz = run_records("250 1 1\n250 1 1\n", 1, 1000);
    EXPECT_EQ(kilohertz.network.points.frequency(1), 250.0);
    EXPECT_EQ(kilohertz.result.ending, RecordEnding::STOPPED);
    EXPECT_EQ(kilohertz.result.stop_frequency_hz, 250000.0);
}

TEST(RecordReader, ValuesBeyondARecord)
{
    // The line of the first stored record whose last line holds more than blanks and a
    // comment after its last number; 0 for none.
    struct Case {
        std::string_view bytes;
        int ports;
        long long line;
    };
    const Case cases[] = {
        {"1 1 1\n2 2 2 ! c\n3 3 3!c\n4 4 4 \t\v\f\r\n", 1, 0},
        {"1 1 1 9\n", 1, 1},
        {"1 1 1\n2 2 2 3 3\n", 1, 2},
        {"1 1 1\n2 2 2 x\n", 1, 2},
        {"1 1 1\n2 2 2 9\n3 3 3 9\n", 1, 2},           // only the first is named
        {"1 1 1\r\n\r\n2 2 2 9\r\n", 1, 3},            // CR LF is one line end
        {"1 1 1\r2 2 2\n", 1, 1},                      // a lone CR is none
        {"! c\n\n1 1 1\n  ! c\n2 2 2 , 9\n", 1, 5},
        {"1 1 1\n0 1 1 9\n", 1, 0},                    // a record not stored is not looked at
        {"1 1 1\n2 2 9", 1, 0},
        // A 2-port file read as one port: the rest of every line is left over.
        {"1 1 1 2 2 3 3 4 4\n2 1 1 2 2 3 3 4 4\n", 1, 1},
        // A 3-port record broken over two lines whose second line goes on.
        {"1 1 1 2 2 3 3 4 4 5 5\n6 6 7 7 8 8 9 9 7\n", 3, 2},
        {"1 1 1 2 2 3 3 4 4 5 5\n6 6 7 7 8 8 9 9\n", 3, 0},
    };
    for (const Case& c : cases) {
        RecordRun run = run_records(c.bytes, c.ports);
        EXPECT_EQ(run.result.values_beyond_line, c.line) << show_bytes(c.bytes);
        EXPECT_NE(run.network.points.count(), 0) << show_bytes(c.bytes);
    }

    // Lines are counted across the reader's blocks.
    RecordRun far = run_records(one_port_records(60000) + "60001 1 1 extra\n60002 1 1 extra\n");
    EXPECT_EQ(far.network.points.count(), 60002);
    EXPECT_EQ(far.result.values_beyond_line, 60001);
}

// A version 1 record of 1 or 2 ports lies on one line: one whose line ends before its
// last number is not kept, the reading stops there, and nothing of the next line is
// taken. From 3 ports on, and in version 2 files, a record runs over as many lines as
// it takes.
TEST(RecordReader, OneAndTwoPortRecordsLieOnOneLine)
{
    const std::string pairs = " 1 2 3 4 5 6 7 8";
    struct Case {
        const char* label;
        int ports;
        std::string bytes;
        std::vector<double> points;
        RecordEnding ending;
        double stop_hz;
    };
    const Case cases[] = {
        {"1 port, a number short", 1, "1 1 1\n2 2\n3 3 3\n", {1}, RecordEnding::STOPPED, 1e9},
        {"1 port, the first record short", 1, "1 1\n2 2 2\n", {}, RecordEnding::STOPPED, 0},
        {"1 port, a comment inside the record", 1, "1 1 ! c\n  1\n2 2 2\n", {}, RecordEnding::STOPPED, 0},
        {"1 port, a comment directly after a number", 1, "1.0!x\n1 1\n", {}, RecordEnding::STOPPED, 0},
        {"1 port, a comment after the record", 1, "1 1 1!x\n2 2 2 ! y\n", {1, 2}, RecordEnding::INPUT_ENDED, 0},
        {"2 ports, seven numbers", 2, "1" + pairs + "\n2 1 2 3 4 5 6 7\n3" + pairs + "\n", {1},
         RecordEnding::STOPPED, 1e9},
        {"2 ports, broken after four numbers", 2, "1 1 2 3 4\n5 6 7 8\n2" + pairs + "\n", {},
         RecordEnding::STOPPED, 0},
        {"2 ports, the input ends inside the record", 2, "1" + pairs + "\n2 1 2", {1}, RecordEnding::STOPPED, 1e9},
        {"2 ports, CR LF line ends", 2, "1" + pairs + "\r\n2 1 2 3\r\n4 5 6 7 8\r\n", {1},
         RecordEnding::STOPPED, 1e9},
        {"2 ports, tabs and a lone CR are blanks", 2, "1\t1\r2 3\t4 5 6 7 8\n", {1}, RecordEnding::INPUT_ENDED, 0},
        {"3 ports over three lines", 3, "1 1 2 3 4 5 6\n 7 8 9 10 11 12\n 13 14 15 16 17 18\n", {1},
         RecordEnding::INPUT_ENDED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RecordRun run = run_records(c.bytes, c.ports);
        EXPECT_EQ(frequencies(run.network), c.points);
        EXPECT_EQ(run.result.ending, c.ending);
        if (c.ending == RecordEnding::STOPPED) {
            EXPECT_EQ(run.result.stop_frequency_hz, c.stop_hz);
        }
    }
    // The point before the short record keeps its own numbers.
    RecordRun run = run_records("1" + pairs + "\n2 1 2 3 4 5 6 7\n3" + pairs + "\n", 2);
    ASSERT_EQ(run.network.points.count(), 1);
    EXPECT_EQ(run.network.points.pair(1, 2, 2).second, 8.0);

    // A version 2 file of 2 ports reads across lines.
    RecordRun v2 = run_stage("[Version] 2.0\n# Hz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                             "[Number of Frequencies] 2\n[Network Data]\n1 1 2 3 4\n5 6 7 8\n2" + pairs + "\n",
                             2);
    EXPECT_EQ(frequencies(v2.network), (std::vector<double>{1, 2}));
    EXPECT_EQ(v2.result.ending, RecordEnding::INPUT_ENDED);
}

// When no record can be kept, the stop message names the line the first record begins
// on, counting the input's lines from 1, the header's included.
TEST(RecordReader, LineOfTheFirstRecord)
{
    struct Case {
        std::string bytes;
        int ports;
        long long line;
    };
    const Case cases[] = {
        {"! c\n# MHz S MA R 50\nabc\n", 1, 3},
        {"# MHz S MA R 50\n! c\n\n\n  ! d\n\t-1 0.5 0\n", 1, 6},
        {"# MHz S MA R 50\r\n\r\n1 0.5\r\n2 0.5 0\r\n", 1, 3},
        {"# MHz S MA R 50\n1 1 2 3 4\n5 6 7 8\n", 2, 2},
        // A 3-port record that lacks a number: the line it began on.
        {"# MHz S MA R 50\n\n1 1 2 3 4 5 6\n7 8 9 10 11 12\n13 14\n", 3, 3},
        {"# MHz Y RI R 50\n1 -1 0\n", 1, 2},  // a matrix without S
        {"[Version] 2.0\n# Hz S RI R 50\n[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n"
         "[Reference] 50\n",
         1, 6},
    };
    for (const Case& c : cases) {
        RecordRun run = run_stage(c.bytes, c.ports);
        EXPECT_EQ(run.network.points.count(), 0) << show_bytes(c.bytes);
        EXPECT_EQ(run.result.ending, RecordEnding::STOPPED) << show_bytes(c.bytes);
        EXPECT_EQ(run.result.first_record_line, c.line) << show_bytes(c.bytes);
    }
}

// In a 2-port version 1 file, a line of exactly five numbers whose frequency does not
// grow begins the noise parameters: the network data ends there without the stop. Any
// other frequency that does not grow, and other port counts, stop the reading.
TEST(RecordReader, NoiseParametersEndTheNetworkData)
{
    const std::string head = "# MHz S MA R 50\n1000 1 2 3 4 5 6 7 8\n2000 1 2 3 4 5 6 7 8\n";
    struct Case {
        const char* label;
        std::string bytes;
        int ports;
        RecordEnding ending;
        long long noise_line;
    };
    const Case cases[] = {
        {"a lower frequency", head + "! noise\n400 0.9 0.01 134 0.11\n420 0.8 0.05 162 0.09\n", 2,
         RecordEnding::NOISE, 5},
        {"the same frequency", head + "2000 0.9 0.01 134 0.11\n", 2, RecordEnding::NOISE, 4},
        {"a comment after the five", head + "  400\t0.9 0.01 134 0.11 ! Rn\n", 2, RecordEnding::NOISE, 4},
        {"the last line, no line feed", head + "400 0.9 0.01 134 0.11", 2, RecordEnding::NOISE, 4},
        {"CR LF line ends", "# MHz S MA R 50\r\n1000 1 2 3 4 5 6 7 8\r\n400 0.9 0.01 134 0.11\r\n", 2,
         RecordEnding::NOISE, 3},
        {"four numbers", head + "400 0.9 0.01 134\n", 2, RecordEnding::STOPPED, 0},
        {"six numbers", head + "400 0.9 0.01 134 0.11 7\n", 2, RecordEnding::STOPPED, 0},
        {"text after the five", head + "400 0.9 0.01 134 0.11 x\n", 2, RecordEnding::STOPPED, 0},
        {"five numbers over two lines", head + "400 0.9 0.01\n134 0.11\n", 2, RecordEnding::STOPPED, 0},
        {"a growing frequency with five numbers", head + "2500 0.9 0.01 134 0.11\n", 2, RecordEnding::STOPPED, 0},
        {"1 port", "# MHz S MA R 50\n1000 1 2\n400 0.9 0.01 134 0.11\n", 1, RecordEnding::STOPPED, 0},
        {"3 ports", "# MHz S MA R 50\n1000 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18\n400 0.9 0.01 134 0.11\n",
         3, RecordEnding::STOPPED, 0},
        {"version 2", "[Version] 2.0\n# MHz S MA R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                      "[Number of Frequencies] 1\n[Network Data]\n1000 1 2 3 4 5 6 7 8\n400 0.9 0.01 134 0.11\n",
         2, RecordEnding::STOPPED, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RecordRun run = run_stage(c.bytes, c.ports);
        EXPECT_EQ(run.result.ending, c.ending);
        EXPECT_EQ(run.result.noise_line, c.noise_line);
        EXPECT_GT(run.network.points.count(), 0);
    }
    RecordRun run = run_stage(head + "400 0.9 0.01 134 0.11\n", 2);
    EXPECT_EQ(frequencies(run.network), (std::vector<double>{1000, 2000}));
}

TEST(RecordReader, NoPointLimit)
{
    // Every record is kept, however many: the storage grows with the file.
    for (int ports : {1, 2, 4}) {
        std::string text;
        const int count = 20001;
        for (int k = 1; k <= count; ++k) {
            text += std::to_string(k);
            for (int i = 1; i <= ports * ports; ++i) {
                text.append(" ").append(std::to_string(k % 1000)).append(" ").append(std::to_string(i));
            }
            text += '\n';
        }
        RecordRun run = run_records(text + "! end\n", ports);
        ASSERT_EQ(run.network.points.count(), count) << ports;
        EXPECT_EQ(run.result.ending, RecordEnding::INPUT_ENDED);
        EXPECT_EQ(run.result.values_beyond_line, 0);
        for (int k : {1, 8191, 8192, 8200, 8201, 16384, count}) {
            EXPECT_EQ(run.network.points.frequency(k), k) << ports;
            EXPECT_EQ(run.network.points.pair(k, ports, ports).first, k % 1000) << ports << " " << k;
            EXPECT_EQ(run.network.points.pair(k, ports, ports).second, ports * ports) << ports << " " << k;
        }
    }
}

TEST(RecordReader, CrLfFilesGiveTheSamePoints)
{
    // Real files through the whole reader, once with LF and once with CR LF line ends.
    for (std::string_view name : {"hfss_19.2.s8p", "hfss_twoport.s2p", "Agilent_E5071B.s4p",
                                  "EP2C+_Plus25DegC_Unit1.S3P", "ro,1.s1p"}) {
        std::string original = read_file(test_data(name));
        std::string lf;
        for (std::size_t i = 0; i < original.size(); ++i) {
            if (!(original[i] == '\r' && i + 1 < original.size() && original[i + 1] == '\n')) {
                lf += original[i];
            }
        }
        std::string crlf;
        for (char c : lf) {
            crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        int ports = name[name.size() - 2] - '0';

        NetworkData read[2];
        for (int i = 0; i < 2; ++i) {
            auto in = std::make_unique<InputStream>();
            auto header = std::make_unique<HeaderReader>();
            open_input_memory(*in, i == 0 ? lf : crlf);
            HeaderLineKind kind;
            do {
                kind = read_header_line(*header, *in, ports).kind;
            } while (kind == HeaderLineKind::COMMENT_LINE || kind == HeaderLineKind::OPTION_LINE);
            ASSERT_EQ(kind, HeaderLineKind::END_OF_HEADER) << name;
            prepare_network(read[i], header->result, ports);
            EXPECT_EQ(read_frequency_records(*in, header->result, read[i]).ending, RecordEnding::INPUT_ENDED) << name;
        }
        ASSERT_GT(read[0].points.count(), 1) << name;
        ASSERT_EQ(read[0].points.count(), read[1].points.count()) << name;
        for (int k = 1; k <= read[0].points.count(); ++k) {
            ASSERT_EQ(read[0].points.frequency(k), read[1].points.frequency(k)) << name << " " << k;
            for (int l = 1; l <= ports; ++l) {
                for (int m = 1; m <= ports; ++m) {
                    ASSERT_EQ(read[0].points.pair(k, l, m).first, read[1].points.pair(k, l, m).first);
                    ASSERT_EQ(read[0].points.pair(k, l, m).second, read[1].points.pair(k, l, m).second);
                }
            }
        }
    }
}


// Y, Z, H and G records are stored as the S of their matrix, in the file's format. The
// networks are a 50-ohm resistor in series or in shunt, whose S is known by heart:
// series 1/3 and 2/3, shunt -1/3 and 2/3 between 50-ohm ports. The values are normalized
// by the option line's references.
TEST(RecordReader, ParameterFilesAreStoredAsS)
{
    const double third = 1.0 / 3.0;
    // The 2-port network of a 50-ohm shunt resistor between 50 and 75 ohms, worked out
    // by hand: Z is 50 ohms in all four places, S = (Z + G)^-1 ... in power waves, with
    // S11 = (R Z2 - R Z1 - Z1 Z2) / D, S22 = (R Z1 - R Z2 - Z1 Z2) / D,
    // S21 = S12 = 2 R sqrt(Z1 Z2) / D, D = R Z1 + R Z2 + Z1 Z2.
    const double d = 50 * 50 + 50 * 75 + 50 * 75;
    const double shunt11 = (50.0 * 75 - 50 * 50 - 50 * 75) / d, shunt22 = (50.0 * 50 - 50 * 75 - 50 * 75) / d;
    const double shunt21 = 2 * 50 * std::sqrt(50.0 * 75) / d;
    struct Case {
        const char* label;
        int ports;
        std::string_view bytes;
        std::vector<std::string_view> typed;
        std::vector<std::complex<double>> s;  // row-major
    };
    const Case cases[] = {
        {"1-port Z", 1, "# MHz Z RI R 50\n1 2 0\n", {}, {{third, 0}}},
        {"1-port Z, R 25", 1, "# MHz Z RI R 25\n1 4 0\n", {}, {{0.6, 0}}},
        {"1-port Y", 1, "# MHz Y RI R 50\n1 0.5 0\n", {}, {{third, 0}}},
        {"1-port Z, a short", 1, "# MHz Z RI R 50\n1 0 0\n", {}, {{-1, 0}}},
        {"2-port Z of the shunt", 2, "# MHz Z RI R 50\n1 1 0 1 0 1 0 1 0\n", {}, {{-third, 0}, {2 * third, 0}, {2 * third, 0}, {-third, 0}}},
        // The record order X11 X21 X12 X22: an asymmetric matrix shows it.
        {"2-port Y of the series resistor", 2, "# MHz Y RI R 50\n1 1 0 -1 0 -1 0 1 0\n", {}, {{third, 0}, {2 * third, 0}, {2 * third, 0}, {third, 0}}},
        {"2-port H of the series resistor", 2, "# MHz H RI R 50\n1 1 0 -1 0 1 0 0 0\n", {}, {{third, 0}, {2 * third, 0}, {2 * third, 0}, {third, 0}}},
        {"2-port G of the shunt", 2, "# MHz G RI R 50\n1 1 0 1 0 -1 0 0 0\n", {}, {{-third, 0}, {2 * third, 0}, {2 * third, 0}, {-third, 0}}},
        // Normalized by each port's own reference: z_lm = Z_lm / sqrt(R_l R_m).
        {"2-port Z, R 50 75", 2, "# MHz Z RI R 50 75\n1 1 0 0.8164965809277260 0 0.8164965809277260 0 0.6666666666666667 0\n", {},
         {{shunt11, 0}, {shunt21, 0}, {shunt21, 0}, {shunt22, 0}}},
        // Normalized by 50 ohms, converted with the typed impedances.
        {"2-port Z, typed 50 75", 2, "# MHz Z RI R 50\n1 1 0 1 0 1 0 1 0\n", {"50", "75"},
         {{shunt11, 0}, {shunt21, 0}, {shunt21, 0}, {shunt22, 0}}},
        {"2-port Z in MA", 2, "# MHz Z MA R 50\n1 1 0 1 0 1 0 1 0\n", {}, {{-third, 0}, {2 * third, 0}, {2 * third, 0}, {-third, 0}}},
        {"2-port Z in DB", 2, "# MHz Z DB R 50\n1 0 0 0 0 0 0 0 0\n", {}, {{-third, 0}, {2 * third, 0}, {2 * third, 0}, {-third, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RecordRun run = run_stage(c.bytes, c.ports, c.typed);
        ASSERT_EQ(run.network.points.count(), 1);
        const DataFormat format = run.header.format;
        for (int l = 1; l <= c.ports; ++l) {
            for (int m = 1; m <= c.ports; ++m) {
                const ValuePair pair = run.network.points.pair(1, l, m);
                const std::complex<double> want = c.s[static_cast<std::size_t>((l - 1) * c.ports + (m - 1))];
                std::complex<double> got;
                if (format == DataFormat::RI) {
                    got = {pair.first, pair.second};
                } else {
                    const double magnitude = format == DataFormat::MA ? pair.first : std::pow(10.0, pair.first / 20);
                    EXPECT_GT(pair.second, -180.0) << l << m;
                    EXPECT_LE(pair.second, 180.0) << l << m;
                    got = std::polar(magnitude, pair.second * std::numbers::pi / 180);
                }
                EXPECT_NEAR(got.real(), want.real(), 1e-12) << l << m;
                EXPECT_NEAR(got.imag(), want.imag(), 1e-12) << l << m;
            }
        }
    }

    // A negative real S has the angle 180, never -180.
    RecordRun shunt = run_stage("# MHz Z MA R 50\n1 1 0 1 0 1 0 1 0\n", 2);
    EXPECT_EQ(shunt.network.points.pair(1, 1, 1).second, 180.0);
}

// A matrix without S ends the reading there, with the last converted frequency.
TEST(RecordReader, MatricesWithoutSStopTheReading)
{
    struct Case {
        int ports;
        std::string_view bytes;
        int points;
        double stop_hz;
    };
    const Case cases[] = {
        {1, "# MHz Y RI R 50\n1 -1 0\n", 0, 0},                  // I + y singular
        {1, "# MHz Y RI R 50\n1 1 0\n2 -1 0\n3 1 0\n", 1, 1e6},
        {1, "# MHz Z RI R 50\n1 1 0\n2 1e999 0\n", 1, 1e6},      // not finite
        {1, "# MHz H RI R 50\n1 1 0\n", 0, 0},                   // H is a 2-port's
        {3, "# MHz G RI R 50\n1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 1 0\n", 0, 0},
        {2, "# GHz Z RI R 50\n1 1 0 1 0 1 0 1 0\n1.5 -1 0 0 0 0 0 -1 0\n", 1, 1e9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(show_bytes(c.bytes));
        RecordRun run = run_stage(c.bytes, c.ports);
        EXPECT_EQ(run.network.points.count(), c.points);
        EXPECT_EQ(run.result.ending, RecordEnding::STOPPED);
        EXPECT_EQ(run.result.stop_frequency_hz, c.stop_hz);
    }
    // An S file is stored as read, whatever its values.
    RecordRun s = run_stage("# MHz S RI R 50\n1 1e999 -1\n", 1);
    EXPECT_EQ(s.network.points.count(), 1);
    EXPECT_EQ(s.network.points.pair(1, 1, 1).second, -1.0);
}

// Version 2 files through the stage: where each entry of a record goes, and how the
// network data ends. The pairs are numbered 11, 12 ... by the entry they stand for
// (the first number; the second is 0), so a misplaced pair shows.
TEST(RecordReader, Version2Files)
{
    const std::string head = "[Version] 2.0\n# Hz S RI R 50\n";
    struct Case {
        const char* label;
        int ports;
        std::string touchstone;
        int points;
        RecordEnding ending;
    };
    const Case cases[] = {
        {"1 port", 1, head + "[Number of Ports] 1\n[Number of Frequencies] 2\n[Network Data]\n1 11 0\n2 11 0\n", 2,
         RecordEnding::INPUT_ENDED},
        {"2 ports, 12_21", 2,
         head + "[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n[Network Data]\n"
                "1 11 0 12 0 21 0 22 0\n[End]\n",
         1, RecordEnding::KEYWORD},
        {"2 ports, 21_12", 2,
         head + "[Number of Ports] 2\n[Two-Port Data Order] 21_12\n[Number of Frequencies] 1\n[Network Data]\n"
                "1 11 0 21 0 12 0 22 0\n[noise data]\n0.5 1 2 3 4\n",
         1, RecordEnding::KEYWORD},
        {"2 ports, Lower", 2,
         head + "[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 1\n[Matrix Format] Lower\n"
                "[Network Data]\n1 11 0\n21 0 22 0\n",
         1, RecordEnding::INPUT_ENDED},
        {"3 ports, Full", 3,
         head + "[Number of Ports] 3\n[Number of Frequencies] 1\n[Matrix Format] FULL\n[Network Data]\n"
                "1 11 0 12 0 13 0\n21 0 22 0 23 0\n31 0 32 0 33 0\n",
         1, RecordEnding::INPUT_ENDED},
        {"3 ports, Lower", 3,
         head + "[Number of Ports] 3\n[Number of Frequencies] 1\n[Matrix Format] lower\n[Network Data]\n"
                "1 11 0\n21 0 22 0\n31 0 32 0 33 0\n[End]\n",
         1, RecordEnding::KEYWORD},
        {"3 ports, Upper", 3,
         head + "[Number of Ports] 3\n[Number of Frequencies] 1\n[Matrix Format] Upper\n[Network Data]\n"
                "1 11 0 12 0 13 0\n22 0 23 0\n33 0\n",
         1, RecordEnding::INPUT_ENDED},
        // A keyword where a frequency is expected that does not end the data is text there.
        {"another keyword in the data", 1,
         head + "[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 11 0\n[Reference] 50\n2 11 0\n", 1,
         RecordEnding::STOPPED},
        {"[End] inside a record", 1, head + "[Number of Ports] 1\n[Number of Frequencies] 1\n[Network Data]\n1 11 [End]\n",
         0, RecordEnding::STOPPED},
        {"a frequency that does not grow", 1,
         head + "[Number of Ports] 1\n[Number of Frequencies] 2\n[Network Data]\n1 11 0\n1 11 0\n", 1,
         RecordEnding::STOPPED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RecordRun run = run_stage(c.touchstone, c.ports);
        ASSERT_EQ(run.network.points.count(), c.points);
        EXPECT_EQ(run.result.ending, c.ending);
        EXPECT_TRUE(run.header.version_2);
        for (int k = 1; k <= c.points; ++k) {
            for (int l = 1; l <= c.ports; ++l) {
                for (int m = 1; m <= c.ports; ++m) {
                    // A triangle holds one of each mirrored pair: its entry's number.
                    const bool lower = run.header.matrix_format == MatrixFormat::LOWER;
                    const bool upper = run.header.matrix_format == MatrixFormat::UPPER;
                    const int row = (lower && m > l) || (upper && m < l) ? m : l;
                    const int column = row == l ? m : l;
                    EXPECT_EQ(run.network.points.pair(k, l, m).first, 10 * row + column) << l << m;
                    EXPECT_EQ(run.network.points.pair(k, l, m).second, 0.0) << l << m;
                }
            }
        }
    }

    // [Reference] replaces the option line's R; the typed impedances replace both. Y, Z,
    // H and G values are in siemens and ohms: a 100-ohm Z between 50-ohm ports.
    RecordRun z = run_stage("[Version] 2.1\n# Hz Z RI R 75\n[Number of Ports] 1\n[Number of Frequencies] 1\n"
                            "[Reference]\n50\n[Network Data]\n1 100 0\n",
                            1);
    EXPECT_EQ(z.network.port_impedance[0], 50.0);
    EXPECT_EQ(z.header.announced_points, 1);
    EXPECT_NEAR(z.network.points.pair(1, 1, 1).first, 1.0 / 3.0, 1e-15);
    RecordRun typed = run_stage("[Version] 2.0\n# Hz S RI R 75\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
                                "[Number of Frequencies] 1\n[Reference] 10 20\n[Network Data]\n",
                                2, {"30", "40"});
    EXPECT_EQ(typed.header.references[1], 20.0);
    EXPECT_EQ(typed.network.port_impedance[1], 40.0);
}
