#include "app/messages.h"

#include "netlist/number_forms.h"

#include <cstdio>
#include <iterator>

static_assert(RATIONAL_ORDER_LIMIT == 200, "the usage text and the refusal of --rational-order name 200");
static_assert(PASSIVE_DATA_LIMIT == 1.05, "the usage text names the passive data's limit, 1.05");

namespace {

// A message with one value in it.
std::string framed(std::string_view head, std::string_view value, std::string_view tail)
{
    std::string text;
    text.reserve(head.size() + value.size() + tail.size());
    text.append(head).append(value).append(tail);
    return text;
}

// Each refusal's message is its head, its datum (if any) and its tail, and for a wrong
// command line the usage text after them.
struct RefusalText {
    RefusalKind kind;
    std::string_view head;
    std::string_view tail;
    bool usage = false;
};

// In the order of RefusalKind.
constexpr RefusalText REFUSAL_TEXTS[] = {
    {RefusalKind::NO_ROOM_TO_START, "", ""},
    {RefusalKind::USAGE, USAGE_HEAD, USAGE_TAIL},
    {RefusalKind::PORT_COUNT, "Number of ports must be between 1 and ", ".\n"},
    {RefusalKind::BAD_IMPEDANCE, "Impedance must be a positive number of ohms: ", "\n"},
    {RefusalKind::CANNOT_OPEN, "Can't open file\n", ""},
    {RefusalKind::PORTS_MISMATCH, "Number of ports must be ", " for this file.\n"},
    {RefusalKind::WOULD_OVERWRITE, "Output file would overwrite the input file\n", ""},
    {RefusalKind::NO_OPTION_LINE, "# not found in input file\n", ""},
    {RefusalKind::BAD_FORMAT, "# No valid data format specifier: MA,DB,RI\n", ""},
    {RefusalKind::PORTS_MISSING, "Number of ports missing in version 2 file\n", ""},
    {RefusalKind::MIXED_MODE, "Mixed-mode data is not supported\n", ""},
    {RefusalKind::NOT_UNDERSTOOD, "Version 2 file not understood: ", "\n"},
    {RefusalKind::NO_MEMORY, "Not enough memory\n", ""},
    {RefusalKind::NO_POINTS, "", ""},
    {RefusalKind::CANNOT_WRITE, "Can't write file\n", ""},
    {RefusalKind::OPTION_WITHOUT_RATIONAL, "Option ", " needs --rational before it\n", true},
    {RefusalKind::UNKNOWN_OPTION, "Option not known: ", "\n", true},
    {RefusalKind::REPEATED_OPTION, "Option given twice: ", "\n", true},
    {RefusalKind::BAD_ORDER, "Value of --rational-order not taken (a whole number from 1 to 200): ", "\n", true},
    {RefusalKind::BAD_ERROR_TARGET, "Value of --rational-error not taken (a number above 0 and below 1): ", "\n", true},
    {RefusalKind::BAD_PASSIVE_CHOICE, "Value of --rational-passive not taken (yes or no): ", "\n", true},
    {RefusalKind::NOTHING_TO_FIT, "No rational model: ", "\n"},
};

constexpr bool texts_in_order()
{
    for (std::size_t i = 0; i < std::size(REFUSAL_TEXTS); ++i) {
        if (static_cast<std::size_t>(REFUSAL_TEXTS[i].kind) != i) {
            return false;
        }
    }
    return std::size(REFUSAL_TEXTS) == static_cast<std::size_t>(RefusalKind::NOTHING_TO_FIT) + 1;
}
static_assert(texts_in_order(), "one text for each refusal, in the order of RefusalKind");

}  // namespace

std::string refusal_text(const Refusal& refusal)
{
    const RefusalText& text = REFUSAL_TEXTS[static_cast<std::size_t>(refusal.kind)];
    std::string message = framed(text.head, refusal.datum, text.tail);
    if (text.usage) {
        // An option's refusal asked for no more ports than one character names.
        message += refusal_text(Refusal{RefusalKind::USAGE, std::to_string(ONE_CHARACTER_PORTS)});
    }
    return message;
}

std::string stop_text(double frequency_hz)
{
    char field[NUMBER_FORM_CAPACITY];
    char* end = format_exponent14(field, frequency_hz);
    return framed("Read data stopped after freq ", std::string_view(field, static_cast<std::size_t>(end - field)),
                  ". Check data file.\n");
}

std::string first_record_stop_text(long long line)
{
    return framed("Read data stopped at the first record, line ", std::to_string(line), ". Check data file.\n");
}

std::string count_text(int point_count)
{
    char field[NUMBER_FORM_CAPACITY];
    char* end = format_int(field, point_count);
    return framed("", std::string_view(field, static_cast<std::size_t>(end - field)),
                  " frequency values will be processed.\n");
}

std::string noise_text(long long line)
{
    return framed("Noise parameters from line ", std::to_string(line), " on are not converted.\n");
}

std::string values_beyond_text(long long line)
{
    return framed("Warning: Values beyond the record ignored in line ", std::to_string(line), ".\n");
}

std::string announced_count_text(long long count)
{
    return framed("Warning: File announces ", std::to_string(count), " frequency values.\n");
}

