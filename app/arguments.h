// The command line of a conversion: the input name, the port count, the impedances
// typed for the ports, and whether the library holds a rational model.
#pragma once

#include "fit/passivity.h"
#include "model/network_data.h"
#include "model/refusal.h"

#include <cstddef>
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

// The port counts of one character, the dialogue's answer for the files of up to 8
// ports. The usage text and the dialogue's refusal of a run that could have had no more
// ports name this range, as they always have; where more were asked for, MAX_PORTS.
inline constexpr int ONE_CHARACTER_PORTS = 8;

// The usage text, and the dialogue's refusal, naming the port counts 1 to `highest`.
Refusal usage_refusal(int highest);
Refusal port_count_refusal(int highest);

// `arguments` are the words after the program's own name: optionally "--rational" and
// its options first, then the input name alone, or the input name and one impedance per
// port, 2 to MAX_PORTS of them. Any other count is refused with USAGE (one impedance too:
// a one-port network goes through the dialogue), then the first word that is no
// impedance with BAD_IMPEDANCE, before any file is opened. After "--rational", every word
// that begins with "--" up to the input name is an option: "--rational-order",
// "--rational-error" and "--rational-passive", each once and with its value; a rational
// option without "--rational" before it is refused.
Result<Arguments> parse_arguments(int argument_count, const char* const* arguments);

// The dialogue's answer of one character: '0' asks for the usage text, and anything but
// '1' to ONE_CHARACTER_PORTS is refused.
Result<int> port_count_from_answer(int answer);

// Whether the input's name announces more ports than ONE_CHARACTER_PORTS (".s16p"): the
// dialogue then takes the whole number typed on its line, as for a version 2 file.
bool announces_many_ports(std::string_view input_name);

// The longest answer line that can be a port count.
inline constexpr std::size_t ANSWER_LINE_CAPACITY = 80;

// The dialogue's answer line, without its line feed: decimal digits, with blanks (space,
// tab, carriage return) before and after them. 0 asks for the usage text; anything but
// 1 to MAX_PORTS, a line longer than ANSWER_LINE_CAPACITY among it, is refused.
Result<int> port_count_from_line(std::string_view line);

// The ohms of an impedance word: a number as the Touchstone reader reads one, directly
// followed by nothing or by "ohm" or "ohms" in any letter case ("75ohm" is 75), whose
// value is finite and above 0. Any other word is refused with BAD_IMPEDANCE and itself
// as the datum: a port of 0, negative or infinite ohms gives a model no simulator can
// use, and a typo ("5O") must not pass for another impedance.
Result<double> impedance_from_word(std::string_view word);

// The impedances the ports get: the typed ones when there are any, otherwise the
// file's references.
PortValues port_impedances(const Arguments& arguments, const PortValues& file_references);
