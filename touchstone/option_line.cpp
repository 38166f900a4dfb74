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

template <typename Value>
struct OptionWord {
    std::string_view word;
    Value value;
};

// Sets `value` from the table's row of `word`; false when the word is none of them.
template <typename Value, std::size_t N>
bool take_word(std::string_view word, const OptionWord<Value> (&table)[N], Value& value)
{
    for (const OptionWord<Value>& row : table) {
        if (equal_ignoring_case(word, row.word)) {
            value = row.value;
            return true;
        }
    }
    return false;
}

constexpr OptionWord<int> UNITS[] = {{"HZ", 1}, {"KHZ", 1000}, {"MHZ", 1000000}, {"GHZ", 1000000000}};
constexpr OptionWord<ParameterKind> PARAMETERS[] = {{"S", ParameterKind::S},
                                                    {"Y", ParameterKind::Y},
                                                    {"Z", ParameterKind::Z},
                                                    {"H", ParameterKind::H},
                                                    {"G", ParameterKind::G}};
constexpr OptionWord<DataFormat> FORMATS[] = {{"DB", DataFormat::DB}, {"MA", DataFormat::MA}, {"RI", DataFormat::RI}};

bool take_unit(std::string_view word, int& multiplier)
{
    return take_word(word, UNITS, multiplier);
}

bool take_parameter(std::string_view word, ParameterKind& parameter)
{
    return take_word(word, PARAMETERS, parameter);
}

bool take_format(std::string_view word, DataFormat& format)
{
    return take_word(word, FORMATS, format);
}

// The "R" has been taken. False when the word after it holds no number, or when one of
// its numbers is no positive finite resistance.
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
        if (!is_resistance(value)) {
            return false;
        }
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
