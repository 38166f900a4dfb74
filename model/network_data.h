// The run's one record and the limits that every stage shares.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr int MAX_PORTS = 8;
inline constexpr int LINE_CAPACITY = 1000;

enum class DataFormat { DB, MA, RI };

// Which entries of each matrix a record holds: all of them, or the lower or the upper
// triangle with the diagonal, the other half being its mirror image.
enum class MatrixFormat { FULL, LOWER, UPPER };

// What the file's matrices hold: scattering, admittance, impedance, or the two hybrid
// forms of a 2-port (H relates V1 and I2 to I1 and V2; G is its inverse).
enum class ParameterKind { S, Y, Z, H, G };

struct ValuePair {
    double first;
    double second;
};

// Plain data, no behaviour. Every index counts from 1; slot 0 is never used.
// The record is created zeroed (all-zero bytes are its initial state: see
// create_network_data), so it must stay an aggregate of trivially copyable members.
struct NetworkData {
    int port_count;
    // The impedances typed on the command line, text p for port p, exactly as typed.
    // impedance_count is 0 when the port count came from the console dialogue.
    int impedance_count;
    std::string_view impedance_text[MAX_PORTS + 1];
    // The stem of the input name; a view into the argument, so it holds any length.
    std::string_view subcircuit_name;
    DataFormat format;
    ParameterKind parameter;
    int unit_multiplier;
    double reference_resistance;
    // The references that the file's Y, Z, H and G values are normalized by, port p's at
    // index p; the option line's, whatever the command line gives.
    double file_reference[MAX_PORTS + 1];
    // Set when the values are in ohms and siemens, not normalized by file_reference.
    bool values_in_units;
    // A version 2 file: its network data may end at a keyword, and it announces the
    // number of its records (announced_points).
    bool version_2;
    long long announced_points;
    // A 2-port record lists X11, X12, X21, X22 (row by row) instead of X11, X21, X12, X22.
    bool two_port_rows;
    MatrixFormat matrix_format;
    // The impedances used: the references of the S that the points hold.
    double port_impedance[MAX_PORTS + 1];
    int point_count;
    // The points hold S, whatever kind of parameter the file gives, as pairs of its format.
    // The points grow with the file: frequency[k] and s_series[l][m][k] hold room for
    // points 1 to point_capacity. The writer goes through one parameter's points at a
    // time, so each parameter has a series of its own; only the port_count squared
    // series of rows and columns 1 to port_count exist.
    int point_capacity;
    double* frequency;
    ValuePair* s_series[MAX_PORTS + 1][MAX_PORTS + 1];
};

// Zeroed; null when the memory cannot be had.
NetworkData* create_network_data();
// Frees the points' storage too.
void destroy_network_data(NetworkData* network);

// Makes room for points 1 to `count` of port_count squared series, keeping the points
// already stored. False, with the room as it was, when the memory cannot be had.
bool reserve_points(NetworkData& network, int count);

// The ports that have series and record slots: port_count, held to 0 to MAX_PORTS, so a
// record whose port count was never settled indexes nothing out of range.
inline int stored_port_count(const NetworkData& network)
{
    if (network.port_count < 0) {
        return 0;
    }
    return network.port_count < MAX_PORTS ? network.port_count : MAX_PORTS;
}

// The pair of point k, row l, column m.
inline ValuePair& s_value(NetworkData& network, int k, int l, int m)
{
    return network.s_series[l][m][k];
}
inline const ValuePair& s_value(const NetworkData& network, int k, int l, int m)
{
    return network.s_series[l][m][k];
}
