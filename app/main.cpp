#include "app/run_driver.h"

#include <cstdio>

int main(int argc, char** argv)
{
    // Unbuffered, so that the port-count dialogue takes exactly one character from
    // standard input and leaves the rest of what was typed unread.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    return run_conversion(argc - 1, argv + 1);
}
