/*
 * Builds the text of Touchstone files from lists of lines and makes single records irregular in
 * known ways. make_records computes every number from the record, row and column alone, so the
 * same arguments give the same file. A change from irregularities then edits the lines, the line
 * end or the trailer in place, and text joins the result. Several changes find their spot by the
 * single blanks between numbers, so they need a record still laid out as make_records leaves it.
 */
#include "support/record_files.h"

#include <cstdio>
#include <stdexcept>

std::string Records::text() const
{
    // Header and trailer go in as they stand: the header must bring its own line ends, and
    // line_end touches neither.
    std::string all = header;
    for (const auto& record : records) {
        for (const std::string& line : record) {
            all += line + line_end;
        }
    }
    return all + trailer;
}

Records make_records(int ports, int count, const std::string& header)
{
    Records file;
    file.header = header;
    char number[64];
    for (int k = 0; k < count; ++k) {
        std::vector<std::string> lines;
        // The whole part grows by one per record, so frequencies increase whatever the fraction
        // is. The fraction's width cycles through 1 to 4 digits: k = 0, 1, 2, 3 give 1.0, 2.37,
        // 3.074 and 4.0111.
        std::snprintf(number, sizeof number, "%d.%0*d", 1 + k, 1 + k % 4, (k * 37) % (k % 4 == 0 ? 10 : 1000));
        std::string line = number;
        int pairs_on_line = 0;
        for (int row = 1; row <= ports; ++row) {
            for (int column = 1; column <= ports; ++column) {
                const int seed = k * 131 + row * 17 + column * 5;
                const double magnitude = 0.001 + (seed % 997) / 1000.0;
                const int step = row == column ? 7 : 97 + 13 * column;
                // Angles lie in -179 to 180. For k = 0, row 1, column 1 the seed is 22 and the
                // angle -157, which makes the pair 0.02300 -157.02.
                const int angle = ((k * step + seed) % 360) - 179;
                std::snprintf(number, sizeof number, " %.*f %s%d.%0*d", 3 + seed % 5, magnitude,
                              angle < 0 ? "-" : (seed % 7 == 0 ? "+" : ""), angle < 0 ? -angle : angle, 1 + seed % 3,
                              seed % 10);
                line += number;
                // With 6 ports a row takes two lines, of 4 pairs and 2. Up to 2 ports nothing is
                // pushed here, and the record is left for the push after the loops.
                if (ports > 2 && (++pairs_on_line == 4 || column == ports)) {
                    lines.push_back(line);
                    line.clear();
                    pairs_on_line = 0;
                }
            }
        }
        if (!line.empty()) {
            lines.push_back(line);
        }
        file.records.push_back(lines);
    }
    return file;
}

namespace {

// Without insert(0, ...), which g++ 12 warns about wrongly (-Wrestrict).
void prepend(std::string& line, const char* prefix)
{
    line = std::string(prefix).append(line);
}

}  // namespace

const std::vector<Irregularity>& irregularities()
{
    static const std::vector<Irregularity> all = {
        {"regular", [](Records&, std::size_t) {}},
        {"comment after a record", [](Records& f, std::size_t r) { f.records[r].back() += " ! measured"; }},
        {"comment line", [](Records& f, std::size_t r) { f.records[r].insert(f.records[r].begin(), "! a comment"); }},
        {"blank line", [](Records& f, std::size_t r) { f.records[r].insert(f.records[r].begin(), ""); }},
        {"blanks-only line", [](Records& f, std::size_t r) { f.records[r].insert(f.records[r].begin(), " \t "); }},
        {"short line",
         [](Records& f, std::size_t r) {
             std::string& line = f.records[r].back();
             line.erase(line.rfind(' '));
         }},
        {"extra numbers", [](Records& f, std::size_t r) { f.records[r].back() += " 1.5 -2.5"; }},
        {"0x1A", [](Records& f, std::size_t r) { prepend(f.records[r].front(), "\x1A"); }},
        {"0x1A inside a line", [](Records& f, std::size_t r) { f.records[r].back() += "\x1A 9 9"; }},
        {"frequency not increasing",
         [](Records& f, std::size_t r) {
             std::string& line = f.records[r].front();
             // The blank after the frequency stays as the separator. Record 0 has no earlier
             // frequency to fall behind, so it gets a negative one; later records repeat the 1.0
             // of record 0.
             line.erase(0, line.find(' '));
             prepend(line, r == 0 ? "-1" : "1.0");
         }},
        {"DC point", [](Records& f, std::size_t r) {
             std::string& line = f.records[r].front();
             line.erase(0, line.find(' '));
             prepend(line, "0");
         }},
        {"text for a number",
         [](Records& f, std::size_t r) {
             std::string& line = f.records[r].back();
             line.replace(line.rfind(' ') + 1, std::string::npos, "abc");
         }},
        {"a number ending in text", [](Records& f, std::size_t r) { f.records[r].back() += "x"; }},
        {"keyword", [](Records& f, std::size_t r) { f.records[r].insert(f.records[r].begin(), "[End]"); }},
        {"record over other lines",
         [](Records& f, std::size_t r) {
             std::vector<std::string>& lines = f.records[r];
             // The second blank parts the first magnitude from its angle: 1.0 0.02300 stays and
             // the rest becomes the next line, copied before the erase would lose it.
             const std::size_t cut = lines.front().find(' ', lines.front().find(' ') + 1);
             lines.insert(lines.begin() + 1, lines.front().substr(cut));
             lines.front().erase(cut);
         }},
        {"other number forms",
         [](Records& f, std::size_t r) {
             std::string& line = f.records[r].back();
             line.replace(line.rfind(' ') + 1, std::string::npos, "1.25e+01");
             line += "\t";
             prepend(f.records[r].front(), "  \t");
         }},
        {"long line", [](Records& f, std::size_t r) { f.records[r].back() += std::string(3000, ' '); }},
        {"lone CR", [](Records& f, std::size_t r) { f.records[r].back() += "\r"; }},
        {"CR LF line ends", [](Records& f, std::size_t) { f.line_end = "\r\n"; }},
        {"no final line feed",
         [](Records& f, std::size_t r) {
             // Record r must come last for its final line to end the file. That line moves to the
             // trailer, which gets no line end; a one-line record is then empty and is dropped.
             f.records.resize(r + 1);
             f.trailer = f.records.back().back();
             f.records.back().pop_back();
             if (f.records.back().empty()) {
                 f.records.pop_back();
             }
         }},
        {"noise data after", [](Records& f, std::size_t r) {
             f.records.resize(r + 1);
             f.trailer = "1.0 0.5 10 20 0.3\n2.0 0.6 11 21 0.4\n";
         }},
    };
    return all;
}

const Irregularity& irregularity(const std::string& label)
{
    for (const Irregularity& one : irregularities()) {
        if (label == one.label) {
            return one;
        }
    }
    throw std::invalid_argument("no irregularity " + label);
}
