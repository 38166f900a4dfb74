/*
 * Runs the built binary in a fresh scratch directory and compares what it printed, returned and
 * left behind with what a case expects. check_run takes one snapshot after the case's prepare step
 * and one after the run, so the prepared files are themselves held to stay unchanged.
 * with_earlier_library builds such cases, while library_of runs the binary for the library it
 * writes.
 */
#include "support/run_check.h"

#include "support/expected_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

const std::string AMP =
    "! bench fixture\n"
    "# GHz S MA R 50\n"
    "1 0.5 -10 0.9 20 0.01 30 0.4 -40\n"
    "2 0.4 -20 0.8 10 0.02 40 0.3 -50\n";

void amp_only(const TempDir& dir)
{
    write_file(dir.file("amp.s2p"), AMP);
}

void check_run(const RunCase& c)
{
    SCOPED_TRACE(c.label);
    TempDir dir;
    ASSERT_FALSE(dir.path().empty());
    c.prepare(dir);
    const std::map<std::string, std::string> before = snapshot(dir.path());

    ProcessResult result = run_quorvel(c.arguments, dir.path(), c.input);

    EXPECT_EQ(show_bytes(result.out), show_bytes(BANNER + c.console));
    EXPECT_EQ(result.exit_status, c.exit_status);
    EXPECT_EQ(show_bytes(result.err), "");
    EXPECT_EQ(list_directory(dir.path()), c.files);
    const std::map<std::string, std::string> after = snapshot(dir.path());
    for (const auto& [name, shown] : before) {
        // The case's library may differ from the first snapshot only after exit status 0; a
        // refused run must leave even that alone.
        if (name != c.lib_name || c.exit_status != 0) {
            auto found = after.find(name);
            ASSERT_NE(found, after.end()) << name;
            EXPECT_EQ(show_bytes(found->second), show_bytes(shown)) << name;
        }
    }
    if (!c.lib_name.empty()) {
        std::string bytes = read_file(dir.file(c.lib_name));
        if (!c.whole) {
            // A file shorter than the expected start stays shorter here, so it still fails the
            // comparison.
            bytes = bytes.substr(0, c.lib_bytes.size());
        }
        EXPECT_EQ(show_bytes(bytes), show_bytes(c.lib_bytes)) << c.lib_name;
    }
}

const std::string EARLIER_LIBRARY = ".SUBCKT earlier 1 2 3 \r\n* the library of an earlier run\r\n.ENDS\r\n";

RunCase with_earlier_library(const char* label, const std::string& input_name, const std::string& touchstone,
                             const std::vector<std::string>& arguments, const std::string& input,
                             const std::string& console, const std::string& library_name,
                             const std::string& library)
{
    std::vector<std::string> files = {input_name, library_name};
    // list_directory returns sorted names, and check_run compares the two lists in order.
    std::sort(files.begin(), files.end());
    return RunCase{label,
                   [=](const TempDir& dir) {
                       // This runs after with_earlier_library has returned, so the lambda holds
                       // copies of the names and the text, not references.
                       write_file(dir.file(input_name), touchstone);
                       write_file(dir.file(library_name), EARLIER_LIBRARY);
                   },
                   arguments,
                   input,
                   console,
                   library.empty() ? 1 : 0,
                   files,
                   library_name,
                   library.empty() ? EARLIER_LIBRARY : library,
                   true};
}

std::string library_of(const std::string& input_name, const std::string& touchstone,
                       const std::vector<std::string>& arguments, const std::string& input)
{
    TempDir dir;
    write_file(dir.file(input_name), touchstone);
    const ProcessResult result = run_quorvel(arguments, dir.path(), input);
    EXPECT_EQ(result.exit_status, 0) << result.out;
    // Only the last dot counts: amp.s2p gives amp.lib, and a.b.s2p gives a.b.lib.
    const std::string name = input_name.substr(0, input_name.rfind('.')) + ".lib";
    return read_file(dir.file(name));
}
