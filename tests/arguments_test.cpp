/*
 * Pins down how command-line words and typed answers become a run's arguments, or a refusal with a
 * kind and a datum. The local helper hands a list of words to parse_arguments, and the other tests
 * call the word, answer and file name readers directly. Tables of inputs carry the expected
 * number, with 0 or -1 in its place for a refusal. The last test joins parsed impedances with a
 * file's own references through port_impedances. The tests share no state, so their order does not
 * matter.
 */
#include "app/arguments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The words are those after the program name: the input comes first unless options precede it,
// then one impedance per port. An empty list passes a count of 0, and its data() may then be null.
Result<Arguments> parse(const std::vector<const char*>& words)
{
    return parse_arguments(static_cast<int>(words.size()), words.data());
}

TEST(Arguments, TheInputAloneAsksForThePortCount)
{
    const Result<Arguments> parsed = parse({"amp.s2p"});
    ASSERT_TRUE(parsed.ok());
    EXPECT_STREQ(parsed.value().input_name, "amp.s2p");
    // A count of 0 with no impedances means that the port count is still to be asked for; the 2 in
    // amp.s2p does not set it.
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
    // The impedances sit in a store with room for more than three ports, and the place after the
    // last port holds 0.
    EXPECT_EQ((*arguments.impedances)[3], 0.0);  // no such port
}

// The first word that is no impedance refuses the run and is named as typed; a wrong
// count of words is the usage text first.
TEST(Arguments, FirstWordThatIsNoImpedanceRefuses)
{
    // The second value ends in a capital letter O, not a zero. "abc" is just as bad, but only the
    // first failure from the left is named.
    const Result<Arguments> parsed = parse({"amp.s3p", "50", "5O", "abc"});
    ASSERT_FALSE(parsed.ok());
    EXPECT_EQ(parsed.refusal().kind, RefusalKind::BAD_IMPEDANCE);
    EXPECT_EQ(parsed.refusal().datum, "5O");
    // Zero is no impedance either, yet this is USAGE: a single impedance is a wrong count, and the
    // count is judged before any value.
    EXPECT_EQ(parse({"amp.s2p", "0"}).refusal().kind, RefusalKind::USAGE);
}

TEST(Arguments, RationalOptionsComeBeforeTheInput)
{
    // The error and order options each take the word after them, so "5e-4" and "12" are not
    // mistaken for the input. The two words after f.s2p make the port count 2.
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
    // Zero in the order or the error target means that its option was not given.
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

    // The largest order; the same word after the input name is no impedance.
    EXPECT_EQ(parse({"--rational", "--rational-order", "200", "f.s2p"}).value().rational->order, 200);
    // Two words after the input are a valid count, so the refusal comes from the value:
    // "--rational" is read as port 1's impedance.
    EXPECT_EQ(parse({"f.s2p", "--rational", "50"}).refusal().kind, RefusalKind::BAD_IMPEDANCE);
}

TEST(Arguments, OtherCountsOfWordsAreTheUsage)
{
    // One impedance or no word at all: the usage text as it has always read; more than
    // MAX_PORTS impedances: the text that names the whole range.
    struct Case {
        std::vector<const char*> words;
        const char* highest;
    };
    // The list counts the input name too: MAX_PORTS + 2 words are MAX_PORTS + 1 impedances, one
    // too many.
    const Case cases[] = {
        {{"a.s1p", "50"}, "8"},
        {{}, "8"},
        {std::vector<const char*>(MAX_PORTS + 2, "50"), "64"},
        {std::vector<const char*>(200, "50"), "64"},
    };
    for (const Case& c : cases) {
        const Result<Arguments> parsed = parse(c.words);
        ASSERT_FALSE(parsed.ok()) << c.words.size();
        EXPECT_EQ(parsed.refusal().kind, RefusalKind::USAGE);
        EXPECT_EQ(parsed.refusal().datum, c.highest);
    }
    for (int ports : {9, 12, MAX_PORTS}) {
        // The first "50" serves as the input name. For 9 ports there are ten words; the last,
        // words[9], becomes 75 and must arrive at index 8 with 50 at index 7, so a value shifted
        // or lost at the end shows.
        std::vector<const char*> words(static_cast<std::size_t>(ports) + 1, "50");
        words[static_cast<std::size_t>(ports)] = "75";
        const Result<Arguments> parsed = parse(words);
        ASSERT_TRUE(parsed.ok()) << ports;
        EXPECT_EQ(parsed.value().port_count, ports);
        EXPECT_EQ((*parsed.value().impedances)[static_cast<std::size_t>(ports - 2)], 50.0);
        EXPECT_EQ((*parsed.value().impedances)[static_cast<std::size_t>(ports - 1)], 75.0);
    }
}

