// The records read by several threads and the tables formed by several threads give what
// one thread gives: the same points, the same ending and the same library bytes, for
// regular files and for files with every kind of irregularity at the start, just after
// it, in the middle and at the end of the data. The plans are small, so that the chunks,
// windows and pieces cut the data everywhere a few kilobytes allow.
#include "touchstone/regular_records.h"

#include "app/arguments.h"
#include "model/worker_pool.h"
#include "netlist/output_stream.h"
#include "netlist/source_tables.h"
#include "touchstone/header_reader.h"
#include "touchstone/record_reader.h"

#include "support/record_files.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// What a conversion of bytes gives, short of the console's wording, which the driver
// makes from the ending, the count and the lines that the reading names alone.
struct Converted {
    bool refused = false;
    RecordEnding ending = RecordEnding::INPUT_ENDED;
    double stop_frequency_hz = 0.0;
    long long values_beyond_line = 0;
    long long first_record_line = 0;
    long long noise_line = 0;
    int count = 0;
    std::string library;
};

// One pool for each thread count, as a run has one for all its jobs.
WorkerPool& pool_of(int threads)
{
    static std::vector<std::unique_ptr<WorkerPool>> pools(9);
    auto& pool = pools.at(static_cast<std::size_t>(threads));
    if (pool == nullptr) {
        pool = std::make_unique<WorkerPool>(threads);
    }
    return *pool;
}

// The header as the driver takes it, then the records and the tables; with `plan` null,
// the serial reader and writer.
Converted convert(std::string_view bytes, int ports, const ThreadPlan* plan)
{
    Converted converted;
    auto in = std::make_unique<InputStream>();
    open_input_memory(*in, bytes);
    HeaderReader reader{};
    for (;;) {
        const HeaderLine line = read_header_line(reader, *in, ports);
        if (line.kind == HeaderLineKind::REFUSED) {
            converted.refused = true;
            return converted;
        }
        if (line.kind == HeaderLineKind::END_OF_HEADER) {
            break;
        }
    }
    const TouchstoneHeader& header = reader.result;
    NetworkData network;
    Arguments arguments;
    arguments.port_count = ports;
    network.port_count = ports;
    network.format = header.format;
    network.unit_multiplier = header.unit_multiplier;
    network.port_impedance = port_impedances(arguments, header.references);
    network.points = Points(ports, static_cast<double>(header.unit_multiplier));

    auto out = std::make_unique<OutputStream>();
    open_output_memory(*out, converted.library);
    RecordResult result{};
    if (plan == nullptr) {
        result = read_frequency_records(*in, header, network);
        write_source_tables(*out, network);
    } else {
        WorkerPool& pool = pool_of(plan->threads);
        result = read_frequency_records(*in, header, network, pool, *plan);
        write_source_tables(*out, network, pool, *plan);
    }
    close_output(*out);
    converted.ending = result.ending;
    converted.stop_frequency_hz = result.stop_frequency_hz;
    converted.values_beyond_line = result.values_beyond_line;
    converted.first_record_line = result.first_record_line;
    converted.noise_line = result.noise_line;
    converted.count = network.points.count();
    return converted;
}

struct Shape {
    const char* label;
    int ports;
    int count;
    std::string header;
};

