/*
 * Splits one bracketed line into a keyword and the raw text after it, then offers two helpers for
 * that text: one isolates its first word, the other turns a word into a count. Nothing is copied:
 * the argument and word returned are views into the caller's line, which must outlive them.
 */
#include "touchstone/keyword_line.h"

#include "touchstone/number_reader.h"

#include <charconv>

namespace {

// Names are compared whole, inner spaces included, so "end" cannot catch "end information" and the
// order of rows does not matter.
constexpr struct {
    std::string_view name;  // in lower case, as it stands between the brackets
    Keyword keyword;
} KEYWORDS[] = {
    {"version", Keyword::VERSION},
    {"number of ports", Keyword::NUMBER_OF_PORTS},
    {"two-port data order", Keyword::TWO_PORT_DATA_ORDER},
    {"number of frequencies", Keyword::NUMBER_OF_FREQUENCIES},
    {"number of noise frequencies", Keyword::NUMBER_OF_NOISE_FREQUENCIES},
    {"reference", Keyword::REFERENCE},
    {"matrix format", Keyword::MATRIX_FORMAT},
    {"mixed-mode order", Keyword::MIXED_MODE_ORDER},
    {"begin information", Keyword::BEGIN_INFORMATION},
    {"end information", Keyword::END_INFORMATION},
    {"network data", Keyword::NETWORK_DATA},
    {"noise data", Keyword::NOISE_DATA},
    {"end", Keyword::END},
};

}  // namespace

KeywordLine read_keyword_line(std::string_view line)
{
    const std::size_t close = line.find(']');
    // A "!" before the closing bracket starts a comment: the bracket is then none.
    if (line.empty() || line[0] != '[' || close == std::string_view::npos || line.find('!') < close) {
        return {Keyword::UNKNOWN, {}};
    }
    // For "[Version] 2.0 ! x", `close` is 8, the name is "Version" and the argument ends up as "
    // 2.0 ", blanks kept.
    const std::string_view name = line.substr(1, close - 1);
    std::string_view argument = line.substr(close + 1);
    argument = argument.substr(0, argument.find('!'));
    for (const auto& known : KEYWORDS) {
        if (equal_ignoring_case(name, known.name)) {
            return {known.keyword, argument};
        }
    }
    return {Keyword::UNKNOWN, argument};
}

ArgumentWords argument_words(std::string_view argument)
{
    std::size_t i = 0;
    while (i < argument.size() && is_blank(argument[i])) {
        ++i;
    }
    const std::size_t start = i;
    while (i < argument.size() && !is_blank(argument[i])) {
        ++i;
    }
    ArgumentWords words{argument.substr(start, i - start), false};
    // Trailing blanks leave `more` false; only a further non-blank character sets it.
    while (i < argument.size()) {
        if (!is_blank(argument[i++])) {
            words.more = true;
        }
    }
    return words;
}

bool read_count(std::string_view word, long long& count)
{
    if (word.empty()) {
        return false;
    }
    // from_chars would accept a leading minus, so this loop refuses it first.
    for (char c : word) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    // On overflow, as with 9223372036854775808, from_chars reports an error and leaves `count`
    // unchanged.
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), count);
    return error == std::errc() && end == word.data() + word.size();
}
