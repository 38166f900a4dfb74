/*
 * Solves a subcircuit library as an electrical circuit and compares its scattering parameters with
 * those of a Touchstone text. check_library runs the whole path: the Touchstone text becomes one S
 * matrix per frequency, the library text becomes a list of elements, nodal equations are solved at
 * those frequencies, and the two sets of matrices are compared within a tolerance derived from the
 * printed digits. circuit_matrices uses the same numbering and stamping for circuits without
 * tables, but keeps conductances and capacitances apart. Failures travel as text in the results,
 * so a caller looks at that text before using the rest.
 */
#include "support/circuit_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <set>

namespace {

constexpr double DEGREE = std::numbers::pi / 180.0;

// The lines are views into `text`, which has to outlive them. Empty lines are kept, so that
// parse_netlist can count line numbers, but a final line feed does not add one: "a\r\n\r\nb\n"
// gives "a", "" and "b".
std::vector<std::string_view> split_lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        // Without this exit the last line would repeat forever: npos + 1 wraps to 0, and nothing
        // would be removed from the text.
        if (end == std::string_view::npos) {
            break;
        }
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool is_blank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// A line of blanks gives an empty list, so callers test for that before they touch words[0]. The
// words are views into the line.
std::vector<std::string_view> split_words(std::string_view line)
{
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && is_blank(line[i])) ++i;
        std::size_t start = i;
        while (i < line.size() && !is_blank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// Changes ASCII letters only, whatever the locale, and keeps the length, so a position found in
// the upper-case copy is valid in the original word too.
std::string upper(std::string_view word)
{
    std::string result(word);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

// The whole word must be a number; a leading "+" is allowed (measurement files use it).
bool parse_number(std::string_view word, double& value)
{
    // from_chars does not take a leading plus sign, so it is removed first. A lone "+" leaves
    // nothing and is refused.
    if (!word.empty() && word.front() == '+') word.remove_prefix(1);
    if (word.empty()) return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The end is compared because from_chars stops quietly at the first character that does not
    // fit: "50k" would otherwise read as 50. A number outside the range of a double sets the error
    // and is refused as well.
    return error == std::errc() && end == word.data() + word.size();
}

std::string format_number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", value);
    return text;
}

std::string format_complex(Complex value)
{
    std::string text = "(";
    text.append(format_number(value.real())).append(", ").append(format_number(value.imag())).append(")");
    return text;
}

std::string entry_name(int row, int column)
{
    return "S" + std::to_string(row) + std::to_string(column);
}

Complex polar_degrees(double magnitude, double angle)
{
    return std::polar(magnitude, angle * DEGREE);
}

Complex from_decibels(double decibels, double angle)
{
    // Twenty decibels are a factor of ten in amplitude, so -20 dB gives 0.1 and 0 dB gives 1.
    return polar_degrees(std::pow(10.0, decibels / 20.0), angle);
}

// Dense LU with partial pivoting. A circuit's matrix is mostly zeros, which the
// elimination and the solves pass over: 32 ports give about 2100 unknowns.
struct DenseSystem {
    int size = 0;
    // Holds the matrix until factor() overwrites it with both triangles: the multipliers below the
    // diagonal, the upper triangle on and above it. The unit diagonal of the lower triangle is not
    // stored. A system is therefore factored once and then solved as often as needed.
    std::vector<Complex> a;  // row-major
    // pivot[k] is the row that changed places with row k at step k, or k itself when no swap was
    // needed.
    std::vector<int> pivot;
    // After factor(): the nonzero entries below the diagonal, by column, and above it, by row.
    std::vector<std::vector<int>> lower_rows, upper_columns;

    // All entries start at zero, which lets callers build the matrix by adding one contribution
    // after another.
    explicit DenseSystem(int n) : size(n), a(ix(n) * ix(n)), pivot(ix(n)) {}
    Complex& at(int row, int column) { return a[ix(row) * ix(size) + ix(column)]; }

    // `scale`: the size of the terms that formed the entries, when they may cancel.
    bool factor(double scale = 0)
    {
        // A pivot is judged against the largest entry, or against `scale` if that is larger. Take
        // a single entry of 1e-16 left over from terms of size 1: measured against itself it looks
        // sound, but with scale 1 it lies below 1e-14 and the matrix counts as singular.
        double largest = scale;
        for (const Complex& x : a) {
            if (x != Complex()) largest = std::max(largest, std::abs(x));
        }
        std::vector<int> columns;
        for (int k = 0; k < size; ++k) {
            int best = k;
            double best_size = std::abs(at(k, k));
            for (int r = k + 1; r < size; ++r) {
                if (at(r, k) != Complex() && std::abs(at(r, k)) > best_size) {
                    best = r;
                    best_size = std::abs(at(r, k));
                }
            }
            // The comparison includes equality, so a matrix of zeros fails although `largest` is 0
            // too. A NaN pivot is not caught here, because comparing it gives false; callers have
            // to look at their results for that.
            if (best_size <= largest * 1e-14) return false;
            pivot[ix(k)] = best;
            if (best != k) {
                for (int c = 0; c < size; ++c) std::swap(at(k, c), at(best, c));
            }
            // The nonzero columns of the pivot row are collected after the swap and once per step.
            // Other columns would only have zero subtracted, so the row updates below can leave
            // them out.
            columns.clear();
            for (int c = k + 1; c < size; ++c) {
                if (at(k, c) != Complex()) columns.push_back(c);
            }
            for (int r = k + 1; r < size; ++r) {
                if (at(r, k) == Complex()) continue;
                Complex factor = at(r, k) / at(k, k);
                // The multiplier takes the place of the entry it eliminates, where solve() finds
                // it. It has to be computed before this store, since it is derived from the old
                // entry.
                at(r, k) = factor;
                for (int c : columns) at(r, c) -= factor * at(k, c);
            }
        }
        // Rows swapped at a later step carried their multipliers along: the entries are
        // looked up only now.
        lower_rows.assign(ix(size), {});
        upper_columns.assign(ix(size), {});
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                if (c == r || at(r, c) == Complex()) continue;
                // The two lists are keyed differently because solve() runs forward by column and
                // backward by row. A nonzero entry in row 5, column 2 puts 5 into lower_rows[2];
                // one in row 2, column 5 puts 5 into upper_columns[2].
                if (c < r) lower_rows[ix(c)].push_back(r);
                else upper_columns[ix(r)].push_back(c);
            }
        }
        return true;
    }

