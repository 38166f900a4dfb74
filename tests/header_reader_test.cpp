#include "touchstone/header_reader.h"

#include "netlist/output_stream.h"
#include "netlist/subcircuit_writer.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

struct NetworkDeleter {
    void operator()(NetworkData* network) const { destroy_network_data(network); }
};

struct HeaderRun {
    HeaderLineKind ending = HeaderLineKind::COMMENT_LINE;  // the kind that ended the header
    bool ok = false;      // it ended with END_OF_HEADER
    std::string written;  // the lines handed out, copied as the library gets them
    std::string rest;     // what the record reader would read next
    std::string ending_text;  // what a refusal names
    std::unique_ptr<NetworkData, NetworkDeleter> network{create_network_data()};
};

// Reads the header of `bytes` with `port_count` ports and, when given, typed impedances,
// copying each line handed out, as the run does.
HeaderRun run_header(std::string_view bytes, int port_count = 2,
                     const std::vector<std::string_view>& impedances = {})
{
    HeaderRun run;
    run.network->port_count = port_count;
    run.network->impedance_count = static_cast<int>(impedances.size());
    for (std::size_t p = 0; p < impedances.size(); ++p) {
        run.network->impedance_text[p + 1] = impedances[p];
    }
    auto in = std::make_unique<InputStream>();
    auto out = std::make_unique<OutputStream>();
    auto header = std::make_unique<HeaderReader>();
    open_input_memory(*in, bytes);
    open_output_memory(*out, run.written);
    for (;;) {
        HeaderLine line = read_header_line(*header, *in, *run.network);
        if (line.kind != HeaderLineKind::COMMENT_LINE && line.kind != HeaderLineKind::OPTION_LINE &&
            line.kind != HeaderLineKind::KEYWORD_LINE) {
            run.ending = line.kind;
            run.ending_text = line.text;
            break;
        }
        write_comment_line(*out, line.text);
    }
    run.ok = run.ending == HeaderLineKind::END_OF_HEADER;
    // A finished reader stays finished.
    EXPECT_EQ(read_header_line(*header, *in, *run.network).kind, run.ending);
    close_output(*out);
    for (int c = read_char(*in); c != END_OF_INPUT; c = read_char(*in)) {
        run.rest += static_cast<char>(c);
    }
    return run;
}

constexpr HeaderLineKind COMPLETE = HeaderLineKind::END_OF_HEADER;
constexpr HeaderLineKind NO_HASH = HeaderLineKind::NO_OPTION_LINE;
constexpr HeaderLineKind BAD_WORD = HeaderLineKind::BAD_FORMAT;

}  // namespace

TEST(ReadHeader, WorkedExample)
{
    HeaderRun run = run_header(
        "! Two-port example\n"
        "!from the bench\n"
        "# GHz S MA R 50\n"
        "! after the option line\n"
        "0.1 0.9 -10 0.1 80 0.1 80 0.9 -10\n");
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(show_bytes(run.written), show_bytes("* Two-port example\r\n"
                                                  "*from the bench\r\n"
                                                  "* GHz S MA R 50\r\n"
                                                  "* after the option line\r\n"));
    EXPECT_EQ(run.network->format, DataFormat::MA);
    EXPECT_EQ(run.network->unit_multiplier, 1000000000);
    EXPECT_EQ(run.network->reference_resistance, 50.0);
    EXPECT_EQ(run.network->port_impedance[1], 50.0);
    EXPECT_EQ(run.network->port_impedance[2], 50.0);
    EXPECT_EQ(run.rest, "0.1 0.9 -10 0.1 80 0.1 80 0.9 -10\n");
}

