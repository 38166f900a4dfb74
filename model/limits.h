// The limits that every stage shares.
#pragma once

inline constexpr int MAX_PORTS = 8;
inline constexpr int LINE_CAPACITY = 1000;
