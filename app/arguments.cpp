#include "app/arguments.h"

#include "touchstone/number_reader.h"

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
        impedances[static_cast<std::size_t>(port - 1)] = impedance_from_word(arguments[port]);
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