    // Needs a factor() that returned true. The right-hand side is taken by value and turned into
    // the solution in place, and the factors stay untouched, so one factorization serves several
    // right-hand sides.
    std::vector<Complex> solve(std::vector<Complex> b) const
    {
        auto lu = [&](int row, int column) { return a[ix(row) * ix(size) + ix(column)]; };
        // factor() swapped whole rows, multipliers included: all swaps come first.
        for (int k = 0; k < size; ++k) std::swap(b[ix(k)], b[ix(pivot[ix(k)])]);
        // Forward substitution by column: when the loop reaches k, b[k] has its final value and is
        // carried into the rows below. The skip pays off because a right-hand side of
        // solve_netlist starts with a single nonzero entry.
        for (int k = 0; k < size; ++k) {
            if (b[ix(k)] == Complex()) continue;
            for (int r : lower_rows[ix(k)]) b[ix(r)] -= lu(r, k) * b[ix(k)];
        }
        // Back substitution runs from the last unknown upwards, since row k needs the unknowns to
        // its right to be solved already.
        for (int k = size - 1; k >= 0; --k) {
            for (int c : upper_columns[ix(k)]) b[ix(k)] -= lu(k, c) * b[ix(c)];
            b[ix(k)] /= lu(k, k);
        }
        return b;
    }
};

// Relies on parse_netlist, which has put the keyword in upper case and let through MAG, DB and R_I
// only. The last line therefore handles R_I, a real and an imaginary part.
Complex table_gain(const std::string& keyword, const TableRow& row)
{
    if (keyword == "MAG") return polar_degrees(row.first, row.second);
    if (keyword == "DB") return from_decibels(row.first, row.second);
    return Complex(row.first, row.second);
}

bool parse_control(std::string_view word, std::string& plus, std::string& minus, double& factor)
{
    // {V(10,2)}= or, scaled, {V(10,3)*1.224745e+000}=
    constexpr std::string_view head = "{V(";
    constexpr std::string_view tail = "}=";
    // The fixed parts are matched in any letter case, but the node names are cut from the original
    // word, so they keep theirs.
    std::string upper_word = upper(word);
    if (upper_word.size() <= head.size() + tail.size() || upper_word.compare(0, head.size(), head) != 0 ||
        upper_word.compare(upper_word.size() - tail.size(), tail.size(), tail) != 0) {
        return false;
    }
    // For {V(10,3)*1.224745e+000}= this leaves "10,3)*1.224745e+000". The closing parenthesis
    // splits it into the nodes "10,3" and the scale "*1.224745e+000"; without a scale the second
    // part is empty and the factor stays 1.
    std::string_view inside = word.substr(head.size(), word.size() - head.size() - tail.size());
    std::size_t close = inside.find(')');
    if (close == std::string_view::npos) return false;
    std::string_view scale = inside.substr(close + 1);
    inside = inside.substr(0, close);
    factor = 1;
    if (!scale.empty() && (scale.front() != '*' || !parse_number(scale.substr(1), factor))) return false;
    std::size_t comma = inside.find(',');
    if (comma == std::string_view::npos || comma == 0 || comma + 1 == inside.size()) return false;
    plus = std::string(inside.substr(0, comma));
    minus = std::string(inside.substr(comma + 1));
    // The split is at the first comma, so a further one ends up in the second name: {V(1,2,3)}=
    // gives "2,3" there and is refused.
    return plus.find(',') == std::string::npos && minus.find(',') == std::string::npos;
}

bool parse_table_row(std::string_view line, TableRow& row)
{
    // +( 1.000000e+008, 5.000000e-001,-1.700000e+002)
    if (line.size() < 3 || line.substr(0, 2) != "+(" || line.back() != ')') return false;
    // Drops "+(" in front and ")" at the end. The length test above keeps size() - 3 from wrapping
    // below zero.
    std::string inside(line.substr(2, line.size() - 3));
    std::vector<double> values;
    std::size_t start = 0;
    while (true) {
        std::size_t comma = inside.find(',', start);
        std::vector<std::string_view> words =
            split_words(std::string_view(inside).substr(start, comma == std::string::npos ? std::string::npos
                                                                                          : comma - start));
        double value = 0;
        // Blanks around a number are allowed, but between two commas there must be exactly one
        // word, so an empty field fails as well as two numbers without a comma.
        if (words.size() != 1 || !parse_number(words[0], value)) return false;
        values.push_back(value);
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    if (values.size() != 3) return false;
    row = {values[0], values[1], values[2]};
    return true;
}

}  // namespace

// Every port-count network relation as M_v V + M_i I = 0, one row per equation. With
// V = sqrt(R) (a + b) and I = (a - b) / sqrt(R) per port this is A b = -B a, where
// A = M_v sqrt(R) - M_i / sqrt(R) and B = M_v sqrt(R) + M_i / sqrt(R): S = -A^(-1) B.
bool network_to_s(char parameter, const SMatrix& values, const std::vector<double>& reference, SMatrix& s)
{
    // The port count comes from `reference`, whose values must be positive because their roots are
    // divided by. `values` is row-major, whatever order a file listed it in.
    const int n = static_cast<int>(reference.size());
    if (static_cast<int>(values.size()) != n * n || ((parameter == 'H' || parameter == 'G') && n != 2)) return false;
    SMatrix mv(values.size()), mi(values.size());
    auto at = [n](int row, int column) { return static_cast<std::size_t>(row * n + column); };
    auto index = [](int i) { return static_cast<std::size_t>(i); };
    switch (parameter) {
    case 'Z':  // V - Z I = 0
    case 'Y':  // I - Y V = 0
        for (int l = 0; l < n; ++l) {
            for (int m = 0; m < n; ++m) {
                // Y is Z with voltage and current exchanged, so one loop serves both by choosing
                // which matrix gets the identity and which the negated values.
                Complex identity = l == m ? 1.0 : 0.0;
                (parameter == 'Z' ? mv : mi)[at(l, m)] = identity;
                (parameter == 'Z' ? mi : mv)[at(l, m)] = -values[at(l, m)];
            }
        }
        break;
    case 'H':  // V1 - h11 I1 - h12 V2 = 0, I2 - h21 I1 - h22 V2 = 0
        mv = {1.0, -values[1], 0.0, -values[3]};
        mi = {-values[0], 0.0, -values[2], 1.0};
        break;
    case 'G':  // I1 - g11 V1 - g12 I2 = 0, V2 - g21 V1 - g22 I2 = 0
        mv = {-values[0], 0.0, -values[2], 1.0};
        mi = {1.0, -values[1], 0.0, -values[3]};
        break;
    default:
        return false;
    }
    DenseSystem a(n);
    SMatrix b(values.size());
    double scale = 0;
    for (int l = 0; l < n; ++l) {
        for (int m = 0; m < n; ++m) {
            // The root belongs to column m, since that column multiplies the voltage and current
            // of port m. For one port with Z = 100 and R = 50, A is 7.07 + 14.14 = 21.21 and B is
            // 7.07 - 14.14 = -7.07, so S = 7.07 / 21.21 = 1/3.
            const double root = std::sqrt(reference[index(m)]);
            a.at(l, m) = mv[at(l, m)] * root - mi[at(l, m)] / root;
            b[at(l, m)] = mv[at(l, m)] * root + mi[at(l, m)] / root;
            // Records the size of the terms before they are combined. With Z = -50 and R = 50 the
            // two terms of A cancel to about zero, and only this scale of 7.07 lets factor() see
            // that no S exists there.
            scale = std::max({scale, std::abs(mv[at(l, m)] * root), std::abs(mi[at(l, m)] / root)});
        }
    }
    if (!a.factor(scale)) return false;
    s.assign(values.size(), Complex());
    for (int m = 0; m < n; ++m) {
        std::vector<Complex> column(index(n));
        for (int l = 0; l < n; ++l) column[index(l)] = -b[at(l, m)];
        column = a.solve(column);
        for (int l = 0; l < n; ++l) {
            // Values that are not finite can slip past the pivot test, so they are turned into a
            // failure here.
            if (!std::isfinite(column[index(l)].real()) || !std::isfinite(column[index(l)].imag())) return false;
            s[at(l, m)] = column[index(l)];
        }
    }
    return true;
}

