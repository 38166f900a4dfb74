#include "app/output_name.h"

namespace {

bool separates_spice_words(char c)
{
    return c == ' ' || (c >= 0x09 && c <= 0x0D) || c == ',' || c == '=' || c == '(' || c == ')';
}

bool is_continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 when there
// is none: no overlong forms, no surrogates, nothing above U+10FFFF.
std::size_t utf8_sequence_length(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t length = 0;
    unsigned char second_low = 0x80;
    unsigned char second_high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) {
            second_low = 0xA0;
        } else if (lead == 0xED) {
            second_high = 0x9F;
        }
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) {
            second_low = 0x90;
        } else if (lead == 0xF4) {
            second_high = 0x8F;
        }
    } else {
        return 0;
    }
    if (text.size() < length) {
        return 0;
    }
    const auto second = static_cast<unsigned char>(text[1]);
    if (second < second_low || second > second_high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (!is_continuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return length;
}

// A SPICE reader splits the ".SUBCKT" line at blanks, commas, "=" and parentheses, so
// "1 dB" would be read as the name "1" and an extra pin: each such character becomes "_".
// A byte that is not part of a valid UTF-8 sequence becomes "_" as well, since a reader
// that takes its input as UTF-8 refuses the whole file for it; valid UTF-8 stays.
std::string safe_subcircuit_name(std::string_view stem)
{
    std::string name;
    name.reserve(stem.size());
    std::size_t at = 0;
    while (at < stem.size()) {
        const std::size_t length = utf8_sequence_length(stem.substr(at));
        if (length == 0) {
            name.push_back('_');
            ++at;
        } else if (length == 1) {
            name.push_back(separates_spice_words(stem[at]) ? '_' : stem[at]);
            ++at;
        } else {
            name.append(stem.substr(at, length));
            at += length;
        }
    }
    return name;
}

// Where the extension's "." lies, or npos when the file name has no extension.
std::size_t extension_dot(std::string_view input_name)
{
    const std::size_t slash = input_name.rfind('/');
    const std::size_t file_start = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t dot = input_name.rfind('.');
    if (dot == std::string_view::npos || dot <= file_start) {
        return std::string_view::npos;
    }
    return dot;
}

}  // namespace

OutputName derive_output_name(std::string_view input_name)
{
    const std::size_t dot = extension_dot(input_name);
    std::string_view stem = dot == std::string_view::npos ? input_name : input_name.substr(0, dot);
    OutputName name;
    name.output_name.reserve(stem.size() + 4);
    name.output_name.append(stem);
    name.output_name.append(".lib");
    name.subcircuit_name = safe_subcircuit_name(stem);
    return name;
}
