// The fuzzy inference system: set shapes, rule text, the rule of evaluation and rules that are refused.
#include <gtest/gtest.h>

#include "Platform/Fuzzy/InferenceSystem.h"
#include "Platform/Log/Log.h"

namespace {

using Platform::Fuzzy::FuzzySet;
using Platform::Fuzzy::InferenceSystem;
using Platform::Fuzzy::Variable;

TEST(FuzzySetTest, MembershipOfTheThreeShapesWithStepEdges)
{
    const FuzzySet single = FuzzySet::Singleton("S", 2);
    // The arguments are left foot, peak and right foot. At 2.5 the falling side gives (3 - 2.5) /
    // (3 - 1) = 0.25.
    const FuzzySet tri = FuzzySet::Triangle("T", 0, 1, 3);
    // The four corners are left foot, start and end of the plateau, and right foot. At 0.25 the
    // value is halfway down the narrow edge from 0.24 to 0.26, hence 0.5.
    const FuzzySet trap = FuzzySet::Trapezoid("Z", -1, 0, 0.24f, 0.26f);
    // With both left corners at 1 the rising slope has no width to divide by. Membership must jump
    // from 0 at 0.999 to a full 1 at 1 itself.
    const FuzzySet stepUp = FuzzySet::Triangle("All", 1, 1, 4); // a rising edge of zero width
    const struct
    {
        // A reference, so the sets must outlive the table; the locals above do.
        const FuzzySet& set;
        float x, expected;
    } cases[] = {{single, 2, 1},      {single, 2.0001f, 0}, {tri, 0, 0},          {tri, 0.5f, 0.5f},
                 {tri, 1, 1},         {tri, 2.5f, 0.25f},   {tri, 3, 0},          {tri, -5, 0},
                 {trap, -0.5f, 0.5f}, {trap, 0.1f, 1},      {trap, 0.25f, 0.5f},  {trap, 0.26f, 0},
                 {stepUp, 1, 1},      {stepUp, 0.999f, 0},  {stepUp, 2.5f, 0.5f}, {trap, -3.4e38f, 0}};
    // The last case lies close to the lowest float and must still read 0, however large the
    // distance to the corners gets.
    for (const auto& c : cases)
        EXPECT_NEAR(c.set.Membership(c.x), c.expected, 1e-5) << c.set.name() << " at " << c.x;
    EXPECT_FLOAT_EQ(single.Centre(), 2);
    // The centre is the midpoint of the two feet, (0 + 3) / 2, and neither the peak at 1 nor the
    // centre of area. The trapezoid below follows the same rule: (-1 + 0.15) / 2 = -0.425,
    // whatever its plateau.
    EXPECT_FLOAT_EQ(tri.Centre(), 1.5f);
    EXPECT_FLOAT_EQ(FuzzySet::Trapezoid("W", -1, 0, 0, 0.15f).Centre(), -0.425f);
}

class InferenceSystemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Close falls over the same stretch, 0.2 to 0.5, on which Far rises, so the two always add
        // up to 1 there and are equal at 0.35.
        Variable distance("022_Distance", 0, 1);
        distance.Add(FuzzySet::Trapezoid("Close", -1, 0, 0.2f, 0.5f)).Add(FuzzySet::Trapezoid("Far", 0.2f, 0.5f, 1, 2));
        // The label values are reversed from the usual: input 1 means FALSE and 0 means TRUE. The
        // range starts at -1, which matches neither label, so tests that need a definite state set
        // this input first.
        Variable stunned("036_Stunned", -1, 1);
        stunned.Add(FuzzySet::Singleton("FALSE", 1)).Add(FuzzySet::Singleton("TRUE", 0));
        Variable attack("090_Attack", -1, 2);
        attack.Add(FuzzySet::Triangle("Low", 0, 0.2f, 0.4f)).Add(FuzzySet::Trapezoid("High", 0.6f, 1, 1, 2));
        Variable walk("007_Walk", -1, 2);
        walk.Add(FuzzySet::Triangle("Low", 0, 0.2f, 0.4f)).Add(FuzzySet::Trapezoid("High", 0.6f, 1, 1, 2));
        ASSERT_TRUE(system.AddInputVariable(std::move(distance)));
        ASSERT_TRUE(system.AddInputVariable(std::move(stunned)));
        ASSERT_TRUE(system.AddOutputVariable(std::move(attack)));
        ASSERT_TRUE(system.AddOutputVariable(std::move(walk)));
    }
    // The default of -7 lies outside both output ranges, so a test can tell "no rule fired" from a
    // computed value.
    float Evaluate(const std::string& output, float defaultValue = -7)
    {
        return system.Evaluate({output}, defaultValue).at(output);
    }
    InferenceSystem system;
};

