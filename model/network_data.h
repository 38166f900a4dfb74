// The run's one record and the limits that every stage shares.
#pragma once

#include <cstddef>
#include <string_view>

inline constexpr int MAX_PORTS = 8;
inline constexpr int MAX_POINTS = 8200;
inline constexpr int LINE_CAPACITY = 1000;

enum class DataFormat { DB, MA, RI };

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
    int unit_multiplier;
    double reference_resistance;
    double port_impedance[MAX_PORTS + 1];
    int point_count;
    double frequency[MAX_POINTS + 1];
    ValuePair s_value[MAX_POINTS + 1][MAX_PORTS + 1][MAX_PORTS + 1];
};

// The record is about 10.7 MB: it lives in calloc storage, whose pages the system
// zeroes only when first touched, so a small file does not pay for the whole block.
NetworkData* create_network_data();
void destroy_network_data(NetworkData* network);