// Works in two stages. The line loop handles options and keywords and gathers the network data as
// one flat list of numbers, because a record may be broken over several lines. The list is cut
// into records afterwards, when port count, matrix format and entry order are settled. An empty
// `impedance` means that S refers to the reference values of the file itself. On failure the
// returned reference has its error set and may be partly filled.
TouchstoneReference read_touchstone_reference(std::string_view text, int port_count,
                                              const std::vector<double>& impedance)
{
    TouchstoneReference ref;
    ref.port_count = port_count;
    // GHz applies when the option line names no unit. Parameter, format and resistance likewise
    // keep the initial values of TouchstoneReference unless an option replaces them.
    double unit = 1e9;
    char& format = ref.format;
    bool options_seen = false;
    std::vector<double> numbers;
    std::vector<double> r_numbers;
    // Version 2: the keywords met, and where the reading is.
    bool version_2 = false, first_line = true, in_information = false, in_data = false, data_ended = false;
    bool ports_given = false, order_given = false, frequencies_given = false, rows_first = false;
    // Set while a [Reference] line has given fewer numbers than there are ports. With four ports
    // and two numbers on the keyword line, the next line of numbers is taken as references too.
    bool references_pending = false;
    char matrix = 'F';  // 'F' full, 'L' lower, 'U' upper
    std::vector<double> v2_references;
    // The numbers of a [Reference] line or of a line that continues it.
    auto take_reference_words = [&](const std::vector<std::string_view>& reference_words) {
        for (std::string_view word : reference_words) {
            double value = 0;
            if (!parse_number(word, value)) {
                ref.error = "not a reference: " + std::string(word);
                return false;
            }
            v2_references.push_back(value);
        }
        references_pending = static_cast<int>(v2_references.size()) < port_count;
        return true;
    };
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // a byte-order mark
    for (std::string_view line : split_lines(text)) {
        std::size_t bang = line.find('!');
        // Comments go before the line is split, so a line with nothing else has no words and is
        // skipped. The "first line" tested for [Version] is thus the first one with content.
        if (bang != std::string_view::npos) line = line.substr(0, bang);
        std::vector<std::string_view> words = split_words(line);
        if (words.empty()) continue;
        if (data_ended) break;
        if (first_line) {
            first_line = false;
            version_2 = upper(words[0]) == "[VERSION]";
            if (version_2) {
                if (words.size() != 2 || (words[1] != "2.0" && words[1] != "2.1")) {
                    ref.error = "version " + std::string(line);
                    return ref;
                }
                continue;
            }
        }
        if (version_2 && in_information) {
            // The information block is free text. It is passed over before the keyword branch,
            // where an unfamiliar bracketed word would be an error.
            if (upper(line).find("[END INFORMATION]") != std::string::npos) in_information = false;
            continue;
        }
        if (version_2 && references_pending && words[0].front() != '[' && words[0].front() != '#') {
            if (!take_reference_words(words)) {
                return ref;
            }
            continue;
        }
        if (version_2 && words[0].front() == '[') {
            const std::string whole = upper(line);
            const std::size_t close = whole.find(']');
            if (close == std::string::npos) {
                ref.error = "no closing bracket: " + std::string(line);
                return ref;
            }
            // Keywords contain blanks, so they are cut out between the brackets and not taken from
            // the word list: "[Number of Ports] 2" gives the keyword NUMBER OF PORTS and the
            // argument 2.
            const std::string keyword = whole.substr(whole.find('[') + 1, close - whole.find('[') - 1);
            const std::vector<std::string_view> arguments = split_words(line.substr(line.find(']') + 1));
            const std::string argument = arguments.empty() ? std::string() : upper(arguments[0]);
            if (in_data) {
                // Either keyword ends the network data. The loop stops at the next line with
                // content, so noise data is not read.
                if (keyword == "NOISE DATA" || keyword == "END") {
                    data_ended = true;
                    continue;
                }
                ref.error = "a keyword in the network data: " + std::string(line);
                return ref;
            }
            if (keyword == "NUMBER OF PORTS") {
                if (argument != std::to_string(port_count)) {
                    ref.error = "the file has " + argument + " ports";
                    return ref;
                }
                ports_given = true;
            } else if (keyword == "TWO-PORT DATA ORDER") {
                if (argument != "12_21" && argument != "21_12") {
                    ref.error = "two-port data order " + argument;
                    return ref;
                }
                order_given = true;
                // With 12_21 the file lists a two-port row by row, X11 X12 X21 X22. Otherwise X21
                // comes before X12.
                rows_first = argument == "12_21";
            } else if (keyword == "NUMBER OF FREQUENCIES") {
                frequencies_given = true;
                // Kept for the caller; the number of records read is not compared with it here.
                // Text that is no number gives 0.
                ref.announced_frequencies = std::strtoll(argument.c_str(), nullptr, 10);
            } else if (keyword == "NUMBER OF NOISE FREQUENCIES") {
            } else if (keyword == "REFERENCE") {
                // A repeated [Reference] replaces the earlier numbers instead of adding to them.
                v2_references.clear();
                if (!take_reference_words(arguments)) {
                    return ref;
                }
            } else if (keyword == "MATRIX FORMAT") {
                if (argument != "FULL" && argument != "LOWER" && argument != "UPPER") {
                    ref.error = "matrix format " + argument;
                    return ref;
                }
                matrix = argument[0];
            } else if (keyword == "BEGIN INFORMATION") {
                in_information = true;
            } else if (keyword == "NETWORK DATA") {
                // The earlier keywords may come in any order, because each leaves a flag that is
                // tested here. The data order matters for two ports only.
                if (!options_seen || !ports_given || !frequencies_given || (port_count == 2 && !order_given)) {
                    ref.error = "a keyword missing before [Network Data]";
                    return ref;
                }
                in_data = true;
            } else {
                ref.error = "keyword " + keyword;
                return ref;
            }
            continue;
        }
        if (version_2 && options_seen && !in_data) {
            ref.error = "a line before [Network Data]: " + std::string(line);
            return ref;
        }
        if (!options_seen) {
            if (words[0].front() != '#') {
                ref.error = "data before the option line";
                return ref;
            }
            options_seen = true;
            // Removing the "#" from the word allows both "# MHz" and "#MHz". In the first form an
            // empty word is left, which the loop skips.
            words[0].remove_prefix(1);
            for (std::size_t i = 0; i < words.size(); ++i) {
                std::string word = upper(words[i]);
                double value = 0;
                if (word.empty()) continue;
                if (word == "HZ") unit = 1;
                else if (word == "KHZ") unit = 1e3;
                else if (word == "MHZ") unit = 1e6;
                else if (word == "GHZ") unit = 1e9;
                else if (word == "S" || word == "Y" || word == "Z" || word == "H" || word == "G") ref.parameter = word[0];
                else if (word == "MA" || word == "DB" || word == "RI") format = word[0];
                else if (word == "R" && i + 1 < words.size() && parse_number(words[i + 1], value)) {
                    // R may be followed by one number per port. The loop stops with i on the last
                    // number taken, so the outer loop goes on with the word after it: "R 50 75"
                    // puts 50 and 75 into the list.
                    while (i + 1 < words.size() && parse_number(words[i + 1], value)) {
                        r_numbers.push_back(value);
                        ++i;
                    }
                } else {
                    ref.error = "unknown option " + word;
                    return ref;
                }
            }
            continue;
        }
        for (std::string_view word : words) {
            double value = 0;
            if (!parse_number(word, value)) {
                ref.error = "not a number: " + std::string(word);
                return ref;
            }
            numbers.push_back(value);
        }
    }
    if (!options_seen) {
        ref.error = "no option line";
        return ref;
    }
    if (version_2 && !in_data) {
        ref.error = "no [Network Data]";
        return ref;
    }
    ref.version_2 = version_2;
    const int n = port_count;
    if (r_numbers.empty()) r_numbers.push_back(ref.reference_resistance);
    if (r_numbers.size() != 1 && static_cast<int>(r_numbers.size()) != n) {
        ref.error = "R takes one number or one per port, not " + std::to_string(r_numbers.size());
        return ref;
    }
    ref.reference_resistance = r_numbers[0];
    // One R value holds for all ports, a list of them gives each port its own, and the numbers of
    // [Reference] take precedence over both.
    ref.port_reference.assign(static_cast<std::size_t>(n), r_numbers[0]);
    if (r_numbers.size() > 1) ref.port_reference = r_numbers;
    if (!v2_references.empty()) {
        if (static_cast<int>(v2_references.size()) != n) {
            ref.error = "[Reference] has " + std::to_string(v2_references.size()) + " numbers";
            return ref;
        }
        ref.port_reference = v2_references;
    }
    if ((ref.parameter == 'H' || ref.parameter == 'G') && n != 2) {
        ref.error = std::string(1, ref.parameter) + "-parameters need 2 ports";
        return ref;
    }
    // Two sets of resistances are in play from here on: port_reference, which the file's values
    // were normalized by, and port_impedance, which the resulting S matrix refers to.
    const std::vector<double>& port_impedance = impedance.empty() ? ref.port_reference : impedance;
    if (static_cast<int>(port_impedance.size()) != n) {
        ref.error = "one impedance per port is needed";
        return ref;
    }
    // The entries of a record as (row, column) from 0, in the order the file lists them.
    std::vector<std::pair<int, int>> entries;
    for (int l = 0; l < n; ++l) {
        for (int m = 0; m < n; ++m) {
            // A triangular format lists only its own half, still row by row. The missing half is
            // filled in by mirroring when a record is read.
            if ((matrix == 'L' && m > l) || (matrix == 'U' && m < l)) continue;
            entries.push_back({l, m});
        }
    }
    if (n == 2 && matrix == 'F' && !rows_first) entries = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};  // X11 X21 X12 X22
    // One frequency and two numbers per listed entry: 9 for a full two-port, 19 for a full
    // three-port, 13 for a three-port given as a triangle.
    const std::size_t record_size = 1 + 2 * entries.size();
    double previous = 0;
    for (std::size_t at = 0; at < numbers.size(); at += record_size) {
        // A DC point may come first; after it a frequency that does not grow starts a
        // noise block, or ends the network data.
        if (at == 0 ? numbers[at] < 0 : numbers[at] <= previous) break;
        // Tested after the frequency, because a noise block may hold fewer numbers than a record
        // and would otherwise be reported as a broken one.
        if (at + record_size > numbers.size()) {
            ref.error = "the last record is incomplete";
            return ref;
        }
        previous = numbers[at];
        ref.frequency_hz.push_back(numbers[at] * unit);
        SMatrix values(ix(n) * ix(n));
        for (std::size_t pair = 0; pair < entries.size(); ++pair) {
            double first = numbers[at + 1 + 2 * pair];
            double second = numbers[at + 2 + 2 * pair];
            const auto [row, column] = entries[pair];
            Complex value = format == 'M'   ? polar_degrees(first, second)
                            : format == 'D' ? from_decibels(first, second)
                                            : Complex(first, second);
            values[ix(row) * ix(n) + ix(column)] = value;
            if (matrix != 'F') values[ix(column) * ix(n) + ix(row)] = value;  // the mirror image
        }
        // Stores the entries as the file gives them, before version 1 values are scaled to ohms
        // and siemens further down.
        ref.values.push_back(values);
        // Version 2 values are in ohms and siemens.
        if (ref.parameter == 'S' || version_2) {
            // S values pass through unchanged: they are not converted from the file's reference to
            // port_impedance.
            if (ref.parameter != 'S') {
                SMatrix s;
                if (!network_to_s(ref.parameter, values, port_impedance, s)) {
                    ref.error = "no S at " + format_number(numbers[at] * unit) + " Hz";
                    return ref;
                }
                values = std::move(s);
            }
            ref.s.push_back(std::move(values));
            continue;
        }
        // Version 1 values are normalized: Z by sqrt(R_l R_m), Y by 1 / sqrt(R_l R_m); of
        // H and G only the 11 and 22 terms carry a unit.
        const std::vector<double>& r = ref.port_reference;
        for (int l = 0; l < n; ++l) {
            for (int m = 0; m < n; ++m) {
                Complex& v = values[static_cast<std::size_t>(l * n + m)];
                const double rl = r[static_cast<std::size_t>(l)], rm = r[static_cast<std::size_t>(m)];
                const double rr = std::sqrt(rl * rm);
                if (ref.parameter == 'Z') v *= rr;
                else if (ref.parameter == 'Y') v /= rr;
                else if (l == m) {
                    // Example with R = 50: a normalized H11 of 2 becomes 100 ohms, while an H22 of
                    // 2 becomes 0.04 siemens. For G the two ports trade roles.
                    const bool ohms = (ref.parameter == 'H') == (l == 0);  // H11 and G22
                    v = ohms ? v * rl : v / rl;
                }
            }
        }
        SMatrix s;
        // The scaling above used the file's own reference, whereas S is formed at port_impedance.
        // A normalized Z of 2 with R = 50 is 100 ohms, and against an impedance of 75 that gives S
        // = 25 / 175 = 0.143.
        if (!network_to_s(ref.parameter, values, port_impedance, s)) {
            ref.error = "no S at " + format_number(numbers[at] * unit) + " Hz";
            return ref;
        }
        ref.s.push_back(std::move(s));
    }
    return ref;
}

