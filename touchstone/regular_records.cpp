#include "touchstone/regular_records.h"

#include "model/host.h"
#include "touchstone/number_reader.h"
#include "touchstone/record_order.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cstdint>
#include <limits>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr unsigned char SUBSTITUTE = 0x1A;

// A comment, a keyword, the end of the input: what no regular line holds and the record
// reader reads in its own way. The count looks for them, so that the records from one on
// are left to the record reader before any number is valued.
inline bool ends_regular_lines(unsigned char c)
{
    return c == '!' || c == '[' || c == SUBSTITUTE;
}

// Lowers `known` to `candidate` where that is earlier: the earliest of what several threads found.
void lower_to(std::atomic<long long>& known, long long candidate)
{
    long long seen = known.load(std::memory_order_relaxed);
    while (candidate < seen && !known.compare_exchange_weak(seen, candidate, std::memory_order_relaxed)) {
    }
}

// What is read of the input to find the first record and its layout, at a time.
constexpr std::size_t FIRST_RECORD_BYTES = std::size_t{1} << 16;

// The chunks that the threads take one after another: a few for each thread, so that
// one that the machine holds up leaves its share to the others.
constexpr int CHUNKS_PER_THREAD = 4;

// A thread's part of the one block of windows.
struct Window {
    unsigned char* bytes = nullptr;
    std::size_t capacity = 0;
};

// How the first record lies: line q of every record holds the numbers first_number[q]
// to first_number[q + 1] - 1 of the record, number 0 being the frequency.
struct Layout {
    int lines = 0;
    std::vector<int> first_number;
};

// Where number n of a record goes, for n from 1: a half of a pair of one series.
struct NumberPlace {
    ValuePair* series;
    double ValuePair::*half;
};

struct Chunk {
    long long begin;
    long long end;
    // The count: the line feeds in [begin, end), or before `stop`, the first byte there
    // that ends the regular lines (-1 when there is none); the first line that starts in
    // the chunk (-1 when none does).
    bool counted = false;
    long long line_feeds = 0;
    long long stop = -1;
    long long first_line_offset = -1;
    // The lines that start in the chunk, from the counts of the chunks before it.
    long long first_line = 0;
    long long end_line = 0;
    // The valuing: the first line that is not regular (-1 when all are), the first line
    // of the last record that starts here, and the line that the valuing stopped before.
    long long failed_line = -1;
    LineStart last_record_start{-1, -1};
    LineStart reached{-1, -1};
};

// Line feeds in [p, stop), up to the first byte that ends the regular lines, which is
// returned (or `stop`). Byte-wide sums over short runs, as the input stream counts them.
const unsigned char* count_line_feeds(const unsigned char* p, const unsigned char* stop, long long& count)
{
    constexpr std::ptrdiff_t RUN = 240;  // at most 255 line feeds fit a byte
    while (stop - p >= RUN) {
        unsigned char run_count = 0;
        unsigned char ends = 0;
        for (std::ptrdiff_t i = 0; i < RUN; ++i) {
            run_count = static_cast<unsigned char>(run_count + (p[i] == '\n'));
            ends = static_cast<unsigned char>(ends | ends_regular_lines(p[i]));
        }
        if (ends != 0) {
            break;
        }
        count += run_count;
        p += RUN;
    }
    for (; p != stop; ++p) {
        if (ends_regular_lines(*p)) {
            return p;
        }
        count += *p == '\n';
    }
    return stop;
}

