#include "touchstone/record_reader.h"

#include "model/network_conversion.h"
#include "touchstone/keyword_line.h"
#include "touchstone/number_reader.h"
#include "touchstone/record_order.h"
#include "touchstone/regular_records.h"

#include <complex>

namespace {

// One record as read, before it is kept.
struct Record {
    double frequency;
    ValuePair pairs[MAX_PORTS + 1][MAX_PORTS + 1];
};

// Turns the pairs of a Y, Z, H or G record into the pairs of its S, in the file's format.
// False when the matrix has no S for these references.
bool convert_record(const TouchstoneHeader& header, const NetworkData& network, Record& record, int ports)
{
    std::complex<double> values[MAX_PORTS * MAX_PORTS];
    std::complex<double> s[MAX_PORTS * MAX_PORTS];
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            values[(row - 1) * ports + (column - 1)] = complex_from_pair(header.format, record.pairs[row][column]);
        }
    }
    const double* normalization = header.values_in_units ? nullptr : header.references.data();
    if (!convert_to_s(header.parameter, ports, values, normalization, network.port_impedance.data(), s)) {
        return false;
    }
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            record.pairs[row][column] = pair_from_complex(header.format, s[(row - 1) * ports + (column - 1)]);
        }
    }
    return true;
}

// A number of a record, from its own line only (ONE_LINE) or from wherever it stands.
template <bool ONE_LINE>
[[gnu::always_inline]] inline bool read_record_number(InputStream& in, double& value)
{
    if constexpr (ONE_LINE) {
        return read_number_on_line(in, value);
    } else {
        return read_number(in, value);
    }
}

// Both numbers of every pair of one record, in the file's order, into slot(row, column);
// false when one of them is missing. The slots are the record's own or, where nothing is
// done to a point between reading and keeping it, the series themselves.
template <bool ONE_LINE, typename Slot>
bool read_pairs(InputStream& in, const TouchstoneHeader& header, int ports, Slot slot)
{
    bool complete = true;
    // Inlined by force: called as a function, the pair costs a tenth more of the reading.
    auto read_pair = [&](ValuePair& pair) __attribute__((always_inline)) {
        complete = read_record_number<ONE_LINE>(in, pair.first) && complete;
        complete = read_record_number<ONE_LINE>(in, pair.second) && complete;
    };
    if (header.matrix_format != MatrixFormat::FULL) {
        // One triangle with the diagonal, row by row; the other half is its mirror image.
        const bool lower = header.matrix_format == MatrixFormat::LOWER;
        for (int row = 1; row <= ports; ++row) {
            for (int column = lower ? 1 : row; column <= (lower ? row : ports); ++column) {
                read_pair(slot(row, column));
                slot(column, row) = slot(row, column);
            }
        }
        return complete;
    }
    for_each_full_pair(header, ports, [&](int row, int column) __attribute__((always_inline)) { read_pair(slot(row, column)); });
    return complete;
}

enum class KeywordAtFrequency { NONE, ENDS_DATA, OTHER };

// Where a frequency is expected in a version 2 file. The line of a keyword that ends the
// network data is taken; any other keyword is text where a number belongs.
KeywordAtFrequency keyword_at_frequency(InputStream& in)
{
    const int c = read_char(in);
    if (c != '[') {
        push_back_char(in, c);
        return KeywordAtFrequency::NONE;
    }
    // What stands between the brackets, and the closing one.
    constexpr std::size_t LONGEST = sizeof "noise data]" - 1;
    char word[LONGEST];
    std::size_t length = 0;
    int next = read_char(in);
    while (next != ']' && next != '\n' && next != END_OF_INPUT && length + 1 < LONGEST) {
        word[length++] = static_cast<char>(next);
        next = read_char(in);
    }
    if (next != ']') {
        return KeywordAtFrequency::OTHER;
    }
    word[length++] = ']';
    const std::string_view keyword(word, length);
    if (!equal_ignoring_case(keyword, "noise data]") && !equal_ignoring_case(keyword, "end]")) {
        return KeywordAtFrequency::OTHER;
    }
    skip_past_line_feed(in);
    return KeywordAtFrequency::ENDS_DATA;
}

// False when there is no room for one more point and none can be had.
bool store_point(Points& points, const Record& record, int ports)
{
    const int k = points.count() + 1;
    if (k > points.capacity() && !points.reserve(k)) {
        return false;
    }
    points.set_frequency(k, record.frequency);
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            points.pair(k, row, column) = record.pairs[row][column];
        }
    }
    points.set_count(k);
    return true;
}

// Takes the rest of the line after a record's last number, up to and including its
// line feed, when it holds only blanks and a comment. Otherwise stops at what else it
// holds (further numbers, most likely, that the record has no room for) and returns false.
bool skip_blank_rest_of_line(InputStream& in)
{
    int c = read_char(in);
    while (c != '\n' && is_blank(c)) {
        c = read_char(in);
    }
    if (c == '!') {
        skip_past_line_feed(in);
        return true;
    }
    if (c == '\n' || c == END_OF_INPUT) {
        return true;
    }
    push_back_char(in, c);
    return false;
}

// A DC point may come first; every later frequency must grow. A value that does not
// compare at all, a not-a-number, is never accepted.
bool frequency_accepted(double frequency, int points_read, double previous)
{
    return points_read == 0 ? frequency >= 0.0 : frequency > previous;
}

