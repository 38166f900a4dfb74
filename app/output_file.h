// The library file on disk. It is written under a temporary name beside the file it
// becomes and renamed over that name only once it is complete, so that a refused or
// failed run leaves an existing library as it was and no partial one anywhere. A run
// ended by SIGINT, SIGTERM, SIGHUP or SIGPIPE removes the temporary file on its way out.
#pragma once

#include "netlist/output_stream.h"

#include <string>

struct OutputFile {
    std::string final_name;      // where a completed library goes, symbolic links followed
    std::string temporary_name;  // empty when the output is written in place
};

// Opens the library of `name` into `out`. A regular file, or a name that does not exist
// yet (also at the end of symbolic links), is written to a new temporary file in the
// directory of the file it becomes, with the permission bits of the file it replaces;
// anything else (a device, a pipe) is opened as it stands. False when it cannot be
// opened, with nothing left behind; an existing library that this user cannot write
// counts as one that cannot be opened.
bool open_library(OutputFile& file, OutputStream& out, const std::string& name);

// Closes the stream and renames the temporary file over the final name. False when a
// write, the close or the rename failed; the temporary file is then removed.
bool commit_library(OutputFile& file, OutputStream& out);

// Closes the stream and removes the temporary file: the final name is not touched.
void abandon_library(OutputFile& file, OutputStream& out);
