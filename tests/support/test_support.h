// Helpers shared by the tests: running the built binary, temporary directories,
// whole-file reads and writes, and a view of bytes with CR LF made visible.
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// The program and its arguments as the words of an exec call: `words` keeps the texts,
// the result points into them and ends with the null that exec wants.
std::vector<char*> exec_words(const std::string& program, const std::vector<std::string>& arguments,
                              std::vector<std::string>& words);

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

// The bytes with CR shown as \r and every other control byte as \xNN, each line feed
// kept, so that a failed EXPECT_EQ on two such views shows where line ends differ.
std::string show_bytes(std::string_view bytes);

// A test data file's path (tests/data/<name>).
std::string test_data(std::string_view name);
