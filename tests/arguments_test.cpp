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
    const Result<Arguments> parsed = parse({"amp.s3p", "50", "75ohm", "abc"});
    ASSERT_TRUE(parsed.ok());
    const Arguments& arguments = parsed.value();
    EXPECT_EQ(arguments.port_count, 3);
    ASSERT_TRUE(arguments.impedances.has_value());
    EXPECT_EQ((*arguments.impedances)[0], 50.0);
    EXPECT_EQ((*arguments.impedances)[1], 75.0);
    EXPECT_EQ((*arguments.impedances)[2], 0.0);  // no number: 0 ohms
    EXPECT_EQ((*arguments.impedances)[3], 0.0);  // no such port
}

TEST(Arguments, RationalOptionsComeBeforeTheInput)
{
    const Result<Arguments> both = parse({"--rational", "--rational-error", "5e-4", "--rational-order", "12", "f.s2p",
                                          "50", "75"});
    ASSERT_TRUE(both.ok());
    ASSERT_TRUE(both.value().rational.has_value());
    EXPECT_EQ(both.value().rational->order, 12);
    EXPECT_EQ(both.value().rational->error_target, 5e-4);
    EXPECT_STREQ(both.value().input_name, "f.s2p");
    EXPECT_EQ(both.value().port_count, 2);
    EXPECT_EQ((*both.value().impedances)[1], 75.0);

    // Neither option: the fit's own choices; the input alone: the dialogue.
    const Result<Arguments> plain = parse({"--rational", "f.s2p"});
    ASSERT_TRUE(plain.ok());
    EXPECT_EQ(plain.value().rational->order, 0);
    EXPECT_EQ(plain.value().rational->error_target, 0.0);
    EXPECT_EQ(plain.value().port_count, 0);
    EXPECT_STREQ(plain.value().input_name, "f.s2p");

    EXPECT_EQ(plain.value().rational->passive, PassiveChoice::automatic);

    // The passivity choice among the others, in any place before the input.
    const Result<Arguments> passive = parse({"--rational", "--rational-order", "6", "--rational-passive", "yes", "f.s2p"});
    ASSERT_TRUE(passive.ok());
    EXPECT_EQ(passive.value().rational->passive, PassiveChoice::yes);
    EXPECT_EQ(passive.value().rational->order, 6);
    EXPECT_EQ(parse({"--rational", "--rational-passive", "no", "f.s2p"}).value().rational->passive, PassiveChoice::no);

    // The largest order, and the same words without --rational: no rational model.
    EXPECT_EQ(parse({"--rational", "--rational-order", "200", "f.s2p"}).value().rational->order, 200);
    EXPECT_FALSE(parse({"f.s2p", "--rational", "50"}).value().rational.has_value());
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
        double ohms;
    };
    const Case cases[] = {{"50", 50.0}, {"75ohm", 75.0}, {" 25", 25.0}, {"1e2", 100.0},
                          {"abc", 0.0}, {"", 0.0},       {"-5", -5.0}};
    for (const Case& c : cases) {
        EXPECT_EQ(impedance_from_word(c.word), c.ohms) << c.word;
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
