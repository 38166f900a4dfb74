#include "netlist/source_tables.h"

#include "netlist/exponent_digits.h"
#include "netlist/node_names.h"
#include "netlist/number_forms.h"
#include "netlist/piece_ring.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <string_view>
#include <memory>
#include <new>
#include <vector>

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

// The comment line and the source line of a block: "*S" and an index, its tail (16 at
// most), then "E" and the index, four nodes, the fixed fields (" FREQ {V(", ",", ")",
// "}= ", the keyword and the line end: 21 characters) and a factor "*%e" (14 at most).
constexpr std::size_t BLOCK_HEAD_CAPACITY = (2 + NODE_NAME_CAPACITY + 17) + (6 * NODE_NAME_CAPACITY + 40);

// The block's two head lines at `p`, with their CR LF; the end.
char* form_block_head(char* p, const NetworkData& network, int row, int column)
{
    std::string_view comment_tail;
    std::string_view keyword;
    switch (network.format) {
    case DataFormat::DB:
        comment_tail = " FREQ DB PHASE\r\n";
        keyword = "DB";
        break;
    case DataFormat::MA:
        comment_tail = " FREQ MAG PHASE\r\n";
        keyword = "MAG";
        break;
    case DataFormat::RI:
        comment_tail = " FREQ REAL IMAG\r\n";
        keyword = "R_I";
        break;
    }
    const NodeNames names{network.port_count};
    *p++ = '*';
    *p++ = 'S';
    p = put_parameter_index(p, names, row, column);
    for (char c : comment_tail) {
        *p++ = c;
    }

    // Each source ends at the next chain node of its row; the last column's at the
    // reference node N + 1.
    int port_count = network.port_count;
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
    *p++ = '\r';
    *p++ = '\n';
    return p;
}

void write_block_head(OutputStream& out, const NetworkData& network, int row, int column)
{
    commit_output(out, form_block_head(reserve_output(out, BLOCK_HEAD_CAPACITY), network, row, column));
}

// The phase unwrapping between two rows of a table: the offset that the angles have
// been moved by so far, and the last angle as read.
struct Unwrapping {
    double phase_offset = 0.0;
    double previous_angle = 0.0;
};

// The angle of the next row, unwrapped: at most one step of 360 per point, measured
// between angles as read, so that a jump of exactly 180 takes none.
inline double unwrapped(Unwrapping& state, double angle)
{
    const double jump = angle - state.previous_angle;
    if (std::fabs(jump) > 180.0) {
        state.phase_offset -= std::copysign(360.0, jump);
    }
    state.previous_angle = angle;
    return angle + state.phase_offset;
}

// Rows `first` to `last` of the table of `series` at `p`; `state` is the unwrapping's
// before the first of them, and after the last on return. Without `frequency_fields`
// each row forms its frequency itself.
// One loop for each case, so that the rows' loop tests neither.
template <bool UNWRAP, bool FIELDS>
char* form_rows_of(char* p, const Points& points, const ValuePair* series, const char* frequency_fields, int first,
                   int last, Unwrapping& state)
{
    char own_field[NUMBER_FORM_CAPACITY];
    for (int k = first; k <= last; ++k) {
        const ValuePair& pair = series[k];
        const double second = UNWRAP ? unwrapped(state, pair.second) : pair.second;
        const char* frequency_field = own_field;
        if constexpr (FIELDS) {
            frequency_field = frequency_fields + FIELD_SIZE * static_cast<std::size_t>(k - 1);
        } else {
            put_exponent14(own_field, points.frequency_hz(k));
        }
        p = put_table_row(p, frequency_field, pair.first, second);
    }
    return p;
}

char* form_rows(char* p, const Points& points, const ValuePair* series, const char* frequency_fields, int first,
                int last, bool unwrap, Unwrapping& state)
{
    if (frequency_fields != nullptr) {
        return unwrap ? form_rows_of<true, true>(p, points, series, frequency_fields, first, last, state)
                      : form_rows_of<false, true>(p, points, series, frequency_fields, first, last, state);
    }
    return unwrap ? form_rows_of<true, false>(p, points, series, frequency_fields, first, last, state)
                  : form_rows_of<false, false>(p, points, series, frequency_fields, first, last, state);
}

void write_block(OutputStream& out, const NetworkData& network, const char* frequency_fields, int row,
                 int column)
{
    write_block_head(out, network, row, column);
    const Points& points = network.points;
    const ValuePair* const series = points.series(row, column);
    const bool unwrap = network.format != DataFormat::RI;
    Unwrapping state;
    const int count = points.count();
    for (int k = 1; k <= count;) {
        const int last = std::min(count, k + ROWS_PER_RESERVATION - 1);
        char* p = reserve_output(out, TABLE_ROW_SIZE * static_cast<std::size_t>(last - k + 1));
        commit_output(out, form_rows(p, points, series, frequency_fields, k, last, unwrap, state));
        k = last + 1;
    }
    write_text(out, "\n");
}

