// The port count that a file name ending in ".sNp" announces.
#pragma once

#include <string_view>

// The digits N of a name ending in ".sNp" (any letter case, one or more decimal digits),
// without leading zeros ("0" when all are zeros); empty when the name has no such ending.
// The digits are returned as text so that a count of any length is shown as the name
// gives it.
std::string_view port_count_in_name(std::string_view name);

// True when the name announces no port count, or announces exactly `port_count`.
bool name_allows_port_count(std::string_view name, int port_count);
