/*
 * Turns a file name into a network in steps that build on each other: the name gives the port
 * count, the header is read with that count, and its result sets the format, unit and impedances
 * before the records are read. A step that fails leaves its reason in the error text, so a caller
 * looks there before using the network.
 */
#include "bench/network_file.h"

#include "app/port_suffix.h"
#include "touchstone/header_reader.h"
#include "touchstone/input_stream.h"
#include "touchstone/keyword_line.h"
#include "touchstone/record_reader.h"

#include <memory>

NetworkFile read_network_file(const std::string& path)
{
    NetworkFile file;
    long long ports = 0;
    if (!read_count(port_count_in_name(path.c_str()), ports) || ports < 1 || ports > MAX_PORTS) {
        file.error = "the name does not end in .sNp with 1 to 8 ports";
        return file;
    }
    // Both hold buffers too large for the stack.
    auto in = std::make_unique<InputStream>();
    auto header = std::make_unique<HeaderReader>();
    if (!open_input_file(*in, path.c_str())) {
        file.error = "cannot open the file";
        return file;
    }
    NetworkData& network = file.network;
    network.port_count = static_cast<int>(ports);
    for (;;) {
        const HeaderLine line = read_header_line(*header, *in, network.port_count);
        if (line.kind == HeaderLineKind::END_OF_HEADER) {
            break;
        }
        if (line.kind == HeaderLineKind::REFUSED) {
            close_input(*in);
            file.error = "the header is refused";
            return file;
        }
    }
    const TouchstoneHeader& touchstone = header->result;
    network.format = touchstone.format;
    network.unit_multiplier = touchstone.unit_multiplier;
    network.port_impedance = touchstone.references;
    network.points = Points(network.port_count, static_cast<double>(touchstone.unit_multiplier));
    // Running out of memory is the one ending reported here; with any other, the error text stays
    // empty.
    if (read_frequency_records(*in, touchstone, network).ending == RecordEnding::NO_MEMORY) {
        file.error = "not enough memory for the points";
    }
    return file;
}
