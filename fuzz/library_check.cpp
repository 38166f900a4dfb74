/*
 * Judges one run of a converter by its console text, the library file it wrote and the input it
 * read; an empty string means that everything fits, any other result describes the first mismatch.
 * check_console comes first: it moves a Reader through the messages in their fixed order and fills
 * a ConsoleReport. check_library_file derives the expected line count and node names from that
 * report, and check_named_lines looks up the line numbers it holds. Numbers are checked for their
 * printed form before they are compared by value.
 */
#include "fuzz/library_check.h"

#include "tests/support/expected_texts.h"

#include <cmath>
#include <cstdlib>
#include <string>

// The checks share the tests' texts, which are typed out there and not taken from the
// code they judge.
namespace {

// With at most 8 ports, a port number and the common node n + 1 (at most 9) are single digits, so
// a node name put together from two of them, such as 12, can be read in one way.
constexpr int MAX_PORT_COUNT = 8;
constexpr std::size_t MAX_COPIED_LINE = 1000;  // "*" and at most 999 characters

// Compares the byte directly, so the result depends on no locale and a negative char is harmless,
// which std::isdigit would not allow.
bool is_digit(char c) { return c >= '0' && c <= '9'; }

// An empty text passes as well, so the callers settle the length before they ask.
bool all_digits(std::string_view s)
{
    for (char c : s) {
        if (!is_digit(c)) {
            return false;
        }
    }
    return true;
}

// A cursor over the console output.
struct Reader {
    std::string_view rest;
    bool take(std::string_view text)
    {
        // substr shortens itself when less text is left, so output that was cut off is a plain
        // mismatch. On a mismatch the cursor stays put, which lets the caller try the next message
        // at the same place.
        if (rest.substr(0, text.size()) != text) {
            return false;
        }
        rest.remove_prefix(text.size());
        return true;
    }
};

// A decimal number as "%d" writes a count: no sign, no leading zero; empty when none.
// Digits of any number, leading zeros included, as a count written in a file.
std::string_view take_digits(Reader& in)
{
    std::size_t digits = 0;
    while (digits < in.rest.size() && is_digit(in.rest[digits])) {
        ++digits;
    }
    std::string_view number = in.rest.substr(0, digits);
    in.rest.remove_prefix(digits);
    return number;
}

// Refuses without moving the cursor, unlike take_digits, so the error text still shows the digits.
// "0" and "120" pass; "007" and a number of eleven digits give an empty result.
std::string_view take_decimal(Reader& in)
{
    std::size_t digits = 0;
    while (digits < in.rest.size() && is_digit(in.rest[digits])) {
        ++digits;
    }
    std::string_view number = in.rest.substr(0, digits);
    if (digits == 0 || digits > 10 || (digits > 1 && number[0] == '0')) {
        return {};
    }
    in.rest.remove_prefix(digits);
    return number;
}

// Makes bytes visible for an error message: 0x1A becomes \x1A, and text beyond 120 bytes is cut
// and marked with dots after the closing quote. Quotes and backslashes inside the text are not
// escaped, so the result is for reading and not for parsing back.
std::string quoted(std::string_view s)
{
    std::string shown = "\"";
    for (char byte : s.substr(0, 120)) {
        // Without the cast a byte from 0x80 on would be negative where char is signed, and the
        // shift below would give a negative index into the hex digits.
        const auto c = static_cast<unsigned char>(byte);
        if (c == '\n') {
            shown += "\\n";
        } else if (c == '\r') {
            shown += "\\r";
        } else if (c < 0x20 || c >= 0x7F) {
            static const char hex[] = "0123456789ABCDEF";
            shown += "\\x";
            shown += hex[c >> 4];
            shown += hex[c & 15];
        } else {
            shown += static_cast<char>(c);
        }
    }
    shown += s.size() > 120 ? "\"..." : "\"";
    return shown;
}

// Expects the bare word; padding has to be stripped before the call.
bool is_non_finite_word(std::string_view s)
{
    return s == "inf" || s == "-inf" || s == "nan" || s == "-nan";
}

// Right-aligned in `width` with spaces; returns the text without the padding.
bool strip_padding(std::string_view s, std::size_t width, std::string_view& text)
{
    // The width must match exactly: a longer text is refused too, although printf would let a long
    // number exceed its field. Callers that allow longer numbers handle them separately.
    if (s.size() != width) {
        return false;
    }
    std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return false;
    }
    text = s.substr(first);
    return true;
}

