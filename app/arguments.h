// The command line of a conversion: the input name, the port count and the impedances
// typed for the ports.
#pragma once

#include "model/network_data.h"
#include "model/refusal.h"

#include <optional>
#include <string_view>

struct Arguments {
    const char* input_name = nullptr;
    // 0 when the console dialogue is to ask for it.
    int port_count = 0;
    // One per port, port p's at index p - 1; none when the dialogue gives the port count.
    std::optional<PortValues> impedances;
};

// `arguments` are the words after the program's own name: the input name alone, or the
// input name and one impedance per port, 2 to MAX_PORTS of them. Any other count is
// refused with USAGE (one impedance too: a one-port network goes through the dialogue),
// then the first word that is no impedance with BAD_IMPEDANCE, before any file is opened.
Result<Arguments> parse_arguments(int argument_count, const char* const* arguments);

// The dialogue's answer: one character decides. '0' asks for the usage text, and
// anything but '1' to MAX_PORTS is refused.
Result<int> port_count_from_answer(int answer);

// The ohms of an impedance word: a number as the Touchstone reader reads one, directly
// followed by nothing or by "ohm" or "ohms" in any letter case ("75ohm" is 75), whose
// value is finite and above 0. Any other word is refused with BAD_IMPEDANCE and itself
// as the datum: a port of 0, negative or infinite ohms gives a model no simulator can
// use, and a typo ("5O") must not pass for another impedance.
Result<double> impedance_from_word(std::string_view word);

// The impedances the ports get: the typed ones when there are any, otherwise the
// file's references.
PortValues port_impedances(const Arguments& arguments, const PortValues& file_references);
