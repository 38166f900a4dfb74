// The output file's name and the subcircuit name, both derived from the input name.
#pragma once

#include <string>
#include <string_view>

struct OutputName {
    std::string output_name;      // everything up to the last ".", then "lib"
    std::string subcircuit_name;  // everything before the last ".", made safe for a SPICE reader
};

// Directory separators are not looked at: in "data.old/amp" the last "." is in the
// directory part, which gives "data.lib" and "data". A name without "." gains one.
// Names of any length are handled the same way.
OutputName derive_output_name(std::string_view input_name);

// A SPICE reader splits the ".SUBCKT" line at blanks, commas, "=" and parentheses, so
// "1 dB" would be read as the name "1" and an extra pin: each such character becomes "_".
std::string safe_subcircuit_name(std::string_view stem);
