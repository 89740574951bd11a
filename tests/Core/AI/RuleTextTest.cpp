// Rule texts of the rule-based opponent: conditions, events, reactions, the rules generator, and the inference
// system an instruction asset builds from them.
#include <gtest/gtest.h>

#include "Core/AI/Fuzzy/Runtime/AIInfo.h"
#include "Platform/Fuzzy/InferenceSystem.h"
#include "Platform/Log/Log.h"
#include "Platform/Reflect/Json.h"

namespace AITest {

using namespace Ovak3D;

namespace {

// Fields not set here keep the defaults of AICondition, and some cases depend on that: a Distance
// condition straight from this helper is expected to write no text at all.
AICondition Condition(AIConditionType type, TargetCharacter target = TargetCharacter::Self,
                      AIBoolean boolean = AIBoolean::TRUE)
{
    AICondition c;
    c.conditionType = type;
    c.targetCharacter = target;
    c.boolean = boolean;
    return c;
}

AIReaction Reaction(AIReactionType type, AIDesirability desirability)
{
    AIReaction r;
    r.reactionType = type;
    r.desirability = desirability;
    return r;
}

// Takes its vectors by value and moves them in, so callers can pass braced lists. The default name
// "r" is enough where the rule text alone is compared, but the instruction asset test passes names
// because the system builds its rule names from them.
AIRule RuleOf(std::vector<AIEvent> events, std::vector<AIReaction> reactions, std::string name = "r")
{
    AIRule rule;
    rule.ruleName = std::move(name);
    rule.events = std::move(events);
    rule.reactions = std::move(reactions);
    return rule;
}

// The boolean here belongs to the whole group: FALSE negates all the joined conditions together,
// while a condition's own boolean negates just its own clause.
AIEvent EventOf(std::vector<AICondition> conditions, AIBoolean boolean = AIBoolean::TRUE)
{
    AIEvent e;
    e.conditions = std::move(conditions);
    e.boolean = boolean;
    return e;
}

} // namespace

// Compares the exact text of single conditions, including the doubled blanks around NOT, since
// rules are assembled by joining these strings.
TEST(RuleTextTest, EachConditionTypeWritesItsClauses)
{
    using T = AIConditionType;
    // Idle has no variable of its own and is written as Standing AND Still. Negating it therefore
    // needs brackets around both clauses; a NOT on one of them would mean something else.
    AICondition idleNot = Condition(T::Idle, TargetCharacter::Opponent, AIBoolean::FALSE);
    AICondition walking = Condition(T::HorizontalMovement);
    walking.horizontalMovement = AIHorizontalMovement::MovingBack;
    walking.movementSpeed = AIMovementSpeed::Fast;
    // The copy keeps the Fast speed of walking, yet the expected text has no speed clause: speed
    // is written for a moving character and dropped for Still.
    AICondition still = walking;
    still.horizontalMovement = AIHorizontalMovement::Still;
    AICondition falling = Condition(T::VerticalMovement, TargetCharacter::Opponent);
    falling.verticalMovement = AIVerticalMovement::Jumping;
    falling.jumping = JumpArc::Falling;
    // Copies falling and changes just the arc. Other stands for no particular arc, so the second
    // clause disappears and the Jumping clause remains.
    AICondition anyArc = falling;
    anyArc.jumping = JumpArc::Other;
    AICondition notHurt = Condition(T::HealthStatus, TargetCharacter::Self, AIBoolean::FALSE);
    notHurt.healthStatus = HealthStatus::AlmostDead;
    AICondition close = Condition(T::Distance);
    close.playerDistance = CharacterDistance::Close;
    // The distance is left at its default, which gives an empty string. An event has to skip such
    // a condition instead of joining an empty clause.
    AICondition anyDistance = Condition(T::Distance);
    AICondition attack = Condition(T::Attacking, TargetCharacter::Opponent);
    attack.moveFrameData = CurrentFrameData::StartupFrames;
    // The any flags have to be cleared before a specific type counts. Here attackType and hitType
    // each add a clause because their flag is false.
    attack.moveClassification.anyAttackType = false;
    attack.moveClassification.attackType = AttackType::Dive;
    attack.moveClassification.anyHitType = false;
    attack.moveClassification.hitType = HitType::Low;
    attack.moveClassification.startupSpeed = FrameSpeed::Fast;
    // Other as the preferable distance adds no clause, so the expected text has none for distance
    // although the other classification fields are written.
    attack.moveClassification.preferableDistance = CharacterDistance::Other;
    attack.moveDamage = AIDamage::Strong;
    AICondition blocking = Condition(T::Blocking, TargetCharacter::Opponent, AIBoolean::FALSE);
    blocking.blocking = AIBlocking::Low;
    // Negation takes three forms here: brackets around the pair for Idle, NOT before the label for
    // HealthStatus and Blocking, and the label FALSE for yes/no variables such as Stunned. The
    // clauses of attack come in a fixed order (attack type, startup speed, hit type, damage) that
    // does not follow the order of the assignments above.
    const std::pair<AICondition, std::string> cases[] = {
        {idleNot, " NOT  (039_VerticalMovement_Opponent IS Standing AND 031_HorizontalMovement_Opponent IS Still) "},
        {walking, "030_HorizontalMovement_Self IS MovingBack AND 032_HorizontalMovementAIMovementSpeed_Self IS Fast"},
        {still, "030_HorizontalMovement_Self IS Still"},
        {falling, "039_VerticalMovement_Opponent IS Jumping AND 035_VerticalMovementJumpArc_Opponent IS Falling"},
        {anyArc, "039_VerticalMovement_Opponent IS Jumping"},
        {notHurt, "028_HealthStatus_Self IS  NOT AlmostDead"},
        {close, "022_Distance_Self IS Close"},
        {anyDistance, ""},
        {attack, "001_AttackingOpponent IS TRUE AND 017_Attacking_CurrentFrameData_Opponent IS StartupFrames AND "
                 "003_Attacking_AttackType_Opponent IS Dive AND 011_Attacking_StartupSpeed_Opponent IS Fast AND "
                 "009_Attacking_HitType_Opponent IS Low AND 005_Attacking_AIDamage_Opponent IS Strong"},
        {blocking, "021_Blocking_Opponent IS  NOT Low"},
        {Condition(T::Stunned, TargetCharacter::Self, AIBoolean::FALSE), "036_Stunned_Self IS FALSE"},
        {Condition(T::Down, TargetCharacter::Opponent), "025_Down_Opponent IS TRUE"},
    };
    for (const auto& [condition, text] : cases)
        EXPECT_EQ(condition.ToString(), text) << Reflect::EnumName(condition.conditionType);
}

TEST(RuleTextTest, EventsJoinWithOrAndANegatedEventIsWrapped)
{
    AICondition down = Condition(AIConditionType::Down, TargetCharacter::Opponent);
    AICondition stunned = Condition(AIConditionType::Stunned);
    // Placed between two enabled conditions below, so a separator written for a skipped condition
    // would show up as a doubled AND.
    AICondition disabled = Condition(AIConditionType::Down);
    disabled.enabled = false;
    const AIReaction forward = Reaction(AIReactionType::MoveForward, AIDesirability::Desirable);

    // The NOT goes in front of the bracketed group, so it covers the whole conjunction. The
    // disabled condition leaves neither text nor separator behind.
    EXPECT_EQ(RuleOf({EventOf({down, disabled, stunned}, AIBoolean::FALSE)}, {forward}).ToRules(),
              std::vector<std::string>{"IF  NOT  (025_Down_Opponent IS TRUE AND 036_Stunned_Self IS TRUE)  THEN "
                                       "007_MoveForward IS Desirable"});
    // The disabled event and the empty one come first in the list on purpose of the check: OR has
    // to be placed between events that produced text, so the condition must not begin with an OR.
    // The two that remain each keep their own brackets.
    AIEvent off = EventOf({down});
    off.enabled = false;
    EXPECT_EQ(
        RuleOf({off, EventOf({}), EventOf({stunned}), EventOf({down})}, {forward}).ToRules(),
        std::vector<std::string>{
            "IF  (036_Stunned_Self IS TRUE)  OR  (025_Down_Opponent IS TRUE)  THEN 007_MoveForward IS Desirable"});
    // Nothing that contributes: no rule, whatever the reactions.
    EXPECT_TRUE(RuleOf({EventOf({Condition(AIConditionType::Distance)})}, {forward}).ToRules().empty());
    // A rule needs both halves. Without reactions there is no conclusion to write, so the list is
    // empty even though the condition is valid.
    EXPECT_TRUE(RuleOf({EventOf({stunned})}, {}).ToRules().empty());
    EXPECT_EQ(RuleOf({}, {forward}).ConditionToString(), "");
}

// A reaction can conclude on several outputs, and each output becomes a rule of its own with the
// same condition in front.
TEST(RuleTextTest, ReactionsConcludeOnTheirOutputs)
{
    const AIEvent idle = EventOf({Condition(AIConditionType::Idle)});
    // With no type, speed, gauge, distance or damage picked, a PlayMove reaction falls back to the
    // single Random output. The special reaction below picks some, so it gets one output per
    // choice and no Random one.
    AIReaction anyMove = Reaction(AIReactionType::PlayMove, AIDesirability::NotBad);
    AIReaction special = Reaction(AIReactionType::PlayMove, AIDesirability::TheBestOption);
    special.moveClassification.anyAttackType = false;
    special.moveClassification.attackType = AttackType::AntiAir;
    special.moveClassification.anyHitType = false;
    special.moveClassification.hitType = HitType::MidLeft; // has no output
    special.moveClassification.recoverySpeed = FrameSpeed::Slow;
    special.moveClassification.gaugeUsage = GaugeUsage::Half;
    special.moveClassification.preferableDistance = CharacterDistance::Far;
    special.moveDamage = AIDamage::Weak;
    AIReaction calm = Reaction(AIReactionType::ChangeBehavior, AIDesirability::Undesirable);
    calm.behavior = AIBehavior::VeryDefensive;
    const AIRule rule =
        RuleOf({idle}, {Reaction(AIReactionType::JumpBack, AIDesirability::VeryUndesirable), anyMove, special, calm});
    // Outputs follow the order of the reactions, and within PlayMove a fixed order in which damage
    // comes between recovery speed and gauge usage. MidLeft is passed over without an entry, and
    // the outputs after it are still written.
    EXPECT_EQ(rule.ReactionToStrings(),
              (std::vector<std::string>{"003_JumpBack IS VeryUndesirable", "090_PlayMove_Random IS NotBad",
                                        "010_PlayMove_AttackType_AntiAir IS TheBestOption",
                                        "053_PlayMove_RecoverySpeed_Slow IS TheBestOption",
                                        "021_PlayMove_AIDamage_Weak IS TheBestOption",
                                        "071_PlayMove_GaugeUsage_Half IS TheBestOption",
                                        "083_PlayMove_CharacterDistance_Far IS TheBestOption",
                                        "A105_ChangeBehavior_VeryDefensive IS Undesirable"}));
    // JumpBack gives 1, anyMove 1, special 5 (attack type, recovery speed, damage, gauge,
    // distance) and calm 1, which makes 8 rules.
    EXPECT_EQ(rule.ToRules().size(), 8u);
    EXPECT_EQ(rule.ToRules()[0], "IF  (038_VerticalMovement_Self IS Standing AND 030_HorizontalMovement_Self IS "
                                 "Still)  THEN 003_JumpBack IS VeryUndesirable");
    // The debug form changes the layout alone: IF, OR and THEN are set off with tabs and line
    // breaks, while NOT stays inside its clause.
    EXPECT_EQ(AIRule::ToDebugText("IF  (a IS b OR c IS  NOT d)  THEN e IS f"),
              "IF\t\t (a IS b\nOR\t\tc IS  NOT d) \nTHEN\te IS f");
}

// There are two overloads: whole numbers are level indexes, floats are scores. The typed pairs
// below decide which one is called, so even the -1 in the second table goes to the float version.
TEST(RulesGeneratorTest, DesirabilityLevelsStayInRange)
{
    // Indexes run from 0 (TheWorstOption) to 6 (TheBestOption) with NotBad in the middle at 3.
    // Values outside are clamped: 7 gives the same as 6, and -2 the same as 0.
    const std::pair<int32_t, AIDesirability> ints[] = {{7, AIDesirability::TheBestOption},
                                                       {6, AIDesirability::TheBestOption},
                                                       {-2, AIDesirability::TheWorstOption},
                                                       {0, AIDesirability::TheWorstOption},
                                                       {3, AIDesirability::NotBad}};
    for (const auto& [value, level] : ints)
        EXPECT_EQ(AIRulesGenerator::GetDesirabilityValue(value), level) << value;
    // The lower bound of a level belongs to it: 0.8 is already VeryDesirable while 0.79 is still
    // Desirable. Scores below 0 or above 1 are accepted and end up at the outer levels.
    const std::pair<float, AIDesirability> floats[] = {
        {1.2f, AIDesirability::TheBestOption},  {0.8f, AIDesirability::VeryDesirable},
        {0.79f, AIDesirability::Desirable},     {0.15f, AIDesirability::VeryUndesirable},
        {0.1f, AIDesirability::TheWorstOption}, {-1, AIDesirability::TheWorstOption}};
    for (const auto& [value, level] : floats)
        EXPECT_EQ(AIRulesGenerator::GetDesirabilityValue(value), level) << value;
}

TEST(RulesGeneratorTest, SystematicRulesGradeTheDistanceBands)
{
    // Condenses the generated rules to their desirability labels. The label is the last word of a
    // rule, so the text after the last blank is enough; the words come out from VeryClose to
    // VeryFar, and no rules give an empty string.
    auto levels = [](CharacterDistance p, int32_t m, int32_t f, bool parabola) {
        std::vector<std::string> rules;
        AIRulesGenerator::addSystematicRules(rules, p, "007_MoveForward", m, f, parabola);
        std::string text;
        for (const std::string& rule : rules)
            text += rule.substr(rule.rfind(' ') + 1) + " ";
        return text;
    };
    // Away from the preferred band the level is f + m * (band - preferred). With Mid as band 2, m
    // = 1 and f = 4, VeryClose gets 4 - 2 = 2 (Undesirable), Close 3, Far 5 and VeryFar 6. The
    // preferred band does not follow the line: it gets VeryUndesirable instead of level 4.
    EXPECT_EQ(levels(CharacterDistance::Mid, 1, 4, false),
              "Undesirable NotBad VeryUndesirable VeryDesirable TheBestOption ");
    // A negative m makes the levels fall with distance: 3, 2, 1, 0 for the bands after VeryClose,
    // which as the preferred band again gets VeryUndesirable.
    EXPECT_EQ(levels(CharacterDistance::VeryClose, -1, 4, false),
              "VeryUndesirable NotBad Undesirable VeryUndesirable TheWorstOption ");
    // The parabola form peaks at the preferred band and loses one level per band on both sides: 5
    // at Close, 4 at VeryClose and Mid, 3 at Far, 2 at VeryFar.
    EXPECT_EQ(levels(CharacterDistance::Close, 1, 5, true), "Desirable VeryDesirable Desirable NotBad Undesirable ");
    // Any is no band to measure from, so all five rules are still produced but with the lowest
    // level, whatever m and f say.
    EXPECT_EQ(levels(CharacterDistance::Any, 1, 4, false),
              "TheWorstOption TheWorstOption TheWorstOption TheWorstOption TheWorstOption ");
    // A frequency of 0 switches the output off: no rules are added, as opposed to rules with the
    // lowest level.
    EXPECT_EQ(levels(CharacterDistance::Mid, 1, 0, false), "");

    std::vector<std::string> rules;
    // The last argument is left out, and the results are those of the straight line. Far is band
    // 3, so VeryClose gets 2 + 3 = 5 (VeryDesirable) and VeryFar 2 - 1 = 1 (VeryUndesirable).
    AIRulesGenerator::addSystematicRules(rules, CharacterDistance::Far, "003_JumpBack", -1, 2);
    EXPECT_EQ(rules[0], "IF 022_Distance_Self IS VeryClose THEN 003_JumpBack IS VeryDesirable");
    EXPECT_EQ(rules[4], "IF 022_Distance_Self IS VeryFar THEN 003_JumpBack IS VeryUndesirable");
}

TEST(RulesGeneratorTest, GeneratedRulesInOrder)
{
    // A fresh generator has its automatic behaviours switched off and so yields nothing.
    // Instruction assets without a rulesGenerator entry depend on this default.
    AIRulesGenerator g;
    EXPECT_TRUE(g.GenerateRules().empty());

    g.autoJump = true;
    // Frequency 0 removes the backward jump, while the other two keep their default frequencies.
    // With no preferred combat distance each jump gets one rule, conditioned on not being Dead,
    // instead of one per distance band.
    g.jumpBackFrequency = 0;
    EXPECT_EQ(g.GenerateRules(),
              (std::vector<std::string>{"IF 028_HealthStatus_Self IS  NOT Dead THEN 006_JumpStraight IS Undesirable",
                                        "IF 028_HealthStatus_Self IS  NOT Dead THEN 005_JumpForward IS NotBad"}));

    // Assigning a new generator clears the settings of the previous block. Without it the zero
    // jumpBackFrequency would carry over and the count below would be five short.
    g = AIRulesGenerator();
    g.autoMove = true;
    g.preferableCombatDistance = CharacterDistance::Close;
    g.autoJump = true;
    g.autoAttack = true;
    const std::vector<std::string> moving = g.GenerateRules();
    // 27 rules in blocks: Idle at index 0, two movement outputs at 1 to 10, the straight jump at
    // 11, two more jumps at 12 to 21 and attacks at 22 to 26. Index 23 is therefore the attack
    // rule for Close, the second band. Idle and the straight jump get a single rule for the
    // preferred band.
    ASSERT_EQ(moving.size(), 1u + 5 + 5 + 1 + 5 + 5 + 5);
    EXPECT_EQ(moving[0], "IF 022_Distance_Self IS Close THEN 002_Idle IS Desirable");
    EXPECT_EQ(moving[11], "IF 022_Distance_Self IS Close THEN 006_JumpStraight IS Undesirable");
    EXPECT_EQ(moving[23], "IF 022_Distance_Self IS Close THEN 090_PlayMove_Random IS VeryDesirable");

    g = AIRulesGenerator();
    g.autoAttack = true;
    // Attacks are now graded by the distance each move prefers: five outputs with five bands each.
    // Index 0 is the VeryClose output at VeryClose and index 24 (4 * 5 + 4) the VeryFar output at
    // VeryFar, both cases where move and actual distance agree.
    g.obeyPreferableDistances = true;
    const std::vector<std::string> byDistance = g.GenerateRules();
    ASSERT_EQ(byDistance.size(), 25u);
    EXPECT_EQ(byDistance[0], "IF 022_Distance_Self IS VeryClose THEN 080_PlayMove_CharacterDistance_VeryClose IS "
                             "VeryDesirable");
    EXPECT_EQ(byDistance[24], "IF 022_Distance_Self IS VeryFar THEN 084_PlayMove_CharacterDistance_VeryFar IS "
                              "VeryDesirable");

    g = AIRulesGenerator();
    g.autoBlock = true;
    // Accuracy is a level index, so 4 turns into Desirable for the crouching block, while the
    // standing block keeps its default and comes out as TheBestOption.
    g.crouchBlockAccuracy = 4;
    // Standing block is excluded against Low and Sweep, crouching block against High and
    // HighKnockdown. Both apply during startup or active frames; the last two rules push both
    // blocks to the lowest level once the opponent is recovering. The OR group needs its brackets
    // to stay one operand of the surrounding ANDs.
    EXPECT_EQ(g.GenerateRules(),
              (std::vector<std::string>{
                  "IF 001_AttackingOpponent IS TRUE AND  (009_Attacking_HitType_Opponent IS  NOT Low AND "
                  "009_Attacking_HitType_Opponent IS  NOT Sweep)  AND  (017_Attacking_CurrentFrameData_Opponent IS "
                  "StartupFrames OR 017_Attacking_CurrentFrameData_Opponent IS ActiveFrames)  THEN 009_StandBlock IS "
                  "TheBestOption",
                  "IF 001_AttackingOpponent IS TRUE AND  (009_Attacking_HitType_Opponent IS  NOT High AND "
                  "009_Attacking_HitType_Opponent IS  NOT HighKnockdown)  AND  "
                  "(017_Attacking_CurrentFrameData_Opponent IS StartupFrames OR "
                  "017_Attacking_CurrentFrameData_Opponent IS ActiveFrames)  THEN 001_CrouchBlock IS Desirable",
                  "IF 001_AttackingOpponent IS TRUE AND 017_Attacking_CurrentFrameData_Opponent IS RecoveryFrames "
                  "THEN 009_StandBlock IS TheWorstOption",
                  "IF 001_AttackingOpponent IS TRUE AND 017_Attacking_CurrentFrameData_Opponent IS RecoveryFrames "
                  "THEN 001_CrouchBlock IS TheWorstOption"}));
    // The other settings stay as they were, so the first rule is still the standing block, now
    // without any hit type clause.
    g.obeyHitType = false;
    EXPECT_EQ(g.GenerateRules()[0].find("HitType"), std::string::npos);
}

// ---- the inference system of an instruction asset ----------------------------------------------------------------

TEST(InstructionAssetTest, TheSystemHoldsEveryVariableAndEveryRuleTheLibraryCanUse)
{
    AIInfo info;
    info.rulesGenerator.autoBlock = true;
    info.rulesGenerator.autoMove = true;
    info.rulesGenerator.preferableCombatDistance = CharacterDistance::Mid;
    AICondition anyGauge = Condition(AIConditionType::GaugeStatus); // names the label "Any", which no gauge has
    AICondition full = Condition(AIConditionType::GaugeStatus);
    full.gaugeStatus = GaugeUsage::All;
    AIReaction super = Reaction(AIReactionType::PlayMove, AIDesirability::TheBestOption);
    // Gauge usage and damage are two outputs, so each rule with this reaction becomes two, told
    // apart by the suffixes _1 and _2. Wait has a single output and gets no suffix.
    super.moveClassification.gaugeUsage = GaugeUsage::All;
    super.moveDamage = AIDamage::VeryStrong;
    // The fourth rule has an empty name. It is missing from the expected names and adds no error
    // either: the two errors counted below both belong to Anything.
    info.aiRules = {RuleOf({EventOf({anyGauge})}, {super}, "Anything"), RuleOf({EventOf({full})}, {super}, "Super"),
                    RuleOf({EventOf({full})}, {Reaction(AIReactionType::Idle, AIDesirability::NotBad)}, "Wait"),
                    RuleOf({EventOf({full})}, {super}, "")};

    // Has to exist before the system is generated, because the errors are logged during that call.
    Log::Capture log;
    const auto system = info.GenerateInferenceSystem();
    EXPECT_EQ(log.Count(Log::Level::Error), 2u);
    EXPECT_TRUE(log.Contains("'User Rule: Anything_1'", Log::Level::Error));
    EXPECT_TRUE(log.Contains("'User Rule: Anything_2'", Log::Level::Error));
    std::vector<std::string> expected;
    // One Idle rule, five each for two movement outputs and four blocking rules make 15. Numbering
    // starts at 1.
    for (int i = 1; i <= 1 + 5 + 5 + 4; ++i)
        expected.push_back("Generated Rule: " + std::to_string(i));
    expected.insert(expected.end(), {"User Rule: Super_1", "User Rule: Super_2", "User Rule: Wait"});
    EXPECT_EQ(system->RuleNames(), expected);

    // Inputs are defined whether or not a rule reads them: no rule in this asset mentions
    // VerticalMovement, yet the variables for both characters exist.
    for (const char* name : {AICondition::Attacking_Self, AICondition::VerticalMovement_Self,
                             AICondition::Attacking_Opponent, AICondition::VerticalMovement_Opponent})
        EXPECT_NE(system->GetInputVariable(name), nullptr) << name;
    const Platform::Fuzzy::Variable* health = system->GetInputVariable(AICondition::Health_Opponent);
    ASSERT_NE(health, nullptr);
    EXPECT_EQ(health->start, -1);
    EXPECT_EQ(health->end, 2);
    EXPECT_EQ(health->sets().size(), 8u);
    EXPECT_FLOAT_EQ(health->Find("AlmostDead")->Membership(0.15f), 0.5f);
    const Platform::Fuzzy::Variable* gauge = system->GetInputVariable(AICondition::Attacking_GaugeUsage_Self);
    EXPECT_FLOAT_EQ(gauge->Find("All")->Membership(1), 1);
    // None and All overlap with other labels gradually: at 0.25 None has dropped to half
    // membership, whereas All is complete at 1.
    EXPECT_NEAR(gauge->Find("None")->Membership(0.25f), 0.5f, 1e-5);

    // The centres of the desirability labels, through rules that fire fully.
    const std::pair<const char*, float> centres[] = {
        {"TheWorstOption", -0.425f}, {"VeryUndesirable", 0.15f}, {"Undesirable", 0.3f},  {"NotBad", 0.45f},
        {"Desirable", 0.625f},       {"VeryDesirable", 0.8f},    {"TheBestOption", 1.4f}};
    // A separate small system gives each label its own output variable and a single rule, so each
    // result is the centre of one label and not a blend of several.
    Platform::Fuzzy::InferenceSystem one;
    one.AddInputVariable(AIInfo::DefineBooleanVariable("b", -1, 1));
    for (const auto& [label, centre] : centres) {
        one.AddOutputVariable(info.DefineOutputVariable(label));
        one.AddRule(label, std::string("IF b IS TRUE THEN ") + label + " IS " + label);
    }
    // At 0 the label TRUE of b holds completely, so each rule fires with full strength.
    one.SetInput("b", 0);
    // The 9 is the value returned for an output no rule reached. It lies far from every centre, so
    // a rule that failed to fire cannot pass as a correct result.
    for (const auto& [label, centre] : centres)
        EXPECT_FLOAT_EQ(one.Evaluate({label}, 9).at(label), centre) << label;
}

TEST(InstructionAssetTest, WithoutRulesEveryOutputIsTheDefaultScore)
{
    // A default asset has neither generated nor written rules, so each requested output has to
    // come from the fallback given to Evaluate.
    AIInfo info;
    info.advancedOptions.defaultDesirability = AIDesirability::NotBad;
    const auto system = info.GenerateInferenceSystem();
    EXPECT_TRUE(system->RuleNames().empty());
    const float score = info.GetDesirabilityScore(info.advancedOptions.defaultDesirability);
    EXPECT_FLOAT_EQ(score, 0.45f);
    const auto outputs = system->Evaluate({AIReaction::Idle, AIReaction::PlayMove_RandomAttack}, score);
    EXPECT_FLOAT_EQ(outputs.at(AIReaction::Idle), 0.45f);
    EXPECT_FLOAT_EQ(outputs.at(AIReaction::PlayMove_RandomAttack), 0.45f);
    // 9 is outside the seven levels. The score is then 0, which differs from TheWorstOption, whose
    // centre is negative.
    EXPECT_FLOAT_EQ(info.GetDesirabilityScore(static_cast<AIDesirability>(9)), 0);
}

// Reading fills an existing object, so keys missing from the text keep their defaults, even inside
// nested objects: setting close leaves mid at 0.5. Enum values are given by name.
TEST(InstructionAssetTest, AnAssetLoadsFromItsFileWithDefaultsLeftOut)
{
    AIInfo info;
    Reflect::ReadJsonText(info, R"({"instructionsName": "Rush", "advancedOptions": {"aggressiveness": 0.8,
        "reactionParameters": {"enableAttackSpeedFilter": true}},
        "rulesGenerator": {"autoAttack": true},
        "aiRules": [{"ruleName": "Press", "events": [{"conditions": [{"conditionType": "Stunned",
            "targetCharacter": "Opponent"}]}], "reactions": [{"reactionType": "PlayMove", "desirability": "TheBestOption"}]}],
        "aiDefinitions": {"distance": {"close": 0.3}}})",
                          {"rush.json"});
    EXPECT_EQ(info.instructionsName, "Rush");
    EXPECT_FLOAT_EQ(info.advancedOptions.aggressiveness, 0.8f);
    EXPECT_FLOAT_EQ(info.advancedOptions.ruleCompliance, 0.9f);
    EXPECT_TRUE(info.advancedOptions.reactionParameters.enableAttackSpeedFilter);
    EXPECT_TRUE(info.advancedOptions.reactionParameters.enableHitTypeFilter);
    EXPECT_FLOAT_EQ(info.aiDefinitions.distance.close, 0.3f);
    EXPECT_FLOAT_EQ(info.aiDefinitions.distance.mid, 0.5f);
    // Stops the test here if the list is empty, because the next check reads the first element.
    ASSERT_EQ(info.aiRules.size(), 1u);
    EXPECT_EQ(
        info.aiRules[0].ToRules(),
        std::vector<std::string>{"IF  (037_Stunned_Opponent IS TRUE)  THEN 090_PlayMove_Random IS TheBestOption"});
    const auto system = info.GenerateInferenceSystem();
    // One generated attack rule, as no preferred combat distance is set, plus the written rule
    // Press.
    EXPECT_EQ(system->RuleNames().size(), 2u);
}

} // namespace AITest