TEST(ReadHeader, WhatIsCopiedAndHandedOver)
{
    using namespace std::string_view_literals;
    struct Case {
        std::string_view bytes;
        HeaderLineKind ending;
        std::string_view written;
        std::string_view rest;
    };
    const Case cases[] = {
        // Refusals keep the lines copied before them.
        {"", NO_HASH, "", ""},
        {"!a\n!b", NO_HASH, "*a\r\n*b\r\n", ""},
        {"no option line\n", NO_HASH, "", ""},
        {"!a\n\x1A# GHz S MA R 50\n", NO_HASH, "*a\r\n", ""},
        {"# GHz S DBM R 50\n1 2 3\n", BAD_WORD, "* GHz S DBM R 50\r\n", "1 2 3\n"},
        {"# GHz\0 S MA R 50\n1"sv, BAD_WORD, "* GHz\0 S MA R 50\r\n"sv, "1"},
        // The words may come in any order or not at all.
        {"#GHz S MA R 50\n1", COMPLETE, "*GHz S MA R 50\r\n", "1"},
        {"#\n1", COMPLETE, "*\r\n", "1"},
        // While the "#" is searched, a "!" passes over the rest of its line, so a "#" in a
        // comment opens no option line; comments there are not copied.
        {"!a\n\n! b # c\n# GHz S MA R 50\n1", COMPLETE, "*a\r\n* GHz S MA R 50\r\n", "1"},
        {"\n x ! # MHz\n# RI\n1", COMPLETE, "* RI\r\n", "1"},
        {"\n! # MHz", NO_HASH, "", ""},
        // A first character other than "!" copies no leading comment.
        {" !x\n# GHz S MA R 50\n1", COMPLETE, "* GHz S MA R 50\r\n", "1"},
        // A byte-order mark at the very start is passed over; anywhere else it is text.
        {"\xEF\xBB\xBF! x\n# GHz S MA R 50\n1", COMPLETE, "* x\r\n* GHz S MA R 50\r\n", "1"},
        {"\xEF\xBB\xBF# MHz\n1", COMPLETE, "* MHz\r\n", "1"},
        {"\xEF\xBB! x\n# GHz S MA R 50\n1", COMPLETE, "* GHz S MA R 50\r\n", "1"},
        {"!\xEF\xBB\xBF\n# GHz S MA R 50\n1", COMPLETE, "*\xEF\xBB\xBF\r\n* GHz S MA R 50\r\n", "1"},
        {"\xEF\xBB\xBF", NO_HASH, "", ""},
        {"!a # b\n# GHz S MA R 50\n1", COMPLETE, "*a # b\r\n* GHz S MA R 50\r\n", "1"},
        // The comments after the option line end at the first line that opens none.
        {"# GHz S MA R 50\n!# x\n!\n\n! later\n1", COMPLETE,
         "* GHz S MA R 50\r\n*# x\r\n*\r\n", "\n! later\n1"},
        {"# GHz S MA R 50", COMPLETE, "* GHz S MA R 50\r\n", ""},
        {"# GHz S MA R 50\n! last", COMPLETE, "* GHz S MA R 50\r\n* last\r\n", ""},
        // A byte 0 is a character like any other.
        {"!a\0b\n# GHz S MA R 50\n1"sv, COMPLETE, "*a\0b\r\n* GHz S MA R 50\r\n"sv, "1"},
        // CR LF reads as LF; a lone CR is copied as it stands.
        {"!a\rb\r\n# GHz S MA R 50\r\n!c\r\n1\r\n", COMPLETE,
         "*a\rb\r\n* GHz S MA R 50\r\n*c\r\n", "1\n"},
    };
    for (const Case& c : cases) {
        HeaderRun run = run_header(c.bytes);
        EXPECT_EQ(run.ending, c.ending) << show_bytes(c.bytes);
        EXPECT_EQ(show_bytes(run.written), show_bytes(c.written)) << show_bytes(c.bytes);
        EXPECT_EQ(show_bytes(run.rest), show_bytes(c.rest)) << show_bytes(c.bytes);
    }
}

// The words themselves are the option line's own test; here, what reaches the record.
TEST(ReadHeader, OptionLineSetsTheRecord)
{
    HeaderRun run = run_header("# kHz S dB R 75\n", 2);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.network->format, DataFormat::DB);
    EXPECT_EQ(run.network->unit_multiplier, 1000);
    EXPECT_EQ(run.network->reference_resistance, 75.0);
    EXPECT_EQ(run.network->port_impedance[1], 75.0);
    EXPECT_EQ(run.network->port_impedance[2], 75.0);

    // Every word left out takes its default, and the parameter is kept.
    HeaderRun bare = run_header("#\n", 2);
    ASSERT_TRUE(bare.ok);
    EXPECT_EQ(bare.network->format, DataFormat::MA);
    EXPECT_EQ(bare.network->parameter, ParameterKind::S);
    EXPECT_EQ(bare.network->unit_multiplier, 1000000000);
    EXPECT_EQ(bare.network->reference_resistance, 50.0);
    EXPECT_EQ(bare.network->port_impedance[2], 50.0);
    HeaderRun z = run_header("# R 75 z MHz\n", 2);
    ASSERT_TRUE(z.ok);
    EXPECT_EQ(z.network->parameter, ParameterKind::Z);
    EXPECT_EQ(z.network->reference_resistance, 75.0);

    // A refused option line sets nothing, but its copy is handed out first.
    HeaderRun refused = run_header("# GHz S XX R 50\n");
    EXPECT_EQ(run_header("# GHz S MA R ohm\n").ending, BAD_WORD);
    EXPECT_EQ(refused.ending, BAD_WORD);
    EXPECT_EQ(refused.network->unit_multiplier, 0);
    EXPECT_EQ(refused.network->reference_resistance, 0.0);
    EXPECT_EQ(show_bytes(refused.written), show_bytes("* GHz S XX R 50\r\n"));
}

