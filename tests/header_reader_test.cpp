#include "touchstone/header_reader.h"

#include "netlist/output_stream.h"
#include "netlist/subcircuit_writer.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// How the header ended: no refusal, or the refusal.
using Ending = std::optional<RefusalKind>;

struct HeaderRun {
    Ending ending;        // the refusal that ended the header, if any
    bool ok = false;      // it ended with END_OF_HEADER
    std::string written;  // the lines handed out, copied as the library gets them
    std::string rest;     // what the record reader would read next
    std::string ending_text;  // what a refusal names
    TouchstoneHeader header{};
};

// Reads the header of `bytes` with `port_count` ports, copying each line handed out, as
// the run does.
HeaderRun run_header(std::string_view bytes, int port_count = 2)
{
    HeaderRun run;
    auto in = std::make_unique<InputStream>();
    auto out = std::make_unique<OutputStream>();
    auto header = std::make_unique<HeaderReader>();
    open_input_memory(*in, bytes);
    open_output_memory(*out, run.written);
    HeaderLineKind ended = HeaderLineKind::END_OF_HEADER;
    for (;;) {
        HeaderLine line = read_header_line(*header, *in, port_count);
        if (line.kind == HeaderLineKind::REFUSED) {
            run.ending = line.refusal;
            run.ending_text = line.text;
            ended = line.kind;
            break;
        }
        if (line.kind == HeaderLineKind::END_OF_HEADER) {
            break;
        }
        write_comment_line(*out, line.text);
    }
    run.ok = !run.ending.has_value();
    run.header = header->result;
    // A finished reader stays finished.
    const HeaderLine again = read_header_line(*header, *in, port_count);
    EXPECT_EQ(again.kind, ended);
    if (run.ending) {
        EXPECT_EQ(again.refusal, *run.ending);
    }
    close_output(*out);
    for (int c = read_char(*in); c != END_OF_INPUT; c = read_char(*in)) {
        run.rest += static_cast<char>(c);
    }
    return run;
}

const Ending COMPLETE{};
const Ending NO_HASH = RefusalKind::NO_OPTION_LINE;
const Ending BAD_WORD = RefusalKind::BAD_FORMAT;

}  // namespace

TEST(HeaderReader, WorkedExample)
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
    EXPECT_EQ(run.header.format, DataFormat::MA);
    EXPECT_EQ(run.header.unit_multiplier, 1000000000);
    EXPECT_EQ(run.header.references[0], 50.0);
    EXPECT_EQ(run.header.references[1], 50.0);
    EXPECT_FALSE(run.header.version_2);
    EXPECT_EQ(run.rest, "0.1 0.9 -10 0.1 80 0.1 80 0.9 -10\n");
}

