// Faults of the machine and hostile inputs, through the built binary: what the user sees
// and what is left on disk. CI runs as root, so nothing here relies on permission bits.
//
// Bounds for the large inputs. Measured on a developer machine, release build: no run
// takes half a second (copying 100 MB of comment lines is the slowest, 0.4 s) and none
// holds more than 14 MB (the points' storage grows with the file: 9000 points of 8
// ports take about 9.5 MB); with the sanitizers, under 2 s and 20 MB.
// A user may expect a few seconds and a few tens of megabytes at most. The tests stop
// a run only after 120 s and check memory against a generous 256 MB, so that they
// catch a hang or a runaway, never a slow machine.
#include "support/expected_texts.h"
#include "support/run_check.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The prompt and the line feed that follows an accepted answer.
const std::string ASKED = PROMPT + "\n";
const std::string& LOAD = LOAD_TOUCHSTONE;

constexpr double LARGE_INPUT_TIMEOUT = 120.0;
constexpr long PEAK_MEMORY_LIMIT_KB = 256 * 1024;

// A fixed stream of pseudo-random bytes (splitmix64), the same on every run.
class RandomBytes {
public:
    std::uint8_t next()
    {
        if (left_ == 0) {
            state_ += 0x9E3779B97F4A7C15ull;
            std::uint64_t z = state_;
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            word_ = z ^ (z >> 31);
            left_ = 8;
        }
        --left_;
        std::uint8_t byte = static_cast<std::uint8_t>(word_);
        word_ >>= 8;
        return byte;
    }

private:
    std::uint64_t state_ = 1;
    std::uint64_t word_ = 0;
    int left_ = 0;
};

// The run of a large input, with its peak resident size when it can be measured: GNU
// time starts the binary from its own small process and reports what the binary
// alone held. (A child forked from this test process would start with the test's own
// pages counted.) Its report, with its note on exit status 1, is taken off standard
// error, which must then be empty.
struct LargeRun {
    ProcessResult result;
    long peak_kb = -1;
};

LargeRun run_large(const std::vector<std::string>& arguments, const std::string& directory,
                   std::string_view input)
{
    LargeRun run;
    if (access("/usr/bin/time", X_OK) != 0) {
        run.result = run_program(QUORVEL_BINARY, arguments, directory, input, LARGE_INPUT_TIMEOUT);
        return run;
    }
    std::vector<std::string> words = {"-f", "%M", QUORVEL_BINARY};
    words.insert(words.end(), arguments.begin(), arguments.end());
    run.result = run_program("/usr/bin/time", words, directory, input, LARGE_INPUT_TIMEOUT);
    std::string& err = run.result.err;
    const std::string refused_note = "Command exited with non-zero status 1\n";
    if (err.starts_with(refused_note)) {
        err.erase(0, refused_note.size());
    }
    if (err.size() >= 2 && err.back() == '\n' &&
        err.find_first_not_of("0123456789") == err.size() - 1) {
        run.peak_kb = std::stol(err);
        err.clear();
    }
    return run;
}

// Unmeasured (no GNU time on the machine) passes.
bool within_memory_bound(const LargeRun& run)
{
    return run.peak_kb < PEAK_MEMORY_LIMIT_KB;
}

}  // namespace

