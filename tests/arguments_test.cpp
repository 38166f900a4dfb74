#include "app/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

Result<Arguments> parse(const std::vector<const char*>& words)
{
    return parse_arguments(static_cast<int>(words.size()), words.data());
}

TEST(Arguments, TheInputAloneAsksForThePortCount)
{
    const Result<Arguments> parsed = parse({"amp.s2p"});
    ASSERT_TRUE(parsed.ok());
    EXPECT_STREQ(parsed.value().input_name, "amp.s2p");
    EXPECT_EQ(parsed.value().port_count, 0);
    EXPECT_FALSE(parsed.value().impedances.has_value());
}

TEST(Arguments, OneImpedancePerPort)
{
    const Result<Arguments> parsed = parse({"amp.s3p", "50", "75ohm", "1e2"});
    ASSERT_TRUE(parsed.ok());
    const Arguments& arguments = parsed.value();
    EXPECT_EQ(arguments.port_count, 3);
    ASSERT_TRUE(arguments.impedances.has_value());
    EXPECT_EQ((*arguments.impedances)[0], 50.0);
    EXPECT_EQ((*arguments.impedances)[1], 75.0);
    EXPECT_EQ((*arguments.impedances)[2], 100.0);
    EXPECT_EQ((*arguments.impedances)[3], 0.0);  // no such port
}

// The first word that is no impedance refuses the run and is named as typed; a wrong
// count of words is the usage text first.
TEST(Arguments, FirstWordThatIsNoImpedanceRefuses)
{
    const Result<Arguments> parsed = parse({"amp.s3p", "50", "5O", "abc"});
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.refusal().kind, RefusalKind::BAD_IMPEDANCE);
    EXPECT_EQ(parsed.refusal().datum, "5O");
    EXPECT_EQ(parse({"amp.s2p", "0"}).refusal().kind, RefusalKind::USAGE);
}

TEST(Arguments, OtherCountsOfWordsAreTheUsage)
{
    // One impedance, more than MAX_PORTS of them, or no word at all.
    std::vector<const char*> too_many(MAX_PORTS + 2, "50");
    for (const std::vector<const char*>& words : {std::vector<const char*>{"a.s1p", "50"}, too_many,
                                                 std::vector<const char*>{}}) {
        const Result<Arguments> parsed = parse(words);
        ASSERT_FALSE(parsed.ok()) << words.size();
        EXPECT_EQ(parsed.refusal().kind, RefusalKind::USAGE);
    }
    std::vector<const char*> most(MAX_PORTS + 1, "50");
    EXPECT_EQ(parse(most).value().port_count, MAX_PORTS);
}

TEST(Arguments, ImpedanceWords)
{
    struct Case {
        const char* word;
        double ohms;  // 0: refused
    };
    const Case cases[] = {
        {"50", 50.0},         {"75ohm", 75.0},   {"75OHMS", 75.0},   {"75Ohm", 75.0},  {"1e2", 100.0},
        {"+50", 50.0},        {"50.", 50.0},     {".5", 0.5},        {"2.5E-1ohm", 0.25},
        {"1e-300", 1e-300},   {"1.7e308", 1.7e308},
        {"5O", 0.0},          {"abc", 0.0},      {"", 0.0},          {"0", 0.0},       {"-50", 0.0},
        {"nan", 0.0},         {"inf", 0.0},      {"1e999", 0.0},     {"1e-999", 0.0},  {"-0", 0.0},
        {" 50", 0.0},         {"50 ", 0.0},      {"50 ohm", 0.0},    {"50ohmss", 0.0}, {"50oh", 0.0},
        {"ohm", 0.0},         {"50e", 0.0},      {"50e+", 0.0},      {"50eohm", 0.0},  {".", 0.0},
        {"0x10", 0.0},        {"50,5", 0.0},     {"5e1e1", 0.0},     {"--5", 0.0},
    };
    for (const Case& c : cases) {
        const Result<double> ohms = impedance_from_word(c.word);
        if (c.ohms > 0.0) {
            ASSERT_TRUE(ohms.ok()) << c.word;
            EXPECT_EQ(ohms.value(), c.ohms) << c.word;
        } else {
            ASSERT_FALSE(ohms.ok()) << c.word;
            EXPECT_EQ(ohms.refusal().kind, RefusalKind::BAD_IMPEDANCE) << c.word;
            EXPECT_EQ(ohms.refusal().datum, c.word);
        }
    }
}

TEST(Arguments, DialogueAnswer)
{
    for (int answer = '1'; answer <= '0' + MAX_PORTS; ++answer) {
        const Result<int> count = port_count_from_answer(answer);
        ASSERT_TRUE(count.ok());
        EXPECT_EQ(count.value(), answer - '0');
    }
    EXPECT_EQ(port_count_from_answer('0').refusal().kind, RefusalKind::USAGE);
    for (int answer : {'0' + MAX_PORTS + 1, int{'a'}, int{'\n'}, -1}) {
        EXPECT_EQ(port_count_from_answer(answer).refusal().kind, RefusalKind::PORT_COUNT) << answer;
    }
}

// Typed impedances replace the file's references, every one of them; without them the
// ports have the file's.
TEST(Arguments, TypedImpedancesReplaceTheFilesReferences)
{
    const PortValues file{50.0, 75.0};
    Arguments asked;
    asked.port_count = 2;
    EXPECT_EQ(port_impedances(asked, file), file);
    Arguments typed = parse({"amp.s2p", "20", "30"}).value();
    const PortValues used = port_impedances(typed, file);
    EXPECT_EQ(used[0], 20.0);
    EXPECT_EQ(used[1], 30.0);
}

}  // namespace
