#include "app/messages.h"

#include "netlist/number_forms.h"

#include <cstdio>
#include <iterator>

namespace {

// A message with one value in it.
std::string framed(std::string_view head, std::string_view value, std::string_view tail)
{
    std::string text;
    text.reserve(head.size() + value.size() + tail.size());
    text.append(head).append(value).append(tail);
    return text;
}

// Each refusal's message is its head, its datum (if any) and its tail.
struct RefusalText {
    RefusalKind kind;
    std::string_view head;
    std::string_view tail;
};

// In the order of RefusalKind.
constexpr RefusalText REFUSAL_TEXTS[] = {
    {RefusalKind::NO_ROOM_TO_START, "", ""},
    {RefusalKind::USAGE, USAGE_TEXT, ""},
    {RefusalKind::PORT_COUNT, "Number of ports must be between 1 and 8.\n", ""},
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
};

constexpr bool texts_in_order()
{
    for (std::size_t i = 0; i < std::size(REFUSAL_TEXTS); ++i) {
        if (static_cast<std::size_t>(REFUSAL_TEXTS[i].kind) != i) {
            return false;
        }
    }
    return std::size(REFUSAL_TEXTS) == static_cast<std::size_t>(RefusalKind::CANNOT_WRITE) + 1;
}
static_assert(texts_in_order(), "one text for each refusal, in the order of RefusalKind");

}  // namespace

std::string refusal_text(const Refusal& refusal)
{
    const RefusalText& text = REFUSAL_TEXTS[static_cast<std::size_t>(refusal.kind)];
    return framed(text.head, refusal.datum, text.tail);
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

void print_text(std::string_view text)
{
    // An empty view may hold no pointer at all, which fwrite must not be given.
    if (!text.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
}
