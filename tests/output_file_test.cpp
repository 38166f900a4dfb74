// The library on disk: only a completed conversion replaces what its name leads to; a
// refused or failed run leaves an existing library's bytes and no file of its own, and so
// does a run ended by a signal.
#include "app/output_file.h"

#include "support/expected_texts.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string OLD_LIBRARY = ".SUBCKT load 1 2 \r\n* the library of an earlier run\r\n.ENDS\r\n";
const std::string ASKED = PROMPT + "\n";

// Every entry below `root` with what it holds: a file's bytes, a link's target text.
std::map<std::string, std::string> tree(const std::string& root)
{
    std::map<std::string, std::string> entries;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        std::string name = entry.path().lexically_relative(root).string();
        if (entry.is_symlink()) {
            entries[name] = "-> " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            entries[name] = read_file(entry.path().string());
        } else {
            entries[name] = "(other)";
        }
    }
    return entries;
}

fs::perms permission_bits(const std::string& path)
{
    return fs::status(path).permissions() & fs::perms::all;
}

// Runs quorvel through the shell, so that `shell` can set limits and redirections first;
// the binary and the arguments reach the script as "$0" and "$@".
ProcessResult run_quorvel_under(const std::string& shell, const std::vector<std::string>& arguments,
                                const std::string& directory, const std::string& input)
{
    std::vector<std::string> words = {"-c", shell + "; exec \"$0\" \"$@\"", QUORVEL_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return run_program("/bin/sh", words, directory, input);
}

// A one-port file whose library is far larger than its input: 3000 points.
std::string many_points()
{
    std::string text = "# MHz S MA R 50\n";
    for (int k = 1; k <= 3000; ++k) {
        text += std::to_string(k) + " 0.5 10\n";
    }
    return text;
}

TEST(OutputFile, RefusedOrFailedRunKeepsTheExistingLibrary)
{
    struct Case {
        const char* what;
        std::string input;                   // load.s1p
        std::vector<std::string> arguments;  // after the program's name
        std::string answer;
        std::string shell;                   // set-up before the binary runs, or none
        std::string console;                 // after the banner
    };
    const Case cases[] = {
        {"one impedance", LOAD_TOUCHSTONE, {"load.s1p", "50"}, "", "", USAGE + NO_DATA},
        {"answer 0", LOAD_TOUCHSTONE, {"load.s1p"}, "0", "", PROMPT + USAGE + NO_DATA},
        {"answer 9", LOAD_TOUCHSTONE, {"load.s1p"}, "9", "", PROMPT + PORT_COUNT_ERROR + NO_DATA},
        {"no option line", "! only a comment\n1 0.5 10\n", {"load.s1p"}, "1", "",
         ASKED + NO_OPTION_LINE + NO_DATA},
        {"bad format word", "! c\n# MHz S XY R 50\n1 0.5 10\n", {"load.s1p"}, "1", "",
         ASKED + "# No valid data format specifier: MA,DB,RI\n" + NO_DATA},
        // Writes past the file size limit fail; the signal they raise is ignored, so
        // the run sees the failure as a full disk would show it.
        {"write failure", many_points(), {"load.s1p"}, "1", "trap '' XFSZ; ulimit -f 8",
         ASKED + count_message(3000) + CANNOT_WRITE + NO_DATA},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        write_file(dir.file("load.s1p"), c.input);
        write_file(dir.file("load.lib"), OLD_LIBRARY);
        const auto before = tree(dir.path());

        ProcessResult r = c.shell.empty() ? run_quorvel(c.arguments, dir.path(), c.answer)
                                          : run_quorvel_under(c.shell, c.arguments, dir.path(), c.answer);

        EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + c.console));
        EXPECT_EQ(r.exit_status, 1);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(tree(dir.path()), before);
    }
}

// Opened in place, a library the user may not write was refused; it still is, although
// a rename would go through. Root writes every file, so the case says nothing there.
TEST(OutputFile, LibraryTheUserMayNotWriteIsRefused)
{
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write every file";
    }
    TempDir dir;
    write_file(dir.file("load.s1p"), LOAD_TOUCHSTONE);
    write_file(dir.file("load.lib"), OLD_LIBRARY);
    fs::permissions(dir.file("load.lib"), fs::perms::owner_read);
    const auto before = tree(dir.path());

    ProcessResult r = run_quorvel({"load.s1p"}, dir.path(), "1");

    EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + CANNOT_OPEN + NO_DATA));
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(tree(dir.path()), before);
}

