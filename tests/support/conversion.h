// One conversion by the built binary in a scratch directory: the input file is written
// there under its own name, and the library is read back from beside it.
#pragma once

#include "support/test_support.h"

#include <string>
#include <string_view>
#include <vector>

struct Conversion {
    ProcessResult run;
    std::string library;  // the bytes of the written .lib file; empty when none was written
};

// `arguments` are the impedance words after the file name; `answer` is what standard input
// holds for the port-count prompt.
inline Conversion convert_file(const TempDir& dir, const std::string& input_name, std::string_view touchstone,
                               const std::vector<std::string>& impedances, std::string_view answer,
                               const std::string& library_name)
{
    write_file(dir.file(input_name), touchstone);
    std::vector<std::string> arguments{input_name};
    arguments.insert(arguments.end(), impedances.begin(), impedances.end());
    Conversion conversion;
    conversion.run = run_quorvel(arguments, dir.path(), answer);
    conversion.library = read_file(dir.file(library_name));
    return conversion;
}

// "amp.s2p" -> "amp.lib"
inline std::string library_name_for(const std::string& input_name)
{
    return input_name.substr(0, input_name.rfind('.')) + ".lib";
}
