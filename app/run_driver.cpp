#include "app/run_driver.h"

#include "app/arguments.h"
#include "app/messages.h"
#include "app/output_file.h"
#include "app/output_name.h"
#include "app/port_suffix.h"
#include "fit/network_fit.h"
#include "fit/passivity.h"
#include "model/network_data.h"
#include "model/worker_pool.h"
#include "netlist/output_stream.h"
#include "netlist/rational_circuit.h"
#include "netlist/source_tables.h"
#include "netlist/subcircuit_writer.h"
#include "touchstone/header_reader.h"
#include "touchstone/input_stream.h"
#include "touchstone/record_reader.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

namespace {

struct FreeStorage {
    void operator()(void* block) const { std::free(block); }
};

// The streams carry 256 KiB buffers each: they live on the heap, not on the stack.
template <typename Stream>
std::unique_ptr<Stream, FreeStorage> allocate_stream()
{
    return std::unique_ptr<Stream, FreeStorage>(static_cast<Stream*>(std::calloc(1, sizeof(Stream))));
}

// With one character deciding, the rest of the line stays unread, so a typed "2" and
// Enter leave the Enter behind and "12" means one port. A whole number is read up to its
// line feed, and no further than a line that can be an answer.
Result<int> ask_port_count(bool whole_number)
{
    if (!whole_number) {
        return port_count_from_answer(std::getchar());
    }
    std::string line;
    for (int c = std::getchar(); c != EOF && c != '\n'; c = std::getchar()) {
        line.push_back(static_cast<char>(c));
        if (line.size() > ANSWER_LINE_CAPACITY) {
            break;
        }
    }
    return port_count_from_line(line);
}

// Whether the input is a version 2 file, looked at before the dialogue asks, through a
// stream of its own. Only a regular file is looked at: the bytes of a pipe would be
// gone for the conversion. One that cannot be opened is none; the conversion's own
// open then refuses it.
bool input_is_version_2(const char* name)
{
    std::error_code ignored;
    if (!std::filesystem::is_regular_file(name, ignored)) {
        return false;
    }
    auto in = allocate_stream<InputStream>();
    if (in == nullptr || !open_input_file(*in, name)) {
        return false;
    }
    const bool version_2 = begins_version_2(*in);
    close_input(*in);
    return version_2;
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
// header needs room for more than one line.
Result<TouchstoneHeader> copy_header(InputStream& in, OutputStream& out, int port_count)
{
    HeaderReader header{};
    for (;;) {
        const HeaderLine line = read_header_line(header, in, port_count);
        switch (line.kind) {
        case HeaderLineKind::COMMENT_LINE:
        case HeaderLineKind::OPTION_LINE:
        case HeaderLineKind::KEYWORD_LINE:
            write_comment_line(out, line.text);
            break;
        case HeaderLineKind::END_OF_HEADER:
            // The header's lines reach the file before the records are read.
            flush_output(out);
            return header.result;
        case HeaderLineKind::REFUSED:
            return Refusal{line.refusal, std::string(line.text)};
        }
    }
}

// The words every command-line tool answers, alone on the command line; anything else,
// "-h" among impedances for one, is a conversion as always. The text to show, or none
// when the run is a conversion.
std::string convention_answer(int argument_count, const char* const* arguments)
{
    if (argument_count != 1) {
        return {};
    }
    const std::string_view word = arguments[0];
    if (word == "--help" || word == "-h") {
        return refusal_text(usage_refusal(MAX_PORTS));
    }
    if (word == "--version") {
        return VERSION_TEXT;
    }
    return {};
}

// Fits the points, reports the model on the console and writes it as the library's
// body; a refusal when the points give no model.
std::optional<Refusal> write_rational_model(OutputStream& out, const NetworkData& network,
                                            const RationalArguments& rational)
{
    RationalFitOptions options;
    options.order = rational.order;
    if (rational.error_target > 0.0) {
        options.error_target = rational.error_target;
    }
    // The fit may take seconds: what the reading said is on the console before it.
    std::fflush(stdout);
    ScatteringSamples samples;
    if (!network_samples(network, samples)) {
        return Refusal{RefusalKind::NO_MEMORY, {}};
    }
    const RationalFit fit = fit_rational_model(samples.frequency_hz, samples.values, samples.port_count, options);
    if ((fit.report.warnings & fit_no_memory) != 0) {
        return Refusal{RefusalKind::NO_MEMORY, {}};
    }
    if ((fit.report.warnings & fit_invalid_input) != 0) {
        // A run without points is refused before the fit, and the reader keeps only
        // growing frequencies, so only a value beyond the range of a double is left.
        return Refusal{RefusalKind::NOTHING_TO_FIT, "a value is not finite"};
    }
    print_text(rational_report_text(fit.report));
    for (const std::string& warning : rational_warning_texts(fit.report, rational)) {
        print_text(warning);
    }
    // Enforcement may take seconds too.
    std::fflush(stdout);
    const PassivityResult passivity = make_passive(fit.model, samples, rational.passive);
    if (passivity.outcome == PassivityOutcome::no_memory) {
        return Refusal{RefusalKind::NO_MEMORY, {}};
    }
    std::vector<std::string> passivity_texts{passivity_line(passivity, fit.report)};
    if (std::string cost = passivity_cost_line(passivity, fit.report); !cost.empty()) {
        passivity_texts.push_back(std::move(cost));
    }
    for (const std::string& text : passivity_texts) {
        print_text(text + "\n");
    }
    const std::vector<std::string> comments = rational_comment_lines(fit.report, rational, passivity_texts);
    const std::vector<std::string_view> comment_views(comments.begin(), comments.end());
    write_rational_circuit(out, passivity.model,
                           std::span<const double>(network.port_impedance.data(),
                                                   static_cast<std::size_t>(network.port_count)),
                           comment_views);
    return std::nullopt;
}

}  // namespace

int run_conversion(int argument_count, const char* const* arguments, const ThreadPlan& plan)
{
    const std::string answer = convention_answer(argument_count, arguments);
    if (!answer.empty()) {
        print_text(answer);
        return 0;
    }
    // Every refusal ends the same way: its message, then the line that nothing was done.
    auto refuse = [](const Refusal& refusal) {
        print_text(refusal_text(refusal));
        print_text(NO_DATA_TEXT);
        return 1;
    };
    auto in = allocate_stream<InputStream>();
    auto out = allocate_stream<OutputStream>();
    print_text(BANNER_TEXT);
    if (in == nullptr || out == nullptr) {
        return refuse({RefusalKind::NO_ROOM_TO_START, {}});
    }

    Result<Arguments> parsed = parse_arguments(argument_count, arguments);
    if (!parsed.ok()) {
        return refuse(parsed.refusal());
    }
    Arguments& command = parsed.value();
    if (command.port_count == 0) {
        print_text(PROMPT_TEXT);
        // The prompt must be on the console before the read blocks.
        std::fflush(stdout);
        // The answer for a name that announces more ports than one character answers, or
        // for a version 2 file, is a whole number. A name that announces a count decides:
        // up to 8 ports the answer stays one character, whatever version the file is, and
        // the file is looked at only when its name announces none.
        const bool whole_number =
            announces_many_ports(command.input_name) ||
            (port_count_in_name(command.input_name).empty() && input_is_version_2(command.input_name));
        const Result<int> port_count = ask_port_count(whole_number);
        if (!port_count.ok()) {
            return refuse(port_count.refusal());
        }
        command.port_count = port_count.value();
        print_text(ANSWER_ACCEPTED_TEXT);
    }

    const char* input_name = command.input_name;
    if (names_directory(input_name) || !open_input_file(*in, input_name)) {
        return refuse({RefusalKind::CANNOT_OPEN, {}});
    }

    // A ".s4p" file read as 2 ports would give garbage points, and a 2-port file named
    // ".s1p" would silently lose three of its four parameters.
    if (!name_allows_port_count(input_name, command.port_count)) {
        close_input(*in);
        return refuse({RefusalKind::PORTS_MISMATCH, std::string(port_count_in_name(input_name))});
    }

    OutputName name = derive_output_name(input_name);
    if (names_same_file(input_name, name.output_name)) {
        close_input(*in);
        return refuse({RefusalKind::WOULD_OVERWRITE, {}});
    }
    OutputFile library;
    if (!open_library(library, *out, name.output_name)) {
        close_input(*in);
        return refuse({RefusalKind::CANNOT_OPEN, {}});
    }

    NetworkData network;
    network.port_count = command.port_count;
    network.subcircuit_name = std::move(name.subcircuit_name);
    // The first line goes out before the first character of the input is read.
    write_first_line(*out, network);
    const Result<TouchstoneHeader> header = copy_header(*in, *out, network.port_count);
    if (!header.ok()) {
        abandon_library(library, *out);
        close_input(*in);
        return refuse(header.refusal());
    }
    const TouchstoneHeader& file = header.value();
    network.format = file.format;
    network.unit_multiplier = file.unit_multiplier;
    network.port_impedance = port_impedances(command, file.references);
    network.points = Points(network.port_count, static_cast<double>(file.unit_multiplier));
    // The tables' port network goes out before the records are read; the rational
    // model's circuit needs all of them first.
    if (!command.rational) {
        write_port_network(*out, network);
    }
    // The threads start once the header is taken, and only for an input that repays them.
    WorkerPool pool(threads_for_input(plan, input_size(*in)));
    const RecordResult records = read_frequency_records(*in, file, network, pool, plan);
    if (records.ending == RecordEnding::NO_MEMORY) {
        abandon_library(library, *out);
        return refuse({RefusalKind::NO_MEMORY, {}});
    }
    const int points_read = network.points.count();
    if (records.ending == RecordEnding::STOPPED) {
        // With no point kept there is no frequency to name, only where the reading was.
        print_text(points_read == 0 ? first_record_stop_text(records.first_record_line)
                                    : stop_text(records.stop_frequency_hz));
    }
    print_text(count_text(points_read));
    if (records.ending == RecordEnding::NOISE) {
        print_text(noise_text(records.noise_line));
    }
    if (file.version_2 && file.announced_points != points_read) {
        print_text(announced_count_text(file.announced_points));
    }
    // A library of empty tables is one that no simulator reads: an existing one is worth more.
    if (points_read == 0) {
        abandon_library(library, *out);
        return refuse({RefusalKind::NO_POINTS, {}});
    }
    if (records.values_beyond_line != 0) {
        print_text(values_beyond_text(records.values_beyond_line));
    }
    if (command.rational) {
        if (const std::optional<Refusal> refusal = write_rational_model(*out, network, *command.rational)) {
            abandon_library(library, *out);
            return refuse(*refusal);
        }
    } else {
        write_source_tables(*out, network, pool, plan);
    }
    write_closing_line(*out);

    // A full disk or a failing device must not be reported as a completed conversion.
    if (!commit_library(library, *out)) {
        return refuse({RefusalKind::CANNOT_WRITE, {}});
    }
    print_text(COMPLETED_TEXT);
    return 0;
}