// Each point's frequency field, formed once for all the blocks; null when there is no
// room for them.
std::unique_ptr<char[]> take_frequency_fields(const Points& points)
{
    return std::unique_ptr<char[]>(new (std::nothrow) char[FIELD_SIZE * static_cast<std::size_t>(points.count()) + 1]);
}

void form_frequency_fields(char* fields, const Points& points, int first, int last)
{
    for (int k = first; k <= last; ++k) {
        put_exponent14(fields + FIELD_SIZE * static_cast<std::size_t>(k - 1), points.frequency_hz(k));
    }
}

void write_tables_serially(OutputStream& out, const NetworkData& network)
{
    // Every block repeats the same frequencies: their fields are formed once, when there
    // is room for them; a file as large as the memory has its fields formed row by row.
    const Points& points = network.points;
    std::unique_ptr<char[]> frequency_fields = take_frequency_fields(points);
    if (frequency_fields != nullptr) {
        form_frequency_fields(frequency_fields.get(), points, 1, points.count());
    }
    for (int row = 1; row <= network.port_count; ++row) {
        for (int column = 1; column <= network.port_count; ++column) {
            write_block(out, network, frequency_fields.get(), row, column);
        }
    }
}

// Room before each piece for the bytes that the writer puts ahead of it (the block's
// head, the line that ends the block before), so that they go out in the same write.
constexpr std::size_t PIECE_ROOM = 4096;
// Frequency fields formed in one go by one thread.
constexpr int FIELDS_PER_TASK = 1 << 14;

// The tables cut into pieces of whole rows, every block into as many. The rows of a
// table have one width, so the pieces are known before any is formed.
struct TablePieces {
    int rows_per_piece;
    int pieces_per_block;
    int blocks_per_piece;  // more than 1 only where a piece holds whole tables
    int blocks;
    std::vector<Unwrapping> states;  // the unwrapping before each piece's first row
};

// The unwrapping before every piece of one block's table, from one pass over its angles.
void note_piece_states(const ValuePair* series, int count, int rows_per_piece, Unwrapping* states)
{
    Unwrapping state;
    for (int first = 1, piece = 0; first <= count; first += rows_per_piece, ++piece) {
        states[piece] = state;
        const int last = std::min(count, first + rows_per_piece - 1);
        for (int k = first; k <= last; ++k) {
            unwrapped(state, series[k].second);
        }
    }
}