// Reads the library line by line with three states: before .SUBCKT, inside it, and after .ENDS.
// Element names are compared in upper case, node names as written. The first line that does not
// fit ends the reading, and the error names its number.
Netlist parse_netlist(std::string_view text)
{
    Netlist netlist;
    bool started = false, ended = false, last_was_source = false;
    std::set<std::string> names;
    int line_number = 0;
    for (std::string_view line : split_lines(text)) {
        ++line_number;
        // Returns a copy of what has been read so far with the error set, so that a failure is a
        // single return statement.
        auto fail = [&](const std::string& why) {
            netlist.error = "line " + std::to_string(line_number) + ": " + why;
            return netlist;
        };
        std::vector<std::string_view> words = split_words(line);
        // Tested before `ended`, so blank lines may follow .ENDS. Inside the subcircuit a blank
        // line separates a source from table rows below it, which are then refused.
        if (words.empty()) {
            last_was_source = false;
            continue;
        }
        if (ended) return fail("text after .ENDS");
        // The first character of the line counts, not of the first word: an indented "*" is
        // treated as an element and refused.
        if (line.front() == '*') {
            if (!started) return fail("comment before .SUBCKT");
            last_was_source = false;
            continue;
        }
        if (!started) {
            // Four words are the least: the keyword, the name, one port pin and the reference pin.
            if (upper(words[0]) != ".SUBCKT" || words.size() < 4) return fail("expected .SUBCKT name and pins");
            netlist.subcircuit_name = std::string(words[1]);
            for (std::size_t i = 2; i < words.size(); ++i) netlist.pins.emplace_back(words[i]);
            // Two equal pins would become one node in the equations and quietly tie two ports
            // together.
            std::set<std::string> distinct(netlist.pins.begin(), netlist.pins.end());
            if (distinct.size() != netlist.pins.size()) return fail("a pin is listed twice");
            started = true;
            continue;
        }
        if (line.front() == '+') {
            if (!last_was_source) return fail("a table row that continues no source line");
            TableRow row;
            if (!parse_table_row(line, row)) return fail("unreadable table row");
            // sources.back() exists here, because last_was_source is set only right after a source
            // has been added.
            netlist.sources.back().rows.push_back(row);
            continue;
        }
        // Cleared for every element and set again at the end of the table source branch, so table
        // rows have to follow their source directly.
        last_was_source = false;
        std::string kind = upper(words[0].substr(0, 1));
        if (upper(words[0]) == ".ENDS") {
            ended = true;
            continue;
        }
        if (!names.insert(upper(words[0])).second) return fail("element " + std::string(words[0]) + " defined twice");
        if (kind == "R") {
            // The remainder keeps the index inside a short line until the word count is tested
            // below: with two words, 2 % 2 picks word 0 instead of reading past the end.
            NetlistResistor r{std::string(words[0]), std::string(words[1 % words.size()]),
                              std::string(words[2 % words.size()]), 0};
            if (words.size() != 4 || !parse_number(words[3], r.resistance)) return fail("unreadable resistor");
            netlist.resistors.push_back(r);
        } else if (kind == "C" || kind == "V") {
            // A voltage source may say "DC" before its value.
            const bool dc = kind == "V" && words.size() == 5 && upper(words[3]) == "DC";
            NetlistTwoTerminal element{std::string(words[0]), std::string(words[1 % words.size()]),
                                       std::string(words[2 % words.size()]), 0};
            if (words.size() != (dc ? 5u : 4u) || !parse_number(words.back(), element.value)) {
                return fail("unreadable element " + std::string(words[0]));
            }
            (kind == "C" ? netlist.capacitors : netlist.voltage_sources).push_back(element);
        } else if (kind == "G" || kind == "F" || (kind == "E" && !(words.size() > 3 && upper(words[3]) == "FREQ"))) {
            // An E element lands here unless its fourth word is FREQ, which marks a table source.
            // G and E need six words, with two control nodes; F needs five, with the name of a
            // voltage source in their place.
            NetlistControlled element;
            element.kind = kind[0];
            element.name = std::string(words[0]);
            if (words.size() != (kind == "F" ? 5u : 6u) || !parse_number(words.back(), element.gain)) {
                return fail("unreadable element " + std::string(words[0]));
            }
            element.out_plus = std::string(words[1]);
            element.out_minus = std::string(words[2]);
            if (kind == "F") {
                // Stored in upper case to match the keys of Unknowns::sensed.
                element.sensed = upper(words[3]);
            } else {
                element.control_plus = std::string(words[3]);
                element.control_minus = std::string(words[4]);
            }
            netlist.controlled.push_back(element);
        } else if (kind == "E") {
            if (words.size() != 6 || upper(words[3]) != "FREQ") return fail("unreadable source line");
            // The control expression has to be a single word without blanks, since the line was
            // split at them. The table itself follows on "+" lines.
            NetlistTableSource e;
            e.name = std::string(words[0]);
            e.out_plus = std::string(words[1]);
            e.out_minus = std::string(words[2]);
            if (!parse_control(words[4], e.control_plus, e.control_minus, e.control_factor)) {
                return fail("unreadable control voltage");
            }
            e.keyword = upper(words[5]);
            if (e.keyword != "MAG" && e.keyword != "DB" && e.keyword != "R_I") return fail("unknown table keyword");
            netlist.sources.push_back(e);
            last_was_source = true;
        } else {
            return fail("unknown element " + std::string(words[0]));
        }
    }
    if (!started) netlist.error = "no .SUBCKT line";
    else if (!ended) netlist.error = "no .ENDS line";
    return netlist;
}

