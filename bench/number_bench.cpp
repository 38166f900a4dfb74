// Micro-benchmarks of the two number engines of a conversion against the C library:
// the number forms (netlist/number_forms.h) against snprintf, and the number reader
// (read_number on an in-memory stream) against strtod; and whole table rows
// (write_source_tables) against the same rows by snprintf. After the usual table it prints
// each pair as a ratio, ours over the library's: below 1 is faster.
//
// Value sets:
//   table    what the table rows of a library file hold: frequencies in hertz from
//            GHz texts, magnitudes with 9 decimals, unwrapped angles with 6
//   wide     doubles from random bits over the whole finite range
//   halfway  exact ties and near-ties at the seventh significant digit, where the
//            rounding rule has the most work to do

#include "model/network_data.h"
#include "netlist/number_forms.h"
#include "netlist/output_stream.h"
#include "netlist/source_tables.h"
#include "touchstone/number_reader.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t BATCH = 4096;

std::uint64_t splitmix64(std::uint64_t& state)
{
    std::uint64_t x = (state += 0x9E3779B97F4A7C15ull);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// Decimal texts as a Touchstone file holds them, one per value kind in turn.
std::string touchstone_text(std::size_t count)
{
    std::uint64_t state = 1;
    std::string text;
    char field[40];
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t r = splitmix64(state);
        int length = 0;
        switch (i % 17) {
        case 0:  // frequency in GHz
            length = std::snprintf(field, sizeof field, "%" PRIu64 ".%06" PRIu64, i / 1000000, (i * 5000) % 1000000);
            break;
        default:
            if (i % 2 == 1) {  // magnitude
                length = std::snprintf(field, sizeof field, "0.%09" PRIu64, r % 1000000000);
            } else {           // angle
                const long long micro = static_cast<long long>(r % 360000000) - 180000000;
                length = std::snprintf(field, sizeof field, "%s%lld.%06lld", micro < 0 ? "-" : "",
                                       std::llabs(micro) / 1000000, std::llabs(micro) % 1000000);
            }
        }
        text.append(field, static_cast<std::size_t>(length));
        text += (i % 9 == 8) ? "\n          " : " ";
    }
    return text;
}

std::vector<double> table_values()
{
    const std::string text = touchstone_text(BATCH);
    std::vector<double> values;
    const char* p = text.c_str();
    char* end = nullptr;
    for (std::size_t i = 0; i < BATCH; ++i) {
        double v = std::strtod(p, &end);
        p = end;
        if (i % 17 == 0) {
            v *= 1e9;  // written in hertz
        } else if (i % 2 == 0) {
            v += 360.0 * static_cast<double>(static_cast<long long>(i % 7) - 3);  // unwrapped
        }
        values.push_back(v);
    }
    return values;
}

std::vector<double> wide_values()
{
    std::uint64_t state = 2;
    std::vector<double> values;
    while (values.size() < BATCH) {
        const std::uint64_t bits = splitmix64(state);
        double v;
        std::memcpy(&v, &bits, sizeof v);
        if (std::isfinite(v)) {
            values.push_back(v);
        }
    }
    return values;
}

std::vector<double> halfway_values()
{
    std::uint64_t state = 3;
    std::vector<double> values;
    for (std::size_t i = 0; i < BATCH; ++i) {
        const std::uint64_t r = splitmix64(state);
        if (i % 2 == 0) {  // n + 0.5 with seven digits before the point: an exact tie
            values.push_back(static_cast<double>(1000000 + r % 9000000) + 0.5);
        } else {           // the nearest double to a decimal tie, a hair either side
            char text[32];
            std::snprintf(text, sizeof text, "0.%07" PRIu64 "5", 1000000 + r % 9000000);
            values.push_back(std::strtod(text, nullptr));
        }
    }
    return values;
}

const std::vector<double>& value_set(const std::string& name)
{
    static const std::map<std::string, std::vector<double>> sets = {
        {"table", table_values()}, {"wide", wide_values()}, {"halfway", halfway_values()}};
    return sets.at(name);
}

