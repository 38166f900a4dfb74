// The limits that every stage shares.
#pragma once

inline constexpr int MAX_PORTS = 64;
inline constexpr int LINE_CAPACITY = 1000;

// A port count held to 0 to MAX_PORTS, so that one that was never settled indexes
// nothing out of range.
inline int stored_port_count(int port_count)
{
    if (port_count < 0) {
        return 0;
    }
    return port_count < MAX_PORTS ? port_count : MAX_PORTS;
}