TEST_F(InferenceSystemTest, AndIsTheProductOrTheMaximumNotTheComplementAndAndBindsTighter)
{
    // Close at 0.35 is 0.5, Far is 0.5; not stunned.
    ASSERT_TRUE(system.SetInput("022_Distance", 0.35f));
    ASSERT_TRUE(system.SetInput("036_Stunned", 1));
    // (centre of High is 1.3, of Low 0.2)
    const struct
    {
        // The strength is how far the condition holds. Close AND Far at 0.35 gives 0.5 * 0.5 =
        // 0.25, where taking the minimum would give 0.5. The two cases with OR and AND differ only
        // in brackets, and give 1 and 0.5.
        const char* text;
        float strength;
    } cases[] = {
        {"IF 022_Distance IS Close AND 022_Distance IS Far THEN 090_Attack IS High", 0.25f},
        {"IF 022_Distance IS Close OR 036_Stunned IS TRUE THEN 090_Attack IS High", 0.5f},
        {"IF  NOT  (036_Stunned IS TRUE)   THEN 090_Attack IS High", 1},
        {"IF 036_Stunned IS  NOT TRUE AND 022_Distance IS Far THEN 090_Attack IS High", 0.5f},
        // AND before OR: 1 OR (0 AND 0.5)
        {"IF 036_Stunned IS FALSE OR 036_Stunned IS TRUE AND 022_Distance IS Far THEN 090_Attack IS High", 1},
        {"IF (036_Stunned IS FALSE OR 036_Stunned IS TRUE) AND 022_Distance IS Far THEN 090_Attack IS High", 0.5f},
        {"IF NOT NOT (022_Distance IS Far)THEN 090_Attack IS High", 0.5f},
    };
    // Each rule gets a system of its own, because rules that share an output are averaged and
    // would hide each other's strength.
    for (const auto& c : cases) {
        InferenceSystem one;
        for (const char* name : {"022_Distance", "036_Stunned"})
            one.AddInputVariable(*system.GetInputVariable(name));
        one.AddOutputVariable(*system.GetOutputVariable("090_Attack"));
        one.SetInput("022_Distance", 0.35f);
        one.SetInput("036_Stunned", 1);
        ASSERT_TRUE(one.AddRule("r", c.text)) << c.text;
        // With one rule the mean is just strength times centre, so the first case gives 0.25 * 1.3
        // = 0.325. The strength is not divided out again: a mean weighted by strength would give
        // 1.3 in every case.
        EXPECT_FLOAT_EQ(one.Evaluate({"090_Attack"}, 0).at("090_Attack"), c.strength * 1.3f) << c.text;
    }
}