namespace {

// The unknowns of a netlist: the node voltages, then one current for each table source,
// voltage source and constant E, in that order. The reference pin (and "0", global
// ground inside the subcircuit) is the datum, index -1.
struct Unknowns {
    std::string error;
    // Node name to index, counted from 0 without gaps. The datum is not in the map.
    std::map<std::string, int> node;
    int nodes = 0;
    int size = 0;
    // Table source j has its current at nodes + j, so the currents of the voltage sources begin
    // after the last of those.
    int first_voltage_source = 0;
    std::map<std::string, int> sensed;  // a V element's upper-case name -> its current's index
    std::vector<int> branch;            // each controlled element's own current, -1 for F and G
};

// The numbering form: a new name gets the present size of the map as its index, a known name keeps
// the one it has.
int node_index(const Netlist& netlist, std::map<std::string, int>& node, const std::string& name)
{
    if (name == netlist.pins.back() || name == "0") return -1;
    auto [it, inserted] = node.try_emplace(name, static_cast<int>(node.size()));
    return it->second;
}

// The lookup form, for use once number_unknowns has run on the same netlist. A name that was not
// numbered there makes at() throw.
int node_index(const Netlist& netlist, const Unknowns& unknowns, const std::string& name)
{
    if (name == netlist.pins.back() || name == "0") return -1;
    return unknowns.node.at(name);
}

// Fixes the layout that the stamping code and both solvers share. All nodes are numbered first,
// since the currents are placed behind them. An error leaves the numbering incomplete, so callers
// stop on it.
Unknowns number_unknowns(const Netlist& netlist, const std::vector<double>& impedance)
{
    Unknowns u;
    const int ports = static_cast<int>(netlist.pins.size()) - 1;
    if (ports < 1 || static_cast<int>(impedance.size()) != ports) {
        u.error = "the pins do not match the port impedances";
        return u;
    }
    for (double z : impedance) {
        // Written as a negation so that NaN is refused too. The values are divided by, and
        // solve_netlist takes their square roots.
        if (!(z > 0)) {
            u.error = "port impedances must be positive";
            return u;
        }
    }
    auto index_of = [&](const std::string& name) { return node_index(netlist, u.node, name); };
    for (int p = 0; p < ports; ++p) index_of(netlist.pins[ix(p)]);
    for (const NetlistResistor& r : netlist.resistors) {
        index_of(r.node_a);
        index_of(r.node_b);
        // The conductance is 1 / resistance, so zero cannot be stamped. Negative values pass, as
        // the port networks contain resistors of -Z.
        if (r.resistance == 0) {
            u.error = r.name + " has no resistance";
            return u;
        }
    }
    for (const NetlistTableSource& e : netlist.sources) {
        for (const std::string* name : {&e.out_plus, &e.out_minus, &e.control_plus, &e.control_minus}) index_of(*name);
    }
    for (const auto* group : {&netlist.capacitors, &netlist.voltage_sources}) {
        for (const NetlistTwoTerminal& element : *group) {
            index_of(element.node_a);
            index_of(element.node_b);
        }
    }
    for (const NetlistControlled& element : netlist.controlled) {
        for (const std::string* name : {&element.out_plus, &element.out_minus}) index_of(*name);
        if (element.kind != 'F') {
            for (const std::string* name : {&element.control_plus, &element.control_minus}) index_of(*name);
        }
    }
    u.nodes = static_cast<int>(u.node.size());
    // With 5 nodes, 2 table sources, 1 voltage source and 1 constant E, the table currents are 5
    // and 6, the voltage source has 7, the E has 8, and the size is 9.
    u.first_voltage_source = u.nodes + static_cast<int>(netlist.sources.size());
    int next = u.first_voltage_source;
    // Goes before the controlled elements, whose F entries are checked against this map.
    for (const NetlistTwoTerminal& v : netlist.voltage_sources) u.sensed[upper(v.name)] = next++;
    for (const NetlistControlled& element : netlist.controlled) {
        u.branch.push_back(element.kind == 'E' ? next++ : -1);
        if (element.kind == 'F' && u.sensed.count(element.sensed) == 0) {
            u.error = element.name + " senses " + element.sensed + ", which is no voltage source";
            return u;
        }
    }
    u.size = next;
    return u;
}

// Every element but the table sources into G (conductances, gains and the branch
// relations) and C (capacitors), through add_g(row, column, value) and add_c. The ports'
// terminations are not part of it. Rows and columns of -1 (the datum) are dropped by the
// callers.
template <typename AddG, typename AddC>
void stamp_constant_elements(const Netlist& netlist, const Unknowns& u, AddG add_g, AddC add_c)
{
    auto at = [&](const std::string& name) { return node_index(netlist, u, name); };
    // The usual pattern of a two-terminal element: a row sums the currents leaving its node, so
    // the value is added on the diagonal and subtracted where the two nodes meet.
    auto two_terminal = [](auto add, int a, int b, double value) {
        add(a, a, value);
        add(b, b, value);
        add(a, b, -value);
        add(b, a, -value);
    };
    for (const NetlistResistor& r : netlist.resistors) two_terminal(add_g, at(r.node_a), at(r.node_b), 1.0 / r.resistance);
    for (const NetlistTwoTerminal& capacitor : netlist.capacitors) {
        two_terminal(add_c, at(capacitor.node_a), at(capacitor.node_b), capacitor.value);
    }
    for (const NetlistTwoTerminal& v : netlist.voltage_sources) {
        // The extra unknown is the current from node_a through the source to node_b. The extra row
        // says that both nodes have the same voltage. The value of the source is not stamped, so
        // it acts as a short circuit whose current an F element can sense.
        const int branch = u.sensed.at(upper(v.name));
        const int a = at(v.node_a), b = at(v.node_b);
        add_g(a, branch, 1.0);
        add_g(b, branch, -1.0);
        add_g(branch, a, 1.0);
        add_g(branch, b, -1.0);
    }
    for (std::size_t k = 0; k < netlist.controlled.size(); ++k) {
        const NetlistControlled& element = netlist.controlled[k];
        const int op = at(element.out_plus), om = at(element.out_minus);
        if (element.kind == 'F') {
            const int sensed = u.sensed.at(element.sensed);
            // The sensed current times the gain leaves the positive output node and enters the
            // negative one. No extra unknown is needed.
            add_g(op, sensed, element.gain);
            add_g(om, sensed, -element.gain);
            continue;
        }
        const int cp = at(element.control_plus), cm = at(element.control_minus);
        if (element.kind == 'G') {
            // A current of gain times the control voltage, V(cp) - V(cm), leaves the positive
            // output node and returns at the negative one, which gives four entries and no extra
            // unknown.
            add_g(op, cp, element.gain);
            add_g(op, cm, -element.gain);
            add_g(om, cp, -element.gain);
            add_g(om, cm, element.gain);
            continue;
        }
        const int branch = u.branch[k];
        add_g(op, branch, 1.0);
        add_g(om, branch, -1.0);
        // The branch row reads V(op) - V(om) - gain * (V(cp) - V(cm)) = 0. The two entries before
        // it carry the source's current into the rows of its output nodes.
        add_g(branch, op, 1.0);
        add_g(branch, om, -1.0);
        add_g(branch, cp, -element.gain);
        add_g(branch, cm, element.gain);
    }
}

}  // namespace

