/*
 * Turns a Touchstone file into frequencies in hertz and complex S-matrices in two passes. The
 * first gathers every number into one flat list while option lines set the unit and format; the
 * second cuts that list into points and converts them, so line breaks inside a record do not
 * matter. Each failure returns early with the error text set, and port_count may already be filled
 * by then.
 */
#include "bench/touchstone_samples.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <numbers>
#include <sstream>

namespace {

std::string lower(std::string text)
{
    for (char& c : text) {
        // std::tolower is undefined for negative values other than EOF, which a plain char above
        // 127 can be, hence the cast.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

}  // namespace

TouchstoneSamples read_touchstone_samples(const std::string& path)
{
    TouchstoneSamples result;
    // Lower case serves the suffix match alone; the file is opened by the path as given, since
    // file systems may tell case apart.
    const std::string name = lower(path);
    const std::size_t dot = name.rfind(".s");
    if (dot == std::string::npos || name.size() < dot + 4 || name.back() != 'p') {
        result.error = "the name does not end in .sNp";
        return result;
    }
    result.port_count = std::atoi(name.c_str() + dot + 2);
    const int n = result.port_count;
    if (n < 1) {
        result.error = "no port count in the name";
        return result;
    }
    std::ifstream file(path);
    if (!file) {
        result.error = "cannot open the file";
        return result;
    }
    // These defaults, GHz and magnitude with angle, hold when no option line sets them.
    double unit = 1e9;
    std::string format = "ma";
    std::vector<double> numbers;
    // One frequency, then a pair of numbers for each entry: 9 numbers for 2 ports, 19 for 3.
    const std::size_t per_point = 1 + 2 * static_cast<std::size_t>(n * n);
    bool noise_data = false;
    std::string line;
    while (!noise_data && std::getline(file, line)) {
        // Without a '!' find gives npos and the whole line stays; a line that is all comment
        // becomes empty and is skipped below.
        line = line.substr(0, line.find('!'));
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) {
            continue;
        }
        if (first[0] == '#') {
            std::istringstream option(lower(line.substr(line.find('#') + 1)));
            std::string word;
            while (option >> word) {
                if (word == "hz") unit = 1.0;
                else if (word == "khz") unit = 1e3;
                else if (word == "mhz") unit = 1e6;
                else if (word == "ghz") unit = 1e9;
                else if (word == "ri" || word == "ma" || word == "db") format = word;
                else if (word == "y" || word == "z" || word == "h" || word == "g") {
                    result.error = "not S-parameters";
                    // The word after r, the reference resistance, is consumed and not kept.
                    return result;
                } else if (word == "r") option >> word;
            }
            continue;
        }
        if (first[0] == '[') {
            result.error = "version 2 keywords are not read here";
            return result;
        }
        std::istringstream all(line);
        double value = 0.0;
        bool line_start = true;
        while (all >> value) {
            // A frequency that does not rise at the start of a point begins the noise data.
            if (line_start && numbers.size() % per_point == 0 && numbers.size() >= per_point
                && value <= numbers[numbers.size() - per_point]) {
                noise_data = true;
                break;
            }
            line_start = false;
            numbers.push_back(value);
        }
    }
    if (numbers.empty() || numbers.size() % per_point != 0) {
        result.error = "the numbers do not make whole points";
        return result;
    }
    for (std::size_t p = 0; p < numbers.size(); p += per_point) {
        result.frequencies_hz.push_back(numbers[p] * unit);
        std::vector<std::complex<double>> point(static_cast<std::size_t>(n * n));
        for (int k = 0; k < n * n; ++k) {
            const double a = numbers[p + 1 + 2 * static_cast<std::size_t>(k)];
            const double b = numbers[p + 2 + 2 * static_cast<std::size_t>(k)];
            std::complex<double> value;
            if (format == "ri") {
                value = {a, b};
            } else {
                // In db format a is 20 log10 of the magnitude, so -20 gives 0.1; the angle is in
                // degrees in both formats.
                const double magnitude = format == "db" ? std::pow(10.0, a / 20.0) : a;
                value = std::polar(magnitude, b * std::numbers::pi / 180.0);
            }
            // A 2-port record lists S11 S21 S12 S22; every other one, row after row.
            const int entry = n == 2 ? (k % 2) * 2 + k / 2 : k;
            // For 2 ports k = 1 (S21) goes to entry 2 and k = 2 (S12) to entry 1, which makes the
            // stored point row-major.
            point[static_cast<std::size_t>(entry)] = value;
        }
        result.samples.insert(result.samples.end(), point.begin(), point.end());
    }
    return result;
}
