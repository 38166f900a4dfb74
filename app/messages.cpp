#include "app/messages.h"

#include <cstdio>

void print_text(const char* text)
{
    std::fputs(text, stdout);
}

void print_port_count_mismatch(std::string_view announced)
{
    std::fputs("Number of ports must be ", stdout);
    std::fwrite(announced.data(), 1, announced.size(), stdout);
    std::fputs(" for this file.\n", stdout);
}

void print_usage()
{
    std::fputs("\nUsage: quorvel Touchstone_file [ Z1 Z2 [ Zi... ] ]\n", stdout);
    std::fputs("\nExample: quorvel test2.s2p \n", stdout);
    std::fputs("Result from the example: test2.lib \n\n", stdout);
    std::fputs("The number of ports must be between 1 and 8.\n", stdout);
    std::fputs("The data formats MA, DB, RI are supported.\n", stdout);
}

void report_error(int code)
{
    switch (code) {
    case ERR_PORT_COUNT:
        std::fputs("Number of ports must be between 1 and 8.\n", stdout);
        break;
    case ERR_NO_OPTION_LINE:
        std::fputs("# not found in input file\n", stdout);
        break;
    case ERR_DATA_FORMAT:
        std::fputs("# No valid data format specifier: MA,DB,RI\n", stdout);
        break;
    default:
        break;
    }
}