// "%e": one digit (0 only for zero), six decimals, e, a sign and three digits; zero has
// no minus sign. A value that is no finite number is written as the C library does.
bool is_exponent_form(std::string_view s)
{
    if (is_non_finite_word(s)) {
        return true;
    }
    // The sign is set aside so that the fixed positions below hold for both signs: in
    // "1.234560e+003" the full stop is at 1, the "e" at 8, the exponent's sign at 9 and its three
    // digits from 10, 13 characters in all.
    bool negative = !s.empty() && s[0] == '-';
    std::string_view m = negative ? s.substr(1) : s;
    if (m.size() != 13 || !is_digit(m[0]) || m[1] != '.' || !all_digits(m.substr(2, 6)) || m[8] != 'e' ||
        (m[9] != '+' && m[9] != '-') || !all_digits(m.substr(10, 3))) {
        return false;
    }
    // A leading 0 is right for zero alone, since a normalised number starts with 1 to 9;
    // "0.500000e+000" is therefore refused, and so is a zero with a minus sign.
    if (m[0] == '0') {
        return !negative && m == "0.000000e+000";
    }
    // The limits are those of a double: the largest is about 1.8e308, and the smallest subnormal,
    // about 4.9e-324, explains why negative exponents may go further.
    int exponent = std::atoi(std::string(m.substr(10, 3)).c_str());
    return m[9] == '+' ? exponent <= 308 : exponent <= 324;
}

// "%14e": the exponent form with spaces before it to 14 characters.
bool is_exponent14_form(std::string_view s)
{
    std::string_view text;
    if (!strip_padding(s, 14, text) || !is_exponent_form(text)) {
        return false;
    }
    // A finite number takes 13 characters, or 14 with its minus sign, so a positive one has
    // exactly one space before it, as in " 1.000000e+009".
    return is_non_finite_word(text) || text.size() + (text[0] == '-' ? 0 : 1) == 14;
}

// "%7.6f": the integer part without leading zeros, a full stop and six decimals.
bool is_fixed_form(std::string_view s)
{
    // The shortest finite number, "0.000000", already has 8 characters, so a field of 7 or fewer
    // can hold nothing but a padded word such as "    inf".
    if (s.size() <= 7) {
        std::string_view text;
        return strip_padding(s, 7, text) && is_non_finite_word(text);
    }
    std::string_view m = s[0] == '-' ? s.substr(1) : s;
    std::size_t point = m.find('.');
    // The 7 stands for the full stop and six decimals: "50.000000" has its point at 2 and a length
    // of 9. A text that starts with the full stop has no integer part and is refused.
    if (point == std::string_view::npos || point == 0 || m.size() != point + 7) {
        return false;
    }
    std::string_view whole = m.substr(0, point);
    if (!all_digits(whole) || !all_digits(m.substr(point + 1)) || (whole.size() > 1 && whole[0] == '0')) {
        return false;
    }
    // A value of zero carries no minus sign, but -0.0000001 rightly shows one.
    return true;
}

// Every form checked above reads back with strtod, padding and "inf" included.
double number_of(std::string_view form)
{
    // strtod needs a terminated string, which a view into the middle of the output is not, hence
    // the copy. It also expects the decimal point of the current C locale.
    return std::strtod(std::string(form).c_str(), nullptr);
}

// Two ports give " 1 2 3 ", with a blank at both ends: the extra node n + 1 is the common
// reference that the controlled sources use as well.
std::string port_list(int port_count)
{
    std::string list = " ";
    for (int node = 1; node <= port_count + 1; ++node) {
        list += std::to_string(node);
        list += ' ';
    }
    return list;
}

