#include "app/output_name.h"

namespace {

bool separates_spice_words(char c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == ',' || c == '=' || c == '(' || c == ')';
}

// A SPICE reader splits the ".SUBCKT" line at blanks, commas, "=" and parentheses, so
// "1 dB" would be read as the name "1" and an extra pin: each such character becomes "_".
std::string safe_subcircuit_name(std::string_view stem)
{
    std::string name(stem);
    for (char& c : name) {
        if (separates_spice_words(c)) {
            c = '_';
        }
    }
    return name;
}

}  // namespace

OutputName derive_output_name(std::string_view input_name)
{
    std::size_t dot = input_name.rfind('.');
    std::string_view stem = dot == std::string_view::npos ? input_name : input_name.substr(0, dot);
    OutputName name;
    name.output_name.reserve(stem.size() + 4);
    name.output_name.append(stem);
    name.output_name.append(".lib");
    name.subcircuit_name = safe_subcircuit_name(stem);
    return name;
}