// Gives the real matrices of (G + s C) x = B u, where u holds the source voltages behind the port
// impedances. At s = jw these are the equations solve_netlist solves for a netlist without tables.
CircuitMatrices circuit_matrices(const Netlist& netlist, const std::vector<double>& impedance)
{
    CircuitMatrices m;
    if (!netlist.sources.empty()) {
        m.error = "a frequency table has no time-domain form";
        return m;
    }
    const Unknowns u = number_unknowns(netlist, impedance);
    if (!u.error.empty()) {
        m.error = u.error;
        return m;
    }
    m.size = u.size;
    m.ports = static_cast<int>(impedance.size());
    m.g.assign(ix(m.size) * ix(m.size), 0.0);
    m.c.assign(ix(m.size) * ix(m.size), 0.0);
    m.b.assign(ix(m.size) * ix(m.ports), 0.0);
    auto adder = [&](std::vector<double>& matrix) {
        // Holds the matrix by reference, so m.g and m.c need their full size before stamping.
        // Entries in a row or column of the datum are dropped here.
        return [&matrix, size = m.size](int row, int column, double value) {
            if (row >= 0 && column >= 0) matrix[ix(row) * ix(size) + ix(column)] += value;
        };
    };
    stamp_constant_elements(netlist, u, adder(m.g), adder(m.c));
    for (int p = 0; p < m.ports; ++p) {
        const int pin = node_index(netlist, u, netlist.pins[ix(p)]);
        m.pin.push_back(pin);
        // The source behind a port impedance becomes a conductance 1 / Z at the pin and a current
        // of u / Z into it, hence the same number in G and in B. m.pin tells the caller which
        // unknowns are the port voltages.
        m.g[ix(pin) * ix(m.size) + ix(pin)] += 1.0 / impedance[ix(p)];
        m.b[ix(pin) * ix(m.ports) + ix(p)] = 1.0 / impedance[ix(p)];
    }
    return m;
}