TEST(Arguments, ImpedanceWords)
{
    struct Case {
        const char* word;
        // Zero can mark a refusal because 0 ohms is itself refused.
        double ohms;  // 0: refused
    };
    // The unit is ohm or ohms in either case, directly behind the number. The value must be finite
    // and above zero as a double: 1e-300 stands, but 1e999 overflows and 1e-999 vanishes to zero.
    // An exponent needs digits, so "50eohm" fails.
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

TEST(Arguments, DialogueAnswerOfOneCharacter)
{
    for (int answer = '1'; answer <= '8'; ++answer) {
        const Result<int> count = port_count_from_answer(answer);
        ASSERT_TRUE(count.ok());
        EXPECT_EQ(count.value(), answer - '0');
    }
    EXPECT_EQ(port_count_from_answer('0').refusal().kind, RefusalKind::USAGE);
    EXPECT_EQ(port_count_from_answer('0').refusal().datum, "8");
    // '9' is a digit but too high for this dialogue, so it is refused like a letter, a line feed
    // or -1, the usual value of EOF. Only '0' asks for the usage text.
    for (int answer : {int{'9'}, int{'a'}, int{'\n'}, -1}) {
        EXPECT_EQ(port_count_from_answer(answer).refusal().kind, RefusalKind::PORT_COUNT) << answer;
        EXPECT_EQ(port_count_from_answer(answer).refusal().datum, "8") << answer;
    }
}

// The names whose dialogue takes a whole number: those that announce 9 ports or more.
TEST(Arguments, NamesThatAnnounceManyPorts)
{
    // The number counts, not its length: s064p is 64, while s08p below is only 8. A number past
    // the port limit, or too long for an integer, still announces many ports.
    for (const char* name : {"bus.s9p", "bus.s12p", "BUS.S16P", "bus.s064p", "bus.s65p", "bus.s99999999999999999999p"}) {
        EXPECT_TRUE(announces_many_ports(name)) << name;
    }
    for (const char* name : {"amp.s2p", "oct.s8p", "oct.s08p", "zero.s0p", "bus.s12", "bus", "s12p", "bus.x12p"}) {
        EXPECT_FALSE(announces_many_ports(name)) << name;
    }
}

TEST(Arguments, DialogueAnswerOfAWholeNumber)
{
    struct Case {
        std::string line;
        int ports;  // 0: the usage text; -1: refused
    };
    // Leading zeros and surrounding white space are let through, signs and decimal points are not.
    // The last two rows sit on the length limit: ANSWER_LINE_CAPACITY - 2 blanks and "12" fill the
    // capacity exactly, and one blank more is refused.
    const Case cases[] = {
        {"12", 12},
        {"1", 1},
        {"9", 9},
        {"64", 64},
        {"012", 12},
        {" 16\t", 16},
        {"16\r", 16},
        {"0", 0},
        {"00", 0},
        {"65", -1},
        {"99999999999999999999999", -1},
        {"", -1},
        {" ", -1},
        {"x", -1},
        {"1 2", -1},
        {"12x", -1},
        {"+12", -1},
        {"-1", -1},
        {"1.0", -1},
        {std::string(std::string("12").insert(0, ANSWER_LINE_CAPACITY - 2, ' ')), 12},
        {std::string(std::string("12").insert(0, ANSWER_LINE_CAPACITY - 1, ' ')), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.line + "\"");
        const Result<int> count = port_count_from_line(c.line);
        if (c.ports > 0) {
            ASSERT_TRUE(count.ok());
            EXPECT_EQ(count.value(), c.ports);
            continue;
        }
        ASSERT_FALSE(count.ok());
        EXPECT_EQ(count.refusal().kind, c.ports == 0 ? RefusalKind::USAGE : RefusalKind::PORT_COUNT);
        // Both kinds of refusal name the whole range here, not the 8 of the one-character
        // dialogue.
        EXPECT_EQ(count.refusal().datum, "64");
    }
}

// Typed impedances replace the file's references, every one of them; without them the
// ports have the file's.
TEST(Arguments, TypedImpedancesReplaceTheFilesReferences)
{
    const PortValues file{50.0, 75.0};
    Arguments asked;
    asked.port_count = 2;
    // A port count without impedances leaves both ports at the file's 50 and 75.
    EXPECT_EQ(port_impedances(asked, file), file);
    Arguments typed = parse({"amp.s2p", "20", "30"}).value();
    const PortValues used = port_impedances(typed, file);
    EXPECT_EQ(used[0], 20.0);
    EXPECT_EQ(used[1], 30.0);
}

}  // namespace