TEST_F(InferenceSystemTest, AnOutputIsTheMeanOfStrengthTimesCentreOverTheRulesThatFire)
{
    ASSERT_TRUE(system.AddRule("a", "IF 022_Distance IS Close THEN 090_Attack IS High"));
    ASSERT_TRUE(system.AddRule("b", "IF 022_Distance IS Far THEN 090_Attack IS Low"));
    ASSERT_TRUE(system.AddRule("c", "IF 036_Stunned IS TRUE THEN 090_Attack IS High"));
    ASSERT_TRUE(system.AddRule("d", "IF 036_Stunned IS TRUE THEN 007_Walk IS High"));
    system.SetInput("036_Stunned", 1);

    system.SetInput("022_Distance", 0.35f); // a and b fire at 0.5; c and d do not
    // This is (0.65 + 0.1) / 2 = 0.375. Rule c also targets 090_Attack but has strength 0, so it
    // is left out of the divisor; counting it would give 0.25.
    EXPECT_FLOAT_EQ(Evaluate("090_Attack"), (0.5f * 1.3f + 0.5f * 0.2f) / 2);
    EXPECT_FLOAT_EQ(Evaluate("007_Walk"), -7) << "no rule fired: the default";
    system.SetInput("022_Distance", 0.1f); // only a fires, fully
    // Close is 1 and Far is 0 at 0.1, so rule b leaves the divisor as well and the result is not
    // halved.
    EXPECT_FLOAT_EQ(Evaluate("090_Attack"), 1.3f);

    // The result has one entry for each name asked for, even a name no variable has, so a lookup
    // by a requested name finds a value.
    const InferenceSystem::Outputs all = system.Evaluate({"090_Attack", "007_Walk", "999_Nothing"}, 0.5f);
    EXPECT_EQ(all.size(), 3u);
    EXPECT_FLOAT_EQ(all.at("007_Walk"), 0.5f);
    EXPECT_FLOAT_EQ(all.at("999_Nothing"), 0.5f);
    EXPECT_EQ(system.RuleNames(), (std::vector<std::string>{"a", "b", "c", "d"}));
}

TEST_F(InferenceSystemTest, ARuleThatCantBeUsedIsSkippedWithOneLineNamingItAndTheOthersWork)
{
    const struct
    {
        const char* text;
        const char* reason;
    } cases[] = {
        {"IF 022_Distance IS Close THEN 090_Attack IS Medium", "unknown label 'Medium' of '090_Attack'"},
        {"IF 022_Distance IS Near THEN 090_Attack IS High", "unknown label 'Near' of '022_Distance'"},
        {"IF 023_Distance IS Close THEN 090_Attack IS High", "unknown input variable '023_Distance'"},
        {"IF 022_Distance IS Close THEN 091_Attack IS High", "unknown output variable '091_Attack'"},
        {"IF 022_Distance IS Close THEN 036_Stunned IS TRUE", "is an input"},
        {"IF 090_Attack IS High THEN 007_Walk IS High", "unknown input variable '090_Attack'"},
        {"IF (022_Distance IS Close THEN 090_Attack IS High", "expected ')'"},
        {"IF 022_Distance IS Close) THEN 090_Attack IS High", "expected 'THEN'"},
        {"IF 022_Distance Close THEN 090_Attack IS High", "expected 'IS'"},
        {"IF 022_Distance IS Close AND THEN 090_Attack IS High", "expected a variable name"},
        {"022_Distance IS Close THEN 090_Attack IS High", "expected 'IF'"},
        {"IF 022_Distance IS Close THEN 090_Attack IS High AND 007_Walk IS High", "unexpected 'AND'"},
        {"IF 022_Distance IS Close THEN 090_Attack IS NOT High", "expected a label name"},
        {"IF 022_Distance IS Close THEN", "expected an output name at the end"},
        {"", "expected 'IF' at the end"},
    };
    int n = 0;
    for (const auto& c : cases) {
        // Numbered names tie each log line to its own rule. The check below includes the closing
        // quote, so 'bad1' can't be mistaken for 'bad10'.
        const std::string name = "User Rule: bad" + std::to_string(++n);
        // Created anew for each case, so the count of one line belongs to this rule alone.
        Log::Capture log;
        EXPECT_FALSE(system.AddRule(name, c.text)) << c.text;
        ASSERT_EQ(log.lines.size(), 1u) << c.text;
        EXPECT_EQ(log.lines[0].level, Log::Level::Error);
        EXPECT_NE(log.lines[0].text.find("'" + name + "'"), std::string::npos) << log.lines[0].text;
        EXPECT_NE(log.lines[0].text.find(c.reason), std::string::npos) << log.lines[0].text;
    }
    // The refused rules must leave nothing behind: the one good rule fires at full strength and is
    // the only name listed.
    ASSERT_TRUE(system.AddRule("good", "IF 022_Distance IS Close THEN 090_Attack IS High"));
    system.SetInput("022_Distance", 0);
    EXPECT_FLOAT_EQ(Evaluate("090_Attack"), 1.3f);
    EXPECT_EQ(system.RuleNames(), std::vector<std::string>{"good"});
}