// The file must have passed check_line_ends. Without a final CR LF, find would return npos, end +
// 2 would wrap round to 1, and the loop would go on adding lines without end.
std::vector<std::string_view> split_lines(std::string_view file)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < file.size()) {
        std::size_t end = file.find("\r\n", start);
        lines.push_back(file.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

// `index` counts from 0 as in the vector of lines; the message counts from 1 as an editor does.
std::string at_line(std::size_t index, std::string_view line, const char* what)
{
    return "line " + std::to_string(index + 1) + " " + quoted(line) + ": " + what;
}

// Near enough for two prints of one double, one with six decimals and one with seven
// significant digits.
bool agrees(double printed, double expected)
{
    // The fixed part covers the six decimals: each print is off by up to 5e-7, and doubling the
    // impedance makes that 1e-6. The relative part covers seven significant digits. For 50 the
    // allowance is 5.1e-5. Two infinities do not agree here, as their difference is NaN, so
    // callers treat infinite values apart.
    return std::fabs(printed - expected) <= 1e-6 + 1e-6 * std::fabs(expected);
}

}  // namespace

// Follows the messages in the order a run prints them, so moving a branch changes which outputs
// are accepted. An empty result covers a well-formed refusal as well as a finished run;
// `completed` in the report tells the two apart.
std::string check_console(std::string_view console, const RunSetting& setting, int exit_status,
                          ConsoleReport& report)
{
    // Clears what an earlier run left. After an early return the report holds what had been read
    // up to that point.
    report = ConsoleReport{};
    Reader in{console};
    // Closes a refusal once its own message has been taken: "No data processed" must follow, then
    // nothing more, and the exit status must be 1. It works on the same cursor, so it must be
    // called after that message is consumed; `why` only serves the error text.
    auto refused = [&](std::string_view why) -> std::string {
        if (!in.take(NO_DATA)) {
            return std::string(why) + ": no \"No data processed\" where expected at " + quoted(in.rest);
        }
        if (!in.rest.empty()) {
            return "text after \"No data processed\": " + quoted(in.rest);
        }
        if (exit_status != 1) {
            return "a refusal ended with exit status " + std::to_string(exit_status);
        }
        return {};
    };

    if (!in.take(BANNER)) {
        return "the console does not begin with the banner: " + quoted(console);
    }
    int a = setting.argument_count;
    // One argument starts the dialogue, and 3 to 9 arguments mean 2 to 8 ports, one fewer than the
    // arguments. Two arguments would mean a single port, which can be had through the dialogue
    // alone.
    if (a == 0 || a == 2 || a > MAX_PORT_COUNT + 1) {
        if (!in.take(USAGE)) {
            return "no usage text for " + std::to_string(a) + " arguments: " + quoted(in.rest);
        }
        return refused("usage");
    }
    // The first word that is no impedance refuses the run before any file is opened.
    for (const std::string& word : setting.impedance_words) {
        if (!is_impedance_word(word)) {
            // The message must repeat the word byte for byte. The loop stops at the first bad
            // word, so a run that names a later one is reported.
            if (!in.take(IMPEDANCE_HEAD + word + "\n")) {
                return "the impedance word " + quoted(word) + " was not refused: " + quoted(in.rest);
            }
            return refused("impedance word");
        }
    }
    if (a == 1) {
        if (!in.take(PROMPT)) {
            return "no prompt: " + quoted(in.rest);
        }
        // The answer 0 asks for the usage text and is split off before the range check, which
        // would otherwise expect the port-count message for it.
        if (setting.answer == '0') {
            if (!in.take(USAGE)) {
                return "no usage text after the answer 0: " + quoted(in.rest);
            }
            return refused("answer 0");
        }
        // The answer is compared as a character, so '1' to '8' pass. The error text shows its
        // code: '9' appears as 57.
        if (setting.answer < '1' || setting.answer > '0' + MAX_PORT_COUNT) {
            if (!in.take(PORT_COUNT_ERROR)) {
                return "no port-count message after answer " + std::to_string(setting.answer) + ": " +
                       quoted(in.rest);
            }
            return refused("port count");
        }
        if (!in.take("\n")) {
            return "no line feed after an accepted answer: " + quoted(in.rest);
        }
        report.port_count = setting.answer - '0';
    } else {
        report.port_count = a - 1;
    }

    // An empty text means that the name announces nothing. The comparison is one of texts, so "02"
    // would count as different from 2.
    if (!setting.announced_ports.empty() && setting.announced_ports != std::to_string(report.port_count)) {
        if (!in.take(ports_of_name_message(setting.announced_ports))) {
            return "a name announcing " + setting.announced_ports + " ports was not refused for " +
                   std::to_string(report.port_count) + ": " + quoted(in.rest);
        }
        return refused("port count of the name");
    }
    if (setting.same_file) {
        if (!in.take(WOULD_OVERWRITE)) {
            return "an output name that names the input was not refused: " + quoted(in.rest);
        }
        return refused("same file");
    }
    // The input always exists and the directory is writable, so the files must open.
    if (in.rest.substr(0, CANNOT_OPEN.size()) == CANNOT_OPEN) {
        return "\"Can't open file\" although input and output can be opened";
    }
    if (in.take(NO_OPTION_LINE)) {
        return refused("no option line");
    }
    if (in.take(BAD_FORMAT_WORD)) {
        return refused("format word");
    }
    // The refusals of a version 2 file.
    if (in.take(PORTS_OF_FILE_HEAD)) {
        std::string_view ports = take_digits(in);
        if (ports.empty() || !in.take(PORTS_OF_FILE_TAIL)) {
            return "malformed port-count refusal of a version 2 file: " + quoted(in.rest);
        }
        // Leading zeros are skipped so that "002" counts as 2: a refusal naming the very count the
        // run works with contradicts itself. A text of zeros alone has no significant digit and is
        // a proper reason to refuse.
        const std::size_t significant = ports.find_first_not_of('0');
        if (significant != std::string_view::npos && ports.substr(significant) == std::to_string(report.port_count)) {
            return "a version 2 file refused for the port count it has: " + quoted(ports);
        }
        return refused("port count of a version 2 file");
    }
    if (in.take(PORTS_MISSING)) {
        return refused("port count missing");
    }
    if (in.take(MIXED_MODE)) {
        return refused("mixed-mode data");
    }
    if (in.take(NOT_UNDERSTOOD_HEAD)) {
        // The rest of the line tells what was not understood, in free words; it must not be empty
        // and must end in a line feed, which is taken along with it.
        const std::size_t end = in.rest.find('\n');
        if (end == 0 || end == std::string_view::npos) {
            return "the version 2 refusal names nothing: " + quoted(in.rest);
        }
        in.rest.remove_prefix(end + 1);
        return refused("version 2 file not understood");
    }

    // A fuzz input is a few kilobytes: its points always find room.
    if (in.take(NO_MEMORY)) {
        return "\"Not enough memory\" on a machine that has it";
    }
    // At most one of the two stop messages may stand before the count. Which of them is right
    // depends on the number of points, so that is checked after the count has been read.
    if (in.take(STOP_HEAD)) {
        std::string_view field = in.rest.substr(0, 14);
        if (!is_exponent14_form(field)) {
            return "the stop message's number is not in the %14e form: " + quoted(in.rest);
        }
        report.stop_frequency = field;
        in.rest.remove_prefix(field.size());
        if (!in.take(STOP_TAIL)) {
            return "the stop message is cut: " + quoted(in.rest);
        }
    } else if (in.take(FIRST_RECORD_STOP_HEAD)) {
        std::string_view line = take_decimal(in);
        // Lines count from 1, so "0" names no line; in the report, 0 means that no line was named.
        if (line.empty() || line == "0" || !in.take(STOP_TAIL)) {
            return "malformed stop message at the first record: " + quoted(in.rest);
        }
        report.first_record_line = std::atoll(std::string(line).c_str());
    }
    std::string_view count = take_decimal(in);
    if (count.empty()) {
        return "no count message: " + quoted(in.rest);
    }
    report.point_count = std::atoi(std::string(count).c_str());
    // Set as soon as the count is read, so it is also true for runs that end below with no point
    // or with a later mismatch.
    report.records_read = true;
    if (!in.take(COUNT_TAIL)) {
        return "malformed count message: " + quoted(count) + quoted(in.rest);
    }
    // A frequency is named only when a point was read, the first record's line only when none.
    if (report.point_count == 0 && !report.stop_frequency.empty()) {
        return "the stop message names a frequency, but no point was read";
    }
    if (report.point_count > 0 && report.first_record_line != 0) {
        return "the stop message names the first record, but points were read";
    }
    if (in.take(NOISE_HEAD)) {
        std::string_view line = take_decimal(in);
        if (line.empty() || line == "0" || !in.take(NOISE_TAIL)) {
            return "malformed note on noise parameters: " + quoted(in.rest);
        }
        report.noise_line = std::atoll(std::string(line).c_str());
        // Noise parameters belong to two-port data and follow the points, so they need two ports,
        // at least one point and a reading that was not stopped before them.
        if (report.port_count != 2 || report.point_count == 0 || !report.stop_frequency.empty()) {
            return "noise parameters named for " + std::to_string(report.port_count) + " ports, " +
                   std::to_string(report.point_count) + " points, or with a stop message";
        }
        if (in.rest.substr(0, ANNOUNCED_HEAD.size()) == ANNOUNCED_HEAD) {
            return "noise parameters named in a version 2 file";
        }
    }
    if (in.take(ANNOUNCED_HEAD)) {
        std::string_view announced = take_digits(in);
        // take_digits accepts a count of any length, since the announced number comes from the
        // file, so the leading zero has to be refused here.
        if (announced.empty() || (announced.size() > 1 && announced[0] == '0') || !in.take(ANNOUNCED_TAIL)) {
            return "malformed warning of the announced count: " + quoted(in.rest);
        }
        // Neither text has a leading zero, so equal texts mean equal numbers and nothing needs
        // converting, however long the announced count is.
        if (announced == count) {
            return "the announced count is the count read, and still a warning";
        }
    }
    // No point read: the run converts nothing, and an existing library stays.
    if (report.point_count == 0) {
        return refused("no point read");
    }
    if (in.take(VALUES_BEYOND_HEAD)) {
        std::string_view line = take_decimal(in);
        if (line.empty() || line == "0" || !in.take(VALUES_BEYOND_TAIL)) {
            return "malformed warning of values beyond a record: " + quoted(in.rest);
        }
    }
    if (in.take(CANNOT_WRITE)) {
        return "\"Can't write file\" on a healthy disk";
    }
    if (!in.take(COMPLETED)) {
        return "no \"Processing completed\" after the count message: " + quoted(in.rest);
    }
    if (!in.rest.empty()) {
        return "text after \"Processing completed\": " + quoted(in.rest);
    }
    if (exit_status != 0) {
        return "a completed run returned " + std::to_string(exit_status);
    }
    // Set after the last check, so it is true just for a run whose whole console text and exit
    // status fit.
    report.completed = true;
    return {};
}

// Requires CR LF throughout, which split_lines relies on. A lone CR inside a line is not reported
// here, and an empty file passes; check_library_file then refuses it for having too few lines.
std::string check_line_ends(std::string_view file)
{
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\n' && (i == 0 || file[i - 1] != '\r')) {
            return "a line feed without a carriage return at byte " + std::to_string(i);
        }
    }
    if (!file.empty() && file.substr(file.size() - 1) != "\n") {
        return "the file does not end in CR LF: " + quoted(file.substr(file.size() < 40 ? 0 : file.size() - 40));
    }
    return {};
}