TEST(HeaderReader, WhatIsCopiedAndHandedOver)
{
    using namespace std::string_view_literals;
    struct Case {
        std::string_view bytes;
        Ending ending;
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

// The words themselves are the option line's own test; here, what reaches the header.
TEST(HeaderReader, OptionLineSetsTheHeader)
{
    HeaderRun run = run_header("# kHz S dB R 75\n", 2);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.header.format, DataFormat::DB);
    EXPECT_EQ(run.header.unit_multiplier, 1000);
    EXPECT_EQ(run.header.references[0], 75.0);
    EXPECT_EQ(run.header.references[1], 75.0);

    // Every word left out takes its default, and the parameter is kept.
    HeaderRun bare = run_header("#\n", 2);
    ASSERT_TRUE(bare.ok);
    EXPECT_EQ(bare.header.format, DataFormat::MA);
    EXPECT_EQ(bare.header.parameter, ParameterKind::S);
    EXPECT_EQ(bare.header.unit_multiplier, 1000000000);
    EXPECT_EQ(bare.header.references[0], 50.0);
    EXPECT_EQ(bare.header.references[1], 50.0);
    HeaderRun z = run_header("# R 75 z MHz\n", 2);
    ASSERT_TRUE(z.ok);
    EXPECT_EQ(z.header.parameter, ParameterKind::Z);
    EXPECT_EQ(z.header.references[0], 75.0);

    // A refused option line sets nothing, but its copy is handed out first.
    HeaderRun refused = run_header("# GHz S XX R 50\n");
    EXPECT_EQ(run_header("# GHz S MA R ohm\n").ending, BAD_WORD);
    EXPECT_EQ(refused.ending, BAD_WORD);
    EXPECT_EQ(refused.header.unit_multiplier, 0);
    EXPECT_EQ(refused.header.references[0], 0.0);
    EXPECT_EQ(show_bytes(refused.written), show_bytes("* GHz S XX R 50\r\n"));
}

TEST(HeaderReader, OneReferenceServesEveryPort)
{
    HeaderRun asked = run_header("# GHz S MA R 75\n", 8);
    for (std::size_t p = 0; p < 8; ++p) {
        EXPECT_EQ(asked.header.references[p], 75.0) << p;
    }
}

// "R" with one number per port gives each port its own; one number serves every port;
// any other count fits no port count and refuses the line.
TEST(HeaderReader, ReferencesPerPort)
{
    struct Case {
        int ports;
        std::string_view line;
        bool accepted;
        std::vector<double> file_reference;  // ports 1 to N
    };
    const Case cases[] = {
        {1, "# GHz S MA R 75\n", true, {75}},
        {2, "# GHz S MA R 50 75\n", true, {50, 75}},
        {2, "# GHz S MA R 50\n", true, {50, 50}},
        {2, "# GHz S MA\n", true, {50, 50}},
        {3, "# R 10 20 30 GHz S MA\n", true, {10, 20, 30}},
        {4, "# GHz S MA R 0.01 0.01 50.0 50.0\n", true, {0.01, 0.01, 50, 50}},
        {8, "# GHz S MA R 1 2 3 4 5 6 7 8\n", true, {1, 2, 3, 4, 5, 6, 7, 8}},
        {2, "# R 1 2 R 3 GHz\n", true, {3, 3}},  // the last R counts
        {1, "# GHz S MA R 50 75\n", false, {}},
        {2, "# GHz S MA R 50 75 100\n", false, {}},
        {3, "# GHz S MA R 50 75\n", false, {}},
        {4, "# GHz S MA R 1 2 3\n", false, {}},
        {8, "# GHz S MA R 1 2 3 4 5 6 7 8 9\n", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ports) + " ports: " + std::string(c.line));
        HeaderRun run = run_header(c.line, c.ports);
        EXPECT_EQ(run.ending, c.accepted ? COMPLETE : BAD_WORD);
        // Refused or not, the option line is copied.
        std::string copy(c.line.substr(0, c.line.size() - 1));
        copy[0] = '*';
        EXPECT_EQ(run.written, copy + "\r\n");
        if (!c.accepted) {
            EXPECT_EQ(run.header.references[0], 0.0);
            continue;
        }
        for (int p = 1; p <= c.ports; ++p) {
            const std::size_t i = static_cast<std::size_t>(p - 1);
            EXPECT_EQ(run.header.references[i], c.file_reference[i]) << p;
        }
    }
}

TEST(HeaderReader, LongLinesAreCutAt999Characters)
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
    EXPECT_EQ(hidden.header.format, DataFormat::MA);
    EXPECT_EQ(hidden.header.unit_multiplier, 1000000000);

    // A word as long as the kept line is compared whole.
    HeaderRun long_word = run_header("# GHz S MA" + std::string(989, 'A') + "\n");
    EXPECT_EQ(long_word.ending, BAD_WORD);
}