// The numbers first to last - 1 of a record from the line [p, line_end), then nothing
// but blanks up to its line feed. `text_end` is where the bytes in hand end, past the
// line feed: the scanner reads ahead in them.
bool value_line(const unsigned char* p, const unsigned char* line_end, const unsigned char* text_end, int first,
                int last, int k, const NumberPlace* places, Points& points)
{
    int n = first;
    if (n == 0) {
        double frequency = 0.0;
        const NumberScan scan = scan_number(p, text_end, frequency);
        if (!scan.found || scan.ptr > line_end) {
            return false;
        }
        points.set_frequency(k, frequency);
        p = scan.ptr;
        ++n;
    }
    for (; n < last; ++n) {
        const NumberPlace& place = places[n];
        double value = 0.0;
        const NumberScan scan = scan_number(p, text_end, value);
        // A number past the line feed belongs to the next line: this one is short.
        if (!scan.found || scan.ptr > line_end) {
            return false;
        }
        place.series[k].*place.half = value;
        p = scan.ptr;
    }
    for (; p != line_end; ++p) {
        if (!is_blank(*p)) {
            return false;
        }
    }
    return true;
}

// The layout of the record whose first line starts at `offset`, when every one of its
// lines ends with a line feed inside one window and holds numbers and blanks only.
bool first_record_layout(const InputStream& in, Window& window, long long offset, int numbers, int ports,
                         Layout& layout)
{
    // A record of 8 ports takes a few kilobytes: the window's first pages are enough.
    const long long got = read_input_at(in, window.bytes, std::min(window.capacity, FIRST_RECORD_BYTES), offset);
    if (got <= 0) {
        return false;
    }
    const unsigned char* p = window.bytes;
    const unsigned char* const end = p + got;
    layout.first_number.assign(1, 0);
    int taken = 0;
    while (taken < numbers) {
        const auto* line_end = static_cast<const unsigned char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)));
        if (line_end == nullptr) {
            return false;
        }
        int on_line = 0;
        const unsigned char* s = p;
        for (;;) {
            while (s != line_end && is_blank(*s)) {
                ++s;
            }
            if (s == line_end) {
                break;
            }
            // Values beyond the record's last number make it no regular record.
            double ignored = 0.0;
            const NumberScan scan = scan_number(s, end, ignored);
            if (!scan.found || scan.ptr > line_end || taken + on_line == numbers) {
                return false;
            }
            ++on_line;
            s = scan.ptr;
        }
        if (on_line == 0) {
            return false;
        }
        taken += on_line;
        layout.first_number.push_back(taken);
        p = line_end + 1;
    }
    layout.lines = static_cast<int>(layout.first_number.size()) - 1;
    // A record of 1 or 2 ports has a line to itself; one that runs over lines is the
    // record reader's to judge.
    return ports > 2 || layout.lines == 1;
}

// Whether the line at `offset` holds, after its leading blanks, the bytes that the
// stream is about to read: the one sign that the count of line feeds found the line
// that the record reader is on.
bool stream_is_at_line(const InputStream& in, long long offset)
{
    const InputWindow window = input_window(in);
    constexpr std::size_t COMPARED = 64;
    unsigned char line[COMPARED + 16];
    const long long got = read_input_at(in, line, sizeof line, offset);
    if (got <= 0) {
        return false;
    }
    const unsigned char* p = line;
    const unsigned char* const end = line + got;
    while (p != end && *p != '\n' && is_blank(*p)) {
        ++p;
    }
    // Up to the line's end: a CR LF is one LF in the stream.
    std::size_t compared = 0;
    for (const unsigned char* w = window.first; w != window.last && compared < COMPARED; ++w, ++p, ++compared) {
        if (*w == '\n' || *w == '\r') {
            break;
        }
        if (p == end || *p != *w) {
            return false;
        }
    }
    return compared > 0;
}

