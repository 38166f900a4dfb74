#include "touchstone/header_reader.h"

#include "touchstone/keyword_line.h"
#include "touchstone/number_reader.h"
#include "touchstone/option_line.h"

namespace {

// The copy of a line is a "*" and the kept text: LINE_CAPACITY characters at most.
constexpr std::size_t KEPT_LINE_LENGTH = LINE_CAPACITY - 1;

constexpr std::string_view VERSION_KEYWORD = "[version]";

// Reads the rest of a line into the buffer after the `length` characters already there,
// keeping at most `capacity` in all. The rest of a line too long to keep is passed over
// up to its line feed, so that the tail of a long comment is never taken for an option
// line or for frequency records.
std::string_view read_rest_of_line(HeaderReader& header, InputStream& in, std::size_t length, std::size_t capacity)
{
    for (;;) {
        int c = read_char(in);
        if (c == '\n' || c == END_OF_INPUT) {
            break;
        }
        if (length == capacity) {
            skip_past_line_feed(in);
            break;
        }
        header.line[length++] = static_cast<char>(c);
    }
    return std::string_view(header.line, length);
}

// The opening "!" or "#" has been read.
std::string_view read_line(HeaderReader& header, InputStream& in)
{
    return read_rest_of_line(header, in, 0, KEPT_LINE_LENGTH);
}

HeaderLine refuse(HeaderReader& header, RefusalKind refusal, std::string_view datum = {})
{
    header.stage = HeaderStage::FINISHED;
    header.ending = HeaderLineKind::REFUSED;
    header.refusal = refusal;
    return {HeaderLineKind::REFUSED, datum, refusal};
}

HeaderLine end_of_header(HeaderReader& header)
{
    header.stage = HeaderStage::FINISHED;
    header.ending = HeaderLineKind::END_OF_HEADER;
    return {HeaderLineKind::END_OF_HEADER, {}, {}};
}

HeaderLine handed_out(HeaderLineKind kind, std::string_view text)
{
    return {kind, text, {}};
}

HeaderLine comment_line(HeaderReader& header, InputStream& in)
{
    std::string_view text = read_line(header, in);
    header.next = read_char(in);
    return handed_out(HeaderLineKind::COMMENT_LINE, text);
}

// One reference serves every port; a list must name each port once. Any other count
// means the line was written for another port count, so whatever R is used would be a
// guess, also when the command line replaces the references.
bool reference_count_fits(const OptionLine& option, int port_count)
{
    return option.reference_count <= 1 || option.reference_count == port_count;
}

// The file's references, port p's at references[p - 1].
void take_file_references(HeaderReader& header, const double* references)
{
    for (int p = 1; p <= stored_port_count(header.port_count); ++p) {
        header.result.references[static_cast<std::size_t>(p - 1)] = references[p - 1];
    }
}

// The option line's text has been read into `text`. False when it is refused.
bool take_option_line(std::string_view text, HeaderReader& header)
{
    OptionLine option = read_option_words(text);
    if (!option.accepted || !reference_count_fits(option, header.port_count)) {
        return false;
    }
    header.result.format = option.format;
    header.result.parameter = option.parameter;
    header.result.unit_multiplier = option.unit_multiplier;
    if (option.reference_count <= 1) {
        for (double& reference : option.references) {
            reference = option.reference_resistance;
        }
    }
    take_file_references(header, option.references);
    return true;
}

HeaderLine option_line(HeaderReader& header, InputStream& in)
{
    std::string_view text = read_line(header, in);
    if (!take_option_line(text, header)) {
        // The line is still handed out, so that its copy comes before the refusal.
        refuse(header, RefusalKind::BAD_FORMAT);
        return handed_out(HeaderLineKind::OPTION_LINE, text);
    }
    header.stage = HeaderStage::TRAILING_COMMENTS;
    header.next = read_char(in);
    return handed_out(HeaderLineKind::OPTION_LINE, text);
}

// header.next is the "[" that opens the first line that is neither empty nor a comment.
// True, with the whole line read, when it is the [Version] keyword; otherwise
// header.next is the first character that differs from it, which the search for the
// "#" goes on with: the characters passed hold neither "#" nor "!" nor a line feed.
bool read_version_keyword(HeaderReader& header, InputStream& in, std::string_view& line)
{
    std::size_t length = 0;
    int c = header.next;
    while (length < VERSION_KEYWORD.size()) {
        if (c == END_OF_INPUT || ascii_lower(static_cast<char>(c)) != VERSION_KEYWORD[length]) {
            header.next = c;
            return false;
        }
        header.line[length++] = static_cast<char>(c);
        c = read_char(in);
    }
    push_back_char(in, c);
    line = read_rest_of_line(header, in, length, KEPT_LINE_LENGTH);
    return true;
}

HeaderLine version_line(HeaderReader& header, InputStream& in, std::string_view line)
{
    const ArgumentWords words = argument_words(read_keyword_line(line).argument);
    if (words.more || (words.first != "2.0" && words.first != "2.1")) {
        return refuse(header, RefusalKind::NOT_UNDERSTOOD, line);
    }
    header.result.version_2 = true;
    header.result.values_in_units = true;
    header.stage = HeaderStage::VERSION_2;
    header.next = read_char(in);
    return handed_out(HeaderLineKind::KEYWORD_LINE, line);
}

// Before the option line: the leading comment lines are over, and whatever stands before
// the "#" is passed over uncopied, unless it is the [Version] line of a version 2 file.
// A "#" inside a comment there opens no option line.
HeaderLine search_option_line(HeaderReader& header, InputStream& in)
{
    for (;;) {
        const int c = header.next;
        if (c == '#') {
            return option_line(header, in);
        }
        if (c == END_OF_INPUT) {
            return refuse(header, RefusalKind::NO_OPTION_LINE);
        }
        if (c == '!' || c == '\n') {
            if (c == '!') {
                skip_past_line_feed(in);
            }
            header.at_line_start = true;
            header.next = read_char(in);
            continue;
        }
        if (is_blank(c)) {
            header.next = read_char(in);
            continue;
        }
        const bool first_line = header.at_line_start && !header.first_line_seen;
        header.at_line_start = false;
        if (first_line) {
            header.first_line_seen = true;
            std::string_view line;
            if (c == '[') {
                if (read_version_keyword(header, in, line)) {
                    return version_line(header, in, line);
                }
                // header.next is a character still to be looked at.
                continue;
            }
        }
        header.next = read_char(in);
    }
}

// ---- version 2 -------------------------------------------------------------------------

constexpr std::string_view NETWORK_DATA_TEXT = "[Network Data]";
constexpr std::string_view REFERENCE_TEXT = "[Reference]";

// Takes the numbers of a [Reference] line or of a line that continues it. False when a
// word is no number, a number no resistance, or there are more numbers than ports.
bool take_references(Version2Keywords& keywords, std::string_view text, int port_count)
{
    text = text.substr(0, text.find('!'));
    for (;;) {
        const ArgumentWords words = argument_words(text);
        if (words.first.empty()) {
            break;
        }
        double value = 0.0;
        if (!read_number_text(words.first, value) || !is_resistance(value) ||
            keywords.reference_count >= port_count) {
            return false;
        }
        keywords.references[keywords.reference_count++] = value;
        text = text.substr(static_cast<std::size_t>(words.first.data() + words.first.size() - text.data()));
    }
    keywords.references_pending = keywords.reference_count < port_count;
    return true;
}

// [Network Data]: everything that must have been said has been, and it takes effect.
HeaderLine begin_network_data(HeaderReader& header)
{
    Version2Keywords& keywords = header.keywords;
    if (!keywords.option_line_seen) {
        return refuse(header, RefusalKind::NO_OPTION_LINE);
    }
    if (!keywords.ports_given) {
        return refuse(header, RefusalKind::PORTS_MISSING);
    }
    if (header.port_count == 2 && !keywords.order_given) {
        return refuse(header, RefusalKind::NOT_UNDERSTOOD, "[Two-Port Data Order]");
    }
    if (!keywords.frequencies_given) {
        return refuse(header, RefusalKind::NOT_UNDERSTOOD, "[Number of Frequencies]");
    }
    if (keywords.reference_count > 0) {
        take_file_references(header, keywords.references);
    }
    header.result.announced_points = keywords.frequencies;
    header.result.two_port_rows = keywords.two_port_rows;
    header.result.matrix_format = keywords.matrix_format;
    return end_of_header(header);
}

// A keyword line between the option line and [Network Data].
HeaderLine keyword_line(HeaderReader& header, InputStream& in, std::string_view line)
{
    Version2Keywords& keywords = header.keywords;
    const KeywordLine keyword = read_keyword_line(line);
    const ArgumentWords words = argument_words(keyword.argument);
    long long count = 0;
    switch (keyword.keyword) {
    case Keyword::NUMBER_OF_PORTS:
        if (words.more || !read_count(words.first, count)) {
            return refuse(header, RefusalKind::NOT_UNDERSTOOD, line);
        }
        if (count != header.port_count) {
            return refuse(header, RefusalKind::PORTS_MISMATCH, words.first);
        }
        keywords.ports_given = true;
        break;
    case Keyword::TWO_PORT_DATA_ORDER:
        if (words.more || (words.first != "12_21" && words.first != "21_12")) {
            return refuse(header, RefusalKind::NOT_UNDERSTOOD, line);
        }
        keywords.order_given = true;
        keywords.two_port_rows = words.first == "12_21";
        break;
    case Keyword::NUMBER_OF_FREQUENCIES:
    case Keyword::NUMBER_OF_NOISE_FREQUENCIES:
        if (words.more || !read_count(words.first, count)) {
            return refuse(header, RefusalKind::NOT_UNDERSTOOD, line);
        }
        if (keyword.keyword == Keyword::NUMBER_OF_FREQUENCIES) {
            keywords.frequencies_given = true;
            keywords.frequencies = count;
        }
        break;
    case Keyword::REFERENCE:
        keywords.reference_count = 0;
        if (!take_references(keywords, keyword.argument, header.port_count)) {
            return refuse(header, RefusalKind::NOT_UNDERSTOOD, line);
        }
        break;
    case Keyword::MATRIX_FORMAT:
        if (words.more) {
            return refuse(header, RefusalKind::NOT_UNDERSTOOD, line);
        } else if (equal_ignoring_case(words.first, "full")) {
            keywords.matrix_format = MatrixFormat::FULL;
        } else if (equal_ignoring_case(words.first, "lower")) {
            keywords.matrix_format = MatrixFormat::LOWER;
        } else if (equal_ignoring_case(words.first, "upper")) {
            keywords.matrix_format = MatrixFormat::UPPER;
        } else {
            return refuse(header, RefusalKind::NOT_UNDERSTOOD, line);
        }
        break;
    case Keyword::MIXED_MODE_ORDER:
        return refuse(header, RefusalKind::MIXED_MODE);
    case Keyword::BEGIN_INFORMATION:
        keywords.in_information = true;
        break;
    case Keyword::NETWORK_DATA:
        return begin_network_data(header);
    case Keyword::NOISE_DATA:
    case Keyword::END:
        // The network data would have had to come before them.
        return refuse(header, RefusalKind::NOT_UNDERSTOOD, NETWORK_DATA_TEXT);
    case Keyword::VERSION:
    case Keyword::END_INFORMATION:
    case Keyword::UNKNOWN:
        return refuse(header, RefusalKind::NOT_UNDERSTOOD, line);
    }
    header.next = read_char(in);
    return handed_out(HeaderLineKind::KEYWORD_LINE, line);
}

// One line of a version 2 header. Leading blanks and empty lines are passed over.
HeaderLine version_2_line(HeaderReader& header, InputStream& in)
{
    Version2Keywords& keywords = header.keywords;
    for (;;) {
        int c = header.next;
        while (is_blank(c)) {
            c = read_char(in);
        }
        if (c == END_OF_INPUT) {
            return refuse(header, RefusalKind::NOT_UNDERSTOOD,
                          keywords.references_pending ? REFERENCE_TEXT : NETWORK_DATA_TEXT);
        }
        // "!" and "#" open their lines as in version 1 and are not kept; every other
        // line is kept from its first character.
        std::string_view line;
        if (c == '!' || c == '#') {
            line = read_line(header, in);
        } else {
            header.line[0] = static_cast<char>(c);
            line = read_rest_of_line(header, in, 1, KEPT_LINE_LENGTH);
        }
        if (keywords.in_information) {
            // Free text: passed over, up to and with the keyword that ends it.
            header.next = read_char(in);
            if (c == '[' && read_keyword_line(line).keyword == Keyword::END_INFORMATION) {
                keywords.in_information = false;
                return handed_out(HeaderLineKind::KEYWORD_LINE, line);
            }
            continue;
        }
        if (c == '!') {
            header.next = read_char(in);
            return handed_out(HeaderLineKind::COMMENT_LINE, line);
        }
        if (keywords.references_pending) {
            if (c == '[' || c == '#' || !take_references(keywords, line, header.port_count)) {
                return refuse(header, RefusalKind::NOT_UNDERSTOOD, REFERENCE_TEXT);
            }
            header.next = read_char(in);
            return handed_out(HeaderLineKind::KEYWORD_LINE, line);
        }
        if (c == '#') {
            // Only one option line: a second "#" line is no line of this format.
            if (keywords.option_line_seen) {
                header.line[0] = '#';
                return refuse(header, RefusalKind::NOT_UNDERSTOOD, std::string_view(header.line, 1));
            }
            keywords.option_line_seen = true;
            if (!take_option_line(line, header)) {
                refuse(header, RefusalKind::BAD_FORMAT);
                return handed_out(HeaderLineKind::OPTION_LINE, line);
            }
            header.next = read_char(in);
            return handed_out(HeaderLineKind::OPTION_LINE, line);
        }
        if (c != '[') {
            return refuse(header, RefusalKind::NOT_UNDERSTOOD, line);
        }
        return keyword_line(header, in, line);
    }
}

}  // namespace

HeaderLine read_header_line(HeaderReader& header, InputStream& in, int port_count)
{
    header.port_count = port_count;
    switch (header.stage) {
    case HeaderStage::START:
        skip_byte_order_mark(in);
        header.next = read_char(in);
        header.stage = HeaderStage::LEADING_COMMENTS;
        header.at_line_start = true;
        [[fallthrough]];
    case HeaderStage::LEADING_COMMENTS:
        if (header.next == '!') {
            return comment_line(header, in);
        }
        return search_option_line(header, in);
    case HeaderStage::TRAILING_COMMENTS:
        if (header.next == '!') {
            return comment_line(header, in);
        }
        // The records begin with the character that opened no comment line.
        push_back_char(in, header.next);
        return end_of_header(header);
    case HeaderStage::VERSION_2:
        return version_2_line(header, in);
    case HeaderStage::FINISHED:
        break;
    }
    return {header.ending, {}, header.refusal};
}
