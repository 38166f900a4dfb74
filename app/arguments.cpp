#include "app/arguments.h"

#include "fit/vector_fit.h"
#include "touchstone/keyword_line.h"
#include "touchstone/number_reader.h"

#include <cmath>
#include <string>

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
            return Refusal{RefusalKind::USAGE, {}};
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
        return Refusal{RefusalKind::USAGE, {}};
    }
    parsed.input_name = rest[0];
    if (words == 1) {
        return parsed;
    }
    if (words < 3 || words > MAX_PORTS + 1) {
        return Refusal{RefusalKind::USAGE, {}};
    }
    parsed.port_count = words - 1;
    PortValues impedances{};
    for (int port = 1; port <= parsed.port_count; ++port) {
        impedances[static_cast<std::size_t>(port - 1)] = impedance_from_word(rest[port]);
    }
    parsed.impedances = impedances;
    return parsed;
}

Result<int> port_count_from_answer(int answer)
{
    if (answer == '0') {
        return Refusal{RefusalKind::USAGE, {}};
    }
    if (answer >= '1' && answer <= '0' + MAX_PORTS) {
        return answer - '0';
    }
    return Refusal{RefusalKind::PORT_COUNT, {}};
}

double impedance_from_word(std::string_view word)
{
    // A word that is no number is not refused (yet): the value is what the reading
    // leaves, 0 for a word that begins with no number.
    double value = 0.0;
    static_cast<void>(read_number_text(word, value));
    return value;
}

PortValues port_impedances(const Arguments& arguments, const PortValues& file_references)
{
    return arguments.impedances ? *arguments.impedances : file_references;
}
