#include "touchstone/option_line.h"

#include "touchstone/number_reader.h"

namespace {

constexpr int OPTION_WORDS = 6;

// ASCII only: bytes above 0x7F are no letters here, whatever the locale says.
bool same_upper_case(std::string_view word, std::string_view upper)
{
    if (word.size() != upper.size()) {
        return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
        char c = word[i];
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
        if (c != upper[i]) {
            return false;
        }
    }
    return true;
}

// Fills words[1..] with the first words of the line; returns how many there are. A word
// is a view into the text, so it is compared whole whatever its length.
int split_words(std::string_view text, std::string_view* words, int wanted)
{
    const std::size_t length = text.size();
    // The first word begins with the "#", which is not in the text.
    std::size_t i = 0;
    while (i < length && !is_blank(text[i])) {
        ++i;
    }
    words[1] = text.substr(0, i);
    int count = 1;
    while (count < wanted) {
        while (i < length && is_blank(text[i])) {
            ++i;
        }
        if (i == length) {
            break;
        }
        std::size_t start = i;
        while (i < length && !is_blank(text[i])) {
            ++i;
        }
        words[++count] = text.substr(start, i - start);
    }
    return count;
}

bool take_format(std::string_view word, DataFormat& format)
{
    if (same_upper_case(word, "DB")) {
        format = DataFormat::DB;
    } else if (same_upper_case(word, "MA")) {
        format = DataFormat::MA;
    } else if (same_upper_case(word, "RI")) {
        format = DataFormat::RI;
    } else {
        return false;
    }
    return true;
}

int unit_multiplier_of(std::string_view word)
{
    if (same_upper_case(word, "KHZ")) {
        return 1000;
    }
    if (same_upper_case(word, "MHZ")) {
        return 1000000;
    }
    if (same_upper_case(word, "GHZ")) {
        return 1000000000;
    }
    return 1;
}

}  // namespace

OptionLine read_option_words(std::string_view text)
{
    std::string_view words[OPTION_WORDS + 1];
    const int word_count = split_words(text, words, OPTION_WORDS);
    OptionLine option{};
    option.format_known = take_format(words[4], option.format);
    option.unit_multiplier = unit_multiplier_of(words[2]);
    if (word_count < OPTION_WORDS) {
        option.reference_read = true;
        option.reference_resistance = DEFAULT_REFERENCE_RESISTANCE;
    } else {
        option.reference_read = read_number_text(words[6], option.reference_resistance);
    }
    return option;
}