// Expects the report of a completed run, so that there is at least one point and 1 to 8 ports.
// `impedances` is either empty, when the file's own references apply, or has a value for each
// port.
std::string check_library_file(std::string_view file, std::string_view subcircuit_name,
                               const ConsoleReport& report, const std::vector<double>& impedances)
{
    if (std::string problem = check_line_ends(file); !problem.empty()) {
        return problem;
    }
    const int n = report.port_count;
    const std::size_t points = static_cast<std::size_t>(report.point_count);
    const std::size_t blocks = static_cast<std::size_t>(n * n);
    std::vector<std::string_view> lines = split_lines(file);
    // The 5 are the first line, the impedance line, the empty lines after it and after the
    // resistors, and ".ENDS". Each port adds two resistors, and each block its comment, source,
    // rows and closing empty line. Two ports with three points make 5 + 4 + 4 * 6 = 33.
    const std::size_t fixed_lines = 5 + 2 * static_cast<std::size_t>(n) + blocks * (points + 3);
    // One line more than the fixed ones is required because at least one comment line is copied
    // from the input. This check also keeps the lookups by ++index below within the vector.
    if (lines.size() < fixed_lines + 1) {
        return std::to_string(lines.size()) + " lines, too few for " + std::to_string(n) + " ports and " +
               std::to_string(points) + " points";
    }
    // What the fixed layout does not account for must be copied comments. One extra or missing
    // line elsewhere shifts this number and shows up as a mismatch at a later line.
    const std::size_t copies = lines.size() - fixed_lines;

    std::string first = ".SUBCKT " + std::string(subcircuit_name) + port_list(n);
    if (lines[0] != first) {
        return at_line(0, lines[0], "expected the first line");
    }
    for (std::size_t i = 1; i <= copies; ++i) {
        if (lines[i].empty() || lines[i][0] != '*' || lines[i].size() > MAX_COPIED_LINE) {
            return at_line(i, lines[i], "not a copied comment line");
        }
    }

    // The impedance comment line: " Zp=" and the fixed form, once per port.
    std::size_t index = copies + 1;
    std::string_view z_line = lines[index];
    if (z_line.substr(0, 1) != "*") {
        return at_line(index, z_line, "not the impedance comment line");
    }
    std::vector<std::string_view> z_text;
    // In "* Z1=50.000000 Z2=75.000000" the cursor starts after the "*"; the label takes it to 5,
    // the next " Z" stands at 14, and the nine characters between are the value.
    std::size_t at = 1;
    for (int port = 1; port <= n; ++port) {
        std::string label = " Z" + std::to_string(port) + "=";
        if (z_line.substr(at, label.size()) != label) {
            return at_line(index, z_line, "impedance label missing");
        }
        at += label.size();
        std::size_t next = z_line.find(" Z", at);
        // The last value reaches to the end of the line, so text behind it becomes part of the
        // value and fails the form check.
        if (port == n) {
            next = z_line.size();
        }
        std::string_view value = z_line.substr(at, next == std::string_view::npos ? std::string_view::npos : next - at);
        if (!is_fixed_form(value)) {
            return at_line(index, z_line, "impedance not in the %7.6f form");
        }
        z_text.push_back(value);
        at += value.size();
    }
    if (at != z_line.size()) {
        return at_line(index, z_line, "text after the last impedance");
    }
    // After the dialogue the ports take the file's references, which may differ per port:
    // the impedance line is then the only account of them. Whichever the impedances are,
    // each is finite and above 0 (one below 5e-7 shows as 0).
    for (int port = 1; port <= n; ++port) {
        const std::size_t p = static_cast<std::size_t>(port - 1);
        if (z_text[p][0] == '-' || is_non_finite_word(z_text[p].substr(z_text[p].find_first_not_of(' ')))) {
            return at_line(index, z_line, "an impedance that is no positive finite number");
        }
        // Applies to impedances from the command line. The line shows six decimals, so closeness
        // is asked for and not equality.
        if (!impedances.empty() && std::isfinite(impedances[p]) && !agrees(number_of(z_text[p]), impedances[p])) {
            return at_line(index, z_line, "impedance differs from the command line's word");
        }
    }
    if (!lines[++index].empty()) {
        return at_line(index, lines[index], "expected the empty line after the impedances");
    }

    for (int port = 1; port <= n; ++port) {
        const double z = number_of(z_text[static_cast<std::size_t>(port - 1)]);
        const std::string p = std::to_string(port);
        // Port 1 gives "R1N 1 10 " and "R1P 10 11 ": from the port's node to an inner node, and on
        // to the node where the chain of sources for that port begins.
        const std::string heads[2] = {"R" + p + "N " + p + " " + std::to_string(10 * port) + " ",
                                      "R" + p + "P " + std::to_string(10 * port) + " " +
                                          std::to_string(10 * port + 1) + " "};
        for (int side = 0; side < 2; ++side) {
            std::string_view line = lines[++index];
            if (line.substr(0, heads[side].size()) != heads[side]) {
                return at_line(index, line, "expected a resistor line");
            }
            std::string_view value = line.substr(heads[side].size());
            if (!is_exponent_form(value)) {
                return at_line(index, line, "resistance not in the %e form");
            }
            double r = number_of(value);
            // The first resistor is the negated impedance and the second twice the impedance: 50
            // ohms give -50 and 100, which leaves Z in series with the sources.
            double expected = side == 0 ? -z : 2 * z;
            // Doubling a large impedance may overflow: the line then shows infinity.
            bool matches = std::isfinite(expected) ? agrees(r, expected) : (std::isnan(z) || r == expected);
            if (!matches) {
                return at_line(index, line, "resistance does not match the impedance line");
            }
            // "-0.000000" is right only for a negative impedance too small to show, and
            // then twice that impedance is negative; a zero has no minus sign.
            if (side == 1 && z_text[static_cast<std::size_t>(port - 1)] == "-0.000000" && !(r < 0.0)) {
                return at_line(index, line, "the impedance line shows a minus sign for zero");
            }
        }
    }
    if (!lines[++index].empty()) {
        return at_line(index, lines[index], "expected the empty line after the resistors");
    }

    static constexpr std::string_view block_kinds[3][2] = {
        {" FREQ DB PHASE", "DB"}, {" FREQ MAG PHASE", "MAG"}, {" FREQ REAL IMAG", "R_I"}};
    // Stays -1 until the first block sets it; every later block must then have the same format.
    int kind = -1;
    // `index` stands on the empty line after the resistors; the block comment, the source line and
    // the first row follow, hence 3. The later blocks compare their frequencies with the rows from
    // here on.
    const std::size_t first_rows = index + 3;
    for (int l = 1; l <= n; ++l) {
        for (int m = 1; m <= n; ++m) {
            std::string_view comment = lines[++index];
            std::string head = "*S" + std::to_string(l) + std::to_string(m);
            if (comment.substr(0, head.size()) != head) {
                return at_line(index, comment, "expected a block comment line");
            }
            std::string_view tail = comment.substr(head.size());
            int this_kind = -1;
            for (int k = 0; k < 3; ++k) {
                if (tail == block_kinds[k][0]) {
                    this_kind = k;
                }
            }
            if (this_kind < 0 || (kind >= 0 && this_kind != kind)) {
                return at_line(index, comment, "not the block comment line of the file's format");
            }
            kind = this_kind;
            // The sources of row l form a chain: each runs from node lm to the next one, and the
            // last ends at the common node. For two ports S12 gives "E12 12 3 FREQ {V(20,3)}= DB",
            // controlled by the inner node of port 2.
            const std::string head_part = "E" + std::to_string(l) + std::to_string(m) + " " + std::to_string(l) +
                                          std::to_string(m) + " " +
                                          (m < n ? std::to_string(l) + std::to_string(m + 1) : std::to_string(n + 1)) +
                                          " FREQ {V(" + std::to_string(10 * m) + "," + std::to_string(n + 1) + ")";
            const std::string tail_part = "}= " + std::string(block_kinds[kind][1]);
            // Ports of different impedance: the control is scaled by sqrt(Z_l / Z_m), which
            // for extreme impedances may itself be 0 or infinite.
            bool scaled = false;
            // Without command-line words the impedances are known to the six decimals of
            // the impedance line only: two equal texts may stand for values that differ
            // below them, and the factor may then be there or not.
            bool factor_optional = false;
            double factor = 1.0;
            double factor_tolerance = 0.0;
            if (impedances.empty()) {
                const double zl = number_of(z_text[static_cast<std::size_t>(l - 1)]);
                const double zm = number_of(z_text[static_cast<std::size_t>(m - 1)]);
                // Each text is within 5e-7 of its value; a value that shows as 0 may be
                // any positive value below that.
                if (std::isfinite(zl) && std::isfinite(zm) && zl > 0.0 && zm > 0.0) {
                    scaled = true;
                    factor_optional = z_text[static_cast<std::size_t>(l - 1)] == z_text[static_cast<std::size_t>(m - 1)];
                    factor = std::sqrt(zl / zm);
                    // Half a unit of the sixth decimal in either impedance changes the root by no
                    // more than about the first term; the second allows for the seven digits of
                    // the printed factor. For 50 and 75 the factor is 0.8164966 and the tolerance
                    // about 8.3e-7.
                    factor_tolerance = factor * (5e-7 / zl + 5e-7 / zm) + 1e-6 * factor;
                } else {
                    factor_optional = true;
                    factor_tolerance = -1.0;  // any factor
                }
            } else {
                const double zl = impedances[static_cast<std::size_t>(l - 1)];
                const double zm = impedances[static_cast<std::size_t>(m - 1)];
                // Exact values are known here, so the factor must be there when they differ and
                // must be missing when they are equal.
                if (zl != zm && std::isfinite(zl) && std::isfinite(zm) && zl > 0.0 && zm > 0.0) {
                    scaled = true;
                    factor = std::sqrt(zl / zm);
                }
            }
            std::string_view source = lines[++index];
            if (factor_optional && source == head_part + tail_part) {
                // No factor, which equal or unknown impedances allow.
            } else if (!scaled && !factor_optional) {
                if (source != head_part + tail_part) {
                    return at_line(index, source, ("expected " + quoted(head_part + tail_part)).c_str());
                }
            } else {
                const std::size_t fixed = head_part.size() + 1 + tail_part.size();
                // The length test comes first: it guarantees at least one character for the factor
                // and keeps the fixed head and tail from overlapping in a short line.
                if (source.size() <= fixed || source.substr(0, head_part.size() + 1) != head_part + "*" ||
                    source.substr(source.size() - tail_part.size()) != tail_part) {
                    return at_line(index, source, ("expected " + quoted(head_part + "*k" + tail_part)).c_str());
                }
                std::string_view k = source.substr(head_part.size() + 1, source.size() - fixed);
                // The quotient of two extreme impedances may leave the double range: "inf" or zero.
                const bool near = factor_tolerance < 0.0 || std::fabs(number_of(k) - factor) <= factor_tolerance;
                if (!is_exponent_form(k) ||
                    !(number_of(k) == factor || (impedances.empty() ? near : agrees(number_of(k), factor)))) {
                    return at_line(index, source, "the impedance factor is not sqrt(Zl / Zm) in the %e form");
                }
            }
            double previous = 0.0;
            for (std::size_t k = 0; k < points; ++k) {
                std::string_view row = lines[++index];
                // 47 is "+(", three fields of 14, two commas and ")", which puts the commas at 16
                // and 31 and the bracket at 46. The length is tested first, so the indexing after
                // it stays inside the row.
                if (row.size() != 47 || row.substr(0, 2) != "+(" || row[16] != ',' || row[31] != ',' ||
                    row[46] != ')' || !is_exponent14_form(row.substr(2, 14)) ||
                    !is_exponent14_form(row.substr(17, 14)) || !is_exponent14_form(row.substr(32, 14))) {
                    return at_line(index, row, "not a table row");
                }
                std::string_view frequency = row.substr(2, 14);
                // The order is judged in block S11 alone. The other blocks must repeat its
                // frequencies character for character, so the same order holds for them.
                if (l == 1 && m == 1) {
                    double hertz = number_of(frequency);
                    // A DC point may come first.
                    if (!(hertz >= 0.0) || hertz < previous) {
                        return at_line(index, row, "frequencies must not be negative and never fall");
                    }
                    previous = hertz;
                } else if (frequency != lines[first_rows + k].substr(2, 14)) {
                    return at_line(index, row, "frequency differs from the same point in block S11");
                }
            }
            if (!lines[++index].empty()) {
                return at_line(index, lines[index], "expected the empty line after a block");
            }
        }
    }
    if (lines[++index] != ".ENDS") {
        return at_line(index, lines[index], "expected the closing line");
    }

    // The stop message names the last accepted frequency, which is the last row's.
    if (!report.stop_frequency.empty()) {
        // The console and the table both use the %14e form, so the texts can be compared directly,
        // padding included. A stop message with a frequency implies at least one point, which
        // check_console has made sure of.
        std::string_view last = lines[first_rows + points - 1].substr(2, 14);
        if (report.stop_frequency != last) {
            return "the stop message shows " + quoted(report.stop_frequency) + " but the last point is " +
                   quoted(last);
        }
    }
    return {};
}