// A transistor's 2-port file follows its S-parameters with its noise parameters, each
// line the frequency, the minimum noise figure, the magnitude and angle of the optimum
// source reflection and the normalized noise resistance; it starts at a frequency that
// does not grow. The frequency has been read: true when four more numbers and nothing
// but blanks and a comment complete its line.
bool noise_line_rest(InputStream& in)
{
    double ignored = 0.0;
    for (int n = 0; n < 4; ++n) {
        if (!read_number_on_line(in, ignored)) {
            return false;
        }
    }
    return skip_blank_rest_of_line(in);
}

// ONE_LINE: the records of a version 1 file with 1 or 2 ports, each on its own line.
// The regular records are read first by the threads of `pool`, where there is one.
template <bool ONE_LINE>
RecordResult read_records(InputStream& in, const TouchstoneHeader& header, NetworkData& network, WorkerPool* pool,
                          const ThreadPlan& plan)
{
    Points& points = network.points;
    const int ports = points.port_count();
    const double multiplier = static_cast<double>(header.unit_multiplier);
    // S files, the common case, are stored as read, without a look at the format.
    const bool convert = header.parameter != ParameterKind::S;
    RecordResult result{RecordEnding::INPUT_ENDED, 0.0, 0, 0, 0};
    double previous = 0.0;
    Record record;
    // Only a full matrix kept as read can be read into its place.
    const bool in_place = !convert && header.matrix_format == MatrixFormat::FULL;
    points.set_count(0);
    // A record that cannot be kept ends the reading after the last one that was.
    auto stop = [&result, &previous, multiplier] {
        result.ending = RecordEnding::STOPPED;
        result.stop_frequency_hz = previous * multiplier;
    };
    if (pool != nullptr && pool->size() > 1 && skip_to_number(in)) {
        // The records that the threads read are kept as far as the frequencies grow; the
        // rest is read here as in any file.
        const RegularPart part = read_regular_records(in, header, points, *pool, plan);
        int kept = 0;
        while (kept < part.records && frequency_accepted(points.frequency(kept + 1), kept, previous)) {
            previous = points.frequency(++kept);
        }
        if (kept > 0) {
            result.first_record_line = part.first_line_feeds + 1;
            points.set_count(kept);
            resume_after_records(in, part, kept, plan.reading_window);
        }
    }
    // Comments and white space where a frequency is expected are passed over, and the
    // input may end there.
    while (skip_to_number(in)) {
        if (points.count() == 0) {
            // Where the stop message points when no record can be kept; a count once per run.
            result.first_record_line = current_line_number(in);
        }
        const KeywordAtFrequency keyword =
            header.version_2 ? keyword_at_frequency(in) : KeywordAtFrequency::NONE;
        if (keyword == KeywordAtFrequency::ENDS_DATA) {
            result.ending = RecordEnding::KEYWORD;
            break;
        }
        // A record that lacks a number (text in its place, or the end of the input) would
        // otherwise be stored with zeros as though they had been measured.
        if (keyword == KeywordAtFrequency::OTHER || !read_number(in, record.frequency)) {
            stop();
            break;
        }
        if (!frequency_accepted(record.frequency, points.count(), previous)) {
            if (ONE_LINE && ports == 2 && points.count() > 0) {
                const long long line = current_line_number(in);
                if (noise_line_rest(in)) {
                    result.ending = RecordEnding::NOISE;
                    result.noise_line = line;
                    break;
                }
            }
            stop();
            break;
        }
        const int k = points.count() + 1;
        if (in_place && (k <= points.capacity() || points.reserve(k))) {
            // A record that turns out incomplete leaves its numbers past the count,
            // where nothing reads them. The copy through a Record would cost as much as
            // storing.
            if (!read_pairs<ONE_LINE>(in, header, ports, points.slots(k))) {
                stop();
                break;
            }
            points.set_frequency(k, record.frequency);
            points.set_count(k);
        } else {
            auto record_slot = [&record](int row, int column) -> ValuePair& { return record.pairs[row][column]; };
            if (!read_pairs<ONE_LINE>(in, header, ports, record_slot) ||
                (convert && !convert_record(header, network, record, ports))) {
                stop();
                break;
            }
            if (!store_point(points, record, ports)) {
                result.ending = RecordEnding::NO_MEMORY;
                break;
            }
        }
        previous = record.frequency;
        if (!skip_blank_rest_of_line(in)) {
            // Counting the lines costs a pass over the block: only for the first such line.
            if (result.values_beyond_line == 0) {
                result.values_beyond_line = current_line_number(in);
            }
            skip_past_line_feed(in);
        }
    }
    close_input(in);
    return result;
}

RecordResult read_any_records(InputStream& in, const TouchstoneHeader& header, NetworkData& network, WorkerPool* pool,
                              const ThreadPlan& plan)
{
    // Touchstone writes a record of a version 1 file with 1 or 2 ports on one line; one
    // that runs on would take the next record's frequency as its last value.
    if (!header.version_2 && network.points.port_count() <= 2) {
        return read_records<true>(in, header, network, pool, plan);
    }
    return read_records<false>(in, header, network, pool, plan);
}

}  // namespace

RecordResult read_frequency_records(InputStream& in, const TouchstoneHeader& header, NetworkData& network)
{
    return read_any_records(in, header, network, nullptr, ThreadPlan{});
}

RecordResult read_frequency_records(InputStream& in, const TouchstoneHeader& header, NetworkData& network,
                                    WorkerPool& pool, const ThreadPlan& plan)
{
    return read_any_records(in, header, network, &pool, plan);
}
