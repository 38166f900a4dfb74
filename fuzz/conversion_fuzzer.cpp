// The whole conversion on arbitrary bytes, in-process. The fuzz data is laid out as
//
//   byte 0     the number of command-line words, modulo 11 (0 to 9); 10 takes the long
//              form below
//   byte 1     bits 0-3 pick the input name from INPUT_NAMES; bits 4-5 the thread
//              count (1, 2, 3 or 8) and bit 6 the window of each reading thread
//              (61 or 700 bytes), from no least size on; bit 7 closes standard input
//              before the dialogue reads it
//   byte 2     the dialogue's answer, one character
//   then       one NUL-terminated word per impedance (words 2 to 9)
//   the rest   the input file
//
// or, in the long form, for up to 64 ports and more than a character at the prompt, as
//
//   byte 0     10, modulo 11
//   byte 1     bits 0-4 pick the input name from INPUT_NAMES, the names that announce
//              more than 8 ports after them; bits 5-6 the thread count; bit 7 as above
//   byte 2     the number of command-line words, modulo 67 (0 to 66); bit 7 the window
//   then       what standard input holds for the dialogue, up to a NUL
//   then       one NUL-terminated word per impedance (words 2 to 66)
//   the rest   the input file
//
// Shorter data is taken as the input file of a one-port run through the dialogue.
// Besides what the sanitizers catch, a run fails when its exit status is neither 0 nor
// 1, when the console holds anything the tool does not print, when a completed file
// breaks the library format, when the input file changed, or when anything but the
// one output file appeared; and a run on more than one thread when its exit status,
// console or library is not the serial run's.
#include "app/run_driver.h"
#include "fuzz/library_check.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

struct InputName {
    const char* name;        // as typed on the command line
    const char* directory;   // created beside it before the run, or null
    bool same_file;          // its output name names the input itself
    const char* library;     // where a completed run leaves the library
    const char* subcircuit;  // the name on the library's first line
};

// The output naming rule meets every kind of name: no extension, a trailing ".", a
// leading "." (a hidden file, not an extension), a "." only in a directory part, a stem
// of 76 characters (the output name fills its 80) and longer ones, blanks, bytes above
// 0x7F that are UTF-8 and one that is not, and one whose output is the input itself.
const std::string stem_76(76, 'n');
const std::string stem_77(77, 'n');
const std::string stem_200(200, 'n');
const std::string name_76 = stem_76 + ".s2p";
const std::string name_77 = stem_77 + ".s2p";
const std::string name_200 = stem_200 + ".s2p";
const std::string library_76 = stem_76 + ".lib";
const std::string library_77 = stem_77 + ".lib";
const std::string library_200 = stem_200 + ".lib";

const InputName INPUT_NAMES[32] = {
    {"in.s2p", nullptr, false, "in.lib", "in"},
    {"IN.S4P", nullptr, false, "IN.lib", "IN"},
    {"a.b.s1p", nullptr, false, "a.b.lib", "a.b"},
    {"noext", nullptr, false, "noext.lib", "noext"},
    {"trail.", nullptr, false, "trail.lib", "trail"},
    {".s2p", nullptr, false, ".s2p.lib", ".s2p"},
    {"in.lib", nullptr, true, "in.lib", "in"},
    {"sub.d/in", "sub.d", false, "sub.d/in.lib", "sub.d/in"},
    {"sub/in.s3p", "sub", false, "sub/in.lib", "sub/in"},
    {name_76.c_str(), nullptr, false, library_76.c_str(), stem_76.c_str()},
    {name_77.c_str(), nullptr, false, library_77.c_str(), stem_77.c_str()},
    {name_200.c_str(), nullptr, false, library_200.c_str(), stem_200.c_str()},
    {"my file.s2p", nullptr, false, "my file.lib", "my_file"},
    {"\xC3\xA9t\xE9.s2p", nullptr, false, "\xC3\xA9t\xE9.lib", "\xC3\xA9t_"},
    {"-in.s2p", nullptr, false, "-in.lib", "-in"},
    {"sub.d/../in.s2p", "sub.d", false, "sub.d/../in.lib", "sub.d/../in"},
    // The long form's: names announcing 9 to 64 ports and beyond, and around them.
    {"bus.s9p", nullptr, false, "bus.lib", "bus"},
    {"bus.s10p", nullptr, false, "bus.lib", "bus"},
    {"bus.s12p", nullptr, false, "bus.lib", "bus"},
    {"BUS.S16P", nullptr, false, "BUS.lib", "BUS"},
    {"bus.s24p", nullptr, false, "bus.lib", "bus"},
    {"bus.s32p", nullptr, false, "bus.lib", "bus"},
    {"bus.s64p", nullptr, false, "bus.lib", "bus"},
    {"bus.s65p", nullptr, false, "bus.lib", "bus"},
    {"bus.s012p", nullptr, false, "bus.lib", "bus"},
    {"bus.s99999999999999999999p", nullptr, false, "bus.lib", "bus"},
    {"bus.s8p", nullptr, false, "bus.lib", "bus"},
    {"bus.ts", nullptr, false, "bus.lib", "bus"},
    {"sub/bus.s16p", "sub", false, "sub/bus.lib", "sub/bus"},
    {"bus.lib.s16p", nullptr, false, "bus.lib.lib", "bus.lib"},
    {"bus 16.s16p", nullptr, false, "bus 16.lib", "bus_16"},
    {"bus.s16p.lib", nullptr, true, "bus.s16p.lib", "bus.s16p"},
};