TEST(ReadHeader, PortImpedances)
{
    HeaderRun typed = run_header("# GHz S MA R 100\n", 3, {"50", "75ohm", "abc"});
    ASSERT_TRUE(typed.ok);
    EXPECT_EQ(typed.network->port_impedance[1], 50.0);
    EXPECT_EQ(typed.network->port_impedance[2], 75.0);
    EXPECT_EQ(typed.network->port_impedance[3], 0.0);  // no number: nothing stored

    // Typed impedances take precedence over the default reference too.
    HeaderRun no_reference = run_header("# GHz S MA\n", 2, {"25", "35"});
    EXPECT_EQ(no_reference.network->port_impedance[1], 25.0);
    EXPECT_EQ(no_reference.network->port_impedance[2], 35.0);

    HeaderRun asked = run_header("# GHz S MA R 75\n", 8);
    for (int p = 1; p <= 8; ++p) {
        EXPECT_EQ(asked.network->port_impedance[p], 75.0) << p;
    }
}

// "R" with one number per port gives each port its own; one number serves every port;
// any other count fits no port count and refuses the line, typed impedances or not.
TEST(ReadHeader, ReferencesPerPort)
{
    struct Case {
        int ports;
        std::string_view line;
        std::vector<std::string_view> typed;
        bool accepted;
        std::vector<double> file_reference;  // ports 1 to N
        std::vector<double> impedance;
    };
    const Case cases[] = {
        {1, "# GHz S MA R 75\n", {}, true, {75}, {75}},
        {2, "# GHz S MA R 50 75\n", {}, true, {50, 75}, {50, 75}},
        {2, "# GHz S MA R 50\n", {}, true, {50, 50}, {50, 50}},
        {2, "# GHz S MA\n", {}, true, {50, 50}, {50, 50}},
        {2, "# GHz S MA R 50 75\n", {"20", "30"}, true, {50, 75}, {20, 30}},
        {3, "# R 10 20 30 GHz S MA\n", {}, true, {10, 20, 30}, {10, 20, 30}},
        {4, "# GHz S MA R 0.01 0.01 50.0 50.0\n", {}, true, {0.01, 0.01, 50, 50}, {0.01, 0.01, 50, 50}},
        {8, "# GHz S MA R 1 2 3 4 5 6 7 8\n", {}, true, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8}},
        {2, "# R 1 2 R 3 GHz\n", {}, true, {3, 3}, {3, 3}},  // the last R counts
        {1, "# GHz S MA R 50 75\n", {}, false, {}, {}},
        {2, "# GHz S MA R 50 75 100\n", {}, false, {}, {}},
        {2, "# GHz S MA R 50 75 100\n", {"50", "75"}, false, {}, {}},
        {3, "# GHz S MA R 50 75\n", {"50", "75", "100"}, false, {}, {}},
        {4, "# GHz S MA R 1 2 3\n", {}, false, {}, {}},
        {8, "# GHz S MA R 1 2 3 4 5 6 7 8 9\n", {}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ports) + " ports: " + std::string(c.line));
        HeaderRun run = run_header(c.line, c.ports, c.typed);
        EXPECT_EQ(run.ending, c.accepted ? HeaderLineKind::END_OF_HEADER : BAD_WORD);
        // Refused or not, the option line is copied.
        std::string copy(c.line.substr(0, c.line.size() - 1));
        copy[0] = '*';
        EXPECT_EQ(run.written, copy + "\r\n");
        if (!c.accepted) {
            EXPECT_EQ(run.network->port_impedance[1], 0.0);
            continue;
        }
        for (int p = 1; p <= c.ports; ++p) {
            const std::size_t i = static_cast<std::size_t>(p - 1);
            EXPECT_EQ(run.network->file_reference[p], c.file_reference[i]) << p;
            EXPECT_EQ(run.network->port_impedance[p], c.impedance[i]) << p;
        }
    }
}

