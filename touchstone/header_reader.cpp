#include "touchstone/header_reader.h"

#include "touchstone/number_reader.h"
#include "touchstone/option_line.h"

namespace {

// The copy of a line is a "*" and the kept text: LINE_CAPACITY characters at most.
constexpr std::size_t KEPT_LINE_LENGTH = LINE_CAPACITY - 1;

// The opening "!" or "#" has been read. The rest of a line too long to keep is passed
// over up to its line feed, so that the tail of a long comment is never taken for an
// option line or for frequency records.
std::string_view read_line(HeaderReader& header, InputStream& in)
{
    std::size_t length = 0;
    for (;;) {
        int c = read_char(in);
        if (c == '\n' || c == END_OF_INPUT) {
            break;
        }
        if (length == KEPT_LINE_LENGTH) {
            skip_past_line_feed(in);
            break;
        }
        header.line[length++] = static_cast<char>(c);
    }
    return std::string_view(header.line, length);
}

HeaderLine finish(HeaderReader& header, HeaderLineKind ending)
{
    header.stage = HeaderStage::FINISHED;
    header.ending = ending;
    return {ending, {}};
}

HeaderLine comment_line(HeaderReader& header, InputStream& in)
{
    std::string_view text = read_line(header, in);
    header.next = read_char(in);
    return {HeaderLineKind::COMMENT_LINE, text};
}

// One reference serves every port; a list must name each port once. Any other count
// means the line was written for another port count, so whatever R is used would be a
// guess, also when the command line replaces the references.
bool reference_count_fits(const OptionLine& option, int port_count)
{
    return option.reference_count <= 1 || option.reference_count == port_count;
}

HeaderLine option_line(HeaderReader& header, InputStream& in, NetworkData& network)
{
    std::string_view text = read_line(header, in);
    OptionLine option = read_option_words(text);
    if (!option.accepted || !reference_count_fits(option, network.port_count)) {
        // The line is still handed out, so that its copy comes before the refusal.
        finish(header, HeaderLineKind::BAD_FORMAT);
        return {HeaderLineKind::OPTION_LINE, text};
    }
    network.format = option.format;
    network.parameter = option.parameter;
    network.unit_multiplier = option.unit_multiplier;
    network.reference_resistance = option.reference_resistance;
    int ports = network.port_count < MAX_PORTS ? network.port_count : MAX_PORTS;
    for (int p = 1; p <= ports; ++p) {
        network.file_reference[p] =
            option.reference_count > 1 ? option.references[p - 1] : network.reference_resistance;
        if (network.impedance_count == 0) {
            network.port_impedance[p] = network.file_reference[p];
        } else {
            read_number_text(network.impedance_text[p], network.port_impedance[p]);
        }
    }
    header.stage = HeaderStage::TRAILING_COMMENTS;
    header.next = read_char(in);
    return {HeaderLineKind::OPTION_LINE, text};
}

}  // namespace

HeaderLine read_header_line(HeaderReader& header, InputStream& in, NetworkData& network)
{
    switch (header.stage) {
    case HeaderStage::START:
        skip_byte_order_mark(in);
        header.next = read_char(in);
        header.stage = HeaderStage::LEADING_COMMENTS;
        [[fallthrough]];
    case HeaderStage::LEADING_COMMENTS:
        if (header.next == '!') {
            return comment_line(header, in);
        }
        // Whatever stands between the leading comments and the "#" is passed over uncopied;
        // a "#" inside a comment there opens no option line.
        while (header.next != '#') {
            if (header.next == END_OF_INPUT) {
                return finish(header, HeaderLineKind::NO_OPTION_LINE);
            }
            if (header.next == '!') {
                skip_past_line_feed(in);
            }
            header.next = read_char(in);
        }
        return option_line(header, in, network);
    case HeaderStage::TRAILING_COMMENTS:
        if (header.next == '!') {
            return comment_line(header, in);
        }
        // The records begin with the character that opened no comment line.
        push_back_char(in, header.next);
        return finish(header, HeaderLineKind::END_OF_HEADER);
    case HeaderStage::FINISHED:
        break;
    }
    return {header.ending, {}};
}
