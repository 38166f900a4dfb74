#include "touchstone/header_reader.h"

#include "app/messages.h"

#include <string_view>

namespace {

constexpr int OPTION_WORDS = 6;
// The Touchstone format's own reference when the option line names none.
constexpr double DEFAULT_REFERENCE_RESISTANCE = 50.0;

inline bool is_blank(char c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D);
}

void skip_rest_of_line(InputStream& in)
{
    int c = read_char(in);
    while (c != '\n' && c != END_OF_INPUT) {
        c = read_char(in);
    }
}

// The opening "!" or "#" has been read. Fills line[1..] and returns how many characters
// were kept. A line too long for the buffer keeps its first LINE_CAPACITY - 1
// characters; the rest of it, up to its line feed, is passed over, so that the tail of
// a long comment is never taken for an option line or for frequency records.
int read_line(InputStream& in, char* line)
{
    line[0] = '*';
    int next_free = 1;
    for (;;) {
        int c = read_char(in);
        if (c == '\n' || c == END_OF_INPUT) {
            return next_free - 1;
        }
        if (next_free == LINE_CAPACITY) {
            skip_rest_of_line(in);
            return next_free - 1;
        }
        line[next_free++] = static_cast<char>(c);
    }
}

// ASCII only: bytes above 0x7F are no letters here, whatever the locale says.
void upper_case(char* text, int length)
{
    for (int i = 0; i < length; ++i) {
        if (text[i] >= 'a' && text[i] <= 'z') {
            text[i] = static_cast<char>(text[i] - 'a' + 'A');
        }
    }
}

// Fills words[1..] with the first words of the text; returns how many there are.
// A word is a view into the text, so it is compared whole whatever its length.
int split_words(const char* text, int length, std::string_view* words, int wanted)
{
    int count = 0;
    int i = 0;
    while (count < wanted) {
        while (i < length && is_blank(text[i])) {
            ++i;
        }
        if (i == length) {
            break;
        }
        int start = i;
        while (i < length && !is_blank(text[i])) {
            ++i;
        }
        words[++count] = std::string_view(text + start, static_cast<std::size_t>(i - start));
    }
    return count;
}

bool take_format(std::string_view word, DataFormat& format)
{
    if (word == "DB") {
        format = DataFormat::DB;
    } else if (word == "MA") {
        format = DataFormat::MA;
    } else if (word == "RI") {
        format = DataFormat::RI;
    } else {
        return false;
    }
    return true;
}

int unit_multiplier_of(std::string_view word)
{
    if (word == "KHZ") {
        return 1000;
    }
    if (word == "MHZ") {
        return 1000000;
    }
    if (word == "GHZ") {
        return 1000000000;
    }
    return 1;  // "HZ", and every word that names no unit
}

bool read_option_line(InputStream& in, OutputStream& out, NetworkData& network, char* line)
{
    int length = 1 + read_line(in, line);
    write_line(out, std::string_view(line, static_cast<std::size_t>(length)),
               static_cast<std::size_t>(length), true);
    upper_case(line, length);

    std::string_view words[OPTION_WORDS + 1];
    int word_count = split_words(line, length, words, OPTION_WORDS);
    if (!take_format(words[4], network.format)) {
        report_error(ERR_DATA_FORMAT);
        return false;
    }
    network.unit_multiplier = unit_multiplier_of(words[2]);
    if (word_count < OPTION_WORDS) {
        network.reference_resistance = DEFAULT_REFERENCE_RESISTANCE;
    } else {
        read_number_text(words[6], network.reference_resistance);
    }

    int ports = network.port_count < MAX_PORTS ? network.port_count : MAX_PORTS;
    for (int p = 1; p <= ports; ++p) {
        if (network.impedance_count == 0) {
            network.port_impedance[p] = network.reference_resistance;
        } else {
            read_number_text(network.impedance_text[p], network.port_impedance[p]);
        }
    }
    return true;
}

}  // namespace

int copy_comment_lines(InputStream& in, OutputStream& out, char* line, int c)
{
    while (c == '!') {
        int length = 1 + read_line(in, line);
        write_line(out, std::string_view(line, static_cast<std::size_t>(length)), LINE_CAPACITY, true);
        c = read_char(in);
    }
    return c;
}

bool read_header(InputStream& in, OutputStream& out, NetworkData& network)
{
    char line[LINE_CAPACITY];
    int c = copy_comment_lines(in, out, line, read_char(in));
    // Whatever stands between the leading comments and the "#" is passed over uncopied.
    while (c != '#') {
        if (c == END_OF_INPUT) {
            report_error(ERR_NO_OPTION_LINE);
            return false;
        }
        c = read_char(in);
    }
    if (!read_option_line(in, out, network, line)) {
        return false;
    }
    c = copy_comment_lines(in, out, line, read_char(in));
    // The header's lines reach the file before the records are read.
    flush_output(out);
    push_back_char(in, c);
    return true;
}
