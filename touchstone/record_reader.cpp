#include "touchstone/record_reader.h"

#include "netlist/number_forms.h"

#include <cstdio>
#include <cstring>

namespace {

enum class Ending { LIMIT, REJECTED, END_OF_INPUT_MET };

// Both numbers of every pair of one record; false when one of them is missing.
bool read_pairs(InputStream& in, ValuePair (&pairs)[MAX_PORTS + 1][MAX_PORTS + 1], int ports)
{
    bool complete = true;
    auto read_pair = [&](ValuePair& pair) {
        complete = read_number(in, pair.first) && complete;
        complete = read_number(in, pair.second) && complete;
    };
    if (ports == 2) {
        // Two-port files list S11, S21, S12, S22: column by column.
        read_pair(pairs[1][1]);
        read_pair(pairs[2][1]);
        read_pair(pairs[1][2]);
        read_pair(pairs[2][2]);
        return complete;
    }
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            read_pair(pairs[row][column]);
        }
    }
    return complete;
}

void print_stop_message(double frequency_in_hertz)
{
    char text[NUMBER_FORM_CAPACITY + 64];
    char* end = text;
    const char head[] = "Read data stopped after freq ";
    std::memcpy(end, head, sizeof head - 1);
    end += sizeof head - 1;
    end = format_exponent14(end, frequency_in_hertz);
    const char tail[] = ". Check data file.\n";
    std::memcpy(end, tail, sizeof tail);
    std::fputs(text, stdout);
}

void print_count_message(int point_count)
{
    char text[NUMBER_FORM_CAPACITY + 64];
    char* end = format_int(text, point_count);
    const char tail[] = " frequency values will be processed.\n";
    std::memcpy(end, tail, sizeof tail);
    std::fputs(text, stdout);
}

}  // namespace

void read_frequency_records(InputStream& in, NetworkData& network)
{
    int ports = network.port_count < MAX_PORTS ? network.port_count : MAX_PORTS;
    const double multiplier = static_cast<double>(network.unit_multiplier);
    double previous = 0.0;
    Ending ending = Ending::LIMIT;
    int k = 1;
    for (;;) {
        if (k > MAX_POINTS) {
            ending = Ending::LIMIT;
            network.point_count = MAX_POINTS;
            break;
        }
        bool found = read_number(in, network.frequency[k]);
        if (!found || !(network.frequency[k] > previous)) {
            print_stop_message(previous * multiplier);
            ending = Ending::REJECTED;
            network.point_count = k - 1;
            break;
        }
        // A record that lacks a number (text in its place, or the end of the input) would
        // otherwise be stored with zeros as though they had been measured.
        if (!read_pairs(in, network.s_value[k], ports)) {
            print_stop_message(previous * multiplier);
            ending = Ending::REJECTED;
            network.point_count = k - 1;
            break;
        }
        previous = network.frequency[k];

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
            ending = Ending::END_OF_INPUT_MET;
            network.point_count = k;
            break;
        }
        push_back_char(in, c);
        ++k;
    }

    close_input(in);
    print_count_message(network.point_count);
    if (ending == Ending::LIMIT) {
        std::fputs("Warning: Data loss because of too many frequency values.\n", stdout);
    }
}