// The machine's faults and the names that lead back to the input: what the user sees
// and what is left on disk.
TEST(Faults, FileSystemRefusals)
{
    const RunCase cases[] = {
        // A full device: the bytes cannot be written, and the run must say so.
        {"full disk", [](const TempDir& d) {
             amp_only(d);
             fs::create_symlink("/dev/full", d.file("amp.lib"));
         },
         {"amp.s2p", "50", "50"}, "", count_message(2) + CANNOT_WRITE + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
        {"full disk, dialogue", [](const TempDir& d) {
             write_file(d.file("load.s1p"), LOAD);
             fs::create_symlink("/dev/full", d.file("load.lib"));
         },
         {"load.s1p"}, "1", ASKED + count_message(2) + CANNOT_WRITE + NO_DATA, 1, {"load.lib", "load.s1p"}},
        {"input is a directory", [](const TempDir& d) { fs::create_directory(d.file("meas.s2p")); },
         {"meas.s2p", "50", "50"}, "", CANNOT_OPEN + NO_DATA, 1, {"meas.s2p"}},
        {"input is a directory, dialogue", [](const TempDir& d) { fs::create_directory(d.file("meas.s2p")); },
         {"meas.s2p"}, "2", ASKED + CANNOT_OPEN + NO_DATA, 1, {"meas.s2p"}},
        // The output name is a prefix of the input name, so its directory exists whenever
        // the input does; a link into a missing directory is how an output lands in one.
        {"output name is a directory", [](const TempDir& d) {
             amp_only(d);
             fs::create_directory(d.file("amp.lib"));
         },
         {"amp.s2p", "50", "50"}, "", CANNOT_OPEN + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
        {"output name is a directory, dialogue", [](const TempDir& d) {
             write_file(d.file("load.s1p"), LOAD);
             fs::create_directory(d.file("load.lib"));
         },
         {"load.s1p"}, "1", ASKED + CANNOT_OPEN + NO_DATA, 1, {"load.lib", "load.s1p"}},
        {"output in a missing directory", [](const TempDir& d) {
             write_file(d.file("load.s1p"), LOAD);
             fs::create_symlink("missing/load.lib", d.file("load.lib"));
         },
         {"load.s1p"}, "1", ASKED + CANNOT_OPEN + NO_DATA, 1, {"load.lib", "load.s1p"}},
        // Opening the output empties it, so an output that is the input itself is refused
        // before it is opened, whatever name or link leads to it.
        {"input named .lib", [](const TempDir& d) { write_file(d.file("amp.lib"), AMP); },
         {"amp.lib", "50", "50"}, "", WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib"}},
        {"input named .lib, dialogue", [](const TempDir& d) { write_file(d.file("amp.lib"), AMP); },
         {"./amp.lib"}, "2", ASKED + WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib"}},
        {"output a link to the input", [](const TempDir& d) {
             amp_only(d);
             fs::create_symlink("amp.s2p", d.file("amp.lib"));
         },
         {"amp.s2p", "50", "50"}, "", WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
        {"output a hard link of the input", [](const TempDir& d) {
             amp_only(d);
             fs::create_hard_link(d.file("amp.s2p"), d.file("amp.lib"));
         },
         {"amp.s2p", "50", "50"}, "", WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
        {"input a link to the output name", [](const TempDir& d) {
             write_file(d.file("amp.lib"), AMP);
             fs::create_symlink("amp.lib", d.file("amp.s2p"));
         },
         {"amp.s2p", "50", "50"}, "", WOULD_OVERWRITE + NO_DATA, 1, {"amp.lib", "amp.s2p"}},
    };
    for (const RunCase& c : cases) {
        check_run(c);
    }
}

namespace {

// A generated input too large to hold twice: each call appends the next piece of the
// input and of the output it must give, and returns false once the input is complete.
// The tests write the input piece by piece and compare it and the output the same way,
// so that the test process stays small: a child forked from it starts with the
// parent's pages, and the memory figure would count them.
using Pieces = std::function<bool(std::string& input, std::string& expected)>;

constexpr std::size_t HUNDRED_MB = 100u << 20;

void write_pieces(const std::string& path, Pieces next)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    std::string input, expected;
    while (next(input, expected)) {
        out.write(input.data(), static_cast<std::streamsize>(input.size()));
        input.clear();
        expected.clear();
    }
}

// Whether the file holds exactly `head` followed by the pieces that `next` makes of
// `which` (0: the input, 1: the expected output).
bool file_matches(const std::string& path, std::string_view head, Pieces next, int which)
{
    std::ifstream in(path, std::ios::binary);
    std::string pieces[2];
    std::string got(head.size(), '\0');
    bool same = in.read(got.data(), static_cast<std::streamsize>(got.size())) && got == head;
    while (same && next(pieces[0], pieces[1])) {
        got.resize(pieces[which].size());
        same = in.read(got.data(), static_cast<std::streamsize>(got.size())) && got == pieces[which];
        pieces[0].clear();
        pieces[1].clear();
    }
    return same && in.peek() == std::char_traits<char>::eof();
}

// 100 MB of pseudo-random bytes, as they come: the first "#" or 0x1A decides early, so
// this shows only that nothing in the bytes themselves can crash or hang the run.
Pieces random_bytes()
{
    return [random = RandomBytes(), made = std::size_t{0}](std::string& input, std::string&) mutable {
        if (made == HUNDRED_MB) {
            return false;
        }
        input.resize(1u << 20);
        for (char& c : input) {
            c = static_cast<char>(random.next());
        }
        made += input.size();
        return true;
    };
}

// 100 MB in lines of 499 random bytes that the header reader must walk to the end:
// as comment lines copied into the output, or as bytes searched for a "#" that never
// comes. Every byte but the line feed and 0x1A occurs, NUL and lone CR included.
Pieces random_lines(bool comment_lines)
{
    return [random = RandomBytes(), made = std::size_t{0}, comment_lines](std::string& input,
                                                                         std::string& expected) mutable {
        if (made >= HUNDRED_MB) {
            return false;
        }
        for (int line = 0; line < 2000; ++line) {
            std::string content;
            for (int i = 0; i < 498; ++i) {
                char byte = static_cast<char>(random.next());
                if (byte == '\n' || byte == '\x1A' || (!comment_lines && byte == '#')) {
                    byte = ' ';
                }
                content += byte;
            }
            input += comment_lines ? '!' : ' ';
            input += content;
            input += '\n';
            // CR LF reads as one line feed; every other carriage return is a character.
            if (content.back() == '\r') {
                content.pop_back();
            }
            if (comment_lines) {
                expected += '*';
                expected += content;
                expected += "\r\n";
            }
        }
        made += input.size();
        return true;
    };
}

}  // namespace

TEST(Faults, HundredMegabytesOfRandomBytes)
{
    TempDir dir;
    write_pieces(dir.file("noise.s2p"), random_bytes());

    LargeRun run = run_large({"noise.s2p"}, dir.path(), "2");
    const ProcessResult& r = run.result;

    EXPECT_FALSE(r.timed_out);
    EXPECT_TRUE(r.exit_status == 0 || r.exit_status == 1) << r.exit_status;
    EXPECT_EQ(r.out.substr(0, BANNER.size() + ASKED.size()), BANNER + ASKED);
    EXPECT_EQ(r.err, "");
    EXPECT_TRUE(file_matches(dir.file("noise.s2p"), "", random_bytes(), 0)) << "the input changed";
    EXPECT_TRUE(within_memory_bound(run)) << run.peak_kb << " KB";
}

TEST(Faults, HundredMegabytesReadToTheEndBeforeTheRefusal)
{
    for (bool comment_lines : {true, false}) {
        SCOPED_TRACE(comment_lines ? "all comment lines" : "no option line anywhere");
        TempDir dir;
        write_pieces(dir.file("big.s2p"), random_lines(comment_lines));

        LargeRun run = run_large({"big.s2p"}, dir.path(), "2");
        const ProcessResult& r = run.result;

        EXPECT_FALSE(r.timed_out);
        EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + NO_OPTION_LINE + NO_DATA));
        EXPECT_EQ(r.exit_status, 1);
        EXPECT_EQ(list_directory(dir.path()), std::vector<std::string>{"big.s2p"}) << "a refused library was left";
        EXPECT_TRUE(file_matches(dir.file("big.s2p"), "", random_lines(comment_lines), 0)) << "the input changed";
        EXPECT_TRUE(within_memory_bound(run)) << run.peak_kb << " KB";
    }
}

// 10 MB without a single line feed: one comment line, one record line, one number. A
// line is kept to 999 characters and a number is read however long it is.
TEST(Faults, TenMegabytesWithoutALineFeed)
{
    const std::size_t ten_mb = 10u << 20;
    TempDir dir;

    {
        SCOPED_TRACE("one comment line");
        std::string input = std::string("!") + std::string(ten_mb, 'x');
        write_file(dir.file("comment.s1p"), input);
        LargeRun run = run_large({"comment.s1p"}, dir.path(), "1");
        const ProcessResult& r = run.result;
        EXPECT_FALSE(r.timed_out);
        EXPECT_TRUE(within_memory_bound(run)) << run.peak_kb << " KB";
        EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + NO_OPTION_LINE + NO_DATA));
        EXPECT_EQ(r.exit_status, 1);
        EXPECT_FALSE(file_exists(dir.file("comment.lib"))) << "a refused library was left";
    }
    {
        // The numbers after "R" are a list of references that fits no port count: the
        // line is still read to its end before the refusal.
        SCOPED_TRACE("records on the option line's line");
        std::string input = "# MHz S MA R 50 ";
        for (int k = 1; input.size() < ten_mb; ++k) {
            input += std::to_string(k) + " 0.5 10 ";
        }
        write_file(dir.file("oneline.s1p"), input);
        LargeRun run = run_large({"oneline.s1p"}, dir.path(), "1");
        const ProcessResult& r = run.result;
        EXPECT_FALSE(r.timed_out);
        EXPECT_TRUE(within_memory_bound(run)) << run.peak_kb << " KB";
        EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + BAD_FORMAT_WORD + NO_DATA));
        EXPECT_EQ(r.exit_status, 1);
        EXPECT_FALSE(file_exists(dir.file("oneline.lib"))) << "a refused library was left";
    }
    {
        SCOPED_TRACE("a number of 10 million digits");
        // 5 million leading zeros, then 1, a full stop and a 1 in the 5 millionth place:
        // the nearest double is 1 exactly.
        std::string input = std::string("# MHz S MA R 50\n") + std::string(ten_mb / 2, '0') + "1." +
                            std::string(ten_mb / 2, '0') + "1 0.5 10";
        write_file(dir.file("digits.s1p"), input);
        LargeRun run = run_large({"digits.s1p"}, dir.path(), "1");
        const ProcessResult& r = run.result;
        EXPECT_FALSE(r.timed_out);
        EXPECT_TRUE(within_memory_bound(run)) << run.peak_kb << " KB";
        EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + count_message(1) + COMPLETED));
        EXPECT_EQ(r.exit_status, 0);
        EXPECT_EQ(show_bytes(read_file(dir.file("digits.lib"))),
                  show_bytes(".SUBCKT digits 1 2 \r\n* MHz S MA R 50\r\n* Z1=50.000000\r\n\r\n"
                             "R1N 1 10 -5.000000e+001\r\nR1P 10 11 1.000000e+002\r\n\r\n"
                             "*S11 FREQ MAG PHASE\r\nE11 11 2 FREQ {V(10,2)}= MAG\r\n"
                             "+( 1.000000e+006, 5.000000e-001, 1.000000e+001)\r\n\r\n.ENDS\r\n"));
    }
}