// The new library takes the old one's place and its permission bits; a second name of
// the old file (a hard link) keeps the old bytes.
TEST(OutputFile, CompletedConversionReplacesTheExistingLibrary)
{
    TempDir dir;
    write_file(dir.file("load.s1p"), LOAD_TOUCHSTONE);
    write_file(dir.file("load.lib"), OLD_LIBRARY);
    fs::permissions(dir.file("load.lib"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_hard_link(dir.file("load.lib"), dir.file("second-name.lib"));

    ProcessResult r = run_quorvel({"load.s1p"}, dir.path(), "1");

    EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + count_message(2) + COMPLETED));
    EXPECT_EQ(r.exit_status, 0);
    EXPECT_EQ(tree(dir.path()), (std::map<std::string, std::string>{{"load.lib", LOAD_LIBRARY},
                                                                     {"load.s1p", LOAD_TOUCHSTONE},
                                                                     {"second-name.lib", OLD_LIBRARY}}));
    EXPECT_EQ(permission_bits(dir.file("load.lib")),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// A link to a regular file is written through: the link stays and the file it names,
// in another directory, is replaced; a link to nothing yet gets its file created.
TEST(OutputFile, LinkToARegularFileKeepsTheLink)
{
    for (bool target_exists : {true, false}) {
        SCOPED_TRACE(target_exists ? "target exists" : "dangling link");
        TempDir dir;
        write_file(dir.file("load.s1p"), LOAD_TOUCHSTONE);
        fs::create_directory(dir.file("store"));
        if (target_exists) {
            write_file(dir.file("store/kept.lib"), OLD_LIBRARY);
            fs::permissions(dir.file("store/kept.lib"), fs::perms::owner_read | fs::perms::owner_write);
        }
        fs::create_symlink("store/kept.lib", dir.file("load.lib"));

        ProcessResult r = run_quorvel({"load.s1p"}, dir.path(), "1");

        EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + count_message(2) + COMPLETED));
        EXPECT_EQ(r.exit_status, 0);
        EXPECT_EQ(tree(dir.path()), (std::map<std::string, std::string>{{"load.lib", "-> store/kept.lib"},
                                                                         {"load.s1p", LOAD_TOUCHSTONE},
                                                                         {"store", "(other)"},
                                                                         {"store/kept.lib", LOAD_LIBRARY}}));
        if (target_exists) {
            EXPECT_EQ(permission_bits(dir.file("store/kept.lib")), fs::perms::owner_read | fs::perms::owner_write);
        }
    }
}

// A device is written as it stands: a rename would put a file in the device's place.
TEST(OutputFile, LinkToADeviceIsWrittenInPlace)
{
    TempDir dir;
    write_file(dir.file("load.s1p"), LOAD_TOUCHSTONE);
    fs::create_symlink("/dev/full", dir.file("load.lib"));

    ProcessResult r = run_quorvel({"load.s1p"}, dir.path(), "1");

    EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + count_message(2) + CANNOT_WRITE + NO_DATA));
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(tree(dir.path()), (std::map<std::string, std::string>{{"load.lib", "-> /dev/full"},
                                                                     {"load.s1p", LOAD_TOUCHSTONE}}));
    EXPECT_TRUE(fs::is_character_file("/dev/full"));
}

// In-process: the temporary file lies beside the file it becomes and already has its
// permission bits; until the commit the old library is untouched.
TEST(OutputFile, TemporaryFileBesideItsTarget)
{
    TempDir dir;
    fs::create_directory(dir.file("store"));
    write_file(dir.file("store/kept.lib"), OLD_LIBRARY);
    fs::permissions(dir.file("store/kept.lib"), fs::perms::owner_read | fs::perms::owner_write);
    fs::create_symlink("store/kept.lib", dir.file("load.lib"));
    auto out = std::make_unique<OutputStream>();

    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "committed" : "abandoned");
        OutputFile library;
        ASSERT_TRUE(open_library(library, *out, dir.file("load.lib")));
        write_text(*out, "new\n");
        flush_output(*out);
        std::vector<std::string> beside = list_directory(dir.file("store"));
        ASSERT_EQ(beside.size(), 2u);
        const std::string temporary = dir.file("store/" + beside[0]);
        EXPECT_EQ(beside[1], "kept.lib");
        EXPECT_EQ(read_file(temporary), "new\r\n");
        EXPECT_EQ(permission_bits(temporary), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(read_file(dir.file("store/kept.lib")), OLD_LIBRARY);

        if (complete) {
            EXPECT_TRUE(commit_library(library, *out));
        } else {
            abandon_library(library, *out);
        }
        EXPECT_EQ(list_directory(dir.file("store")), std::vector<std::string>{"kept.lib"});
        EXPECT_EQ(read_file(dir.file("store/kept.lib")), complete ? "new\r\n" : OLD_LIBRARY);
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.file("load.lib"))));
    }
}

// A rename that fails (here the name became a directory meanwhile) is a failed write:
// the temporary file goes, the directory stays as it was.
TEST(OutputFile, FailedRenameRemovesTheTemporaryFile)
{
    TempDir dir;
    auto out = std::make_unique<OutputStream>();
    OutputFile library;
    ASSERT_TRUE(open_library(library, *out, dir.file("load.lib")));
    write_text(*out, "new\n");
    fs::create_directory(dir.file("load.lib"));
    fs::create_directory(dir.file("load.lib/occupied"));

    EXPECT_FALSE(commit_library(library, *out));
    EXPECT_EQ(list_directory(dir.path()), std::vector<std::string>{"load.lib"});
    EXPECT_EQ(list_directory(dir.file("load.lib")), std::vector<std::string>{"occupied"});
}

