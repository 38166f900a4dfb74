// The quorvel command as a user meets it: the built binary run in a scratch directory.
#include "support/expected_texts.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {


// Two records of a 2-port file; read as 1 port it gives two points as well.
const std::string AMP =
    "! bench fixture\n"
    "# GHz S MA R 50\n"
    "1 0.5 -10 0.9 20 0.01 30 0.4 -40\n"
    "2 0.4 -20 0.8 10 0.02 40 0.3 -50\n";
const std::string TWO_POINTS = "2 frequency values will be processed.\n";
const std::string ONE_POINT = "1 frequency values will be processed.\n";

// One record of an 8-port file: the frequency and 64 pairs, four pairs a line.
std::string eight_port_file()
{
    std::string text = "# MHz S RI R 50\n100";
    for (int line = 0; line < 16; ++line) {
        text += " 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8\n";
    }
    return text;
}

using Files = std::vector<std::string>;

// Every regular file of the directory with its bytes, links not followed.
std::map<std::string, std::string> snapshot(const std::string& directory)
{
    std::map<std::string, std::string> contents;
    for (const std::string& name : list_directory(directory)) {
        std::string path = directory + "/" + name;
        if (fs::is_regular_file(fs::symlink_status(path))) {
            contents[name] = read_file(path);
        }
    }
    return contents;
}

