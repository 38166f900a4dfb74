/*
 * Runs a program as a child process with its three standard streams on pipes, and provides the
 * scratch directories and byte-exact file helpers around such runs. run_program makes the pipes,
 * has launch_program fork and exec, then moves input and output in a single poll loop until both
 * outputs end or the deadline passes, and last collects the exit status. TempDir, read_file and
 * list_directory report failure as something empty, not by an exception.
 */
#include "support/test_support.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

pid_t launch_program(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& directory, int input_fd, int output_fd, int error_fd)
{
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // execv wants writable char pointers; these point into words, which must not change size from
    // here on. All of it is built before the fork, so the child need not allocate.
    for (std::string& w : words) {
        argv.push_back(w.data());
    }
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid == 0) {
        const int from[] = {input_fd, output_fd, error_fd};
        for (int target = 0; target < 3; ++target) {
            // dup2 onto itself would leave a close-on-exec flag in place.
            if (from[target] == target) {
                fcntl(target, F_SETFD, 0);
            } else {
                dup2(from[target], target);
            }
        }
        if (!directory.empty() && chdir(directory.c_str()) != 0) {
            // _exit skips the exit handlers and unflushed streams copied from the parent, which
            // would otherwise run and be written twice.
            _exit(127);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    return pid;
}

ProcessResult run_program(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& directory, std::string_view input,
                          double timeout_seconds)
{
    ProcessResult result;
    int in_pipe[2], out_pipe[2], err_pipe[2];
    // Close-on-exec keeps the parent's pipe ends out of the program: holding the write end of its
    // own input, it would never see that input end.
    if (pipe2(in_pipe, O_CLOEXEC) != 0 || pipe2(out_pipe, O_CLOEXEC) != 0 || pipe2(err_pipe, O_CLOEXEC) != 0) {
        return result;
    }
    pid_t pid = launch_program(program, arguments, directory, in_pipe[0], out_pipe[1], err_pipe[1]);
    if (pid < 0) {
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) {
            close(fd);
        }
        return result;
    }
    close(in_pipe[0]);
    // While the parent held these write ends, reading would never reach the end and the loop below
    // would run to the deadline.
    close(out_pipe[1]);
    close(err_pipe[1]);
    // A program that exits without reading its input must make write fail, not kill the tests; the
    // setting stays for the whole process.
    std::signal(SIGPIPE, SIG_IGN);

    std::size_t written = 0;
    int in_fd = in_pipe[1];
    if (input.empty()) {
        close(in_fd);
        in_fd = -1;
    } else {
        // A blocking write of a large input could hang while the program itself waits for its
        // output to be read.
        fcntl(in_fd, F_SETFL, O_NONBLOCK);
    }
    int out_fd = out_pipe[0], err_fd = err_pipe[0];
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                        std::chrono::duration<double>(timeout_seconds));
    char chunk[65536];
    while (out_fd >= 0 || err_fd >= 0) {
        auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            kill(pid, SIGKILL);
            result.timed_out = true;
            break;
        }
        // Rounded up: with 0.4 ms left the cast gives 0, and poll would spin instead of waiting.
        int wait_ms = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count()) + 1;
        pollfd fds[3];
        int n = 0;
        if (out_fd >= 0) fds[n++] = {out_fd, POLLIN, 0};
        if (err_fd >= 0) fds[n++] = {err_fd, POLLIN, 0};
        if (in_fd >= 0) fds[n++] = {in_fd, POLLOUT, 0};
        if (poll(fds, static_cast<nfds_t>(n), wait_ms) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < n; ++i) {
            // poll also reports hang-ups and errors unasked; the read or write below then returns
            // 0 or fails, which closes that end.
            if (fds[i].revents == 0) continue;
            if (fds[i].fd == in_fd) {
                ssize_t w = write(in_fd, input.data() + written, input.size() - written);
                if (w > 0) written += static_cast<std::size_t>(w);
                if (w < 0 || written == input.size()) {
                    close(in_fd);
                    in_fd = -1;
                }
                continue;
            }
            ssize_t r = read(fds[i].fd, chunk, sizeof chunk);
            if (r > 0) {
                (fds[i].fd == out_fd ? result.out : result.err).append(chunk, static_cast<std::size_t>(r));
            } else {
                close(fds[i].fd);
                (fds[i].fd == out_fd ? out_fd : err_fd) = -1;
            }
        }
    }
    // Closed before waiting, so a program still reading its input sees the end of it instead of
    // holding up waitpid.
    for (int fd : {in_fd, out_fd, err_fd}) {
        if (fd >= 0) close(fd);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // A program ended by a signal or by the deadline leaves exit_status at its initial value.
    if (!result.timed_out && WIFEXITED(status)) {
        result.exit_status = WEXITSTATUS(status);
    }
    return result;
}

ProcessResult run_quorvel(const std::vector<std::string>& arguments, const std::string& directory,
                          std::string_view input)
{
    return run_program(QUORVEL_BINARY, arguments, directory, input);
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvel-test-XXXXXX").string();
    // mkdtemp writes the name it chose over the X's in place. On failure path_ stays empty, and
    // the destructor then removes nothing.
    if (mkdtemp(pattern.data()) != nullptr) {
        path_ = pattern;
    }
}

TempDir::~TempDir()
{
    if (!path_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
}

std::string read_file(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool file_exists(const std::string& path)
{
    std::error_code ignored;
    // The link itself is asked about, not its target, so a dangling link counts as existing.
    return std::filesystem::symlink_status(path, ignored).type() != std::filesystem::file_type::not_found;
}

void write_file(const std::string& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::string> list_directory(const std::string& path)
{
    std::vector<std::string> names;
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(path, ignored)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::map<std::string, std::string> snapshot(const std::string& root)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        std::string& shown = entries[entry.path().lexically_relative(root).string()];
        // Links are tested first because the other two tests follow them: a link to a file would
        // be shown as that file's contents. Other kinds of entry, such as a named pipe, keep an
        // empty string.
        if (entry.is_symlink()) {
            shown = "link " + std::filesystem::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            shown = "file " + read_file(entry.path().string());
        } else if (entry.is_directory()) {
            shown = "directory";
        }
    }
    return entries;
}

std::string show_bytes(std::string_view bytes)
{
    std::string shown;
    for (char byte : bytes) {
        // As a signed char a byte such as 0xE9 would be negative, and %02X would give FFFFFFE9
        // instead of E9.
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\n') {
            shown += "\\n\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c >= 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", c);
            shown += hex;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

std::string test_data(std::string_view name)
{
    return std::string(QUORVEL_TEST_DATA) + "/" + std::string(name);
}
