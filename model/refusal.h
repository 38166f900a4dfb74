// Why a run converts nothing: what a stage returns in place of its value. The driver
// turns it into the console's text.
#pragma once

#include <optional>
#include <string>
#include <utility>

enum class RefusalKind {
    NO_ROOM_TO_START,  // the run's own storage could not be had; no text of its own
    USAGE,             // the command line is no conversion; datum: the highest port
                       // count that the text names
    PORT_COUNT,        // the dialogue's answer is no port count; datum: as for USAGE
    BAD_IMPEDANCE,     // datum: the command-line word that is no positive number of ohms
    CANNOT_OPEN,
    PORTS_MISMATCH,    // datum: the port count the file announces
    WOULD_OVERWRITE,
    NO_OPTION_LINE,
    BAD_FORMAT,        // the option line holds a word that is no option, a reference
                       // that is no positive finite number, or a count of references
                       // that fits no port count
    PORTS_MISSING,     // a version 2 file without [Number of Ports]
    MIXED_MODE,        // [Mixed-Mode Order]
    NOT_UNDERSTOOD,    // datum: the keyword or the line of a version 2 file
    NO_MEMORY,
    NO_POINTS,         // not one record converted; the count message has said so
    CANNOT_WRITE,
    // The rational model's: the command line's, each followed by the usage text, then
    // those of a file that gives no rational model.
    OPTION_WITHOUT_RATIONAL,  // datum: the option, which came before any --rational
    UNKNOWN_OPTION,           // datum: the word after --rational that is no option
    REPEATED_OPTION,          // datum: the option given a second time
    BAD_ORDER,                // datum: the value of --rational-order
    BAD_ERROR_TARGET,         // datum: the value of --rational-error
    BAD_PASSIVE_CHOICE,       // datum: the value of --rational-passive
    NOTHING_TO_FIT,           // datum: why the points give no model
};

struct Refusal {
    RefusalKind kind;
    // The one value that the message shows; empty for the kinds that show none.
    std::string datum;
};

// A stage's value, or why there is none.
template <typename T>
class Result {
public:
    Result(T value) : value_(std::move(value)) {}
    Result(Refusal refusal) : refusal_(std::move(refusal)) {}

    bool ok() const { return value_.has_value(); }
    T& value() { return *value_; }
    const T& value() const { return *value_; }
    // Only when !ok().
    const Refusal& refusal() const { return refusal_; }

private:
    std::optional<T> value_;
    Refusal refusal_{RefusalKind::NO_ROOM_TO_START, {}};
};