// Reads the number at the start of a word and ignores what follows: "50ohm" gives 50, and a word
// without a number gives 0. The extent is found by hand first, because strtod alone would also
// accept "inf", "nan" and hexadecimal.
double number_in_word(std::string_view word)
{
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < word.size() && blank(word[i])) {
        ++i;
    }
    const std::size_t start = i;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < word.size() && is_digit(word[i])) {
        ++i;
        ++digits;
    }
    if (i < word.size() && word[i] == '.') {
        ++i;
        while (i < word.size() && is_digit(word[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return 0.0;
    }
    // `end` moves past the "e" only when digits follow it, so "1e" and "1e+x" both give 1.
    std::size_t end = i;
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < word.size() && (word[j] == '+' || word[j] == '-')) {
            ++j;
        }
        if (j < word.size() && is_digit(word[j])) {
            while (j < word.size() && is_digit(word[j])) {
                ++j;
            }
            end = j;
        }
    }
    return std::strtod(std::string(word.substr(start, end - start)).c_str(), nullptr);
}

// Stricter than number_in_word: no blanks before the number, and nothing after it but "ohm" or
// "ohms" in either case. check_console uses it to decide whether the run had to refuse a word.
bool is_impedance_word(std::string_view word)
{
    std::size_t i = 0;
    if (i < word.size() && (word[i] == '+' || word[i] == '-')) {
        ++i;
    }
    std::size_t digits = 0;
    while (i < word.size() && is_digit(word[i])) {
        ++i;
        ++digits;
    }
    if (i < word.size() && word[i] == '.') {
        ++i;
        while (i < word.size() && is_digit(word[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0) {
        return false;
    }
    if (i < word.size() && (word[i] == 'e' || word[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < word.size() && (word[j] == '+' || word[j] == '-')) {
            ++j;
        }
        // An exponent without digits is none, and the word then holds more than a number.
        if (j == word.size() || !is_digit(word[j])) {
            return false;
        }
        while (j < word.size() && is_digit(word[j])) {
            ++j;
        }
        i = j;
    }
    std::string unit;
    // Lower-cases ASCII letters by hand, so "Ohm" and "OHMS" are accepted without regard to the
    // locale.
    for (char c : word.substr(i)) {
        unit += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    if (!unit.empty() && unit != "ohm" && unit != "ohms") {
        return false;
    }
    const double value = std::strtod(std::string(word.substr(0, i)).c_str(), nullptr);
    // The range is judged after the conversion: "1e400" becomes infinite and "1e-400" becomes
    // zero, so both are refused although their spelling is right. Negative numbers fail here as
    // well.
    return std::isfinite(value) && value > 0.0;
}

namespace {

bool is_blank_byte(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// How many numbers stand on `line` before a "!" or its end, with only blanks between and
// around them, each taken as the reader takes one: a sign, digits with at most one full
// stop, and after them an "e" with an optional sign and digits; -1 when anything else
// stands there.
int numbers_on_line(std::string_view line)
{
    int count = 0;
    std::size_t i = 0;
    for (;;) {
        while (i < line.size() && is_blank_byte(line[i])) {
            ++i;
        }
        // The test comes after the blanks are skipped, so an empty line or one with just a comment
        // gives 0, and "1 2 3 4 5 ! note" gives 5.
        if (i == line.size() || line[i] == '!') {
            return count;
        }
        if (line[i] == '+' || line[i] == '-') {
            ++i;
        }
        std::size_t digits = 0;
        while (i < line.size() && is_digit(line[i])) {
            ++i;
            ++digits;
        }
        if (i < line.size() && line[i] == '.') {
            ++i;
            while (i < line.size() && is_digit(line[i])) {
                ++i;
                ++digits;
            }
        }
        // Catches other text, a lone sign and a lone full stop. It also ensures that each further
        // round has consumed at least one digit, so the loop ends.
        if (digits == 0) {
            return -1;
        }
        // An "e" without digits is taken along with its number, unlike in number_in_word: "1e 2"
        // counts as two numbers.
        if (i < line.size() && (line[i] == 'e' || line[i] == 'E')) {
            ++i;
            if (i < line.size() && (line[i] == '+' || line[i] == '-')) {
                ++i;
            }
            while (i < line.size() && is_digit(line[i])) {
                ++i;
            }
        }
        // No blank is required before the next number, so "1-2" counts as two.
        ++count;
    }
}

}  // namespace

// Compares the line numbers check_console took from the console with the input itself: a stop at
// the first record must name an existing line, and the noise parameters must begin on a line of
// exactly five numbers.
std::string check_named_lines(std::string_view input, const ConsoleReport& report)
{
    // The text the reader sees: nothing from a 0x1A on; a CR before a LF is a blank to it.
    input = input.substr(0, input.find('\x1A'));
    std::vector<std::string_view> lines;
    // Splits at LF and keeps the piece after the last one even when it is empty, so "a\n" has two
    // lines and an empty input has one. A line number just past a final line feed is therefore
    // still accepted.
    for (std::size_t start = 0;;) {
        const std::size_t end = input.find('\n', start);
        lines.push_back(input.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) {
            break;
        }
        start = end + 1;
    }
    if (report.first_record_line > static_cast<long long>(lines.size())) {
        return "the stop message names line " + std::to_string(report.first_record_line) + " of " +
               std::to_string(lines.size());
    }
    if (report.noise_line != 0) {
        if (report.noise_line > static_cast<long long>(lines.size())) {
            return "the noise parameters begin on line " + std::to_string(report.noise_line) + " of " +
                   std::to_string(lines.size());
        }
        // Line numbers count from 1. check_console accepts no "0", and the test above has ruled
        // out a number beyond the end, so the index is in range.
        const std::string_view line = lines[static_cast<std::size_t>(report.noise_line - 1)];
        if (numbers_on_line(line) != 5) {
            return "the noise parameters' line holds other than five numbers: " + quoted(line);
        }
    }
    return {};
}
