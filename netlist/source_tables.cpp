#include "netlist/source_tables.h"

#include "netlist/exponent_digits.h"
#include "netlist/node_names.h"
#include "netlist/number_forms.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <memory>
#include <new>

namespace {

// "+(%14e,%14e,%14e)" and CR LF.
constexpr std::size_t TABLE_ROW_SIZE = 2 + 3 * 14 + 2 + 1 + 2;

constexpr std::size_t FIELD_SIZE = 14;

// Rows formed in the buffer between two reservations: a few kilobytes, so that the
// buffer still goes out nearly full.
constexpr int ROWS_PER_RESERVATION = 128;

char* put_table_row(char* p, const char* frequency_field, double first, double second)
{
    *p++ = '+';
    *p++ = '(';
    std::memcpy(p, frequency_field, FIELD_SIZE);
    p += FIELD_SIZE;
    *p++ = ',';
    p = put_exponent14(p, first);
    *p++ = ',';
    p = put_exponent14(p, second);
    std::memcpy(p, ")\r\n", 3);
    return p + 3;
}

void write_block_head(OutputStream& out, const NetworkData& network, int row, int column)
{
    std::string_view comment_tail;
    std::string_view keyword;
    switch (network.format) {
    case DataFormat::DB:
        comment_tail = " FREQ DB PHASE\n";
        keyword = "DB";
        break;
    case DataFormat::MA:
        comment_tail = " FREQ MAG PHASE\n";
        keyword = "MAG";
        break;
    case DataFormat::RI:
        comment_tail = " FREQ REAL IMAG\n";
        keyword = "R_I";
        break;
    }
    const NodeNames names{network.port_count};
    char comment_head[2 + NODE_NAME_CAPACITY] = {'*', 'S'};
    char* head_end = put_parameter_index(comment_head + 2, names, row, column);
    write_text(out, std::string_view(comment_head, static_cast<std::size_t>(head_end - comment_head)));
    write_text(out, comment_tail);

    // Each source ends at the next chain node of its row; the last column's at the
    // reference node N + 1.
    int port_count = network.port_count;
    // "E" and the index, four nodes, the fixed fields (" FREQ {V(", ",", ")", "}= ", the
    // keyword and the line feed: 20 characters) and a positive finite factor "*%e" (14 at
    // most).
    char line[6 * NODE_NAME_CAPACITY + 40];
    char* p = line;
    *p++ = 'E';
    p = put_parameter_index(p, names, row, column);
    *p++ = ' ';
    p = put_chain_node(p, names, row, column);
    *p++ = ' ';
    if (column < port_count) {
        p = put_chain_node(p, names, row, column + 1);
    } else {
        p = put_reference_node(p, names);
    }
    for (char c : std::string_view(" FREQ {V(")) {
        *p++ = c;
    }
    p = put_port_inner_node(p, names, column);
    *p++ = ',';
    p = put_reference_node(p, names);
    *p++ = ')';
    // The chain of row l gives V_l - Z_l I_l = sum over m of gain * (V_m + Z_m I_m). With
    // power waves a = (V + Z I) / (2 sqrt(Z)) and b = (V - Z I) / (2 sqrt(Z)) that is
    // b_l = sum of gain * sqrt(Z_m / Z_l) * a_m, so the control carries sqrt(Z_l / Z_m)
    // to make the table's numbers the S of the ports' own impedances.
    const double row_impedance = network.port_impedance[static_cast<std::size_t>(row - 1)];
    const double column_impedance = network.port_impedance[static_cast<std::size_t>(column - 1)];
    if (row_impedance != column_impedance && std::isfinite(row_impedance) && std::isfinite(column_impedance) &&
        row_impedance > 0.0 && column_impedance > 0.0) {
        *p++ = '*';
        p = format_exponent(p, std::sqrt(row_impedance / column_impedance));
    }
    for (char c : std::string_view("}= ")) {
        *p++ = c;
    }
    for (char c : keyword) {
        *p++ = c;
    }
    *p++ = '\n';
    write_text(out, std::string_view(line, static_cast<std::size_t>(p - line)));
}

void write_block(OutputStream& out, const NetworkData& network, const char* frequency_fields, int row,
                 int column)
{
    write_block_head(out, network, row, column);
    const Points& points = network.points;
    const ValuePair* const series = points.series(row, column);
    char own_field[NUMBER_FORM_CAPACITY];
    const bool unwrap = network.format != DataFormat::RI;
    double phase_offset = 0.0;
    double previous_angle = 0.0;
    const int count = points.count();
    for (int k = 1; k <= count;) {
        const int last = std::min(count, k + ROWS_PER_RESERVATION - 1);
        char* p = reserve_output(out, TABLE_ROW_SIZE * static_cast<std::size_t>(last - k + 1));
        for (; k <= last; ++k) {
            const ValuePair& pair = series[k];
            double second = pair.second;
            if (unwrap) {
                // At most one step of 360 per point, measured between angles as read: a
                // jump of exactly 180 takes none.
                double jump = second - previous_angle;
                if (std::fabs(jump) > 180.0) {
                    phase_offset -= std::copysign(360.0, jump);
                }
                previous_angle = second;
                second += phase_offset;
            }
            const char* frequency_field = own_field;
            if (frequency_fields != nullptr) {
                frequency_field = frequency_fields + FIELD_SIZE * static_cast<std::size_t>(k - 1);
            } else {
                put_exponent14(own_field, points.frequency_hz(k));
            }
            p = put_table_row(p, frequency_field, pair.first, second);
        }
        commit_output(out, p);
    }
    write_text(out, "\n");
}

}  // namespace

void write_source_tables(OutputStream& out, const NetworkData& network)
{
    // Every block repeats the same frequencies: their fields are formed once, when there
    // is room for them; a file as large as the memory has its fields formed row by row.
    const Points& points = network.points;
    std::unique_ptr<char[]> frequency_fields(
        new (std::nothrow) char[FIELD_SIZE * static_cast<std::size_t>(points.count()) + 1]);
    if (frequency_fields != nullptr) {
        for (int k = 1; k <= points.count(); ++k) {
            put_exponent14(frequency_fields.get() + FIELD_SIZE * static_cast<std::size_t>(k - 1),
                           points.frequency_hz(k));
        }
    }
    for (int row = 1; row <= network.port_count; ++row) {
        for (int column = 1; column <= network.port_count; ++column) {
            write_block(out, network, frequency_fields.get(), row, column);
        }
    }
}