using Form = char* (*)(char*, double);

void run_form(benchmark::State& state, const std::vector<double>& values, Form form)
{
    char out[NUMBER_FORM_CAPACITY];
    for (auto _ : state) {
        for (double v : values) {
            benchmark::DoNotOptimize(form(out, v));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

void run_printf(benchmark::State& state, const std::vector<double>& values, const char* format)
{
    char out[NUMBER_FORM_CAPACITY];
    for (auto _ : state) {
        for (double v : values) {
            benchmark::DoNotOptimize(std::snprintf(out, sizeof out, format, v));
            benchmark::ClobberMemory();
        }
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(values.size()));
}

// The engine alone, with no three-digit exponent, no padding and no rounding rule of
// our own: at six decimals (the digits shown), at seventeen (the digits the rounding
// rule starts from), and shortest round-trip (the cheapest way to the digits).
char* to_chars_exponent(char* out, double value)
{
    return std::to_chars(out, out + NUMBER_FORM_CAPACITY, value, std::chars_format::scientific, 6).ptr;
}

char* to_chars_exponent17(char* out, double value)
{
    return std::to_chars(out, out + NUMBER_FORM_CAPACITY, value, std::chars_format::scientific, 17).ptr;
}

char* to_chars_shortest(char* out, double value)
{
    return std::to_chars(out, out + NUMBER_FORM_CAPACITY, value, std::chars_format::scientific).ptr;
}

// Whole source tables as the writer forms them: 8 ports, 1000 points of `table`
// values, RI so that both sides write the values as they are; to /dev/null. The
// reference forms the same rows with snprintf("+(%s,%14e,%14e)\r\n"), the frequency
// field formed once per point as the writer does, and fputs. Time per row.
constexpr int ROW_PORTS = 8;
constexpr int ROW_POINTS = 1000;

const NetworkData& row_network()
{
    static const NetworkData network = [] {
        NetworkData n;
        n.port_count = ROW_PORTS;
        n.format = DataFormat::RI;
        n.unit_multiplier = 1;
        n.points = Points(ROW_PORTS, 1.0);
        n.points.reserve(ROW_POINTS);
        n.points.set_count(ROW_POINTS);
        const std::vector<double>& values = value_set("table");
        std::size_t next = 0;
        for (int k = 1; k <= ROW_POINTS; ++k) {
            n.points.set_frequency(k, 1e6 * k);
            for (int l = 1; l <= ROW_PORTS; ++l) {
                for (int m = 1; m <= ROW_PORTS; ++m) {
                    n.points.pair(k, l, m) = {values[next % values.size()], values[(next + 1) % values.size()]};
                    next += 2;
                }
            }
        }
        return n;
    }();
    return network;
}

void bm_rows_quorvel(benchmark::State& state)
{
    const NetworkData& network = row_network();
    auto out = std::make_unique<OutputStream>();
    for (auto _ : state) {
        open_output_file(*out, "/dev/null");
        write_source_tables(*out, network);
        close_output(*out);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * ROW_PORTS * ROW_PORTS * ROW_POINTS);
}

void bm_rows_snprintf(benchmark::State& state)
{
    const NetworkData& network = row_network();
    for (auto _ : state) {
        std::FILE* file = std::fopen("/dev/null", "wb");
        std::vector<std::string> frequency_fields;
        char field[32];
        for (int k = 1; k <= ROW_POINTS; ++k) {
            std::snprintf(field, sizeof field, "%14e", network.points.frequency_hz(k));
            frequency_fields.emplace_back(field);
        }
        char row[NUMBER_FORM_CAPACITY];
        for (int l = 1; l <= ROW_PORTS; ++l) {
            for (int m = 1; m <= ROW_PORTS; ++m) {
                for (int k = 1; k <= ROW_POINTS; ++k) {
                    const ValuePair& pair = network.points.pair(k, l, m);
                    std::snprintf(row, sizeof row, "+(%s,%14e,%14e)\r\n", frequency_fields[static_cast<std::size_t>(k - 1)].c_str(),
                                  pair.first, pair.second);
                    std::fputs(row, file);
                }
            }
        }
        std::fclose(file);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * ROW_PORTS * ROW_PORTS * ROW_POINTS);
}

// The reader's input: the numbers of a Touchstone data section.
struct ReaderInput {
    std::string text;
    std::size_t count;
    double strtod_sum;
    double read_number_sum;  // what the last read_number pass added up, for the check
};

// Numbers as some field solvers write them: 16 or 17 significant digits in exponent
// form, too many for the exact quotient, so every one goes to from_chars.
std::string long_form_text(std::size_t count)
{
    std::uint64_t state = 4;
    std::string text;
    char field[40];
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t r = splitmix64(state);
        const int length = std::snprintf(field, sizeof field, "%s%d.%016llue-%02d",
                                         r % 2 ? "-" : "", static_cast<int>(1 + (r >> 8) % 9), static_cast<unsigned long long>((r >> 12) % 10000000000000000ull),
                                         static_cast<int>((r >> 4) % 12));
        text.append(field, static_cast<std::size_t>(length));
        text += (i % 8 == 7) ? "\n" : " ";
    }
    return text;
}

ReaderInput& reader_input(const std::string& name)
{
    static std::map<std::string, ReaderInput> inputs;
    auto found = inputs.find(name);
    if (found != inputs.end()) {
        return found->second;
    }
    ReaderInput r{name == "long" ? long_form_text(BATCH * 4) : touchstone_text(BATCH * 4), BATCH * 4, 0, 0};
    const char* p = r.text.c_str();
    char* end = nullptr;
    for (std::size_t i = 0; i < r.count; ++i) {
        r.strtod_sum += std::strtod(p, &end);
        p = end;
    }
    return inputs.emplace(name, std::move(r)).first->second;
}

void bm_read_number(benchmark::State& state, ReaderInput* input)
{
    auto stream = std::make_unique<InputStream>();
    for (auto _ : state) {
        open_input_memory(*stream, input->text);
        double sum = 0;
        for (std::size_t i = 0; i < input->count; ++i) {
            double v = 0;
            read_number(*stream, v);
            sum += v;
        }
        input->read_number_sum = sum;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(input->count));
}

void bm_strtod(benchmark::State& state, const ReaderInput* in)
{
    const ReaderInput& input = *in;
    for (auto _ : state) {
        const char* p = input.text.c_str();
        char* end = nullptr;
        double sum = 0;
        for (std::size_t i = 0; i < input.count; ++i) {
            sum += std::strtod(p, &end);
            p = end;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(input.count));
}

void bm_from_chars(benchmark::State& state, const ReaderInput* in)
{
    const ReaderInput& input = *in;
    for (auto _ : state) {
        const char* p = input.text.data();
        const char* const end = p + input.text.size();
        double sum = 0;
        for (std::size_t i = 0; i < input.count; ++i) {
            while (p != end && (*p == ' ' || *p == '\n')) {
                ++p;
            }
            double v = 0;
            p = std::from_chars(p, end, v).ptr;
            sum += v;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(input.count));
}

// Keeps each benchmark's time per iteration for the ratios printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
                seconds[run.benchmark_name()] = run.real_accumulated_time / static_cast<double>(run.iterations);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

struct Ratio {
    const char* label;
    const char* ours;
    const char* theirs;
};

}  // namespace

int main(int argc, char** argv)
{
    struct FormCase {
        const char* name;
        const char* set;
        Form form;
        const char* printf_format;
    };
    const FormCase form_cases[] = {
        {"exponent14", "table", format_exponent14, "%14e"},
        {"exponent14", "wide", format_exponent14, "%14e"},
        {"exponent14", "halfway", format_exponent14, "%14e"},
        {"exponent", "table", format_exponent, "%e"},
        {"fixed", "table", format_fixed, "%7.6f"},
    };
    for (const FormCase& c : form_cases) {
        const std::string base = std::string(c.name) + "/" + c.set + "/";
        const std::vector<double>& values = value_set(c.set);
        benchmark::RegisterBenchmark((base + "quorvel").c_str(), run_form, values, c.form);
        benchmark::RegisterBenchmark((base + "snprintf").c_str(), run_printf, values, c.printf_format);
    }
    benchmark::RegisterBenchmark("exponent14/table/to_chars", run_form, value_set("table"), to_chars_exponent);
    benchmark::RegisterBenchmark("exponent14/table/to_chars17", run_form, value_set("table"), to_chars_exponent17);
    benchmark::RegisterBenchmark("exponent14/table/to_chars_shortest", run_form, value_set("table"), to_chars_shortest);
    benchmark::RegisterBenchmark("rows/table/quorvel", bm_rows_quorvel);
    benchmark::RegisterBenchmark("rows/table/snprintf", bm_rows_snprintf);
    for (const char* set : {"table", "long"}) {
        const std::string base = std::string("read/") + set + "/";
        ReaderInput* input = &reader_input(set);
        benchmark::RegisterBenchmark((base + "quorvel").c_str(), bm_read_number, input);
        benchmark::RegisterBenchmark((base + "strtod").c_str(), bm_strtod, input);
        benchmark::RegisterBenchmark((base + "from_chars").c_str(), bm_from_chars, input);
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const Ratio ratios[] = {
        {"format_exponent14 / snprintf(\"%14e\"), table  ", "exponent14/table/quorvel", "exponent14/table/snprintf"},
        {"format_exponent14 / snprintf(\"%14e\"), wide   ", "exponent14/wide/quorvel", "exponent14/wide/snprintf"},
        {"format_exponent14 / snprintf(\"%14e\"), halfway", "exponent14/halfway/quorvel", "exponent14/halfway/snprintf"},
        {"format_exponent   / snprintf(\"%e\"),   table  ", "exponent/table/quorvel", "exponent/table/snprintf"},
        {"format_fixed      / snprintf(\"%7.6f\"),table  ", "fixed/table/quorvel", "fixed/table/snprintf"},
        {"to_chars(6)       / snprintf(\"%14e\"), table  ", "exponent14/table/to_chars", "exponent14/table/snprintf"},
        {"to_chars(17)      / snprintf(\"%14e\"), table  ", "exponent14/table/to_chars17", "exponent14/table/snprintf"},
        {"to_chars shortest / snprintf(\"%14e\"), table  ", "exponent14/table/to_chars_shortest", "exponent14/table/snprintf"},
        {"table rows        / snprintf rows,    table  ", "rows/table/quorvel", "rows/table/snprintf"},
        {"read_number       / strtod,           table  ", "read/table/quorvel", "read/table/strtod"},
        {"from_chars        / strtod,           table  ", "read/table/from_chars", "read/table/strtod"},
        {"read_number       / strtod,           long   ", "read/long/quorvel", "read/long/strtod"},
        {"from_chars        / strtod,           long   ", "read/long/from_chars", "read/long/strtod"},
    };
    std::printf("\nRatios, time per value (below 1: faster than the C library)\n");
    for (const Ratio& r : ratios) {
        auto ours = reporter.seconds.find(r.ours);
        auto theirs = reporter.seconds.find(r.theirs);
        if (ours != reporter.seconds.end() && theirs != reporter.seconds.end() && theirs->second > 0) {
            std::printf("  %s  %6.3f\n", r.label, ours->second / theirs->second);
        }
    }
    for (const char* set : {"table", "long"}) {
        const ReaderInput& input = reader_input(set);
        if (reporter.seconds.count(std::string("read/") + set + "/quorvel") != 0 &&
            input.read_number_sum != input.strtod_sum) {
            std::printf("  note: %s: read_number's values add up to %.17g, strtod's to %.17g\n", set,
                        input.read_number_sum, input.strtod_sum);
        }
    }
    return 0;
}
