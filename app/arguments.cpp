#include "app/arguments.h"

#include "app/port_suffix.h"
#include "fit/vector_fit.h"
#include "touchstone/keyword_line.h"
#include "touchstone/letter_case.h"
#include "touchstone/number_reader.h"

#include <algorithm>
#include <cmath>
#include <string>

Refusal usage_refusal(int highest)
{
    return Refusal{RefusalKind::USAGE, std::to_string(highest)};
}

Refusal port_count_refusal(int highest)
{
    return Refusal{RefusalKind::PORT_COUNT, std::to_string(highest)};
}

namespace {

constexpr std::string_view RATIONAL = "--rational";
constexpr std::string_view ORDER_OPTION = "--rational-order";
constexpr std::string_view ERROR_OPTION = "--rational-error";
constexpr std::string_view PASSIVE_OPTION = "--rational-passive";

bool is_rational_option(std::string_view word)
{
    return word == ORDER_OPTION || word == ERROR_OPTION || word == PASSIVE_OPTION;
}

// "yes" or "no", as typed: no other spelling is taken.
bool read_passive_choice(std::string_view word, PassiveChoice& choice)
{
    if (word == "yes") {
        choice = PassiveChoice::yes;
        return true;
    }
    if (word == "no") {
        choice = PassiveChoice::no;
        return true;
    }
    return false;
}

// A whole number of poles, in decimal digits alone.
bool read_order(std::string_view word, int& order)
{
    long long count = 0;
    if (!read_count(word, count) || count < 1 || count > RATIONAL_ORDER_LIMIT) {
        return false;
    }
    order = static_cast<int>(count);
    return true;
}

// A number that is the whole word, as the Touchstone reader reads one; a relative error
// of 1 or more is met by a model of nothing.
bool read_error_target(std::string_view word, double& target)
{
    const auto* const first = reinterpret_cast<const unsigned char*>(word.data());
    const auto* const last = first + word.size();
    double value = 0.0;
    const NumberScan scan = scan_number(first, last, value);
    if (!scan.found || scan.ptr != last || !(value > 0.0 && value < 1.0)) {
        return false;
    }
    target = value;
    return true;
}

// The options after "--rational", up to the input name; `next` is then the input name's
// index.
std::optional<Refusal> parse_rational_options(int argument_count, const char* const* arguments, int& next,
                                              RationalArguments& rational)
{
    bool order_given = false;
    bool error_given = false;
    bool passive_given = false;
    while (next < argument_count && std::string_view(arguments[next]).starts_with("--")) {
        const std::string_view option = arguments[next];
        if (!is_rational_option(option)) {
            return Refusal{RefusalKind::UNKNOWN_OPTION, std::string(option)};
        }
        bool& given = option == ORDER_OPTION ? order_given : option == ERROR_OPTION ? error_given : passive_given;
        if (given) {
            return Refusal{RefusalKind::REPEATED_OPTION, std::string(option)};
        }
        given = true;
        // An option that ends the command line leaves no input name either.
        if (next + 1 >= argument_count) {
            return usage_refusal(ONE_CHARACTER_PORTS);
        }
        const std::string_view value = arguments[next + 1];
        if (option == ORDER_OPTION && !read_order(value, rational.order)) {
            return Refusal{RefusalKind::BAD_ORDER, std::string(value)};
        }
        if (option == ERROR_OPTION && !read_error_target(value, rational.error_target)) {
            return Refusal{RefusalKind::BAD_ERROR_TARGET, std::string(value)};
        }
        if (option == PASSIVE_OPTION && !read_passive_choice(value, rational.passive)) {
            return Refusal{RefusalKind::BAD_PASSIVE_CHOICE, std::string(value)};
        }
        next += 2;
    }
    return std::nullopt;
}

}  // namespace