namespace {

std::string int_text(int value)
{
    char field[NUMBER_FORM_CAPACITY];
    char* end = format_int(field, value);
    return std::string(field, static_cast<std::size_t>(end - field));
}

std::string exponent_text(double value)
{
    char field[NUMBER_FORM_CAPACITY];
    char* end = format_exponent(field, value);
    return std::string(field, static_cast<std::size_t>(end - field));
}

double error_target(const RationalArguments& rational)
{
    return rational.error_target > 0.0 ? rational.error_target : RATIONAL_ERROR_TARGET;
}

// "P poles, RMS error E1, largest error E2 at F Hz."
std::string rational_summary(const RationalFitReport& report)
{
    return int_text(report.pole_count) + " poles, RMS error " + exponent_text(report.rms_error) + ", largest error "
           + exponent_text(report.largest_error) + " at " + exponent_text(report.largest_error_frequency_hz) + " Hz.";
}

// The warnings without their line ends.
std::vector<std::string> rational_warnings(const RationalFitReport& report, const RationalArguments& rational)
{
    std::vector<std::string> lines;
    if ((report.warnings & fit_time_limit) != 0) {
        lines.push_back("Warning: The fit reached its time limit of "
                        + int_text(static_cast<int>(RATIONAL_TIME_LIMIT_SECONDS))
                        + " s; the model is the best one found by then.");
    }
    if ((report.warnings & fit_target_not_reached) != 0) {
        lines.push_back("Warning: The RMS error target " + exponent_text(error_target(rational)) + " was not reached.");
    }
    if ((report.warnings & fit_order_capped) != 0) {
        lines.push_back("Warning: Fewer poles than asked or needed, so that the model does not ring between the points.");
    }
    if ((report.warnings & fit_dc_extrapolated) != 0) {
        lines.push_back("Warning: The lowest frequency is far from DC; the model's DC value is extrapolated.");
    }
    return lines;
}

}  // namespace

std::string rational_report_text(const RationalFitReport& report)
{
    return "Rational model: " + rational_summary(report) + "\n";
}

std::vector<std::string> rational_warning_texts(const RationalFitReport& report, const RationalArguments& rational)
{
    std::vector<std::string> lines = rational_warnings(report, rational);
    for (std::string& line : lines) {
        line += "\n";
    }
    return lines;
}

namespace {

// "largest singular value X (was Y at F Hz), RMS error E1 (was E0)"
std::string passivity_figures(const PassivityResult& result, double rms_before, double rms_after)
{
    return "largest singular value " + exponent_text(result.after.singular_value) + " (was "
           + exponent_text(result.before.singular_value) + " at " + exponent_text(result.before.frequency_hz)
           + " Hz), RMS error " + exponent_text(rms_after) + " (was " + exponent_text(rms_before) + ")";
}

}  // namespace

std::string passivity_line(const PassivityResult& result, const RationalFitReport& report)
{
    const double before = report.rms_error;
    const double after = result.changed ? result.rms_error_after : before;
    switch (result.outcome) {
    case PassivityOutcome::passive:
        return "Passive: " + passivity_figures(result, before, after) + ".";
    case PassivityOutcome::not_passive:
        return "Warning: Not passive after " + int_text(result.iterations) + " iterations: "
               + passivity_figures(result, before, after) + "; the model written is the best stable one found.";
    case PassivityOutcome::active_data:
        return "Active data (largest singular value " + exponent_text(result.data_peak.singular_value) + " at "
               + exponent_text(result.data_peak.frequency_hz) + " Hz): passivity not enforced.";
    case PassivityOutcome::not_asked:
        return "Passivity not enforced (--rational-passive no): largest singular value "
               + exponent_text(result.before.singular_value) + " at " + exponent_text(result.before.frequency_hz)
               + " Hz.";
    case PassivityOutcome::mismatched_data:
    case PassivityOutcome::not_assessed:
    case PassivityOutcome::no_memory:
        break;
    }
    return "Warning: The passivity check failed (its eigenvalue solver did not converge); the model is stable, "
           "but not known to be passive.";
}

std::string passivity_cost_line(const PassivityResult& result, const RationalFitReport& report)
{
    if (result.outcome != PassivityOutcome::passive || !result.changed
        || result.rms_error_after <= passivity_error_allowance(report.rms_error)) {
        return {};
    }
    return "Warning: Passive at the cost of accuracy: the RMS error is above 1.5 times the fit's and 1e-3 "
           "above it; the model had to change where the data leave it free.";
}

std::vector<std::string> rational_comment_lines(const RationalFitReport& report, const RationalArguments& rational,
                                                const std::vector<std::string>& passivity)
{
    std::string options = "--rational";
    if (rational.order > 0) {
        options += " --rational-order " + int_text(rational.order);
    }
    if (rational.error_target > 0.0) {
        options += " --rational-error " + exponent_text(rational.error_target);
    }
    if (rational.passive != PassiveChoice::automatic) {
        options += rational.passive == PassiveChoice::yes ? " --rational-passive yes" : " --rational-passive no";
    }
    std::vector<std::string> lines{"Rational model (" + options + "): " + rational_summary(report)};
    for (std::string& warning : rational_warnings(report, rational)) {
        lines.push_back(std::move(warning));
    }
    lines.insert(lines.end(), passivity.begin(), passivity.end());
    return lines;
}

void print_text(std::string_view text)
{
    // An empty view may hold no pointer at all, which fwrite must not be given.
    if (!text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
}