// What a version 2 header says takes effect at [Network Data], and only there.
TEST(HeaderReader, Version2FactsTakeEffectAtNetworkData)
{
    const std::string keywords = "[Version] 2.0\n# MHz Y RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                                 "[Number of Frequencies] 7\n[Reference] 20 30\n[Matrix Format] Lower\n";
    HeaderRun run = run_header(keywords + "[Network Data]\n1", 2);
    ASSERT_TRUE(run.ok);
    EXPECT_EQ(run.rest, "1");
    EXPECT_TRUE(run.header.version_2);
    EXPECT_TRUE(run.header.values_in_units);
    EXPECT_EQ(run.header.parameter, ParameterKind::Y);
    EXPECT_EQ(run.header.unit_multiplier, 1000000);
    EXPECT_EQ(run.header.announced_points, 7);
    EXPECT_TRUE(run.header.two_port_rows);
    EXPECT_EQ(run.header.matrix_format, MatrixFormat::LOWER);
    EXPECT_EQ(run.header.references[0], 20.0);
    EXPECT_EQ(run.header.references[1], 30.0);

    // Refused before [Network Data]: the option line's references, none of the rest.
    HeaderRun refused = run_header(keywords + "[Mixed-Mode Order] D2,1\n", 2);
    EXPECT_EQ(refused.ending, RefusalKind::MIXED_MODE);
    EXPECT_EQ(refused.header.references[0], 50.0);
    EXPECT_EQ(refused.header.announced_points, 0);
    EXPECT_FALSE(refused.header.two_port_rows);
    EXPECT_EQ(refused.header.matrix_format, MatrixFormat::FULL);
}

// A version 2 header: each refusal with what it names; the copies of the lines read
// before it are handed out all the same.
TEST(HeaderReader, Version2Refusals)
{
    const std::string head = "[Version] 2.0\n# MHz S RI R 50\n";
    struct Case {
        std::string bytes;  // of a 2-port file
        Ending ending;
        std::string text;
    };
    const Case cases[] = {
        {head + "[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Number of Frequencies] 0\n[Network Data]\n",
         COMPLETE, ""},
        {head + "[Network Data]\n", RefusalKind::PORTS_MISSING, ""},
        {head + "[Number of Ports] 8\n", RefusalKind::PORTS_MISMATCH, "8"},
        {head + "[Number of Ports] 2 ports\n", RefusalKind::NOT_UNDERSTOOD, "[Number of Ports] 2 ports"},
        {head + "[Mixed-Mode Order] D2,1\n", RefusalKind::MIXED_MODE, ""},
        {"[Version] 1.0\n", RefusalKind::NOT_UNDERSTOOD, "[Version] 1.0"},
        {"[Version] 2.0 2.1\n", RefusalKind::NOT_UNDERSTOOD, "[Version] 2.0 2.1"},
        {head + "[Version] 2.0\n", RefusalKind::NOT_UNDERSTOOD, "[Version] 2.0"},
        {head + "[Number of Ports] 2\n[Number of Frequencies] 1\n[Network Data]\n", RefusalKind::NOT_UNDERSTOOD,
         "[Two-Port Data Order]"},
        {head + "[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Network Data]\n", RefusalKind::NOT_UNDERSTOOD,
         "[Number of Frequencies]"},
        {head + "[End Information]\n", RefusalKind::NOT_UNDERSTOOD, "[End Information]"},
        {head + "[Noise Data]\n", RefusalKind::NOT_UNDERSTOOD, "[Network Data]"},
        {head, RefusalKind::NOT_UNDERSTOOD, "[Network Data]"},
        {head + "[Reference] 50\n[Network Data]\n", RefusalKind::NOT_UNDERSTOOD, "[Reference]"},
        {head + "[Reference] 50\n", RefusalKind::NOT_UNDERSTOOD, "[Reference]"},
        {head + "  text\n", RefusalKind::NOT_UNDERSTOOD, "text"},
        {"[Version] 2.0\n[Number of Ports] 2\n[Network Data]\n", RefusalKind::NO_OPTION_LINE, ""},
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