// The tables formed piece by piece on the pool's threads, and written here in their
// order. False, with nothing written, when the memory for it cannot be had.
bool write_tables_in_pieces(OutputStream& out, const NetworkData& network, WorkerPool& pool,
                            const ThreadPlan& plan)
{
    const Points& points = network.points;
    const int count = points.count();
    const int ports = network.port_count;
    const bool unwrap = network.format != DataFormat::RI;
    std::unique_ptr<char[]> frequency_fields = take_frequency_fields(points);
    if (frequency_fields == nullptr) {
        return false;
    }
    TablePieces pieces;
    // Pieces of one size, so that the last of a table is not a sliver that costs a
    // write of its own.
    const std::size_t piece_rows = std::max<std::size_t>(plan.table_piece / TABLE_ROW_SIZE, 1);
    const int most_rows = static_cast<int>(std::min(piece_rows, static_cast<std::size_t>(count)));
    pieces.pieces_per_block = (count - 1) / most_rows + 1;
    pieces.rows_per_piece = (count - 1) / pieces.pieces_per_block + 1;
    pieces.blocks = ports * ports;
    // Tables shorter than a piece go several to a piece, heads and all: a write for each
    // would cost more than their forming gains (256 tables of 2000 rows, 16 ports).
    pieces.blocks_per_piece =
        static_cast<int>(std::clamp<std::size_t>(piece_rows / static_cast<std::size_t>(count), 1,
                                                 static_cast<std::size_t>(pieces.blocks)));
    const bool whole_tables = pieces.blocks_per_piece > 1;
    const auto piece_count =
        whole_tables ? static_cast<std::size_t>((pieces.blocks - 1) / pieces.blocks_per_piece + 1)
                     : static_cast<std::size_t>(pieces.blocks) * static_cast<std::size_t>(pieces.pieces_per_block);
    const auto capacity =
        whole_tables ? static_cast<std::size_t>(pieces.blocks_per_piece) *
                           (TABLE_ROW_SIZE * static_cast<std::size_t>(count) + BLOCK_HEAD_CAPACITY + 2)
                     : TABLE_ROW_SIZE * static_cast<std::size_t>(pieces.rows_per_piece);
    auto series_of = [&](int block) { return points.series(block / ports + 1, block % ports + 1); };
    const int field_tasks = (count - 1) / FIELDS_PER_TASK + 1;
    // A piece that starts a table starts its unwrapping afresh: whole tables need no pass.
    const bool pass = unwrap && !whole_tables;
    const int first_tasks = (pass ? pieces.blocks : 0) + field_tasks;
    std::atomic<int> next_task{0};

    // Everything that takes memory is taken before a byte is written, so that without it
    // the tables can still be written serially.
    std::unique_ptr<PieceRing> ring;
    std::function<void(int)> first_job;
    std::function<void(int)> piece_job;
    try {
        pieces.states.resize(pass ? piece_count : 0);
        ring = std::make_unique<PieceRing>(
            static_cast<std::size_t>(pool.size()) + 1, capacity, PIECE_ROOM, piece_count,
            [&](std::size_t index, char* into) {
                if (whole_tables) {
                    // The first table's head goes ahead of the piece; each table ends
                    // with its empty line but the last, whose goes after it.
                    const int first_block = static_cast<int>(index) * pieces.blocks_per_piece;
                    const int end_block = std::min(pieces.blocks, first_block + pieces.blocks_per_piece);
                    for (int block = first_block; block < end_block; ++block) {
                        if (block != first_block) {
                            into = form_block_head(into, network, block / ports + 1, block % ports + 1);
                        }
                        Unwrapping state;
                        into = form_rows(into, points, series_of(block), frequency_fields.get(), 1, count, unwrap,
                                         state);
                        if (block + 1 != end_block) {
                            std::memcpy(into, "\r\n", 2);
                            into += 2;
                        }
                    }
                    return into;
                }
                const int block = static_cast<int>(index / static_cast<std::size_t>(pieces.pieces_per_block));
                const int piece = static_cast<int>(index % static_cast<std::size_t>(pieces.pieces_per_block));
                const int first = 1 + piece * pieces.rows_per_piece;
                const int last = std::min(count, first + pieces.rows_per_piece - 1);
                Unwrapping state = unwrap ? pieces.states[index] : Unwrapping{};
                return form_rows(into, points, series_of(block), frequency_fields.get(), first, last, unwrap, state);
            });
        // First the frequency fields and the unwrapping at each piece, then the pieces.
        first_job = [&](int) {
            for (int task = next_task++; task < first_tasks; task = next_task++) {
                if (task < field_tasks) {
                    const int first = 1 + task * FIELDS_PER_TASK;
                    form_frequency_fields(frequency_fields.get(), points, first,
                                          std::min(count, first + FIELDS_PER_TASK - 1));
                } else {
                    const int block = task - field_tasks;
                    note_piece_states(series_of(block), count, pieces.rows_per_piece,
                                      pieces.states.data() + static_cast<std::size_t>(block) *
                                                                 static_cast<std::size_t>(pieces.pieces_per_block));
                }
            }
        };
        piece_job = [&](int thread) {
            PieceRing& pieces_ring = *ring;
            if (thread != 0) {
                pieces_ring.form_pieces();
                return;
            }
            if (whole_tables) {
                for (std::size_t index = 0; index < piece_count; ++index) {
                    const int block = static_cast<int>(index) * pieces.blocks_per_piece;
                    write_block_head(out, network, block / ports + 1, block % ports + 1);
                    const FormedPiece formed = pieces_ring.take(index);
                    write_piece(out, formed.data, formed.size, formed.room);
                    pieces_ring.give_back(index);
                    write_text(out, "\n");
                }
                return;
            }
            std::size_t index = 0;
            for (int block = 0; block < pieces.blocks; ++block) {
                write_block_head(out, network, block / ports + 1, block % ports + 1);
                for (int piece = 0; piece < pieces.pieces_per_block; ++piece, ++index) {
                    const FormedPiece formed = pieces_ring.take(index);
                    write_piece(out, formed.data, formed.size, formed.room);
                    pieces_ring.give_back(index);
                }
                write_text(out, "\n");
            }
        };
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (!ring->ready()) {
        return false;
    }
    pool.run(first_job);
    // The pool's last job: its helpers end with their last piece, not after the writer.
    pool.run_last(piece_job);
    return true;
}

}  // namespace

void write_source_tables(OutputStream& out, const NetworkData& network)
{
    write_tables_serially(out, network);
}

void write_source_tables(OutputStream& out, const NetworkData& network, WorkerPool& pool, const ThreadPlan& plan)
{
    const long long table_bytes = static_cast<long long>(TABLE_ROW_SIZE) * network.points.count() *
                                  network.port_count * network.port_count;
    if (pool.size() > 1 && network.points.count() > 0 && table_bytes >= plan.least_parallel_bytes &&
        write_tables_in_pieces(out, network, pool, plan)) {
        return;
    }
    write_tables_serially(out, network);
}
