#include "touchstone/option_line.h"

#include "touchstone/letter_case.h"
#include "touchstone/number_reader.h"

namespace {

// The words of a text, one per call: a view into the text, so a word is compared whole
// whatever its length. Empty when the text has no more.
struct WordCursor {
    std::string_view rest;

    std::string_view next()
    {
        std::size_t i = 0;
        while (i < rest.size() && is_blank(rest[i])) {
            ++i;
        }
        std::size_t start = i;
        while (i < rest.size() && !is_blank(rest[i])) {
            ++i;
        }
        std::string_view word = rest.substr(start, i - start);
        rest.remove_prefix(i);
        return word;
    }

    std::string_view peek() const
    {
        WordCursor copy = *this;
        return copy.next();
    }
};

bool take_unit(std::string_view word, int& multiplier)
{
    static constexpr struct {
        std::string_view word;
        int multiplier;
    } UNITS[] = {{"HZ", 1}, {"KHZ", 1000}, {"MHZ", 1000000}, {"GHZ", 1000000000}};
    for (const auto& unit : UNITS) {
        if (equal_ignoring_case(word, unit.word)) {
            multiplier = unit.multiplier;
            return true;
        }
    }
    return false;
}

bool take_parameter(std::string_view word, ParameterKind& parameter)
{
    static constexpr struct {
        std::string_view word;
        ParameterKind parameter;
    } PARAMETERS[] = {{"S", ParameterKind::S},
                      {"Y", ParameterKind::Y},
                      {"Z", ParameterKind::Z},
                      {"H", ParameterKind::H},
                      {"G", ParameterKind::G}};
    for (const auto& kind : PARAMETERS) {
        if (equal_ignoring_case(word, kind.word)) {
            parameter = kind.parameter;
            return true;
        }
    }
    return false;
}

bool take_format(std::string_view word, DataFormat& format)
{
    static constexpr struct {
        std::string_view word;
        DataFormat format;
    } FORMATS[] = {{"DB", DataFormat::DB}, {"MA", DataFormat::MA}, {"RI", DataFormat::RI}};
    for (const auto& kind : FORMATS) {
        if (equal_ignoring_case(word, kind.word)) {
            format = kind.format;
            return true;
        }
    }
    return false;
}

// The "R" has been taken. False when the word after it holds no number.
bool take_references(WordCursor& words, OptionLine& option)
{
    double value = 0.0;
    if (words.peek().empty()) {
        return true;
    }
    if (!read_number_text(words.next(), value)) {
        return false;
    }
    option.reference_count = 0;
    for (;;) {
        if (option.reference_count < MAX_PORTS) {
            option.references[option.reference_count] = value;
        }
        ++option.reference_count;
        if (!read_number_text(words.peek(), value)) {
            return true;
        }
        words.next();
    }
}

}  // namespace

OptionLine read_option_words(std::string_view text)
{
    OptionLine option{};
    option.format = DataFormat::MA;
    option.parameter = ParameterKind::S;
    option.unit_multiplier = DEFAULT_UNIT_MULTIPLIER;
    option.accepted = true;

    WordCursor words{text.substr(0, text.find('!'))};
    for (std::string_view word = words.next(); !word.empty(); word = words.next()) {
        if (take_unit(word, option.unit_multiplier) || take_parameter(word, option.parameter) ||
            take_format(word, option.format)) {
            continue;
        }
        if (!equal_ignoring_case(word, "R") || !take_references(words, option)) {
            option.accepted = false;
            break;
        }
    }
    option.reference_resistance = option.reference_count > 0 ? option.references[0] : DEFAULT_REFERENCE_RESISTANCE;
    return option;
}
