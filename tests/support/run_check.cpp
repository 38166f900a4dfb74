#include "support/run_check.h"

#include "support/expected_texts.h"

#include <gtest/gtest.h>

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
        if (name != c.lib_name || c.exit_status != 0) {
            auto found = after.find(name);
            ASSERT_NE(found, after.end()) << name;
            EXPECT_EQ(show_bytes(found->second), show_bytes(shown)) << name;
        }
    }
    if (!c.lib_name.empty()) {
        std::string bytes = read_file(dir.file(c.lib_name));
        if (!c.whole) {
            bytes = bytes.substr(0, c.lib_bytes.size());
        }
        EXPECT_EQ(show_bytes(bytes), show_bytes(c.lib_bytes)) << c.lib_name;
    }
}
