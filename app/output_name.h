// The output file's name and the subcircuit name, both derived from the input name.
#pragma once

#include <string>
#include <string_view>

struct OutputName {
    std::string output_name;      // the input name without its extension, then ".lib"
    std::string subcircuit_name;  // the same without ".lib", made safe for a SPICE reader
};

// The extension is what follows the last "." of the file name itself (the part after
// the last "/"), unless that "." is its first character: "meas/amp.s2p" gives
// "meas/amp.lib", while "data.old/amp" and ".amp" have none and give "data.old/amp.lib"
// and ".amp.lib", so that the library always lies beside its input and never becomes
// a hidden file or an unrelated one. Names of any length are handled the same way.
OutputName derive_output_name(std::string_view input_name);

// A SPICE reader splits the ".SUBCKT" line at blanks, commas, "=" and parentheses, so
// "1 dB" would be read as the name "1" and an extra pin: each such character becomes "_".
// A byte that is not part of a valid UTF-8 sequence becomes "_" as well, since a reader
// that takes its input as UTF-8 refuses the whole file for it; valid UTF-8 stays.
std::string safe_subcircuit_name(std::string_view stem);
