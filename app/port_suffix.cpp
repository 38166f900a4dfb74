/*
 * Scans back from the end of a name for the digits of ".sNp" and compares them, as text, with a
 * wanted port count.
 */
#include "app/port_suffix.h"

#include <string>

std::string_view port_count_in_name(std::string_view name)
{
    if (name.size() < 4) {
        return {};
    }
    char last = name.back();
    if (last != 'p' && last != 'P') {
        return {};
    }
    std::size_t end = name.size() - 1;
    std::size_t start = end;
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9') {
        --start;
    }
    // Testing start < 2 first keeps both look-backs inside the name.
    if (start == end || start < 2 || (name[start - 1] != 's' && name[start - 1] != 'S') ||
        name[start - 2] != '.') {
        return {};
    }
    // Stops before the last digit: "a.s004p" gives "4", "a.s00p" gives "0".
    while (start + 1 < end && name[start] == '0') {
        ++start;
    }
    return name.substr(start, end - start);
}

bool name_allows_port_count(std::string_view name, int port_count)
{
    std::string_view digits = port_count_in_name(name);
    return digits.empty() || digits == std::to_string(port_count);
}