const std::vector<Shape>& shapes()
{
    static const std::vector<Shape> all = {
        {"1 port MA", 1, 300, "! one port\n# GHz S MA R 50\n"},
        {"2 ports DB", 2, 200, "# MHz S DB R 50\n! after the option line\n\n"},
        {"2 ports RI", 2, 200, "# Hz S RI R 75\n"},
        {"3 ports MA", 3, 80, "# GHz S MA R 50\n"},
        {"8 ports MA", 8, 12, "# GHz S MA R 50\n"},
        // Beyond 8 ports the tables' names take letters, and a row wraps over lines.
        {"12 ports MA", 12, 6, "# GHz S MA R 50\n"},
        {"16 ports RI", 16, 4, "# MHz S RI R 50\n"},
        {"2 ports Y", 2, 100, "# GHz Y RI R 50\n"},
        {"2 ports Z", 2, 100, "# GHz Z MA R 50\n"},
        {"version 2, 2 ports, 21_12", 2, 150,
         "[Version] 2.0\n# GHz S MA R 50\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
         "[Number of Frequencies] 150\n[Network Data]\n"},
        {"version 2, 2 ports, 12_21", 2, 150,
         "[Version] 2.0\n# GHz S DB R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
         "[Number of Frequencies] 150\n[Network Data]\n"},
        {"version 2, 3 ports", 3, 60,
         "[Version] 2.1\n# GHz S MA R 50\n[Number of Ports] 3\n[Number of Frequencies] 60\n[Network Data]\n"},
    };
    return all;
}

// Version 2 files of a matrix triangle: the lower or upper half with the diagonal, one
// matrix row a line.
Records triangle_records(int ports, int count, bool lower, const std::string& header)
{
    Records file;
    file.header = header;
    char number[64];
    for (int k = 0; k < count; ++k) {
        std::vector<std::string> lines;
        std::snprintf(number, sizeof number, "%d.5", 1 + k);
        std::string line = number;
        for (int row = 1; row <= ports; ++row) {
            for (int column = lower ? 1 : row; column <= (lower ? row : ports); ++column) {
                std::snprintf(number, sizeof number, " 0.%03d %d.25", (k * 7 + row * 3 + column) % 1000,
                              (k * 53 + row * column) % 360 - 179);
                line += number;
            }
            lines.push_back(line);
            line.clear();
        }
        file.records.push_back(lines);
    }
    return file;
}

ThreadPlan small_plan(int threads, std::size_t window, std::size_t piece)
{
    ThreadPlan plan;
    plan.threads = threads;
    plan.least_parallel_bytes = 0;
    plan.reading_window = window;
    plan.table_piece = piece;
    return plan;
}

// A window that holds no record line of two ports or more, and one that holds a few;
// pieces of a few rows.
std::vector<ThreadPlan> everyday_plans()
{
    std::vector<ThreadPlan> plans;
    for (int threads : {2, 3, 8}) {
        plans.push_back(small_plan(threads, 61, 300));
        plans.push_back(small_plan(threads, 700, 2100));
    }
    return plans;
}

// Besides those: a window that holds the whole file, so one chunk; pieces of one row.
std::vector<ThreadPlan> all_plans()
{
    std::vector<ThreadPlan> plans = everyday_plans();
    for (int threads : {2, 3, 8}) {
        plans.push_back(small_plan(threads, 61, 1));
        plans.push_back(small_plan(threads, std::size_t{1} << 16, 1 << 16));
    }
    return plans;
}

void expect_same(const Converted& parallel, const Converted& serial)
{
    EXPECT_EQ(parallel.refused, serial.refused);
    EXPECT_EQ(parallel.ending, serial.ending);
    EXPECT_EQ(parallel.stop_frequency_hz, serial.stop_frequency_hz);
    EXPECT_EQ(parallel.values_beyond_line, serial.values_beyond_line);
    EXPECT_EQ(parallel.first_record_line, serial.first_record_line);
    EXPECT_EQ(parallel.noise_line, serial.noise_line);
    EXPECT_EQ(parallel.count, serial.count);
    EXPECT_TRUE(parallel.library == serial.library) << "the libraries differ";
}

void expect_equivalent(const std::string& text, int ports, const std::vector<ThreadPlan>& plans)
{
    const Converted serial = convert(text, ports, nullptr);
    // A refused header would leave nothing to compare.
    ASSERT_FALSE(serial.refused);
    for (const ThreadPlan& plan : plans) {
        SCOPED_TRACE("threads " + std::to_string(plan.threads) + ", window " + std::to_string(plan.reading_window));
        expect_same(convert(text, ports, &plan), serial);
    }
}

}  // namespace