// Builds and factors a new matrix at each frequency, then solves once per port with 1 V behind
// that port's impedance and 0 V behind the others. Each solution fills one column of the S
// matrices.
Solution solve_netlist(const Netlist& netlist, const std::vector<double>& frequency_hz,
                       const std::vector<double>& impedance)
{
    Solution solution;
    const Unknowns u = number_unknowns(netlist, impedance);
    if (!u.error.empty()) {
        solution.error = u.error;
        return solution;
    }
    const int ports = static_cast<int>(impedance.size());
    for (const NetlistTableSource& e : netlist.sources) {
        // Equal lengths make it valid to pair row k of a table with frequency k below.
        if (e.rows.size() != frequency_hz.size()) {
            solution.error = e.name + " has " + std::to_string(e.rows.size()) + " table rows, expected " +
                             std::to_string(frequency_hz.size());
            return solution;
        }
    }
    auto index_of = [&](const std::string& name) { return node_index(netlist, u, name); };
    const int size = u.size;

    for (std::size_t k = 0; k < frequency_hz.size(); ++k) {
        const double f = frequency_hz[k];
        const Complex jw(0.0, 2.0 * std::numbers::pi * f);
        DenseSystem system(size);
        auto add = [&](int row, int column, Complex value) {
            if (row >= 0 && column >= 0) system.at(row, column) += value;
        };
        stamp_constant_elements(
            netlist, u, [&](int row, int column, double value) { add(row, column, value); },
            [&](int row, int column, double value) { add(row, column, jw * value); });
        // Each port sees a source of 1 V or 0 V behind its impedance, as a Norton equivalent.
        for (int p = 0; p < ports; ++p) {
            const int pin = index_of(netlist.pins[ix(p)]);
            add(pin, pin, 1.0 / impedance[ix(p)]);
        }
        for (std::size_t j = 0; j < netlist.sources.size(); ++j) {
            const NetlistTableSource& e = netlist.sources[j];
            const TableRow& row = e.rows[k];
            // Seven significant digits are off by at most 5e-7 of the value, and the limit is
            // slightly wider. 123456789.1 Hz is written as 1.234568e+008, which is 10.9 Hz away
            // where 74 are allowed. At 0 Hz the row has to match exactly.
            if (!(std::abs(row.frequency - f) <= 6e-7 * f)) {
                solution.error = e.name + " row " + std::to_string(k + 1) + " is at " + format_number(row.frequency) +
                                 " Hz, expected " + format_number(f) + " Hz";
                return solution;
            }
            const int branch = u.nodes + static_cast<int>(j);
            // The factor of a scaled control multiplies the table value, as {V(10,3)*k} feeds the
            // table's gain with k times the voltage.
            const Complex gain = table_gain(e.keyword, row) * e.control_factor;
            const int op = index_of(e.out_plus), om = index_of(e.out_minus);
            // The same pattern as a constant E, stamped here because the gain is complex and
            // changes with the frequency.
            add(op, branch, 1.0);
            add(om, branch, -1.0);
            add(branch, op, 1.0);
            add(branch, om, -1.0);
            add(branch, index_of(e.control_plus), -gain);
            add(branch, index_of(e.control_minus), gain);
        }
        if (!system.factor()) {
            solution.error = "the circuit is singular at " + format_number(f) + " Hz";
            return solution;
        }
        SolvedPoint point;
        point.frequency_hz = f;
        point.voltage_wave_s.resize(ix(ports) * ix(ports));
        point.power_wave_s.resize(ix(ports) * ix(ports));
        for (int m = 0; m < ports; ++m) {
            std::vector<Complex> rhs(ix(size));
            rhs[ix(index_of(netlist.pins[ix(m)]))] = 1.0 / impedance[ix(m)];
            std::vector<Complex> x = system.solve(rhs);
            std::vector<Complex> a(ix(ports)), b(ix(ports));
            for (int p = 0; p < ports; ++p) {
                Complex v = x[ix(index_of(netlist.pins[ix(p)]))];
                // The source is 1 V at the driven port and 0 V elsewhere. In the next lines `a`
                // thus comes out as that source voltage and `b` as 2v minus it. With 50 ohms
                // driving a load of 100, v = 2/3, a = 1, b = 1/3, and S = 1/3.
                Complex current_in = ((p == m ? 1.0 : 0.0) - v) / impedance[ix(p)];
                a[ix(p)] = v + impedance[ix(p)] * current_in;
                b[ix(p)] = v - impedance[ix(p)] * current_in;
            }
            for (int l = 0; l < ports; ++l) {
                std::size_t at = ix(l) * ix(ports) + ix(m);
                point.voltage_wave_s[at] = b[ix(l)] / a[ix(m)];
                // The power wave form differs from the voltage form by sqrt(Z_m / Z_l). With 200
                // ohms at the driven port and 50 at port l that is a factor of 2; with equal
                // impedances the two agree.
                point.power_wave_s[at] = (b[ix(l)] / std::sqrt(impedance[ix(l)])) / (a[ix(m)] / std::sqrt(impedance[ix(m)]));
            }
        }
        solution.points.push_back(std::move(point));
    }
    return solution;
}