TEST_F(InferenceSystemTest, AConditionNestedDeeperThanSixtyFourLevelsIsRefusedWithoutFollowingItDown)
{
    // Builds a rule whose single clause is wrapped in the given number of openings and closings.
    // An empty close suits NOT, and also leaves brackets open on purpose.
    const auto nested = [](const std::string& open, size_t levels, const std::string& close) {
        std::string text = "IF ";
        for (size_t i = 0; i < levels; ++i)
            text += open;
        text += "022_Distance IS Close";
        for (size_t i = 0; i < levels; ++i)
            text += close;
        return text + " THEN 090_Attack IS High";
    };
    // Brackets and NOTs count towards one shared limit: 40 pairs of "( NOT " make 80 levels and
    // are refused. The 100000 open brackets are never closed, yet the depth must be what is
    // reported, so the parser has to give up on the way down.
    const struct
    {
        std::string text;
        bool added;
    } cases[] = {
        {nested("( ", 64, " )"), true},
        {nested("NOT ", 64, ""), true},
        {nested("( ", 65, " )"), false},
        {nested("( NOT ", 40, " )"), false},
        // Deep enough to overflow the stack of a descent without a limit.
        {nested("( ", 100000, ""), false},
        {nested("NOT ", 100000, ""), false},
    };
    for (const auto& c : cases) {
        // Cut short because the longest rule text runs to some 400000 characters.
        SCOPED_TRACE(c.text.substr(0, 40));
        Log::Capture log;
        // Both accepted cases use the same name and both must succeed, so rule names, unlike
        // variable names, may repeat.
        EXPECT_EQ(system.AddRule("nested", c.text), c.added);
        if (!c.added) {
            ASSERT_EQ(log.lines.size(), 1u);
            EXPECT_NE(log.lines[0].text.find("nests deeper than 64 levels"), std::string::npos) << log.lines[0].text;
        }
    }
    // An even number of NOTs cancels out, so with Close at 1 both accepted rules fire fully and
    // their mean is 1.3.
    system.SetInput("022_Distance", 0);
    EXPECT_FLOAT_EQ(Evaluate("090_Attack"), 1.3f); // NOT 64 times is the clause itself, as is the bracketed one
}

TEST_F(InferenceSystemTest, VariablesAreFoundByNameAndNamesAreUnique)
{
    ASSERT_NE(system.GetInputVariable("022_Distance"), nullptr);
    EXPECT_EQ(system.GetInputVariable("022_Distance")->Find("Far")->c(), 1);
    EXPECT_EQ(system.GetInputVariable("090_Attack"), nullptr);
    EXPECT_FALSE(system.SetInput("090_Attack", 1));
    EXPECT_FLOAT_EQ(system.GetInput("022_Distance"), 0) << "an input starts at its range's start";
    Log::Capture log;
    // Inputs and outputs share one set of names: an output can't take the name of an existing
    // input.
    EXPECT_FALSE(system.AddOutputVariable(Variable("022_Distance", 0, 1)));
    EXPECT_EQ(log.Count(Log::Level::Error), 1u);
}

} // namespace
