// The order in which a record of a full matrix lists its pairs, for every reader of one.
#pragma once

#include "touchstone/header_reader.h"

// Calls visit(row, column) for each pair of a full matrix of `ports` ports, in the file's
// order: row by row, except that a 2-port record lists S11, S21, S12, S22 (column by
// column) unless the header says otherwise.
template <typename Visit>
[[gnu::always_inline]] inline void for_each_full_pair(const TouchstoneHeader& header, int ports, Visit visit)
{
    if (ports == 2 && !header.two_port_rows) {
        visit(1, 1);
        visit(2, 1);
        visit(1, 2);
        visit(2, 2);
        return;
    }
    for (int row = 1; row <= ports; ++row) {
        for (int column = 1; column <= ports; ++column) {
            visit(row, column);
        }
    }
}