// Stops at the first failure and puts its stage into the message; `passed` is set only after every
// entry has been compared. The reference and the solution stay in the result for the caller. The
// reader accepts an empty `impedance`, but the circuit needs one value per port.
CheckResult check_library(std::string_view library_text, std::string_view touchstone_text, int port_count,
                          const std::vector<double>& impedance)
{
    CheckResult result;
    result.reference = read_touchstone_reference(touchstone_text, port_count, impedance);
    const TouchstoneReference& ref = result.reference;
    if (!ref.error.empty()) {
        result.message = "the Touchstone file: " + ref.error;
        return result;
    }
    Netlist netlist = parse_netlist(library_text);
    if (!netlist.error.empty()) {
        result.message = "the library: " + netlist.error;
        return result;
    }
    if (static_cast<int>(netlist.pins.size()) != port_count + 1) {
        result.message = "the library has " + std::to_string(netlist.pins.size()) + " pins, expected " +
                         std::to_string(port_count + 1);
        return result;
    }
    // Solving at the reference's own frequencies makes point k of the solution belong to matrix k
    // of the reference.
    result.solution = solve_netlist(netlist, ref.frequency_hz, impedance);
    if (!result.solution.error.empty()) {
        result.message = "the circuit: " + result.solution.error;
        return result;
    }
    // A simulator interpolates between rows, so a table's phase must not jump by more
    // than half a turn from one row to the next, though every row alone would be right.
    for (const NetlistTableSource& e : netlist.sources) {
        // The second column of such a table is an imaginary part, not an angle.
        if (e.keyword == "R_I") continue;
        for (std::size_t k = 1; k < e.rows.size(); ++k) {
            double jump = e.rows[k].second - e.rows[k - 1].second;
            // Both angles are rounded to seven digits, so a jump of exactly half a turn may look
            // slightly larger. A table going from -170 to 170 jumps by 340 and fails; written as
            // -190 the same angle is a step of 20.
            double rounding = 1e-6 * (std::abs(e.rows[k].second) + std::abs(e.rows[k - 1].second));
            if (!(std::abs(jump) <= 180 + rounding)) {
                result.message = e.name + " row " + std::to_string(k + 1) + ": the angle jumps by " +
                                 format_number(jump) + " degrees";
                return result;
            }
        }
    }
    const int n = port_count;
    const bool scaled_controls = std::any_of(netlist.sources.begin(), netlist.sources.end(),
                                             [](const NetlistTableSource& e) { return e.control_factor != 1; });
    for (std::size_t k = 0; k < ref.frequency_hz.size(); ++k) {
        // The tables hold seven significant digits. An unwrapped angle may be far from the
        // file's own, so its rounding is judged by the largest angle written at this point.
        double largest_angle = 0, largest_value = 1;
        for (const NetlistTableSource& e : netlist.sources) {
            if (e.keyword != "R_I") largest_angle = std::max(largest_angle, std::abs(e.rows[k].second));
        }
        // Starts from 1, so the floor below does not shrink when all entries are small, and grows
        // with entries above 1.
        for (const Complex& s : ref.s[k]) largest_value = std::max(largest_value, std::abs(s));
        for (int l = 0; l < n; ++l) {
            for (int m = 0; m < n; ++m) {
                std::size_t at = ix(l) * ix(n) + ix(m);
                Complex expected = ref.s[k][at];
                Complex model = result.solution.points[k].power_wave_s[at];
                // Twice the rounding of the last written digit, and a floor for the solver.
                double magnitude = std::abs(expected);
                double tolerance = 1e-12 * largest_value;
                if (ref.format == 'R') {
                    // Real and imaginary part are rounded separately, each by up to 5e-7 of
                    // itself; twice that gives the factor 1e-6.
                    tolerance += 1e-6 * (std::abs(expected.real()) + std::abs(expected.imag()));
                } else {
                    // The relative error of the magnitude, in units of 1e-6. A rounded decibel
                    // number d shifts the magnitude by ln(10) / 20 times its own error: for 0.01,
                    // d is -40 and the factor is 40 * 0.115 = 4.6. Zero is taken out because it
                    // has no logarithm.
                    double first = ref.format != 'D' ? 1
                                   : magnitude == 0  ? 0
                                                     : std::abs(20 * std::log10(magnitude)) * std::log(10.0) / 20;
                    // An angle error moves the point along an arc of magnitude times the error in
                    // radians, so it adds to the magnitude error.
                    tolerance += magnitude * 1e-6 * (first + largest_angle * DEGREE);
                }
                // A scaled control carries seven digits of its own.
                if (scaled_controls) tolerance += magnitude * 1e-6;
                // Written as a negation so that a NaN from the solver counts as a mismatch.
                if (!(std::abs(model - expected) <= tolerance)) {
                    result.message = entry_name(l + 1, m + 1) + " at " + format_number(ref.frequency_hz[k]) +
                                     " Hz: the model gives " + format_complex(model) + ", the file " +
                                     format_complex(expected);
                    return result;
                }
            }
        }
    }
    result.passed = true;
    return result;
}
