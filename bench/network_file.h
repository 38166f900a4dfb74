// A Touchstone file read by the program's own reader, for the fit's bench and tests: the
// port count from the name's .sNp, every port at the file's own reference.
#pragma once

#include "model/network_data.h"

#include <string>

struct NetworkFile {
    NetworkData network;
    std::string error;  // empty when the file was read
};

NetworkFile read_network_file(const std::string& path);