// Counts the line feeds of a chunk and finds its first line and its first byte that
// ends the regular lines. `data_begin` is the first record's first line.
void count_chunk(const InputStream& in, Window& window, Chunk& chunk, long long data_begin,
                 std::atomic<long long>& earliest_stop)
{
    // A chunk after a byte that ends the regular lines is never valued.
    if (chunk.begin > earliest_stop.load(std::memory_order_relaxed)) {
        return;
    }
    chunk.counted = true;
    // From the byte before the chunk, which says whether a line starts at its beginning.
    long long at = chunk.begin == data_begin ? chunk.begin : chunk.begin - 1;
    bool first_window = true;
    bool first_line_feed_seen = false;
    while (at < chunk.end) {
        const auto want = static_cast<std::size_t>(std::min<long long>(chunk.end - at, static_cast<long long>(window.capacity)));
        const long long got = read_input_at(in, window.bytes, want, at);
        if (got <= 0) {
            // A file cut short since it was measured, or one that fails to read: the
            // record reader takes it from here and meets what it meets.
            chunk.stop = at;
            lower_to(earliest_stop, chunk.stop);
            return;
        }
        const unsigned char* p = window.bytes;
        const unsigned char* const end = p + got;
        if (first_window) {
            first_window = false;
            if (chunk.begin == data_begin) {
                chunk.first_line_offset = chunk.begin;
                first_line_feed_seen = true;
            } else {
                first_line_feed_seen = *p == '\n';
                if (first_line_feed_seen) {
                    chunk.first_line_offset = chunk.begin;
                }
                ++p;
            }
        }
        if (!first_line_feed_seen) {
            if (const void* line_feed = std::memchr(p, '\n', static_cast<std::size_t>(end - p))) {
                first_line_feed_seen = true;
                const long long start = at + (static_cast<const unsigned char*>(line_feed) - window.bytes) + 1;
                if (start < chunk.end) {
                    chunk.first_line_offset = start;
                }
            }
        }
        const unsigned char* const stop = count_line_feeds(p, end, chunk.line_feeds);
        if (stop != end) {
            chunk.stop = at + (stop - window.bytes);
            lower_to(earliest_stop, chunk.stop);
            return;
        }
        at += got;
    }
}

// Values the lines of a chunk into the points, until the first one that is not regular
// or a line at or past `earliest_failure`, which no kept record reaches.
void value_chunk(const InputStream& in, Window& window, Chunk& chunk, const Layout& layout,
                 const NumberPlace* places, Points& points, std::atomic<long long>& earliest_failure)
{
    long long line = chunk.first_line;
    long long offset = chunk.first_line_offset;  // of the line at `text`
    chunk.reached = {line, offset};
    if (line >= chunk.end_line) {
        return;
    }
    unsigned char* const base = window.bytes;
    const unsigned char* text = base;
    const unsigned char* text_end = base;
    bool input_ended = false;
    int in_record = static_cast<int>(line % layout.lines);
    long long record = line / layout.lines;
    while (line < chunk.end_line && line < earliest_failure.load(std::memory_order_relaxed)) {
        const auto* line_end =
            static_cast<const unsigned char*>(std::memchr(text, '\n', static_cast<std::size_t>(text_end - text)));
        if (line_end == nullptr) {
            // The line goes on past the bytes in hand: it moves to the front and more follow.
            const auto kept = static_cast<std::size_t>(text_end - text);
            if (input_ended || kept == window.capacity) {
                chunk.failed_line = line;  // a line longer than the window, or cut short
                break;
            }
            std::memmove(base, text, kept);
            const long long got = read_input_at(in, base + kept, window.capacity - kept, offset + static_cast<long long>(kept));
            input_ended = got <= 0;
            text = base;
            text_end = base + kept + (got > 0 ? got : 0);
            continue;
        }
        if (in_record == 0) {
            chunk.last_record_start = {line, offset};
        }
        if (!value_line(text, line_end, text_end, layout.first_number[static_cast<std::size_t>(in_record)],
                        layout.first_number[static_cast<std::size_t>(in_record) + 1], static_cast<int>(record) + 1,
                        places, points)) {
            chunk.failed_line = line;
            break;
        }
        offset += line_end + 1 - text;
        text = line_end + 1;
        ++line;
        if (++in_record == layout.lines) {
            in_record = 0;
            ++record;
        }
    }
    chunk.reached = {line, offset};
    if (chunk.failed_line >= 0) {
        lower_to(earliest_failure, chunk.failed_line);
    }
}