struct RunCase {
    const char* label;
    void (*prepare)(const TempDir&);   // fills the scratch directory
    std::vector<std::string> arguments;
    std::string input;                  // standard input bytes
    std::string console;                // everything after the banner
    int exit_status;
    Files files;                        // the directory afterwards
    std::string lib_name = {};          // a file whose bytes are checked afterwards
    std::string lib_bytes = {};
    bool whole = true;                  // lib_bytes are the whole file, or only its start
};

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
    // The input is only ever read: every file that was there keeps its bytes, except
    // a library that a conversion may rewrite.
    const std::map<std::string, std::string> after = snapshot(dir.path());
    for (const auto& [name, bytes] : before) {
        if (name != c.lib_name || c.exit_status != 0) {
            auto found = after.find(name);
            ASSERT_NE(found, after.end()) << name;
            EXPECT_EQ(show_bytes(found->second), show_bytes(bytes)) << name;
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

void amp_only(const TempDir& dir)
{
    write_file(dir.file("amp.s2p"), AMP);
}

void oct_only(const TempDir& dir)
{
    write_file(dir.file("oct.s8p"), eight_port_file());
}

TEST(RunDriver, ArgumentRuleAndPortDialogue)
{
    const RunCase cases[] = {
        {"no arguments", amp_only, {}, "", USAGE + NO_DATA, 1, {"amp.s2p"}},
        {"one impedance", amp_only, {"amp.s2p", "50"}, "", USAGE + NO_DATA, 1, {"amp.s2p"}},
        {"nine impedances", amp_only, {"amp.s2p", "1", "2", "3", "4", "5", "6", "7", "8", "9"}, "",
         USAGE + NO_DATA, 1, {"amp.s2p"}},
        {"two impedances", amp_only, {"amp.s2p", "50", "75"}, "2\n", TWO_POINTS + COMPLETED, 0,
         {"amp.lib", "amp.s2p"}, "amp.lib", ".SUBCKT amp 1 2 3 \r\n", false},
        {"eight impedances", oct_only, {"oct.s8p", "1", "2", "3", "4", "5", "6", "7", "8"}, "",
         ONE_POINT + COMPLETED, 0, {"oct.lib", "oct.s8p"}, "oct.lib",
         ".SUBCKT oct 1 2 3 4 5 6 7 8 9 \r\n", false},
        {"answer 0", amp_only, {"amp.s2p"}, "0\n", PROMPT + USAGE + NO_DATA, 1, {"amp.s2p"}},
        {"answer 1", amp_only, {"amp.s2p"}, "1\n", PROMPT + "\n" + TWO_POINTS + COMPLETED, 0,
         {"amp.lib", "amp.s2p"}, "amp.lib", ".SUBCKT amp 1 2 \r\n", false},
        {"answer 2", amp_only, {"amp.s2p"}, "2\n", PROMPT + "\n" + TWO_POINTS + COMPLETED, 0,
         {"amp.lib", "amp.s2p"}, "amp.lib", ".SUBCKT amp 1 2 3 \r\n", false},
        {"answer 8", oct_only, {"oct.s8p"}, "8", PROMPT + "\n" + ONE_POINT + COMPLETED, 0,
         {"oct.lib", "oct.s8p"}, "oct.lib", ".SUBCKT oct 1 2 3 4 5 6 7 8 9 \r\n", false},
        {"answer 12: only the first character counts", amp_only, {"amp.s2p"}, "12\n",
         PROMPT + "\n" + TWO_POINTS + COMPLETED, 0, {"amp.lib", "amp.s2p"}, "amp.lib",
         ".SUBCKT amp 1 2 \r\n", false},
        {"answer 9", amp_only, {"amp.s2p"}, "9", PROMPT + PORT_COUNT_ERROR + NO_DATA, 1, {"amp.s2p"}},
        {"answer a letter", amp_only, {"amp.s2p"}, "x\n", PROMPT + PORT_COUNT_ERROR + NO_DATA, 1, {"amp.s2p"}},
        {"answer a blank", amp_only, {"amp.s2p"}, " 2\n", PROMPT + PORT_COUNT_ERROR + NO_DATA, 1, {"amp.s2p"}},
        {"answer Enter", amp_only, {"amp.s2p"}, "\n", PROMPT + PORT_COUNT_ERROR + NO_DATA, 1, {"amp.s2p"}},
        {"end of input", amp_only, {"amp.s2p"}, "", PROMPT + PORT_COUNT_ERROR + NO_DATA, 1, {"amp.s2p"}},
        {"answer 0 with a missing file", amp_only, {"missing.s2p"}, "0", PROMPT + USAGE + NO_DATA, 1,
         {"amp.s2p"}},
    };
    for (const RunCase& c : cases) {
        check_run(c);
    }
}

TEST(RunDriver, OpeningTheFiles)
{
    const std::string long_stem(200, 'n');
    const RunCase cases[] = {
        {"input missing", amp_only, {"missing.s2p"}, "2", PROMPT + "\n" + CANNOT_OPEN + NO_DATA, 1,
         {"amp.s2p"}},
        {"input missing, impedances given", amp_only, {"missing.s2p", "50", "50"}, "",
         CANNOT_OPEN + NO_DATA, 1, {"amp.s2p"}},
        {"input a directory",
         [](const TempDir& dir) { fs::create_directory(dir.file("meas.s2p")); },
         {"meas.s2p", "50", "50"}, "", CANNOT_OPEN + NO_DATA, 1, {"meas.s2p"}},
        {"output name an existing directory",
         [](const TempDir& dir) {
             amp_only(dir);
             fs::create_directory(dir.file("amp.lib"));
         },
         {"amp.s2p", "50", "50"}, "", CANNOT_OPEN + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
        {"input ends before the option line",
         [](const TempDir& dir) { write_file(dir.file("amp.s2p"), "! only a comment\r\n\n1 2 3\n"); },
         {"amp.s2p", "50", "50"}, "", "# not found in input file\n" + NO_DATA, 1, {"amp.s2p"}},
        {"bad format word",
         [](const TempDir& dir) { write_file(dir.file("amp.s2p"), "! c\n# GHz S XY R 50\n1 2 3\n"); },
         {"amp.s2p"}, "2", PROMPT + "\n" + "# No valid data format specifier: MA,DB,RI\n" + NO_DATA, 1,
         {"amp.s2p"}},
        {"existing library is replaced",
         [](const TempDir& dir) {
             amp_only(dir);
             write_file(dir.file("amp.lib"), "old bytes that must go\n");
         },
         {"amp.s2p", "50", "50"}, "", TWO_POINTS + COMPLETED, 0, {"amp.lib", "amp.s2p"}, "amp.lib",
         ".SUBCKT amp 1 2 3 \r\n", false},
        {"empty stem",
         [](const TempDir& dir) { write_file(dir.file(".s2p"), AMP); },
         {".s2p", "50", "50"}, "", TWO_POINTS + COMPLETED, 0, {".lib", ".s2p"}, ".lib",
         ".SUBCKT  1 2 3 \r\n", false},
        {"full stop in a directory part",
         [](const TempDir& dir) {
             fs::create_directory(dir.file("data.old"));
             write_file(dir.file("data.old/amp"), AMP);
         },
         {"data.old/amp", "50", "50"}, "", TWO_POINTS + COMPLETED, 0, {"data.lib", "data.old"},
         "data.lib", ".SUBCKT data 1 2 3 \r\n", false},
        // Names are held whole, however long: no truncation of the file name or the
        // subcircuit name.
        {"long name",
         [](const TempDir& dir) { write_file(dir.file(std::string(200, 'n') + ".s2p"), AMP); },
         {long_stem + ".s2p", "50", "50"}, "", TWO_POINTS + COMPLETED, 0,
         {long_stem + ".lib", long_stem + ".s2p"}, long_stem + ".lib",
         ".SUBCKT " + long_stem + " 1 2 3 \r\n", false},
        {"long path",
         [](const TempDir& dir) {
             fs::create_directories(dir.file("deep.d/" + std::string(90, 'p') + "/" + std::string(90, 'q')));
             write_file(dir.file("deep.d/" + std::string(90, 'p') + "/" + std::string(90, 'q') + "/amp.s2p"), AMP);
         },
         {"deep.d/" + std::string(90, 'p') + "/" + std::string(90, 'q') + "/amp.s2p", "50", "50"}, "",
         TWO_POINTS + COMPLETED, 0, {"deep.d"},
         "deep.d/" + std::string(90, 'p') + "/" + std::string(90, 'q') + "/amp.lib",
         ".SUBCKT deep.d/" + std::string(90, 'p') + "/" + std::string(90, 'q') + "/amp 1 2 3 \r\n", false},
    };
    for (const RunCase& c : cases) {
        check_run(c);
    }
}

// Opening the output empties it, so an output that is the input itself is refused
// before it is opened, whatever name or link leads to it.
TEST(RunDriver, RefusesAnOutputThatIsTheInput)
{
    const RunCase cases[] = {
        {"input named .lib", [](const TempDir& dir) { write_file(dir.file("amp.lib"), AMP); },
         {"amp.lib", "50", "50"}, "", WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib"}},
        {"input named .lib, dialogue", [](const TempDir& dir) { write_file(dir.file("amp.lib"), AMP); },
         {"./amp.lib"}, "2", PROMPT + "\n" + WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib"}},
        {"output a link to the input",
         [](const TempDir& dir) {
             amp_only(dir);
             fs::create_symlink("amp.s2p", dir.file("amp.lib"));
         },
         {"amp.s2p", "50", "50"}, "", WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
        {"output a hard link of the input",
         [](const TempDir& dir) {
             amp_only(dir);
             fs::create_hard_link(dir.file("amp.s2p"), dir.file("amp.lib"));
         },
         {"amp.s2p", "50", "50"}, "", WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
        {"input a link to the output name",
         [](const TempDir& dir) {
             write_file(dir.file("amp.lib"), AMP);
             fs::create_symlink("amp.lib", dir.file("amp.s2p"));
         },
         {"amp.s2p", "50", "50"}, "", WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
    };
    for (const RunCase& c : cases) {
        check_run(c);
    }
}

// A full device: the bytes cannot be written, and the run must say so.
TEST(RunDriver, FailedWriteIsNoCompletedConversion)
{
    TempDir dir;
    amp_only(dir);
    fs::create_symlink("/dev/full", dir.file("amp.lib"));
    ProcessResult result = run_quorvel({"amp.s2p", "50", "50"}, dir.path());
    EXPECT_EQ(show_bytes(result.out), show_bytes(BANNER + TWO_POINTS + CANNOT_WRITE + NO_DATA));
    EXPECT_EQ(result.exit_status, 1);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(read_file(dir.file("amp.s2p")), AMP);
}

// Runs the binary with `stdin_fd` as its standard input and a pipe as its standard
// output; returns the child's id and the read end of that pipe.
pid_t spawn_quorvel(const std::vector<std::string>& arguments, const std::string& directory,
                    int stdin_fd, int& out_fd)
{
    int out_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0) {
        return -1;
    }
    std::vector<std::string> words;
    std::vector<char*> argv = exec_words(QUORVEL_BINARY, arguments, words);
    pid_t pid = fork();
    if (pid == 0) {
        dup2(stdin_fd, 0);
        dup2(out_pipe[1], 1);
        close(out_pipe[0]);
        close(out_pipe[1]);
        if (chdir(directory.c_str()) != 0) {
            _exit(127);
        }
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(out_pipe[1]);
    out_fd = out_pipe[0];
    return pid;
}

// Reads until `wanted` has arrived or the output ends; gives up after `timeout_ms`
// without a byte.
std::string read_until(int fd, const std::string& wanted, int timeout_ms)
{
    std::string got;
    char chunk[4096];
    while (got.find(wanted) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, timeout_ms) <= 0) {
            break;
        }
        ssize_t n = read(fd, chunk, sizeof chunk);
        if (n <= 0) {
            break;
        }
        got.append(chunk, static_cast<std::size_t>(n));
    }
    return got;
}

int wait_status(pid_t pid)
{
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The prompt reaches a piped console while the program still waits for the answer.
TEST(RunDriver, PromptAppearsBeforeTheAnswerIsRead)
{
    TempDir dir;
    amp_only(dir);
    // Only the child's standard input may hold the read end, or the pipe never ends.
    int in_pipe[2];
    ASSERT_EQ(pipe2(in_pipe, O_CLOEXEC), 0);
    std::signal(SIGPIPE, SIG_IGN);
    int out_fd = -1;
    pid_t pid = spawn_quorvel({"amp.s2p"}, dir.path(), in_pipe[0], out_fd);
    ASSERT_GT(pid, 0);
    close(in_pipe[0]);

    std::string before_answer = read_until(out_fd, PROMPT, 20000);
    EXPECT_EQ(show_bytes(before_answer), show_bytes(BANNER + PROMPT));
    ASSERT_EQ(write(in_pipe[1], "2\n", 2), 2);
    close(in_pipe[1]);
    std::string rest = read_until(out_fd, "\x01", 20000);  // to the end of output
    close(out_fd);
    EXPECT_EQ(show_bytes(rest), show_bytes("\n" + TWO_POINTS + COMPLETED));
    EXPECT_EQ(wait_status(pid), 0);
}

// The answer is one character: the rest of standard input stays unread, so a script
// that feeds several answers from one file finds the next one in place.
TEST(RunDriver, DialogueReadsExactlyOneCharacter)
{
    TempDir dir;
    amp_only(dir);
    write_file(dir.file("answers"), "2\n8\n");
    int answers = open(dir.file("answers").c_str(), O_RDONLY);
    ASSERT_GE(answers, 0);
    int out_fd = -1;
    pid_t pid = spawn_quorvel({"amp.s2p"}, dir.path(), answers, out_fd);
    ASSERT_GT(pid, 0);
    std::string out = read_until(out_fd, "\x01", 20000);
    close(out_fd);
    EXPECT_EQ(wait_status(pid), 0);
    EXPECT_EQ(show_bytes(out), show_bytes(BANNER + PROMPT + "\n" + TWO_POINTS + COMPLETED));
    // The child shared this open file: its offset tells how much was consumed.
    EXPECT_EQ(lseek(answers, 0, SEEK_CUR), 1);
    close(answers);
}

// The README converts the bundled example; the library committed beside it is what
// that command gives.
TEST(RunDriver, BundledExampleGivesItsCommittedLibrary)
{
    const std::string examples = std::string(QUORVEL_TEST_DATA) + "/../../examples";
    TempDir dir;
    write_file(dir.file("amp.s2p"), read_file(examples + "/amp.s2p"));
    ProcessResult result = run_quorvel({"amp.s2p", "50", "50"}, dir.path());
    EXPECT_EQ(result.exit_status, 0);
    EXPECT_EQ(show_bytes(result.out),
              show_bytes(BANNER + "3 frequency values will be processed.\n" + COMPLETED));
    EXPECT_EQ(show_bytes(read_file(dir.file("amp.lib"))), show_bytes(read_file(examples + "/amp.lib")));
}

}  // namespace
