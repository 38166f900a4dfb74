// The output file's name and the subcircuit name, both derived from the input name.
#pragma once

#include <string>
#include <string_view>

struct OutputName {
    std::string output_name;      // everything up to the last ".", then "lib"
    std::string subcircuit_name;  // everything before the last ".", with each character
                                  // that a SPICE reader splits its words at made "_"
};

// Directory separators are not looked at: in "data.old/amp" the last "." is in the
// directory part, which gives "data.lib" and "data". A name without "." gains one.
// Names of any length are handled the same way.
OutputName derive_output_name(std::string_view input_name);