namespace {

// Every shape with every irregularity at the second record and one in the middle;
// `ends` adds the first and the last.
void expect_every_file_equivalent(const std::vector<ThreadPlan>& plans, bool ends)
{
    for (const Shape& shape : shapes()) {
        for (const Irregularity& irregularity : irregularities()) {
            const auto count = static_cast<std::size_t>(shape.count);
            for (std::size_t r : {std::size_t{0}, std::size_t{1}, count / 2 + 1, count - 1}) {
                if (!ends && (r == 0 || r == count - 1)) {
                    continue;
                }
                SCOPED_TRACE(std::string(shape.label) + ", " + irregularity.label + " at record " + std::to_string(r));
                Records file = make_records(shape.ports, shape.count, shape.header);
                irregularity.change(file, r);
                expect_equivalent(file.text(), shape.ports, plans);
            }
        }
    }
}

}  // namespace

TEST(RegularRecords, ParallelReadingAndFormingGiveTheSerialResult)
{
    expect_every_file_equivalent(everyday_plans(), false);
}

// Labelled long: the same at more plans and places.
TEST(RegularRecords, EveryPlanGivesTheSerialResult)
{
    expect_every_file_equivalent(all_plans(), true);
}

TEST(RegularRecords, TrianglesAndEndingKeywordsOfVersion2)
{
    for (int ports : {3, 9}) {
        for (bool lower : {true, false}) {
            const int count = ports == 3 ? 90 : 12;
            const std::string header = "[Version] 2.0\n# GHz S MA R 50\n[Number of Ports] " + std::to_string(ports) +
                                       "\n[Number of Frequencies] " + std::to_string(count) +
                                       "\n[Matrix Format] " + (lower ? "Lower" : "Upper") + "\n[Network Data]\n";
            Records file = triangle_records(ports, count, lower, header);
            file.trailer = "[End]\n";
            SCOPED_TRACE(std::to_string(ports) + (lower ? " ports, lower" : " ports, upper"));
            expect_equivalent(file.text(), ports, all_plans());
        }
    }
    for (const char* trailer : {"[End]\n", "[Noise Data]\n1 2 3 4 5\n", "! the end\n"}) {
        Records file = make_records(2, 150, shapes()[7].header);
        file.trailer = trailer;
        SCOPED_TRACE(trailer);
        expect_equivalent(file.text(), 2, all_plans());
    }
}

TEST(RegularRecords, ReadsEveryRegularRecordAndResumesAfterThem)
{
    // The reader's own account: a regular file is read whole by the threads; one with a
    // comment line in the middle up to that line, and the stream then stands at it.
    Records file = make_records(2, 400, "# GHz S MA R 50\n");
    file.records[250].insert(file.records[250].begin(), "! here");
    const std::string text = file.text();
    for (int threads : {2, 3, 8}) {
        ThreadPlan plan;
        plan.threads = threads;
        plan.least_parallel_bytes = 0;
        plan.reading_window = 500;
        WorkerPool& pool = pool_of(threads);
        auto in = std::make_unique<InputStream>();
        open_input_memory(*in, text);
        skip_past_line_feed(*in);
        Points points(2, 1e9);
        TouchstoneHeader header{};
        header.parameter = ParameterKind::S;
        header.matrix_format = MatrixFormat::FULL;
        const RegularPart part = read_regular_records(*in, header, points, pool, plan);
        EXPECT_EQ(part.records, 250);
        EXPECT_EQ(part.lines_per_record, 1);
        EXPECT_GT(points.frequency(250), 250.0);
        EXPECT_LT(points.frequency(250), 251.0);
        resume_after_records(*in, part, 250, plan.reading_window);
        EXPECT_EQ(current_line_number(*in), 252);
        EXPECT_EQ(read_char(*in), '!');
        close_input(*in);
    }
}