// The offset of line `target`, counting on from a known line start; -1 when the input
// ends first.
long long offset_of_line(const InputStream& in, unsigned char* buffer, std::size_t capacity, LineStart from,
                         long long target)
{
    long long line = from.line;
    long long at = from.offset;
    while (line < target) {
        const long long got = read_input_at(in, buffer, capacity, at);
        if (got <= 0) {
            return -1;
        }
        const unsigned char* p = buffer;
        const unsigned char* const end = buffer + got;
        while (line < target) {
            const void* line_feed = std::memchr(p, '\n', static_cast<std::size_t>(end - p));
            if (line_feed == nullptr) {
                break;
            }
            p = static_cast<const unsigned char*>(line_feed) + 1;
            ++line;
        }
        at += line < target ? got : p - buffer;
    }
    return at;
}

RegularPart read_regular_part(const InputStream& in, const TouchstoneHeader& header, Points& points,
                              WorkerPool& pool, const ThreadPlan& plan)
{
    RegularPart part;
    const int ports = points.port_count();
    if (pool.size() < 2 || header.parameter != ParameterKind::S || header.matrix_format != MatrixFormat::FULL ||
        ports < 1 || points.capacity() != 0 || in.at_end || plan.reading_window < 2) {
        return part;
    }
    const long long size = input_size(in);
    // The stream goes on after the records through a seek to a long offset.
    if (size < 0 || size > std::numeric_limits<long>::max()) {
        return part;
    }
    const int threads = pool.size();
    // One block for all the windows, on huge pages where the platform has them: a
    // megabyte or more, written into by every thread at once.
    if (plan.reading_window > SIZE_MAX / static_cast<std::size_t>(threads)) {
        return part;
    }
    const Block window_block(plan.reading_window * static_cast<std::size_t>(threads));
    if (window_block.data() == nullptr) {
        return part;
    }
    std::vector<Window> windows(static_cast<std::size_t>(threads));
    for (std::size_t t = 0; t < windows.size(); ++t) {
        windows[t].bytes = window_block.data() + t * plan.reading_window;
        windows[t].capacity = plan.reading_window;
    }

    // The first record's first line is the line of the stream's next character, which
    // only blanks precede there; the bytes as they stand hold the same line feeds.
    const long long first_line_feeds = current_line_number(in) - 1;
    const long long data_begin =
        offset_of_line(in, windows[0].bytes, std::min(windows[0].capacity, FIRST_RECORD_BYTES), {0, 0}, first_line_feeds);
    if (data_begin < 0 || size - data_begin < std::max(plan.least_parallel_bytes, 1LL)) {
        return part;
    }
    if (!stream_is_at_line(in, data_begin)) {
        return part;
    }
    const int numbers = 1 + 2 * ports * ports;
    Layout layout;
    if (!first_record_layout(in, windows[0], data_begin, numbers, ports, layout)) {
        return part;
    }

    const long long data_bytes = size - data_begin;
    const auto window_bytes = static_cast<long long>(plan.reading_window);
    const long long chunk_count =
        std::max(1LL, std::min<long long>(threads * CHUNKS_PER_THREAD, (data_bytes + window_bytes - 1) / window_bytes));
    std::vector<Chunk> chunks(static_cast<std::size_t>(chunk_count));
    for (long long c = 0; c < chunk_count; ++c) {
        auto start_of = [&](long long index) {
            return data_begin + data_bytes / chunk_count * index + std::min(index, data_bytes % chunk_count);
        };
        chunks[static_cast<std::size_t>(c)].begin = start_of(c);
        chunks[static_cast<std::size_t>(c)].end = start_of(c + 1);
    }

    std::atomic<std::size_t> next_chunk{0};
    std::atomic<long long> earliest_stop{LLONG_MAX};
    pool.run([&](int thread) {
        for (std::size_t c = next_chunk++; c < chunks.size(); c = next_chunk++) {
            count_chunk(in, windows[static_cast<std::size_t>(thread)], chunks[c], data_begin, earliest_stop);
        }
    });

    // The lines before the first byte that ends the regular lines, and the chunks they
    // start in.
    std::size_t used = 0;
    long long lines = 0;
    while (used < chunks.size() && chunks[used].counted) {
        Chunk& chunk = chunks[used++];
        chunk.first_line = lines + (chunk.first_line_offset == chunk.begin ? 0 : 1);
        lines += chunk.line_feeds;
        if (chunk.stop >= 0) {
            break;
        }
    }
    const long long record_limit = std::min<long long>(lines / layout.lines, INT_MAX - 1);
    // A record cut off by the stop or the end is the record reader's.
    const long long line_limit = record_limit * layout.lines;
    if (record_limit < 1 || !points.reserve_block(static_cast<int>(record_limit))) {
        return part;
    }
    long long next_first_line = line_limit;
    for (std::size_t c = used; c-- > 0;) {
        Chunk& chunk = chunks[c];
        if (chunk.first_line_offset < 0) {
            chunk.first_line = 0;
            chunk.end_line = 0;
            continue;
        }
        chunk.end_line = std::min(next_first_line, line_limit);
        next_first_line = std::min(chunk.first_line, line_limit);
    }

    std::vector<NumberPlace> places(static_cast<std::size_t>(numbers));
    std::size_t pair = 0;
    for_each_full_pair(header, ports, [&](int row, int column) {
        places[1 + 2 * pair] = {points.series(row, column), &ValuePair::first};
        places[2 + 2 * pair] = {points.series(row, column), &ValuePair::second};
        ++pair;
    });
    next_chunk = 0;
    std::atomic<long long> earliest_failure{LLONG_MAX};
    pool.run([&](int thread) {
        for (std::size_t c = next_chunk++; c < used; c = next_chunk++) {
            value_chunk(in, windows[static_cast<std::size_t>(thread)], chunks[c], layout, places.data(), points,
                        earliest_failure);
        }
    });

    const long long regular_lines = std::min(line_limit, earliest_failure.load());
    part.records = static_cast<int>(regular_lines / layout.lines);
    part.lines_per_record = layout.lines;
    part.first_line_feeds = first_line_feeds;
    part.known.push_back({0, data_begin});
    for (std::size_t c = 0; c < used; ++c) {
        const Chunk& chunk = chunks[c];
        if (chunk.first_line_offset < 0) {
            continue;
        }
        for (const LineStart& start : {LineStart{chunk.first_line, chunk.first_line_offset}, chunk.last_record_start,
                                       chunk.reached}) {
            if (start.line >= 0 && start.offset >= 0) {
                part.known.push_back(start);
            }
        }
    }
    std::sort(part.known.begin(), part.known.end(),
              [](const LineStart& a, const LineStart& b) { return a.line < b.line; });
    return part;
}

}  // namespace

RegularPart read_regular_records(const InputStream& in, const TouchstoneHeader& header, Points& points,
                                 WorkerPool& pool, const ThreadPlan& plan)
{
    // The lists of the chunks and the line starts take memory as they are made; without
    // it the record reader reads every record, over whatever the threads stored.
    try {
        return read_regular_part(in, header, points, pool, plan);
    } catch (const std::bad_alloc&) {
        return RegularPart{};
    }
}

void resume_after_records(InputStream& in, const RegularPart& part, int kept, std::size_t window)
{
    const long long target = static_cast<long long>(kept) * part.lines_per_record;
    LineStart from = part.known.front();
    for (const LineStart& start : part.known) {
        if (start.line <= target) {
            from = start;
        }
    }
    long long offset = from.offset;
    if (from.line != target) {
        // Only after a record that the reader does not keep for its frequency.
        constexpr std::size_t MOST = std::size_t{1} << 16;
        std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[std::min(window, MOST)]);
        unsigned char spare[256];
        offset = buffer != nullptr ? offset_of_line(in, buffer.get(), std::min(window, MOST), from, target)
                                   : offset_of_line(in, spare, sizeof spare, from, target);
    }
    reposition_input(in, offset, part.first_line_feeds + target);
}
