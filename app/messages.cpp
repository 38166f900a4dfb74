#include "app/messages.h"

#include "netlist/number_forms.h"

#include <cstdio>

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
    std::string text = "Read data stopped after freq ";
    text.append(field, end);
    text += ". Check data file.\n";
    return text;
}

std::string count_text(int point_count)
{
    char field[NUMBER_FORM_CAPACITY];
    char* end = format_int(field, point_count);
    std::string text(field, end);
    text += " frequency values will be processed.\n";
    return text;
}

std::string values_beyond_text(long long line)
{
    std::string text = "Warning: Values beyond the record ignored in line ";
    text += std::to_string(line);
    text += ".\n";
    return text;
}

std::string port_count_mismatch_text(std::string_view announced)
{
    std::string text = "Number of ports must be ";
    text += announced;
    text += " for this file.\n";
    return text;
}

std::string not_understood_text(std::string_view what)
{
    std::string text = "Version 2 file not understood: ";
    text += what;
    text += "\n";
    return text;
}

std::string announced_count_text(long long count)
{
    std::string text = "Warning: File announces ";
    text += std::to_string(count);
    text += " frequency values.\n";
    return text;
}

void print_text(const char* text)
{
    std::fputs(text, stdout);
}

void print_bytes(std::string_view bytes)
{
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

void print_usage()
{
    print_text(USAGE_TEXT);
}

void report_error(int code)
{
    print_text(error_text(code));
}
