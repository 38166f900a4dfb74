/*
 * Pins the program's texts to the byte: a refusal by its kind and datum, the stop and count texts
 * that carry a number, and the passivity line with its cost line. Expected texts come from shared
 * constants and helpers or are spelled out in the tables. The passivity table runs over one shared
 * result, with only the outcome and the changed flag set anew for each row.
 */
#include "app/messages.h"

#include "support/expected_texts.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <string>

namespace {

TEST(Messages, EachRefusalHasExactlyItsMessage)
{
    using namespace std::string_literals;
    struct Case {
        RefusalKind kind;
        // For USAGE and PORT_COUNT the datum "8" or "64" selects between two texts. The row with a
        // NUL needs the s suffix on its literals: a plain literal converted to std::string would
        // end at the NUL, and the rest would go untested.
        std::string datum;
        std::string message;
    };
    const Case cases[] = {
        {RefusalKind::NO_ROOM_TO_START, "", ""},
        {RefusalKind::USAGE, "8", USAGE},
        {RefusalKind::USAGE, "64", USAGE_64},
        {RefusalKind::PORT_COUNT, "8", PORT_COUNT_ERROR},
        {RefusalKind::PORT_COUNT, "64", PORT_COUNT_ERROR_64},
        {RefusalKind::CANNOT_OPEN, "", CANNOT_OPEN},
        {RefusalKind::PORTS_MISMATCH, "12", ports_of_name_message("12")},
        {RefusalKind::WOULD_OVERWRITE, "", WOULD_OVERWRITE},
        {RefusalKind::NO_OPTION_LINE, "", NO_OPTION_LINE},
        {RefusalKind::BAD_FORMAT, "", BAD_FORMAT_WORD},
        {RefusalKind::PORTS_MISSING, "", "Number of ports missing in version 2 file\n"},
        {RefusalKind::MIXED_MODE, "", "Mixed-mode data is not supported\n"},
        // The datum is shown byte for byte, a NUL in it too.
        {RefusalKind::NOT_UNDERSTOOD, "[Version] 1\0x"s, "Version 2 file not understood: [Version] 1\0x\n"s},
        {RefusalKind::NO_MEMORY, "", NO_MEMORY},
        {RefusalKind::CANNOT_WRITE, "", CANNOT_WRITE},
        {RefusalKind::BAD_PASSIVE_CHOICE, "Yes", BAD_PASSIVE_HEAD + "Yes\n" + USAGE},
    };
    for (const Case& c : cases) {
        // The kind is printed as its number, which tells the failing row.
        EXPECT_EQ(show_bytes(refusal_text(Refusal{c.kind, c.datum})), show_bytes(c.message)) << static_cast<int>(c.kind);
    }
}


TEST(Messages, TextsWithANumber)
{
    // The frequency in a field of 14, three exponent digits, no minus sign for zero.
    struct Case {
        double frequency_hz;
        // Each text here is 14 characters wide: -DBL_MAX fills the field with its sign, and
        // infinity gets 11 blanks before "inf". 123456.75 is 1.2345675e5, a tie at the seventh
        // digit, and goes up to 1.234568.
        std::string shown;
    };
    const Case cases[] = {
        {0.0, " 0.000000e+000"},
        {-0.0, " 0.000000e+000"},
        {1e9, " 1.000000e+009"},
        {2.5e5, " 2.500000e+005"},
        {123456.75, " 1.234568e+005"},
        {-DBL_MAX, "-1.797693e+308"},
        {INFINITY, "           inf"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(show_bytes(stop_text(c.frequency_hz)), show_bytes(stop_message(c.shown))) << c.frequency_hz;
    }
    // Zero and the largest int are the ends of the range. No count is negative, so the cast to
    // size_t keeps its value.
    for (int count : {0, 1, 8200, INT_MAX}) {
        EXPECT_EQ(count_text(count), count_message(static_cast<std::size_t>(count)));
    }
}

TEST(Messages, PassivityLines)
{
    RationalFitReport report;
    report.rms_error = 2.5e-4;
    PassivityResult result;
    // A peak is a singular value followed by the frequency in Hz where it occurs.
    result.data_peak = {1.25, 4e8};
    result.before = {1.0266, 2.433e11};
    result.after = {0.99991, 1e9};
    result.rms_error_before = 2.5000001e-4;  // as computed again: the report's is shown
    result.rms_error_after = 1.6e-3;
    result.iterations = 11;
    struct Case {
        PassivityOutcome outcome;
        // In the passive rows this decides the first RMS error shown: rms_error_after, 1.6e-3,
        // when true, and the report's 2.5e-4 when false.
        bool changed;
        std::string line;
        // Empty except for the passive model that was changed, whose error grew 6.4 times, from
        // 2.5e-4 to 1.6e-3. The line expected there is COST_WARNING without its last character.
        std::string cost;
    };
    const Case cases[] = {
        {PassivityOutcome::passive, true,
         "Passive: largest singular value 9.999100e-001 (was 1.026600e+000 at 2.433000e+011 Hz), RMS error "
         "1.600000e-003 (was 2.500000e-004).",
         COST_WARNING.substr(0, COST_WARNING.size() - 1)},
        // Passive as fitted: written as fitted, the report's error twice.
        {PassivityOutcome::passive, false,
         "Passive: largest singular value 9.999100e-001 (was 1.026600e+000 at 2.433000e+011 Hz), RMS error "
         "2.500000e-004 (was 2.500000e-004).",
         ""},
        {PassivityOutcome::not_passive, true,
         "Warning: Not passive after 11 iterations: largest singular value 9.999100e-001 (was 1.026600e+000 at "
         "2.433000e+011 Hz), RMS error 1.600000e-003 (was 2.500000e-004); the model written is the best stable one "
         "found.",
         ""},
        {PassivityOutcome::active_data, false,
         "Active data (largest singular value 1.250000e+000 at 4.000000e+008 Hz): passivity not enforced.", ""},
        {PassivityOutcome::not_asked, false,
         "Passivity not enforced (--rational-passive no): largest singular value 1.026600e+000 at 2.433000e+011 Hz.",
         ""},
        {PassivityOutcome::not_assessed, false,
         "Warning: The passivity check failed (its eigenvalue solver did not converge); the model is stable, but not "
         "known to be passive.",
         ""},
    };
    for (const Case& c : cases) {
        result.outcome = c.outcome;
        result.changed = c.changed;
        EXPECT_EQ(passivity_line(result, report), c.line);
        EXPECT_EQ(passivity_cost_line(result, report), c.cost);
    }
    // A peak that is D's is at infinite frequency.
    result.outcome = PassivityOutcome::passive;
    result.before = {1.2355, INFINITY};
    // Only the opening is compared, since the table covers the rest of the line. The infinite
    // frequency reads "inf", without the blanks that pad it in the stop text.
    const std::string head = "Passive: largest singular value 9.999100e-001 (was 1.235500e+000 at inf Hz)";
    EXPECT_EQ(passivity_line(result, report).substr(0, head.size()), head);
}

}  // namespace