constexpr int SHORT_FORM_WORDS = 10;
constexpr int MAX_WORDS = 66;

struct FuzzCase {
    std::vector<std::string> words;  // the command line after the program's name
    const InputName* input_name;
    bool input_closed;               // standard input has ended before the dialogue
    std::string answer;              // what standard input holds otherwise
    ThreadPlan plan;
    std::string_view input;
};

// The text up to the next NUL, which is taken too; the rest when there is none.
std::string_view take_word(std::string_view& bytes)
{
    std::size_t end = bytes.find('\0');
    std::string_view word = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    return word;
}

// Small windows and pieces, from no least size on, so that a few lines cut into chunks.
ThreadPlan plan_of(unsigned thread_bits, bool wide_window)
{
    static const int THREAD_COUNTS[4] = {1, 2, 3, 8};
    ThreadPlan plan;
    plan.threads = THREAD_COUNTS[thread_bits & 3];
    plan.least_parallel_bytes = 0;
    plan.reading_window = wide_window ? 700 : 61;
    plan.table_piece = 3 * plan.reading_window;
    return plan;
}

FuzzCase decode(const std::uint8_t* data, std::size_t size)
{
    FuzzCase c;
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (size < 3) {
        c.words.push_back(INPUT_NAMES[0].name);
        c.input_name = &INPUT_NAMES[0];
        c.input_closed = false;
        c.answer = "1";
        c.plan = plan_of(0, false);
        c.input = bytes;
        return c;
    }
    int count = data[0] % (SHORT_FORM_WORDS + 1);
    const bool long_form = count == SHORT_FORM_WORDS;
    c.input_name = &INPUT_NAMES[data[1] & (long_form ? 0x1F : 0x0F)];
    c.input_closed = (data[1] & 0x80) != 0;
    c.plan = long_form ? plan_of(data[1] >> 5, (data[2] & 0x80) != 0)
                       : plan_of(data[1] >> 4, (data[1] & 0x40) != 0);
    bytes.remove_prefix(3);
    if (long_form) {
        count = data[2] % (MAX_WORDS + 1);
        c.answer = take_word(bytes);
    } else {
        c.answer = std::string(1, static_cast<char>(data[2]));
    }
    if (c.input_closed) {
        c.answer.clear();
    }
    if (count >= 1) {
        c.words.push_back(c.input_name->name);
    }
    for (int w = 1; w < count; ++w) {
        c.words.emplace_back(take_word(bytes));
    }
    c.input = bytes;
    return c;
}

