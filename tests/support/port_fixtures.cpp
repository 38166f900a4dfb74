/*
 * Builds Touchstone text in one string, a header and then the matrix of each point row by row.
 * Every value comes from a closed formula of row, column and point, with no random source, so
 * equal arguments give equal text. The layout decides the header and how many columns a row has,
 * and the format only changes how a pair is written.
 */
#include "support/port_fixtures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

std::string number(double value)
{
    // The longest result, such as -1.23456789012e-308, takes 19 characters, so nothing is cut off.
    char text[40];
    std::snprintf(text, sizeof text, "%.12g", value);
    return text;
}

// S(l, m) at point k; the lower layout takes the triangle of a symmetric matrix.
void entry(int l, int m, int k, const std::string& format, double& first, double& second)
{
    const double phase = 0.37 * k + 0.011 * l * l + 0.023 * m + 0.0071 * l * m;
    // The fractional part lies in [0, 1), so the magnitude runs from 0.02 to below 0.92 and its
    // logarithm for DB stays finite.
    const double magnitude = 0.02 + 0.9 * (phase - std::floor(phase));
    const double turn = 0.43 * k + 0.029 * l + 0.017 * m * m;
    const double degrees = -179 + 358 * (turn - std::floor(turn));
    first = magnitude;
    second = degrees;
    if (format == "DB") first = 20 * std::log10(magnitude);
    if (format == "RI") {
        first = magnitude * std::cos(degrees * std::numbers::pi / 180);
        second = magnitude * std::sin(degrees * std::numbers::pi / 180);
    }
}

}  // namespace

std::string port_fixture(int ports, PortFixtureLayout layout, const std::string& format, int points)
{
    const bool lower = layout == PortFixtureLayout::VERSION_2_LOWER;
    std::string text = "! " + std::to_string(ports) + "-port channel, generated\n";
    if (lower) {
        text += "[Version] 2.0\n# MHz S " + format + " R 50\n[Number of Ports] " + std::to_string(ports) +
                "\n[Number of Frequencies] " + std::to_string(points) + "\n[Matrix Format] Lower\n[Network Data]\n";
    } else {
        text += "# MHz S " + format + " R 50\n";
    }
    for (int k = 1; k <= points; ++k) {
        // 1.75, 4 and 6.75 for k = 1, 2, 3: strictly rising, with steps that grow.
        text += number(1.5 * k + 0.25 * k * k);
        for (int l = 1; l <= ports; ++l) {
            const int columns = lower ? l : ports;
            for (int m = 1; m <= columns; ++m) {
                double first = 0, second = 0;
                entry(lower ? std::max(l, m) : l, lower ? std::min(l, m) : m, k, format, first, second);
                // A new line for each row and after every four pairs.
                const bool new_line = m > 1 && (m - 1) % 4 == 0;
                text += new_line ? "\n " : " ";
                text += number(first) + " " + number(second);
            }
            text += "\n";
        }
    }
    return text;
}
