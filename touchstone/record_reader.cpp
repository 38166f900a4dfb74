#include "touchstone/record_reader.h"

#include "touchstone/number_reader.h"

namespace {

// One record as read, before it is kept.
struct Record {
    double frequency;
    ValuePair pairs[MAX_PORTS + 1][MAX_PORTS + 1];
};

// Both numbers of every pair of one record; false when one of them is missing.
bool read_pairs(InputStream& in, Record& record, int ports)
{
    bool complete = true;
    auto read_pair = [&](ValuePair& pair) {
        complete = read_number(in, pair.first) && complete;
        complete = read_number(in, pair.second) && complete;
    };
    if (ports == 2) {
        // Two-port files list S11, S21, S12, S22: column by column.
        read_pair(record.pairs[1][1]);
        read_pair(record.pairs[2][1]);
        read_pair(record.pairs[1][2]);
        read_pair(record.pairs[2][2]);
        return complete;
    }
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            read_pair(record.pairs[row][column]);
        }
    }
    return complete;
}

// The one place that knows how the record's points are laid out.
void store_point(NetworkData& network, int k, const Record& record, int ports)
{
    network.frequency[k] = record.frequency;
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            network.s_value[k][row][column] = record.pairs[row][column];
        }
    }
}

// Past the line that ended the record, the comment lines right after it, and the
// blanks and empty lines before the next. False at the end of the input.
bool skip_to_next_record(InputStream& in)
{
    skip_past_line_feed(in);
    int c = read_char(in);
    while (c == '!') {
        skip_past_line_feed(in);
        c = read_char(in);
    }
    // Only these two: a tab, form feed or lone CR here is taken for the next record.
    while (c == ' ' || c == '\n') {
        c = read_char(in);
    }
    if (c == END_OF_INPUT) {
        return false;
    }
    push_back_char(in, c);
    return true;
}

}  // namespace

RecordResult read_frequency_records(InputStream& in, NetworkData& network)
{
    const int ports = network.port_count < MAX_PORTS ? network.port_count : MAX_PORTS;
    const double multiplier = static_cast<double>(network.unit_multiplier);
    RecordResult result{0, RecordEnding::POINT_LIMIT, 0.0};
    double previous = 0.0;
    Record record;
    for (;;) {
        if (result.points_read == MAX_POINTS) {
            result.ending = RecordEnding::POINT_LIMIT;
            break;
        }
        // A record that lacks a number (text in its place, or the end of the input) would
        // otherwise be stored with zeros as though they had been measured.
        if (!read_number(in, record.frequency) || !(record.frequency > previous) ||
            !read_pairs(in, record, ports)) {
            result.ending = RecordEnding::STOPPED;
            result.stop_frequency_hz = previous * multiplier;
            break;
        }
        previous = record.frequency;
        store_point(network, ++result.points_read, record, ports);
        if (!skip_to_next_record(in)) {
            result.ending = RecordEnding::INPUT_ENDED;
            break;
        }
    }
    network.point_count = result.points_read;
    close_input(in);
    return result;
}
