// Helpers shared by the tests: running the built binary, temporary directories,
// whole-file reads and writes, and a view of bytes with CR LF made visible.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>

struct ProcessResult {
    int exit_status = -1;     // -1 when the process did not exit normally
    bool timed_out = false;
    std::string out;          // everything written to standard output
    std::string err;          // everything written to standard error
};

// Runs `program` with `arguments` in `directory`. `input` is written to its standard
// input, which is then closed; a run still going after `timeout_seconds` is killed.
ProcessResult run_program(const std::string& program, const std::vector<std::string>& arguments,
                          const std::string& directory, std::string_view input,
                          double timeout_seconds = 30.0);

// Starts `program` with `arguments` in `directory` (the current one when empty), with
// the given descriptors as its standard input, output and error; returns the child's
// id, or -1. Any other descriptor that must not reach the child has to be
// close-on-exec, or a pipe it holds would never end.
pid_t launch_program(const std::string& program, const std::vector<std::string>& arguments,
                     const std::string& directory, int input_fd, int output_fd, int error_fd);

// The built quorvel binary.
ProcessResult run_quorvel(const std::vector<std::string>& arguments, const std::string& directory,
                          std::string_view input = {});

// A fresh directory under the system's temporary directory, removed with its contents.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

std::string read_file(const std::string& path);
bool file_exists(const std::string& path);
void write_file(const std::string& path, std::string_view bytes);
// The names in a directory, sorted.
std::vector<std::string> list_directory(const std::string& path);
// Everything below `root`, links not followed: each relative path with "file " and the
// bytes, "link " and the target, or "directory", so that a changed, added or removed
// byte, link or directory anywhere shows.
std::map<std::string, std::string> snapshot(const std::string& root);

// The bytes with CR shown as \r and every other control byte as \xNN, each line feed
// kept, so that a failed EXPECT_EQ on two such views shows where line ends differ.
std::string show_bytes(std::string_view bytes);

// A test data file's path (tests/data/<name>).
std::string test_data(std::string_view name);