// 9000 records of 8 ports, every one of them converted: the storage of the points
// grows past its first block, and the file written is about 27 MB.
TEST(Faults, NineThousandEightPortRecords)
{
    TempDir dir;
    std::string input = "# GHz S MA R 50\n";
    for (int k = 1; k <= 9000; ++k) {
        input += std::to_string(k);
        for (int pair = 0; pair < 64; ++pair) {
            input += " 0.5 0";
        }
        input += '\n';
    }
    write_file(dir.file("wide.s8p"), input);

    LargeRun run = run_large({"wide.s8p"}, dir.path(), "8");
    const ProcessResult& r = run.result;

    EXPECT_FALSE(r.timed_out);
    EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + count_message(9000) + COMPLETED));
    EXPECT_EQ(r.exit_status, 0);
    std::string output = read_file(dir.file("wide.lib"));
    std::size_t lines = 0;
    for (std::size_t at = output.find("\r\n"); at != std::string::npos; at = output.find("\r\n", at + 2)) {
        ++lines;
    }
    EXPECT_EQ(lines, 5u + 1u + 2u * 8u + 64u * (9000u + 3u));
    EXPECT_TRUE(output.ends_with("+( 9.000000e+012, 5.000000e-001, 0.000000e+000)\r\n\r\n.ENDS\r\n"))
        << show_bytes(output.substr(output.size() - 200));
    EXPECT_TRUE(within_memory_bound(run)) << run.peak_kb << " KB";
}

