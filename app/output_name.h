// The output file's name and the subcircuit name, both derived from the input name.
#pragma once

#include <string>
#include <string_view>

struct OutputName {
    std::string output_name;      // the input name without its extension, then ".lib"
    std::string subcircuit_name;  // the same without ".lib", with each byte that a SPICE
                                  // reader splits its words at or cannot read made "_"
};

// The extension is what follows the last "." of the file name itself (the part after
// the last "/"), unless that "." is its first character: "meas/amp.s2p" gives
// "meas/amp.lib", while "data.old/amp" and ".amp" have none and give "data.old/amp.lib"
// and ".amp.lib", so that the library always lies beside its input and never becomes
// a hidden file or an unrelated one. Names of any length are handled the same way.
OutputName derive_output_name(std::string_view input_name);