Result<Arguments> parse_arguments(int argument_count, const char* const* arguments)
{
    Arguments parsed;
    int first = 0;
    if (argument_count >= 1) {
        const std::string_view word = arguments[0];
        if (is_rational_option(word)) {
            return Refusal{RefusalKind::OPTION_WITHOUT_RATIONAL, std::string(word)};
        }
        if (word == RATIONAL) {
            RationalArguments rational;
            first = 1;
            if (std::optional<Refusal> refusal = parse_rational_options(argument_count, arguments, first, rational)) {
                return *refusal;
            }
            parsed.rational = rational;
        }
    }
    // The input name and the impedances, as without the options.
    const int words = argument_count - first;
    const char* const* rest = arguments + first;
    if (words < 1) {
        return usage_refusal(ONE_CHARACTER_PORTS);
    }
    parsed.input_name = rest[0];
    if (words == 1) {
        return parsed;
    }
    if (words < 3) {
        return usage_refusal(ONE_CHARACTER_PORTS);
    }
    if (words > MAX_PORTS + 1) {
        return usage_refusal(MAX_PORTS);
    }
    parsed.port_count = words - 1;
    PortValues impedances{};
    for (int port = 1; port <= parsed.port_count; ++port) {
        const Result<double> ohms = impedance_from_word(rest[port]);
        if (!ohms.ok()) {
            return ohms.refusal();
        }
        impedances[static_cast<std::size_t>(port - 1)] = ohms.value();
    }
    parsed.impedances = impedances;
    return parsed;
}

Result<int> port_count_from_answer(int answer)
{
    if (answer == '0') {
        return usage_refusal(ONE_CHARACTER_PORTS);
    }
    if (answer >= '1' && answer <= '0' + ONE_CHARACTER_PORTS) {
        return answer - '0';
    }
    return port_count_refusal(ONE_CHARACTER_PORTS);
}

bool announces_many_ports(std::string_view input_name)
{
    // The digits come without leading zeros, so more than one of them is 10 or more.
    const std::string_view announced = port_count_in_name(input_name);
    return announced.size() > 1 || (announced.size() == 1 && announced[0] > '0' + ONE_CHARACTER_PORTS);
}

Result<int> port_count_from_line(std::string_view line)
{
    auto is_blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::size_t at = 0;
    while (at < line.size() && is_blank(line[at])) {
        ++at;
    }
    const std::size_t digits_start = at;
    // Held to MAX_PORTS + 1, so that a long run of digits cannot overflow.
    int value = 0;
    while (at < line.size() && line[at] >= '0' && line[at] <= '9') {
        value = std::min(value * 10 + (line[at] - '0'), MAX_PORTS + 1);
        ++at;
    }
    const bool has_digits = at > digits_start;
    while (at < line.size() && is_blank(line[at])) {
        ++at;
    }
    if (!has_digits || at != line.size() || line.size() > ANSWER_LINE_CAPACITY) {
        return port_count_refusal(MAX_PORTS);
    }
    if (value == 0) {
        return usage_refusal(MAX_PORTS);
    }
    if (value > MAX_PORTS) {
        return port_count_refusal(MAX_PORTS);
    }
    return value;
}

Result<double> impedance_from_word(std::string_view word)
{
    const auto* const first = reinterpret_cast<const unsigned char*>(word.data());
    const auto* const last = first + word.size();
    double value = 0.0;
    // The scanner passes over blanks before a number and takes a dangling "e" or "e+"
    // after it; neither belongs to the number, so a word with them is none.
    if (first != last && !is_blank(*first)) {
        const NumberScan scan = scan_number(first, last, value);
        if (scan.found && (is_digit(scan.ptr[-1]) || scan.ptr[-1] == '.')) {
            const std::string_view unit(reinterpret_cast<const char*>(scan.ptr),
                                        static_cast<std::size_t>(last - scan.ptr));
            const bool ohms = unit.empty() || equal_ignoring_case(unit, "ohm") || equal_ignoring_case(unit, "ohms");
            if (ohms && is_resistance(value)) {
                return value;
            }
        }
    }
    return Refusal{RefusalKind::BAD_IMPEDANCE, std::string(word)};
}

PortValues port_impedances(const Arguments& arguments, const PortValues& file_references)
{
    return arguments.impedances ? *arguments.impedances : file_references;
}
