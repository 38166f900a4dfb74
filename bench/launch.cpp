// Runs one command and reports its wall time and peak resident size, taken from wait4.
// A parent's own high-water mark leaks into a child's ru_maxrss (the child starts as a
// copy of the parent, and exec keeps the larger of the two marks), so the timing
// script runs every command through this small program instead of measuring from
// Python, whose mark is many times that of the programs measured.
//
// Usage: bench_launch [-C DIRECTORY] [-i STDIN_FILE] [-o STDOUT_FILE] -- COMMAND ARGS...
// Prints one line: "wall_seconds=S peak_rss_kib=K status=X", X the exit status, or
// 128 + the signal number when the command was killed. Standard input and output of
// the command are /dev/null unless given. Exits 0 when it could run the command.

#include <cstdio>
#include <cstring>
#include <ctime>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

int usage()
{
    std::fputs("usage: bench_launch [-C DIRECTORY] [-i STDIN_FILE] [-o STDOUT_FILE] -- COMMAND ARGS...\n", stderr);
    return 2;
}

double seconds_now()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* directory = nullptr;
    const char* input = "/dev/null";
    const char* output = "/dev/null";
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; i += 2) {
        if (i + 1 >= argc) {
            return usage();
        }
        if (std::strcmp(argv[i], "-C") == 0) {
            directory = argv[i + 1];
        } else if (std::strcmp(argv[i], "-i") == 0) {
            input = argv[i + 1];
        } else if (std::strcmp(argv[i], "-o") == 0) {
            output = argv[i + 1];
        } else {
            return usage();
        }
    }
    if (i + 1 >= argc) {
        return usage();
    }
    char** command = argv + i + 1;

    const int in = open(input, O_RDONLY);
    const int out = open(output, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0) {
        std::perror("bench_launch: redirection");
        return 2;
    }

    const double start = seconds_now();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("bench_launch: fork");
        return 2;
    }
    if (child == 0) {
        if (directory != nullptr && chdir(directory) != 0) {
            _exit(126);
        }
        dup2(in, 0);
        dup2(out, 1);
        close(in);
        close(out);
        execvp(command[0], command);
        _exit(127);
    }
    int status = 0;
    rusage usage_of_child{};
    if (wait4(child, &status, 0, &usage_of_child) != child) {
        std::perror("bench_launch: wait4");
        return 2;
    }
    const double wall = seconds_now() - start;
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    std::printf("wall_seconds=%.6f peak_rss_kib=%ld status=%d\n", wall, usage_of_child.ru_maxrss, code);
    return 0;
}
