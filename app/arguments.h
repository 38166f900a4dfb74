// The command line of a conversion: the input name, the port count, the impedances
// typed for the ports, and whether the library holds a rational model.
#pragma once

#include "fit/passivity.h"
#include "model/network_data.h"
#include "model/refusal.h"

#include <optional>
#include <string_view>

// What --rational and its options ask of the rational fit.
struct RationalArguments {
    // --rational-order N: the number of poles; 0 when the fit chooses it.
    int order = 0;
    // --rational-error E: the RMS error target relative to the largest |S|; 0 when the
    // fit's own target holds.
    double error_target = 0.0;
    // --rational-passive yes|no: whether the model is made passive; automatic when the
    // data's largest singular value decides.
    PassiveChoice passive = PassiveChoice::automatic;
};

struct Arguments {
    const char* input_name = nullptr;
    // 0 when the console dialogue is to ask for it.
    int port_count = 0;
    // One per port, port p's at index p - 1; none when the dialogue gives the port count.
    std::optional<PortValues> impedances;
    // Present when the library is to hold a rational model instead of frequency tables.
    std::optional<RationalArguments> rational;
};

// `arguments` are the words after the program's own name: optionally "--rational" and
// its options first, then the input name alone, or the input name and one impedance per
// port, 2 to MAX_PORTS of them. Anything else is refused with USAGE (one impedance too:
// a one-port network goes through the dialogue). After "--rational", every word that
// begins with "--" up to the input name is an option: "--rational-order",
// "--rational-error" and "--rational-passive", each once and with its value; a rational
// option without "--rational" before it is refused.
Result<Arguments> parse_arguments(int argument_count, const char* const* arguments);

// The dialogue's answer: one character decides. '0' asks for the usage text, and
// anything but '1' to MAX_PORTS is refused.
Result<int> port_count_from_answer(int answer);

// The ohms of an impedance word: the number it begins with, as the Touchstone reader
// reads a number ("75ohm" is 75); 0 for a word that begins with none.
double impedance_from_word(std::string_view word);

// The impedances the ports get: the typed ones when there are any, otherwise the
// file's references.
PortValues port_impedances(const Arguments& arguments, const PortValues& file_references);