// Points that need more memory than the process may have: the run is refused, and no
// library is left behind. The address space is limited by the shell that starts it.
TEST(Faults, PointsBeyondTheMemoryAreRefused)
{
    TempDir dir;
    std::string input = "# GHz S RI R 50\n";
    std::string record;
    for (int pair = 0; pair < 64; ++pair) {
        record += " 0 0";
    }
    record += '\n';
    // 40,000 points of 8 ports take 41 MB; the limit allows far fewer.
    for (int k = 1; k <= 40000; ++k) {
        input += std::to_string(k) + record;
    }
    write_file(dir.file("huge.s8p"), input);
    const std::string limited = "ulimit -v 40000 && exec \"$0\" \"$@\"";

    // A build whose sanitizers reserve more address space than that cannot start at all.
    ProcessResult start = run_program("/bin/sh", {"-c", limited, QUORVEL_BINARY, "--version"}, dir.path(), "");
    if (start.exit_status != 0) {
        GTEST_SKIP() << "the binary does not start with 40 MB of address space";
    }
    ProcessResult r = run_program("/bin/sh", {"-c", limited, QUORVEL_BINARY, "huge.s8p"}, dir.path(), "8",
                                  LARGE_INPUT_TIMEOUT);
    EXPECT_EQ(show_bytes(r.out), show_bytes(BANNER + ASKED + NO_MEMORY + NO_DATA));
    EXPECT_EQ(r.exit_status, 1);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(list_directory(dir.path()), std::vector<std::string>{"huge.s8p"});
}
