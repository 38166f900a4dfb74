#include "app/arguments.h"

#include "touchstone/letter_case.h"
#include "touchstone/number_reader.h"

#include <string>

Result<Arguments> parse_arguments(int argument_count, const char* const* arguments)
{
    if (argument_count < 1) {
        return Refusal{RefusalKind::USAGE, {}};
    }
    Arguments parsed;
    parsed.input_name = arguments[0];
    if (argument_count == 1) {
        return parsed;
    }
    if (argument_count < 3 || argument_count > MAX_PORTS + 1) {
        return Refusal{RefusalKind::USAGE, {}};
    }
    parsed.port_count = argument_count - 1;
    PortValues impedances{};
    for (int port = 1; port <= parsed.port_count; ++port) {
        const Result<double> ohms = impedance_from_word(arguments[port]);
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
        return Refusal{RefusalKind::USAGE, {}};
    }
    if (answer >= '1' && answer <= '0' + MAX_PORTS) {
        return answer - '0';
    }
    return Refusal{RefusalKind::PORT_COUNT, {}};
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
