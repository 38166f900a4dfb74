// The quorvel command as a user meets it: the built binary run in a scratch directory.
#include "support/expected_texts.h"
#include "support/run_check.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const std::string TWO_POINTS = count_message(2);
const std::string ONE_POINT = count_message(1);

// One record of an 8-port file: the frequency and 64 pairs, four pairs a line.
std::string eight_port_file()
{
    std::string text = "# MHz S RI R 50\n100";
    for (int line = 0; line < 16; ++line) {
        text += " 0.1 0.2 0.3 0.4 0.5 0.6 0.7 0.8\n";
    }
    return text;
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

void oct_only(const TempDir& dir)
{
    write_file(dir.file("oct.s8p"), eight_port_file());
}

void one_port_only(const TempDir& dir)
{
    write_file(dir.file("load.s1p"), LOAD_TOUCHSTONE);
}

// A name ending in ".sNp" announces its port count; any other count is refused once the
// input is open, before the output is looked at, so nothing is created.
TEST(RunDriver, PortCountOfTheFileName)
{
    auto named = [](const char* name) {
        return [name](const TempDir& dir) { write_file(dir.file(name), AMP); };
    };
    const RunCase cases[] = {
        {"2-port file named .s1p", named("amp.s1p"), {"amp.s1p", "50", "50"}, "",
         ports_of_name_message("1") + NO_DATA, 1, {"amp.s1p"}},
        {"2-port answer, .s4p name", named("amp.s4p"), {"amp.s4p"}, "2",
         PROMPT + "\n" + ports_of_name_message("4") + NO_DATA, 1, {"amp.s4p"}},
        {"upper-case ending", named("AMP.S3P"), {"AMP.S3P", "50", "50"}, "",
         ports_of_name_message("3") + NO_DATA, 1, {"AMP.S3P"}},
        {"leading zeros are dropped", named("amp.s004p"), {"amp.s004p", "50", "50"}, "",
         ports_of_name_message("4") + NO_DATA, 1, {"amp.s004p"}},
        {".s0p matches no count", named("amp.s0p"), {"amp.s0p", "50", "50"}, "",
         ports_of_name_message("0") + NO_DATA, 1, {"amp.s0p"}},
        {"many digits", named("amp.s12345678901234567890p"), {"amp.s12345678901234567890p", "50", "50"}, "",
         ports_of_name_message("12345678901234567890") + NO_DATA, 1, {"amp.s12345678901234567890p"}},
        {"before the same-file check", named("amp.lib.s1p"), {"amp.lib.s1p", "50", "50"}, "",
         ports_of_name_message("1") + NO_DATA, 1, {"amp.lib.s1p"}},
        {".s02p matches 2 ports", named("amp.s02p"), {"amp.s02p", "50", "50"}, "", TWO_POINTS + COMPLETED, 0,
         {"amp.lib", "amp.s02p"}, "amp.lib", ".SUBCKT amp 1 2 3 \r\n", false},
        // Read as one port, the 2-port records go on past their first pair.
        {"no .sNp ending is not checked", named("amp.dat"), {"amp.dat"}, "1",
         PROMPT + "\n" + TWO_POINTS + values_beyond_message(3) + COMPLETED,
         0, {"amp.dat", "amp.lib"}, "amp.lib", ".SUBCKT amp 1 2 \r\n", false},
    };
    for (const RunCase& c : cases) {
        check_run(c);
    }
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
        {"answer 1", one_port_only, {"load.s1p"}, "1\n", PROMPT + "\n" + TWO_POINTS + COMPLETED, 0,
         {"load.lib", "load.s1p"}, "load.lib", ".SUBCKT load 1 2 \r\n", false},
        {"answer 2", amp_only, {"amp.s2p"}, "2\n", PROMPT + "\n" + TWO_POINTS + COMPLETED, 0,
         {"amp.lib", "amp.s2p"}, "amp.lib", ".SUBCKT amp 1 2 3 \r\n", false},
        {"answer 8", oct_only, {"oct.s8p"}, "8", PROMPT + "\n" + ONE_POINT + COMPLETED, 0,
         {"oct.lib", "oct.s8p"}, "oct.lib", ".SUBCKT oct 1 2 3 4 5 6 7 8 9 \r\n", false},
        {"answer 12: only the first character counts", one_port_only, {"load.s1p"}, "12\n",
         PROMPT + "\n" + TWO_POINTS + COMPLETED, 0, {"load.lib", "load.s1p"}, "load.lib",
         ".SUBCKT load 1 2 \r\n", false},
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

// A typed impedance is a number, with "ohm" or "ohms" directly after it or nothing,
// finite and above 0. Any other word refuses the run before the input is opened, and
// the library of an earlier run stays; an accepted spelling gives the library of its
// plain number.
TEST(RunDriver, ImpedanceWords)
{
    struct Case {
        std::vector<std::string> words;  // the two impedances
        std::string named;               // the word the refusal names; empty: accepted
        std::vector<std::string> plain;  // accepted: the plain numbers they stand for
    };
    const Case cases[] = {
        {{"50", "75"}, "", {"50", "75"}},
        {{"75ohm", "50OHMS"}, "", {"75", "50"}},
        {{"2.5E1Ohms", ".5e2"}, "", {"25", "50"}},
        {{"+50.", "1e-3oHm"}, "", {"50", "0.001"}},
        {{"50", "5O"}, "5O", {}},
        {{"50", "abc"}, "abc", {}},
        {{"50", ""}, "", {}},
        {{"0", "50"}, "0", {}},
        {{"50", "-50"}, "-50", {}},
        {{"nan", "50"}, "nan", {}},
        {{"50", "inf"}, "inf", {}},
        {{"1e999", "50"}, "1e999", {}},
        {{"50", "1e-999"}, "1e-999", {}},
        {{"50 ohm", "50"}, "50 ohm", {}},
        {{" 50", "50"}, " 50", {}},
        {{"50e", "50"}, "50e", {}},
        {{"50", "0x32"}, "0x32", {}},
        {{"50", "50ohmz"}, "50ohmz", {}},
        {{"50", "ohm"}, "ohm", {}},
        // The first word that is none is named.
        {{"x", "y"}, "x", {}},
    };
    for (const Case& c : cases) {
        const bool accepted = !c.plain.empty();
        const std::string label = show_bytes(c.words[0] + " " + c.words[1]);
        std::vector<std::string> arguments = {"amp.s2p"};
        arguments.insert(arguments.end(), c.words.begin(), c.words.end());
        const std::string library =
            accepted ? library_of("amp.s2p", AMP, {"amp.s2p", c.plain[0], c.plain[1]}, "") : std::string();
        check_run(with_earlier_library(label.c_str(), "amp.s2p", AMP, arguments, "",
                                       accepted ? TWO_POINTS + COMPLETED : impedance_message(c.named) + NO_DATA,
                                       "amp.lib", library));
    }
    // Before the input is opened: a missing input is not looked for.
    check_run({"missing input", amp_only, {"missing.s2p", "50", "0"}, "", impedance_message("0") + NO_DATA, 1,
               {"amp.s2p"}});
    // Eight ports: the last word is looked at too.
    std::vector<std::string> eight = {"oct.s8p", "1", "2", "3", "4", "5", "6", "7", "-8"};
    check_run(with_earlier_library("eighth word", "oct.s8p", eight_port_file(), eight, "",
                                   impedance_message("-8") + NO_DATA, "oct.lib", ""));
}

TEST(RunDriver, OpeningTheFiles)
{
    const std::string long_stem(200, 'n');
    const RunCase cases[] = {
        {"input missing", amp_only, {"missing.s2p"}, "2", PROMPT + "\n" + CANNOT_OPEN + NO_DATA, 1,
         {"amp.s2p"}},
        {"input missing, impedances given", amp_only, {"missing.s2p", "50", "50"}, "",
         CANNOT_OPEN + NO_DATA, 1, {"amp.s2p"}},
        {"input ends before the option line",
         [](const TempDir& dir) { write_file(dir.file("amp.s2p"), "! only a comment\r\n\n1 2 3\n"); },
         {"amp.s2p", "50", "50"}, "", NO_OPTION_LINE + NO_DATA, 1, {"amp.s2p"}},
        {"bad format word",
         [](const TempDir& dir) { write_file(dir.file("amp.s2p"), "! c\n# GHz S XY R 50\n1 2 3\n"); },
         {"amp.s2p"}, "2", PROMPT + "\n" + BAD_FORMAT_WORD + NO_DATA, 1, {"amp.s2p"}},
        {"existing library is replaced",
         [](const TempDir& dir) {
             amp_only(dir);
             write_file(dir.file("amp.lib"), "old bytes that must go\n");
         },
         {"amp.s2p", "50", "50"}, "", TWO_POINTS + COMPLETED, 0, {"amp.lib", "amp.s2p"}, "amp.lib",
         ".SUBCKT amp 1 2 3 \r\n", false},
        // Where the library goes for each kind of name: output_name_test.cpp.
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

// Runs the binary with `stdin_fd` as its standard input and a pipe as its standard
// output; returns the child's id and the read end of that pipe.
pid_t spawn_quorvel(const std::vector<std::string>& arguments, const std::string& directory,
                    int stdin_fd, int& out_fd)
{
    int out_pipe[2];
    if (pipe2(out_pipe, O_CLOEXEC) != 0) {
        return -1;
    }
    pid_t pid = launch_program(QUORVEL_BINARY, arguments, directory, stdin_fd, out_pipe[1], STDERR_FILENO);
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
              show_bytes(BANNER + count_message(3) + COMPLETED));
    EXPECT_EQ(show_bytes(read_file(dir.file("amp.lib"))), show_bytes(read_file(examples + "/amp.lib")));
}

}  // namespace

TEST(RunDriver, HelpAndVersionAreAnsweredAlone)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string console;  // the whole of it
        int exit_status;
    };
    const Case cases[] = {
        {{"--help"}, USAGE, 0},
        {{"-h"}, USAGE, 0},
        {{"--version"}, VERSION_LINE, 0},
        // Only the exact word alone: otherwise it is a file name or an impedance.
        {{"--version", "50"}, BANNER + USAGE + NO_DATA, 1},
        {{"-h", "50", "50"}, BANNER + CANNOT_OPEN + NO_DATA, 1},
        {{"--HELP"}, BANNER + PROMPT + "\n" + CANNOT_OPEN + NO_DATA, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0] + " and " + std::to_string(c.arguments.size() - 1) + " more");
        TempDir dir;
        ProcessResult r = run_quorvel(c.arguments, dir.path(), "2");
        EXPECT_EQ(show_bytes(r.out), show_bytes(c.console));
        EXPECT_EQ(r.exit_status, c.exit_status);
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(list_directory(dir.path()), std::vector<std::string>{});
    }
}

// The messages are part of the result: a console that takes none of them fails the run,
// although the library itself is complete.
TEST(RunDriver, ConsoleThatCannotBeWrittenFailsTheRun)
{
    TempDir dir;
    write_file(dir.file("load.s1p"), LOAD_TOUCHSTONE);

    ProcessResult r = run_quorvel_under("exec >/dev/full", {"load.s1p"}, dir.path(), "1");

    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(show_bytes(read_file(dir.file("load.lib"))), show_bytes(LOAD_LIBRARY));
}