// A 2-port file of a million points, about 38 MB: its library of about 196 MB keeps
// the run busy long enough, even in a release build, to be signalled while it writes.
std::string million_points()
{
    std::string text = "! generated\n# GHz S MA R 50\n";
    text.reserve(40'000'000);
    for (int k = 1; k <= 1'000'000; ++k) {
        text += std::to_string(k);
        text += " 0.5 -10 0.9 20 0.01 30 0.4 -40\n";
    }
    return text;
}

bool holds_temporary_file(const std::string& directory)
{
    for (const std::string& name : list_directory(directory)) {
        if (name.rfind(".quorvel-", 0) == 0) {
            return true;
        }
    }
    return false;
}

// A run ended by a signal while its temporary library exists leaves the directory as it
// was, and its exit status still shows the signal. A signal the caller ignores (a run
// started under nohup) stays ignored: that run completes.
TEST(OutputFile, SignalledRunLeavesNoTemporaryFile)
{
    struct Case {
        const char* what;
        int signal_number;
        bool ignored;  // by the process that starts the run
    };
    const Case cases[] = {
        {"SIGTERM", SIGTERM, false},
        {"SIGINT", SIGINT, false},
        {"SIGHUP", SIGHUP, false},
        {"SIGPIPE", SIGPIPE, false},
        {"SIGHUP under nohup", SIGHUP, true},
    };
    const std::string input = million_points();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        write_file(dir.file("big.s2p"), input);
        write_file(dir.file("big.lib"), OLD_LIBRARY);

        const int null_fd = open("/dev/null", O_RDWR | O_CLOEXEC);
        ASSERT_GE(null_fd, 0);
        std::vector<std::string> words = {"big.s2p", "50", "50"};
        std::string program = QUORVEL_BINARY;
        if (c.ignored) {
            words.insert(words.begin(), {"-c", "trap '' HUP; exec \"$0\" \"$@\"", QUORVEL_BINARY});
            program = "/bin/sh";
        }
        // The other runs of this program ignore SIGPIPE, which a child would inherit.
        struct sigaction by_default {};
        by_default.sa_handler = SIG_DFL;
        struct sigaction kept {};
        sigaction(SIGPIPE, &by_default, &kept);
        const pid_t pid = launch_program(program, words, dir.path(), null_fd, null_fd, STDERR_FILENO);
        sigaction(SIGPIPE, &kept, nullptr);
        close(null_fd);
        ASSERT_GT(pid, 0);

        int status = 0;
        bool ended = false;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!holds_temporary_file(dir.path()) && std::chrono::steady_clock::now() < give_up) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                ended = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!ended) {
            kill(pid, c.signal_number);
            waitpid(pid, &status, 0);
        }
        ASSERT_FALSE(ended) << "the run ended before its temporary file was seen";

        EXPECT_EQ(list_directory(dir.path()), (std::vector<std::string>{"big.lib", "big.s2p"}));
        if (c.ignored) {
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_EQ(WEXITSTATUS(status), 0);
            const std::string library = read_file(dir.file("big.lib"));
            EXPECT_EQ(library.substr(0, 20), ".SUBCKT big 1 2 3 \r\n");
            EXPECT_EQ(library.substr(library.size() - 9), "\r\n.ENDS\r\n");
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
            EXPECT_EQ(WTERMSIG(status), c.signal_number);
            EXPECT_EQ(show_bytes(read_file(dir.file("big.lib"))), show_bytes(OLD_LIBRARY));
        }
    }
}

// The handlers are there only while a temporary file is: before the library is opened
// and after it is committed or abandoned, each signal has the disposition it had. One
// the process ignores is never taken over.
TEST(OutputFile, SignalHandlersOnlyWhileTheTemporaryFileExists)
{
    auto disposition = [](int signal_number) {
        struct sigaction now {};
        sigaction(signal_number, nullptr, &now);
        return now.sa_handler;
    };
    const int signals[] = {SIGINT, SIGTERM, SIGHUP, SIGPIPE};
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction kept_pipe {};
    sigaction(SIGPIPE, &ignore, &kept_pipe);

    TempDir dir;
    auto out = std::make_unique<OutputStream>();
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "committed" : "abandoned");
        std::map<int, void (*)(int)> before;
        for (int s : signals) {
            before[s] = disposition(s);
        }
        OutputFile library;
        ASSERT_TRUE(open_library(library, *out, dir.file("load.lib")));
        for (int s : {SIGINT, SIGTERM, SIGHUP}) {
            EXPECT_NE(disposition(s), before[s]) << s;
        }
        EXPECT_EQ(disposition(SIGPIPE), SIG_IGN);
        if (complete) {
            EXPECT_TRUE(commit_library(library, *out));
        } else {
            abandon_library(library, *out);
        }
        for (int s : signals) {
            EXPECT_EQ(disposition(s), before[s]) << s;
        }
    }
    sigaction(SIGPIPE, &kept_pipe, nullptr);
}

}  // namespace
