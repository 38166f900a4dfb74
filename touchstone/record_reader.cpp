#include "touchstone/record_reader.h"

#include "model/network_conversion.h"
#include "touchstone/keyword_line.h"
#include "touchstone/number_reader.h"

#include <complex>

namespace {

// One record as read, before it is kept.
struct Record {
    double frequency;
    ValuePair pairs[MAX_PORTS + 1][MAX_PORTS + 1];
};

// Turns the pairs of a Y, Z, H or G record into the pairs of its S, in the file's format.
// False when the matrix has no S for these references.
bool convert_record(const NetworkData& network, Record& record, int ports)
{
    std::complex<double> values[MAX_PORTS * MAX_PORTS];
    std::complex<double> s[MAX_PORTS * MAX_PORTS];
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            values[(row - 1) * ports + (column - 1)] = complex_from_pair(network.format, record.pairs[row][column]);
        }
    }
    const double* normalization = network.values_in_units ? nullptr : network.file_reference + 1;
    if (!convert_to_s(network.parameter, ports, values, normalization, network.port_impedance + 1, s)) {
        return false;
    }
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            record.pairs[row][column] = pair_from_complex(network.format, s[(row - 1) * ports + (column - 1)]);
        }
    }
    return true;
}

// Both numbers of every pair of one record, in the file's order, into slot(row, column);
// false when one of them is missing. The slots are the record's own or, where nothing is
// done to a point between reading and keeping it, the series themselves.
template <typename Slot>
bool read_pairs(InputStream& in, const NetworkData& network, int ports, Slot slot)
{
    bool complete = true;
    auto read_pair = [&](ValuePair& pair) {
        complete = read_number(in, pair.first) && complete;
        complete = read_number(in, pair.second) && complete;
    };
    if (network.matrix_format != MatrixFormat::FULL) {
        // One triangle with the diagonal, row by row; the other half is its mirror image.
        const bool lower = network.matrix_format == MatrixFormat::LOWER;
        for (int row = 1; row <= ports; ++row) {
            for (int column = lower ? 1 : row; column <= (lower ? row : ports); ++column) {
                read_pair(slot(row, column));
                slot(column, row) = slot(row, column);
            }
        }
        return complete;
    }
    if (ports == 2 && !network.two_port_rows) {
        // Two-port files list S11, S21, S12, S22: column by column.
        read_pair(slot(1, 1));
        read_pair(slot(2, 1));
        read_pair(slot(1, 2));
        read_pair(slot(2, 2));
        return complete;
    }
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            read_pair(slot(row, column));
        }
    }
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

// The one place that knows how the record's points are laid out. False when there is
// no room for one more point and none can be had.
bool store_point(NetworkData& network, const Record& record, int ports)
{
    const int k = network.point_count + 1;
    if (k > network.point_capacity && !reserve_points(network, k)) {
        return false;
    }
    network.frequency[k] = record.frequency;
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            network.s_series[row][column][k] = record.pairs[row][column];
        }
    }
    network.point_count = k;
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

}  // namespace

RecordResult read_frequency_records(InputStream& in, NetworkData& network)
{
    const int ports = stored_port_count(network);
    const double multiplier = static_cast<double>(network.unit_multiplier);
    // S files, the common case, are stored as read, without a look at the format.
    const bool convert = network.parameter != ParameterKind::S;
    RecordResult result{0, RecordEnding::INPUT_ENDED, 0.0, 0};
    double previous = 0.0;
    Record record;
    // Only a full matrix kept as read can be read into its place.
    const bool in_place = !convert && network.matrix_format == MatrixFormat::FULL;
    network.point_count = 0;
    // A record that cannot be kept ends the reading after the last one that was.
    auto stop = [&result, &previous, multiplier] {
        result.ending = RecordEnding::STOPPED;
        result.stop_frequency_hz = previous * multiplier;
    };
    // Comments and white space where a frequency is expected are passed over, and the
    // input may end there.
    while (skip_to_number(in)) {
        const KeywordAtFrequency keyword =
            network.version_2 ? keyword_at_frequency(in) : KeywordAtFrequency::NONE;
        if (keyword == KeywordAtFrequency::ENDS_DATA) {
            result.ending = RecordEnding::KEYWORD;
            break;
        }
        // A record that lacks a number (text in its place, or the end of the input) would
        // otherwise be stored with zeros as though they had been measured.
        if (keyword == KeywordAtFrequency::OTHER || !read_number(in, record.frequency) ||
            !frequency_accepted(record.frequency, result.points_read, previous)) {
            stop();
            break;
        }
        const int k = network.point_count + 1;
        if (in_place && (k <= network.point_capacity || reserve_points(network, k))) {
            // A record that turns out incomplete leaves its numbers past point_count,
            // where nothing reads them. The copy through a Record would cost as much as
            // storing.
            auto series_slot = [&network, k](int row, int column) -> ValuePair& {
                return network.s_series[row][column][k];
            };
            if (!read_pairs(in, network, ports, series_slot)) {
                stop();
                break;
            }
            network.frequency[k] = record.frequency;
            network.point_count = k;
        } else {
            auto record_slot = [&record](int row, int column) -> ValuePair& { return record.pairs[row][column]; };
            if (!read_pairs(in, network, ports, record_slot) || (convert && !convert_record(network, record, ports))) {
                stop();
                break;
            }
            if (!store_point(network, record, ports)) {
                result.ending = RecordEnding::NO_MEMORY;
                break;
            }
        }
        previous = record.frequency;
        ++result.points_read;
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
