#include "app/run_driver.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    // Unbuffered, so that the port-count dialogue takes exactly its answer from standard
    // input (one character, or one line) and leaves the rest of what was typed unread.
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    int status = run_conversion(argc - 1, argv + 1, thread_plan_for(std::getenv("QUORVEL_THREADS")));
    // A console that took none of the messages (a full disk, a closed descriptor) is
    // a failed run, whatever the conversion did.
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        return 1;
    }
    return status;
}
