#include "app/run_driver.h"

#include "app/messages.h"
#include "app/output_file.h"
#include "app/output_name.h"
#include "app/port_suffix.h"
#include "model/network_data.h"
#include "netlist/output_stream.h"
#include "netlist/source_tables.h"
#include "netlist/subcircuit_writer.h"
#include "touchstone/header_reader.h"
#include "touchstone/input_stream.h"
#include "touchstone/record_reader.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

struct FreeStorage {
    void operator()(void* block) const { std::free(block); }
};

struct FreeNetwork {
    void operator()(NetworkData* network) const { destroy_network_data(network); }
};

// The streams carry 64 KiB buffers each: they live on the heap, not on the stack.
template <typename Stream>
std::unique_ptr<Stream, FreeStorage> allocate_stream()
{
    return std::unique_ptr<Stream, FreeStorage>(static_cast<Stream*>(std::calloc(1, sizeof(Stream))));
}

// Every refusal ends the same way; `message` (or none) comes first.
int refuse(std::string_view message = {})
{
    print_text(message);
    print_text(NO_DATA_TEXT);
    return 1;
}

// One character decides; the rest of the line stays unread, so a typed "2" and Enter
// leave the Enter behind and "12" means one port.
bool ask_port_count(NetworkData& network)
{
    print_text(PROMPT_TEXT);
    // The prompt must be on the console before the read blocks.
    std::fflush(stdout);
    int answer = std::getchar();
    if (answer == '0') {
        print_usage();
        return false;
    }
    if (answer >= '1' && answer <= '0' + MAX_PORTS) {
        network.port_count = answer - '0';
        print_text(ANSWER_ACCEPTED_TEXT);
        return true;
    }
    report_error(ERR_PORT_COUNT);
    return false;
}

// Sets port_count and impedance_text, or prints why not. The impedance words are
// only taken here; the header reader converts them.
bool settle_port_count(int argument_count, const char* const* arguments, NetworkData& network)
{
    if (argument_count == 1) {
        return ask_port_count(network);
    }
    // One impedance is refused: a one-port network goes through the dialogue.
    if (argument_count < 3 || argument_count > MAX_PORTS + 1) {
        print_usage();
        return false;
    }
    network.port_count = argument_count - 1;
    network.impedance_count = argument_count - 1;
    for (int port = 1; port <= network.port_count; ++port) {
        network.impedance_text[port] = arguments[port];
    }
    return true;
}

// A directory opens for reading on this platform but yields no characters; it is
// no file to convert.
bool names_directory(const char* name)
{
    std::error_code ignored;
    return std::filesystem::is_directory(name, ignored);
}

// The library replaces whatever its name leads to, so an output that is the input
// itself (amp.lib given as input, or a link to it) must be caught before the open. A path that does not
// exist yet is no match.
bool names_same_file(const char* input_name, const std::string& output_name)
{
    std::error_code ignored;
    return std::filesystem::equivalent(input_name, output_name, ignored);
}

// Reads the header and copies its lines into the library as they come, so that no
// header needs room for more than one line. False after reporting the refusal.
bool copy_header(InputStream& in, OutputStream& out, NetworkData& network)
{
    HeaderReader header{};
    for (;;) {
        const HeaderLine line = read_header_line(header, in, network);
        switch (line.kind) {
        case HeaderLineKind::COMMENT_LINE:
        case HeaderLineKind::OPTION_LINE:
        case HeaderLineKind::KEYWORD_LINE:
            write_comment_line(out, line.text);
            break;
        case HeaderLineKind::END_OF_HEADER:
            // The header's lines reach the file before the records are read.
            flush_output(out);
            return true;
        case HeaderLineKind::NO_OPTION_LINE:
            report_error(ERR_NO_OPTION_LINE);
            return false;
        case HeaderLineKind::BAD_FORMAT:
            report_error(ERR_DATA_FORMAT);
            return false;
        case HeaderLineKind::PORTS_MISMATCH:
            print_text(port_count_mismatch_text(line.text));
            return false;
        case HeaderLineKind::PORTS_MISSING:
            print_text(PORTS_MISSING_TEXT);
            return false;
        case HeaderLineKind::MIXED_MODE:
            print_text(MIXED_MODE_TEXT);
            return false;
        case HeaderLineKind::NOT_UNDERSTOOD:
            print_text(not_understood_text(line.text));
            return false;
        }
    }
}

void report_records(const RecordResult& records, const NetworkData& network)
{
    if (records.ending == RecordEnding::STOPPED) {
        print_text(stop_text(records.stop_frequency_hz));
    }
    print_text(count_text(records.points_read));
    if (network.version_2 && network.announced_points != records.points_read) {
        print_text(announced_count_text(network.announced_points));
    }
    if (records.values_beyond_line != 0) {
        print_text(values_beyond_text(records.values_beyond_line));
    }
}

// The words every command-line tool answers, alone on the command line; anything else,
// "-h" among impedances for one, is a conversion as always.
// True when the word was answered: the run then ends with status 0.
bool answers_convention(int argument_count, const char* const* arguments)
{
    if (argument_count != 1) {
        return false;
    }
    const std::string_view word = arguments[0];
    if (word == "--help" || word == "-h") {
        print_usage();
    } else if (word == "--version") {
        print_text(VERSION_TEXT);
    } else {
        return false;
    }
    return true;
}

}  // namespace

int run_conversion(int argument_count, const char* const* arguments)
{
    if (answers_convention(argument_count, arguments)) {
        return 0;
    }
    std::unique_ptr<NetworkData, FreeNetwork> network(create_network_data());
    auto in = allocate_stream<InputStream>();
    auto out = allocate_stream<OutputStream>();
    print_text(BANNER_TEXT);
    if (network == nullptr || in == nullptr || out == nullptr) {
        return refuse();
    }

    if (!settle_port_count(argument_count, arguments, *network)) {
        return refuse();
    }

    const char* input_name = arguments[0];
    if (names_directory(input_name) || !open_input_file(*in, input_name)) {
        return refuse(CANNOT_OPEN_TEXT);
    }

    // A ".s4p" file read as 2 ports would give garbage points, and a 2-port file named
    // ".s1p" would silently lose three of its four parameters.
    if (!name_allows_port_count(input_name, network->port_count)) {
        close_input(*in);
        return refuse(port_count_mismatch_text(port_count_in_name(input_name)));
    }

    OutputName name = derive_output_name(input_name);
    network->subcircuit_name = name.subcircuit_name;
    if (names_same_file(input_name, name.output_name)) {
        close_input(*in);
        return refuse(WOULD_OVERWRITE_TEXT);
    }
    OutputFile library;
    if (!open_library(library, *out, name.output_name)) {
        close_input(*in);
        return refuse(CANNOT_OPEN_TEXT);
    }

    // The first line goes out before the first character of the input is read.
    write_first_line(*out, *network);
    if (!copy_header(*in, *out, *network)) {
        abandon_library(library, *out);
        close_input(*in);
        return refuse();
    }
    write_port_network(*out, *network);
    const RecordResult records = read_frequency_records(*in, *network);
    if (records.ending == RecordEnding::NO_MEMORY) {
        abandon_library(library, *out);
        return refuse(NO_MEMORY_TEXT);
    }
    report_records(records, *network);
    write_source_tables(*out, *network);
    write_closing_line(*out);

    // A full disk or a failing device must not be reported as a completed conversion.
    if (!commit_library(library, *out)) {
        return refuse(CANNOT_WRITE_TEXT);
    }
    print_text(COMPLETED_TEXT);
    return 0;
}