TEST(ReadHeader, LongLinesAreCutAt999Characters)
{
    // Lines of 998 to 1001 characters after the "!" or "#". The copy keeps the first 999;
    // the rest of a longer line is passed over, whatever it holds, and the next line is
    // read as usual.
    const std::string option = "# GHz S MA R 50";
    for (std::size_t length : {998u, 999u, 1000u, 1001u, 5000u}) {
        std::string comment(length, 'c');
        comment[length - 1] = '!';
        std::string kept = comment.substr(0, length < 999 ? length : 999);

        HeaderRun leading = run_header("!" + comment + "\n!next\n" + option + "\n1");
        ASSERT_TRUE(leading.ok) << length;
        EXPECT_EQ(leading.written, "*" + kept + "\r\n*next\r\n* GHz S MA R 50\r\n") << length;
        EXPECT_EQ(leading.rest, "1");

        HeaderRun trailing = run_header(option + "\n!" + comment + "\n! after\n1 2 3");
        ASSERT_TRUE(trailing.ok) << length;
        EXPECT_EQ(trailing.written, "* GHz S MA R 50\r\n*" + kept + "\r\n* after\r\n") << length;
        EXPECT_EQ(trailing.rest, "1 2 3") << length;

        std::string long_option = option + std::string(length - (option.size() - 1), ' ');
        long_option[long_option.size() - 1] = '7';
        HeaderRun cut = run_header(long_option + "\n! after\n1");
        ASSERT_TRUE(cut.ok) << length;
        EXPECT_EQ(cut.written, std::string("*").append(long_option, 1, 999).append("\r\n* after\r\n")) << length;
        EXPECT_EQ(cut.rest, "1") << length;
    }

    // The tail of a long leading comment never opens the option line.
    HeaderRun hidden = run_header(std::string("!").append(1000, 'c') + "# MHz S RI R 75\n" + option + "\n");
    ASSERT_TRUE(hidden.ok);
    EXPECT_EQ(hidden.network->format, DataFormat::MA);
    EXPECT_EQ(hidden.network->unit_multiplier, 1000000000);

    // A word as long as the kept line is compared whole.
    HeaderRun long_word = run_header("# GHz S MA" + std::string(989, 'A') + "\n");
    EXPECT_EQ(long_word.ending, BAD_WORD);
}

// A version 2 header: each refusal with what it names; the copies of the lines read
// before it are handed out all the same.
TEST(ReadHeader, Version2Refusals)
{
    const std::string head = "[Version] 2.0\n# MHz S RI R 50\n";
    struct Case {
        std::string bytes;  // of a 2-port file
        HeaderLineKind ending;
        std::string text;
    };
    const Case cases[] = {
        {head + "[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 0\n[Network Data]\n",
         HeaderLineKind::END_OF_HEADER, ""},
        {head + "[Network Data]\n", HeaderLineKind::PORTS_MISSING, ""},
        {head + "[Number of Ports] 8\n", HeaderLineKind::PORTS_MISMATCH, "8"},
        {head + "[Number of Ports] 2 ports\n", HeaderLineKind::NOT_UNDERSTOOD, "[Number of Ports] 2 ports"},
        {head + "[Mixed-Mode Order] D2,1\n", HeaderLineKind::MIXED_MODE, ""},
        {"[Version] 1.0\n", HeaderLineKind::NOT_UNDERSTOOD, "[Version] 1.0"},
        {"[Version] 2.0 2.1\n", HeaderLineKind::NOT_UNDERSTOOD, "[Version] 2.0 2.1"},
        {head + "[Version] 2.0\n", HeaderLineKind::NOT_UNDERSTOOD, "[Version] 2.0"},
        {head + "[Number of Ports] 2\n[Number of Frequencies] 1\n[Network Data]\n", HeaderLineKind::NOT_UNDERSTOOD,
         "[Two-Port Data Order]"},
        {head + "[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Network Data]\n", HeaderLineKind::NOT_UNDERSTOOD,
         "[Number of Frequencies]"},
        {head + "[End Information]\n", HeaderLineKind::NOT_UNDERSTOOD, "[End Information]"},
        {head + "[Noise Data]\n", HeaderLineKind::NOT_UNDERSTOOD, "[Network Data]"},
        {head, HeaderLineKind::NOT_UNDERSTOOD, "[Network Data]"},
        {head + "[Reference] 50\n[Network Data]\n", HeaderLineKind::NOT_UNDERSTOOD, "[Reference]"},
        {head + "[Reference] 50\n", HeaderLineKind::NOT_UNDERSTOOD, "[Reference]"},
        {head + "  text\n", HeaderLineKind::NOT_UNDERSTOOD, "text"},
        {"[Version] 2.0\n[Number of Ports] 2\n[Network Data]\n", HeaderLineKind::NO_OPTION_LINE, ""},
        {"[Version] 2.0\n# MHz S RI R 50 60 70\n", BAD_WORD, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        HeaderRun run = run_header(c.bytes, 2);
        EXPECT_EQ(run.ending, c.ending);
        EXPECT_EQ(run.ending_text, c.text);
    }
    // The lines before a refusal are copied.
    HeaderRun refused = run_header(head + "! c\n[Number of Ports] 3\n", 2);
    EXPECT_EQ(show_bytes(refused.written), show_bytes("*[Version] 2.0\r\n* MHz S RI R 50\r\n* c\r\n"));
}