std::string read_whole(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_whole(const fs::path& path, std::string_view bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Everything below `root`, as sorted relative paths.
std::vector<std::string> tree_of(const fs::path& root)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        names.push_back(entry.path().lexically_relative(root).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// One private directory per process: `work` is where the run happens and holds nothing
// but what the case puts there; `io` holds the dialogue's answer and the console.
struct Workspace {
    fs::path work;
    fs::path answer;
    fs::path console;
};

const Workspace& workspace()
{
    static const Workspace space = [] {
        // Memory-backed when the system has it: a run creates and removes several files.
        std::error_code ignored;
        fs::path temporary = fs::is_directory("/dev/shm", ignored) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (temporary / "quorvel-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("mkdtemp");
            std::abort();
        }
        fs::path base = pattern;
        static std::string made = pattern;
        std::atexit([] {
            std::error_code removal_ignored;
            fs::remove_all(made, removal_ignored);
        });
        fs::create_directory(base / "work");
        fs::create_directory(base / "io");
        return Workspace{base / "work", base / "io" / "answer", base / "io" / "console"};
    }();
    return space;
}

// The digits of a ".sNp" ending without leading zeros, found here by a pattern of its own.
std::string announced_ports(std::string_view name)
{
    std::size_t p = name.size();
    if (p < 4 || (name[p - 1] | 0x20) != 'p') {
        return {};
    }
    std::size_t first = name.find_last_not_of("0123456789", p - 2);
    if (first == std::string_view::npos || first + 1 == p - 1 || first == 0 || (name[first] | 0x20) != 's' ||
        name[first - 1] != '.') {
        return {};
    }
    std::string digits(name.substr(first + 1, p - 2 - first));
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    return digits;
}

[[noreturn]] void fail(const FuzzCase& c, int status, std::string_view console, const std::string& why)
{
    std::fprintf(stderr, "\n*** quorvel fuzz check failed: %s\n", why.c_str());
    std::fprintf(stderr, "*** command line:");
    for (const std::string& w : c.words) {
        std::fprintf(stderr, " [%s]", w.c_str());
    }
    std::fprintf(stderr, "\n*** answer [%s]%s, exit status %d, console:\n%.*s\n", c.answer.c_str(),
                 c.input_closed ? " (standard input ended)" : "", status, static_cast<int>(console.size()),
                 console.data());
    std::abort();
}

// Runs the conversion with standard input reading the answer file and standard output
// going to the console file, both put back afterwards.
int run_redirected(const Workspace& space, const std::vector<std::string>& words, const ThreadPlan& plan)
{
    std::vector<const char*> arguments;
    for (const std::string& w : words) {
        arguments.push_back(w.c_str());
    }
    arguments.push_back(nullptr);

    if (std::freopen(space.answer.c_str(), "rb", stdin) == nullptr) {
        std::perror("freopen");
        std::abort();
    }
    std::setvbuf(stdin, nullptr, _IONBF, 0);
    std::fflush(stdout);
    int saved_stdout = dup(1);
    int console = open(space.console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int saved_directory = open(".", O_RDONLY | O_DIRECTORY);
    if (saved_stdout < 0 || console < 0 || saved_directory < 0 || dup2(console, 1) < 0 ||
        chdir(space.work.c_str()) != 0) {
        std::perror("redirect");
        std::abort();
    }
    close(console);

    int status = run_conversion(static_cast<int>(words.size()), arguments.data(), plan);

    std::fflush(stdout);
    if (dup2(saved_stdout, 1) < 0 || fchdir(saved_directory) != 0) {
        std::perror("restore");
        std::abort();
    }
    close(saved_stdout);
    close(saved_directory);
    return status;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Workspace& space = workspace();
    FuzzCase c = decode(data, size);

    const fs::path input_path = fs::path(c.input_name->name).lexically_normal();
    // The scratch directory as the case has it before a run.
    auto prepare = [&space, &c, &input_path] {
        for (const auto& entry : fs::directory_iterator(space.work)) {
            fs::remove_all(entry.path());
        }
        if (c.input_name->directory != nullptr) {
            fs::create_directory(space.work / c.input_name->directory);
        }
        write_whole(space.work / input_path, c.input);
        write_whole(space.answer, c.answer);
    };
    std::vector<std::string> expected_tree;
    if (c.input_name->directory != nullptr) {
        expected_tree.push_back(c.input_name->directory);
    }
    expected_tree.push_back(input_path.string());

    prepare();
    int status = run_redirected(space, c.words, c.plan);
    std::string console = read_whole(space.console);

    RunSetting setting{static_cast<int>(c.words.size()), c.answer, c.input_name->same_file,
                       announced_ports(c.input_name->name), {}, reads_as_version_2(c.input)};
    if (c.words.size() >= 3) {
        setting.impedance_words.assign(c.words.begin() + 1, c.words.end());
    }
    ConsoleReport report;
    if (std::string problem = check_console(console, setting, status, report); !problem.empty()) {
        fail(c, status, console, "console: " + problem);
    }
    if (read_whole(space.work / input_path) != c.input) {
        fail(c, status, console, "the input file changed");
    }
    if (std::string problem = check_named_lines(c.input, report); !problem.empty()) {
        fail(c, status, console, "console: " + problem);
    }

    const fs::path output_path = fs::path(c.input_name->library).lexically_normal();
    // Only a completed run leaves its library: a refused one leaves no file behind.
    if (report.completed) {
        expected_tree.push_back(output_path.string());
    }
    std::sort(expected_tree.begin(), expected_tree.end());
    if (tree_of(space.work) != expected_tree) {
        std::string found;
        for (const std::string& name : tree_of(space.work)) {
            found += " [" + name + "]";
        }
        fail(c, status, console, "files after the run:" + found);
    }

    std::string file;
    if (report.completed) {
        file = read_whole(space.work / output_path);
        std::vector<double> impedances;
        for (std::size_t w = 1; w < c.words.size(); ++w) {
            impedances.push_back(number_in_word(c.words[w]));
        }
        std::string problem = check_library_file(file, c.input_name->subcircuit, report, impedances);
        if (!problem.empty()) {
            fail(c, status, console, "output file: " + problem);
        }
    }

    // The serial run is the reference of every other.
    if (c.plan.threads > 1) {
        prepare();
        const int serial_status = run_redirected(space, c.words, ThreadPlan{});
        const std::string serial_console = read_whole(space.console);
        const std::string threads = " on " + std::to_string(c.plan.threads) + " threads";
        if (serial_status != status || serial_console != console) {
            fail(c, status, console, "the console or exit status" + threads + " is not the serial run's:\n" +
                                         serial_console);
        }
        if (report.completed && read_whole(space.work / output_path) != file) {
            fail(c, status, console, "the library" + threads + " is not the serial run's");
        }
    }
    return 0;
}
