// One run of the built binary in a scratch directory, checked whole: the console after
// the banner, the exit status, what the directory holds afterwards, and the bytes of the
// library. The driver's and the fault tests give their scenarios as tables of these.
#pragma once

#include "support/test_support.h"

#include <functional>
#include <string>
#include <vector>

struct RunCase {
    const char* label;
    std::function<void(const TempDir&)> prepare;  // fills the scratch directory
    std::vector<std::string> arguments;
    std::string input;                  // standard input bytes
    std::string console;                // everything after the banner
    int exit_status;
    std::vector<std::string> files;     // the names in the directory afterwards
    std::string lib_name = {};          // a file whose bytes are checked afterwards
    std::string lib_bytes = {};
    bool whole = true;                  // lib_bytes are the whole file, or only its start
};

// Besides what the case names: nothing on standard error, and everything that was in
// the directory (files, links, directories, at any depth) is left as it was, except a
// library that a completed conversion rewrites.
void check_run(const RunCase& c);

// Two records of a 2-port file; read as 1 port it gives two points as well.
extern const std::string AMP;
void amp_only(const TempDir& dir);

// A library of known bytes, planted where a run's library goes, so that a refused run
// shows that it left it as it was.
extern const std::string EARLIER_LIBRARY;

// A run of `arguments` (the input name first) on `input_name` holding `touchstone`, with
// EARLIER_LIBRARY as `library_name`: refused (`library` empty) it must leave the earlier
// library's bytes, completed it must leave exactly `library`; nothing else may appear.
RunCase with_earlier_library(const char* label, const std::string& input_name, const std::string& touchstone,
                             const std::vector<std::string>& arguments, const std::string& input,
                             const std::string& console, const std::string& library_name,
                             const std::string& library);

// The library that the built binary writes for `touchstone`, named `input_name`, in a
// directory of its own; the run must complete.
std::string library_of(const std::string& input_name, const std::string& touchstone,
                       const std::vector<std::string>& arguments, const std::string& input);
