#include "app/messages.h"

#include "netlist/number_forms.h"

#include <cstdio>

namespace {

// A message with one value in it.
std::string framed(std::string_view head, std::string_view value, std::string_view tail)
{
    std::string text;
    text.reserve(head.size() + value.size() + tail.size());
    text.append(head).append(value).append(tail);
    return text;
}

}  // namespace

const char* error_text(int code)
{
    switch (code) {
    case ERR_PORT_COUNT:
        return "Number of ports must be between 1 and 8.\n";
    case ERR_NO_OPTION_LINE:
        return "# not found in input file\n";
    case ERR_DATA_FORMAT:
        return "# No valid data format specifier: MA,DB,RI\n";
    default:
        return "";
    }
}

std::string stop_text(double frequency_hz)
{
    char field[NUMBER_FORM_CAPACITY];
    char* end = format_exponent14(field, frequency_hz);
    return framed("Read data stopped after freq ", std::string_view(field, static_cast<std::size_t>(end - field)),
                  ". Check data file.\n");
}

std::string count_text(int point_count)
{
    char field[NUMBER_FORM_CAPACITY];
    char* end = format_int(field, point_count);
    return framed("", std::string_view(field, static_cast<std::size_t>(end - field)),
                  " frequency values will be processed.\n");
}

std::string values_beyond_text(long long line)
{
    return framed("Warning: Values beyond the record ignored in line ", std::to_string(line), ".\n");
}

std::string port_count_mismatch_text(std::string_view announced)
{
    return framed("Number of ports must be ", announced, " for this file.\n");
}

std::string not_understood_text(std::string_view what)
{
    return framed("Version 2 file not understood: ", what, "\n");
}

std::string announced_count_text(long long count)
{
    return framed("Warning: File announces ", std::to_string(count), " frequency values.\n");
}

void print_text(std::string_view text)
{
    // An empty view may hold no pointer at all, which fwrite must not be given.
    if (!text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
}

void print_usage()
{
    print_text(USAGE_TEXT);
}

void report_error(int code)
{
    print_text(error_text(code));
}
