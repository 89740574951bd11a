// Move sets: stances and their basic moves, the choice of a move by the recorded presses, empty slots.
#include <gtest/gtest.h>

#include "Core/Physics/ProjectileMoveScript.h"
#include "Core/fixtures/BareFighters.h"
#include "Platform/Log/Log.h"

using namespace Ovak3D;
using BareFighters::Fighter;
using FPLibrary::Fix64;
using Roles = std::vector<ButtonPress>;

namespace {

// Builds a move from the motion that has to come first and the press that sets it off. An empty
// sequence makes a plain move. The id is the name with "guid-" in front, which the HasMove checks
// rely on.
std::shared_ptr<MoveInfo> Move(const char* name, Roles sequence, Roles execution)
{
    auto move = std::make_shared<MoveInfo>();
    move->guid = std::string("guid-") + name;
    move->moveName = name;
    move->defaultInputs.buttonSequence = std::move(sequence);
    move->defaultInputs.buttonExecution = std::move(execution);
    move->defaultInputs.onPressExecution = true;
    return move;
}

std::shared_ptr<MoveSetInfo> Set(CombatStances stance, std::vector<std::shared_ptr<MoveInfo>> moves)
{
    auto set = std::make_shared<MoveSetInfo>();
    set->combatStance = stance;
    set->attackMoves = std::move(moves);
    return set;
}

// Starts and stops the shared hub around each test and records the log for the whole of it, so
// messages written while a fighter is being made are caught as well.
class MoveSet : public ::testing::Test
{
protected:
    void SetUp() override { BareFighters::StartHub(); }
    void TearDown() override { BareFighters::StopHub(); }

    // Makes a fighter named Tester whose move sets are referenced directly, hence the empty path.
    // The name matters to the test of character-specific links.
    Fighter WithSets(std::vector<std::shared_ptr<MoveSetInfo>> sets)
    {
        auto character = std::make_shared<CharacterInfo>();
        character->characterName = "Tester";
        for (auto& set : sets)
            character->moveSetReferences.push_back({MoveSetStorageType::FileReference, set, ""});
        return BareFighters::Make("me", 0, -1, character);
    }

    // Presses `roles` at `frame` and returns the name of the move they execute ("" for none).
    static std::string Press(Fighter& f, int64_t frame, Roles roles)
    {
        Ovak::currentFrame = frame;
        // Passes the fighter's current move, so open links are taken into account when there is
        // one. The final false marks a press; charge releases in these tests call GetMove directly
        // with true and a held time.
        const auto move = f.moveSet.GetMove(std::move(roles), 0, f.controls.currentMove, false);
        return move ? move->moveName : std::string();
    }

    // Shares its final button with the jab. Which of the two comes out therefore depends on the
    // recorded motion and on the search order.
    const std::shared_ptr<MoveInfo> fireball =
        Move("fireball", {ButtonPress::Down, ButtonPress::DownForward, ButtonPress::Forward}, {ButtonPress::Button1});
    const std::shared_ptr<MoveInfo> jab = Move("jab", {}, {ButtonPress::Button1});
    Log::Capture log;
};

TEST_F(MoveSet, EachStanceBringsItsOwnBasicMovesMovesAndPhysics)
{
    auto first = Set(CombatStances::Stance1, {jab});
    // The idle speeds, 1 and 2, serve as labels that show which stance's basic moves are loaded.
    first->basicMoves.idle._animationSpeed = 1;
    auto second = Set(CombatStances::Stance2, {fireball});
    second->basicMoves.idle._animationSpeed = 2;
    second->physics.physicsOverride = true;
    second->physics._weight = 100;
    Fighter me = WithSets({first, second});
    EXPECT_EQ(me.moveSet.basicMoves.idle._animationSpeed, Fix64(1));
    EXPECT_TRUE(me.moveSet.HasMove("guid-jab"));

    me.moveSet.ChangeMoveStances(CombatStances::Stance2);
    EXPECT_EQ(me.moveSet.currentCombatStance, CombatStances::Stance2);
    EXPECT_EQ(me.moveSet.basicMoves.idle._animationSpeed, Fix64(2));
    // The returned pointer has to lead to the live basic moves of the move set, which now hold the
    // second stance's data.
    EXPECT_EQ(me.moveSet.GetBasicAnimationInfo(BasicMoveReference::Idle), &me.moveSet.basicMoves.idle);
    EXPECT_TRUE(me.moveSet.HasMove("guid-fireball"));
    EXPECT_FALSE(me.moveSet.HasMove("guid-jab"));
    // The override's weight of 100 takes effect as soon as the stance changes; gravity is the
    // weight times the configured gravity.
    EXPECT_EQ(me.physics.appliedGravity, Fix64(100) * Ovak::config->_gravity) << "the stance's physics override";
    // The leading number counts stances from zero, so Stance2 gives 1. Clip 3 does not exist for
    // idle, and the name falls back to clip 0.
    EXPECT_EQ(me.moveSet.GetAnimationString(BasicMoveReference::Idle, 3), "1_Idle_0")
        << "the current stance's number; a missing clip names clip 0";

    // No set was given for this stance. The failed change has to leave stance and moves as they
    // were, not half switched.
    me.moveSet.ChangeMoveStances(CombatStances::Stance5);
    EXPECT_TRUE(log.Contains("Stance Not Found: Stance5", Log::Level::Error));
    EXPECT_EQ(me.moveSet.currentCombatStance, CombatStances::Stance2) << "an unknown stance changes nothing";
    EXPECT_TRUE(me.moveSet.HasMove("guid-fireball"));

    me.moveSet.ChangeMoveStances(CombatStances::Stance1);
    EXPECT_EQ(me.physics.appliedGravity, Fix64(175) * Ovak::config->_gravity) << "back to the character's physics";
}

TEST_F(MoveSet, ASequenceWithinTheExecutionTimingExecutesTheSpecialMove)
{
    Fighter me = WithSets({Set(CombatStances::Stance1, {jab, fireball})});
    // The jab was listed first. Without the reordering its bare Button1 would match before the
    // fireball's motion was looked at.
    ASSERT_EQ(me.moveSet.moves.front(), fireball) << "the longest sequence is searched first";
    EXPECT_EQ(Press(me, 0, {ButtonPress::Down}), "");
    EXPECT_EQ(Press(me, 3, {ButtonPress::DownForward}), "");
    EXPECT_EQ(Press(me, 6, {ButtonPress::Forward}), "");
    EXPECT_EQ(Press(me, 9, {ButtonPress::Button1}), "fireball");

    // The motion ended at frame 6, so by frame 100 it is too old to count and the same button
    // gives the jab.
    EXPECT_EQ(Press(me, 100, {ButtonPress::Button1}), "jab") << "after the execution timing only plain moves match";
    const auto instance = me.moveSet.GetMove({ButtonPress::Button1}, 0, nullptr, false);
    ASSERT_TRUE(instance);
    // Playing a move changes its state, such as its current frame. The copy keeps those changes
    // out of the shared move data.
    EXPECT_NE(instance, jab) << "a move is always played from a private copy";
}

TEST_F(MoveSet, PressesOfOneFrameMergeAndAChargeReleaseOpensItsOwnRecord)
{
    Fighter me = WithSets({Set(CombatStances::Stance1, {jab})});
    Press(me, 5, {ButtonPress::Down});
    Press(me, 5, {ButtonPress::Button2});
    // Also in frame 5, but as a release with a charge time of 1. Merged into the first record it
    // would attach that time to presses that were not charged, so a second record is expected.
    me.moveSet.GetMove({ButtonPress::Button3}, Fix64(1), nullptr, true);
    ASSERT_EQ(me.moveSet.lastButtonPresses.size(), 2u);
    EXPECT_EQ(me.moveSet.lastButtonPresses[0].buttonPresses, (Roles{ButtonPress::Down, ButtonPress::Button2}));
    EXPECT_EQ(me.moveSet.lastButtonPresses[1].chargeTime, Fix64(1));
    me.moveSet.ClearLastButtonSequence();
    EXPECT_TRUE(me.moveSet.lastButtonPresses.empty());
    EXPECT_EQ(me.moveSet.lastTimePress, Fix64(0));
}

TEST_F(MoveSet, LeniencyAndAxisPrecisionShapeTheSequenceMatch)
{
    Fighter me = WithSets({Set(CombatStances::Stance1, {fireball})});
    // A reference to the live history: the test writes records straight into it instead of
    // pressing buttons, so it controls exactly what the comparison sees.
    auto& recorded = me.moveSet.lastButtonPresses;
    MoveInputs& inputs = fireball->defaultInputs;
    Roles press{ButtonPress::Button1};
    recorded = {{{ButtonPress::Down}, 0},
                {{ButtonPress::Button4}, 0},
                {{ButtonPress::DownForward}, 0},
                {{ButtonPress::Button4}, 0},
                {{ButtonPress::Forward}, 0}};
    // Five records stand for a motion of three inputs, with a stray Button4 in each gap.
    EXPECT_FALSE(me.moveSet.CompareSequence(inputs, press, false, true, true)) << "stray presses break the window";
    inputs.allowInputLeniency = true;
    inputs.leniencyBuffer = 2;
    EXPECT_TRUE(me.moveSet.CompareSequence(inputs, press, false, true, true)) << "a buffer of 2 absorbs them";

    recorded = {
        {{ButtonPress::Down}, 0}, {{ButtonPress::DownForward, ButtonPress::Down}, 0}, {{ButtonPress::Forward}, 0}};
    auto straight =
        Move("straight", {ButtonPress::Down, ButtonPress::Down, ButtonPress::Forward}, {ButtonPress::Button1});
    // The middle record holds both DownForward and Down. Without axis precision its Down satisfies
    // the second step, so Down, Down, Forward matches.
    EXPECT_TRUE(me.moveSet.CompareSequence(straight->defaultInputs, press, false, true, true));
    straight->defaultInputs.forceAxisPrecision = true;
    EXPECT_FALSE(me.moveSet.CompareSequence(straight->defaultInputs, press, false, true, true))
        << "DownForward plus Down counts only as DownForward";
}

TEST_F(MoveSet, AChargeMoveNeedsItsFirstInputHeldForTheChargeTiming)
{
    auto charged = Move("charged", {ButtonPress::Back}, {ButtonPress::Button1});
    charged->defaultInputs.chargeMove = true;
    charged->defaultInputs._chargeTiming = Fix64(0.5);
    Fighter me = WithSets({Set(CombatStances::Stance1, {charged})});
    // The release is sent directly to GetMove because it needs the held time and the release flag.
    // Clearing the history first keeps one attempt from helping the next.
    const auto chargeThenStrike = [&](int64_t start, Fix64 held) {
        me.moveSet.ClearLastButtonSequence();
        Press(me, start, {ButtonPress::Back});
        Ovak::currentFrame = start + 30;
        me.moveSet.GetMove({ButtonPress::Back}, held, nullptr, true); // the release, with the time it was held
        return Press(me, start + 32, {ButtonPress::Button1});
    };
    // Both attempts use the same 30 frames between press and release; only the reported time
    // differs. 0.4 misses the required 0.5, while exactly 0.5 is enough.
    EXPECT_EQ(chargeThenStrike(0, Fix64(0.4)), "") << "held too briefly";
    EXPECT_EQ(chargeThenStrike(100, Fix64(0.5)), "charged");
}

// Gives each requirement one value that just fails and one that just passes. The presses lie 100
// frames apart, so an earlier one is not taken as part of a motion.
TEST_F(MoveSet, MeterConditionsReadOwnLifeInPercentAndTheComboTheFighterIsDealing)
{
    PlayerMeterCondition halfLife;
    halfLife.targetValueType = TargetPlayerMeterCondition::LifePoints;
    halfLife.deltaValueType = DeltaValueType::Percentage;
    halfLife.requirementCondition = RequirementCondition::LessOrEqualTo;
    halfLife.valueRequired = 50;
    auto desperate = Move("desperate", {}, {ButtonPress::Button2});
    desperate->selfConditions.meterRequirements = {halfLife};
    PlayerMeterCondition threeHits;
    threeHits.targetValueType = TargetPlayerMeterCondition::ComboHits;
    threeHits.valueRequired = 3;
    auto ender = Move("ender", {}, {ButtonPress::Button3});
    ender->selfConditions.meterRequirements = {threeHits};
    PlayerMeterCondition quarterGauge;
    quarterGauge.targetValueType = TargetPlayerMeterCondition::GaugePoints;
    quarterGauge.targetGauge = GaugeId::Gauge2;
    quarterGauge.deltaValueType = DeltaValueType::Percentage;
    quarterGauge.requirementCondition = RequirementCondition::GreaterOrEqualTo;
    quarterGauge.valueRequired = 25;
    PlayerMeterCondition heavyCombo;
    heavyCombo.targetValueType = TargetPlayerMeterCondition::ComboDamage;
    heavyCombo.requirementCondition = RequirementCondition::GreaterThan;
    heavyCombo.valueRequired = 100;
    auto super = Move("super", {}, {ButtonPress::Button4});
    // Both requirements have to hold. Each is failed once further down while the other is met, so
    // neither can pass for the pair.
    super->selfConditions.meterRequirements = {quarterGauge, heavyCombo};
    Fighter me = WithSets({Set(CombatStances::Stance1, {desperate, ender, super})});
    Fighter foe = BareFighters::Make("foe", 4, 1);
    BareFighters::FaceEachOther(me, foe);

    // 501 of 1000 is 50.1 percent, just above the allowed 50; one point less meets the condition.
    me.controls.lifeInfo.currentValue = 501;
    EXPECT_EQ(Press(me, 100, {ButtonPress::Button2}), "");
    me.controls.lifeInfo.currentValue = 500;
    EXPECT_EQ(Press(me, 200, {ButtonPress::Button2}), "desperate") << "half of the character's 1000";
    // The combo counter sits on the fighter being hit, so the foe's value is set although the
    // condition belongs to the attacker's own move.
    foe.controls.comboHits = 2;
    EXPECT_EQ(Press(me, 300, {ButtonPress::Button3}), "");
    foe.controls.comboHits = 3;
    EXPECT_EQ(Press(me, 400, {ButtonPress::Button3}), "ender") << "the hits the opponent has taken";

    me.controls.gaugeInfos.resize(2);
    me.controls.gaugeInfos[1].gaugeId = GaugeId::Gauge2;
    me.controls.gaugeInfos[1].maxValue = 200;
    me.controls.gaugeInfos[1].currentValue = 49;
    // High enough for the damage requirement, so the refusal below is due to the gauge alone: 25
    // percent of 200 is 50 and the fighter has 49.
    foe.controls.comboDamage = 101;
    EXPECT_EQ(Press(me, 500, {ButtonPress::Button4}), "") << "a quarter of the gauge is 50";
    me.controls.gaugeInfos[1].currentValue = 50;
    EXPECT_EQ(Press(me, 600, {ButtonPress::Button4}), "super");
    foe.controls.comboDamage = 100;
    EXPECT_EQ(Press(me, 700, {ButtonPress::Button4}), "") << "the damage the opponent has taken must exceed 100";
}

TEST_F(MoveSet, ALinkOfCharacterMovesOffersOnlyThisCharactersEntries)
{
    auto mine = Move("mine", {}, {});
    auto theirs = Move("theirs", {}, {});
    auto opener = Move("opener", {}, {ButtonPress::Button1});
    FrameLink link;
    link.cancelable = true;
    link.activeFramesEnds = 10;
    link.useCharacterMoves = true;
    // Entries are matched by character name. The fighter made by WithSets is called Tester, so the
    // entry for Other must be passed over, even though that move is in the fighter's own set.
    link.characterSpecificMoves = {{mine, "Tester"}, {theirs, "Other"}};
    opener->frameLinks = {link};
    Fighter me = WithSets({Set(CombatStances::Stance1, {opener, mine, theirs})});

    std::shared_ptr<MoveInfo> stored;
    // The result is handed back through the second argument, which starts out null.
    me.moveSet.GetNextMove(opener, stored);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->moveName, "mine");
    // Frame 5 lies inside the link, which runs to frame 10, so the remaining difference between
    // the two searches is the character name.
    EXPECT_TRUE(me.moveSet.SearchMoveBuffer("guid-mine", opener->frameLinks, 5));
    EXPECT_FALSE(me.moveSet.SearchMoveBuffer("guid-theirs", opener->frameLinks, 5));
}

TEST_F(MoveSet, AFollowUpIsNeverExecutedFromNeutral)
{
    auto followUp = Move("follow-up", {}, {ButtonPress::Button2});
    // Having a previous move is what bars this one from neutral; it can then be reached only
    // through a link of the move being played.
    followUp->previousMoves = {jab};
    Fighter me = WithSets({Set(CombatStances::Stance1, {jab, followUp})});
    EXPECT_EQ(Press(me, 0, {ButtonPress::Button2}), "");
    // The jab is put in play as a private copy, so the link added next belongs to that copy and
    // not to the jab in the move set.
    me.controls.currentMove = MoveSetScript::InstantiateMove(jab);
    me.controls.currentMove->frameLinks.push_back({});
    me.controls.currentMove->frameLinks[0].activeFramesEnds = 10;
    me.controls.currentMove->frameLinks[0].linkableMoves = {followUp};
    EXPECT_EQ(Press(me, 50, {ButtonPress::Button2}), "follow-up") << "inside the jab's open link";
    // The link ends at frame 10, so at frame 30 it no longer offers the follow-up, and the move is
    // barred outside a link.
    me.controls.currentMove->currentFrame = 30;
    EXPECT_EQ(Press(me, 90, {ButtonPress::Button2}), "") << "the link has closed";
}

// The computer opponent's test of a move: one of the fighter's own moves, from neutral unless it follows another,
// and during a move only when an open link of that move lists it.
TEST_F(MoveSet, TheComputerOpponentsMoveTestFollowsTheOpenLinksOfTheCurrentMove)
{
    auto followUp = Move("follow-up", {}, {ButtonPress::Button2});
    followUp->previousMoves = {jab};
    auto stranger = Move("stranger", {}, {ButtonPress::Button3});
    Fighter me = WithSets({Set(CombatStances::Stance1, {jab, followUp})});
    EXPECT_FALSE(me.moveSet.ValidateMoveExecution(stranger)) << "not in the move set";
    EXPECT_TRUE(me.moveSet.ValidateMoveExecution(jab));
    EXPECT_FALSE(me.moveSet.ValidateMoveExecution(followUp)) << "from neutral";

    me.controls.currentMove = MoveSetScript::InstantiateMove(jab);
    // The jab passed from neutral a moment ago. During a move the test asks for a link, even for a
    // move that needs none from neutral.
    EXPECT_FALSE(me.moveSet.ValidateMoveExecution(jab)) << "a move without links leads nowhere";
    FrameLink link;
    link.linkableMoves = {followUp};
    me.controls.currentMove->frameLinks = {link};
    EXPECT_FALSE(me.moveSet.ValidateMoveExecution(followUp)) << "the link is not open";
    // The move holds its own copy of the link, so the flag is set there; changing the local
    // variable would have no effect.
    me.controls.currentMove->frameLinks[0].cancelable = true;
    EXPECT_TRUE(me.moveSet.ValidateMoveExecution(followUp));
    EXPECT_FALSE(me.moveSet.ValidateMoveExecution(jab)) << "not listed by the open link";
}

TEST_F(MoveSet, AnEmptySlotInAMoveListIsReportedAndSkipped)
{
    // Null slots stand on both sides of the jab, so a search has to step over one before it finds
    // a match and must not stumble on the one behind.
    Fighter me = WithSets({Set(CombatStances::Stance1, {nullptr, jab, nullptr})});
    EXPECT_TRUE(log.Contains("You have empty entries in your move list (Stance1). Check your special moves under "
                             "Character Editor.",
                             Log::Level::Error));
    EXPECT_TRUE(log.Contains("Error: You have an empty move field under Tester's move set", Log::Level::Error));
    EXPECT_EQ(Press(me, 0, {ButtonPress::Button1}), "jab");
    // By now the press from frame 0 is in the history, so the search by sequence has something to
    // compare.
    EXPECT_EQ(Press(me, 2, {ButtonPress::Button1}), "jab") << "the sequence pass skips the empty slots too";
    EXPECT_FALSE(me.moveSet.ValidateMoveExecution(nullptr));
}

TEST_F(MoveSet, AMoveSetThatCannotBeLoadedIsOneErrorLineAndTheOthersStay)
{
    auto character = std::make_shared<CharacterInfo>();
    // The path leads to no file. The set that follows has to load all the same, so a failed one is
    // dropped without ending the loop.
    character->moveSetReferences.push_back({MoveSetStorageType::ResourcesFolder, nullptr, "no/such/moveset.json"});
    character->moveSetReferences.push_back({MoveSetStorageType::FileReference, Set(CombatStances::Stance1, {jab}), ""});
    Fighter me = BareFighters::Make("me", 0, -1, character);
    EXPECT_EQ(me.moveSet.loadedMoveSets.size(), 1u);
    EXPECT_TRUE(log.Contains("no/such/moveset.json", Log::Level::Error));
    EXPECT_TRUE(me.moveSet.HasMove("guid-jab"));
}

TEST_F(MoveSet, AProjectileMoveWaitsWhileTheOnScreenLimitIsReached)
{
    fireball->projectiles.resize(1);
    fireball->projectiles[0].limitMultiCasting = true;
    fireball->projectiles[0].onScreenLimit = 1;
    // Shares Button1 with the fireball but needs no motion, so it shows what the search falls back
    // on when the projectile move is refused.
    auto plain = Move("plain", {}, {ButtonPress::Button1});
    Fighter me = WithSets({Set(CombatStances::Stance1, {plain, fireball})});
    ProjectileMoveScript& live = Platform::SceneObject::Create("projectile").AddComponent<ProjectileMoveScript>();
    // The live projectile carries a copy of the move's own projectile data, so it counts as one of
    // the same kind against the limit of 1.
    live.data = std::make_shared<Projectile>(fireball->projectiles[0]);
    live.onView = true;
    me.controls.projectiles.push_back(&live);
    const Roles motion[] = {{ButtonPress::Down}, {ButtonPress::DownForward}, {ButtonPress::Forward}};
    // Enters the motion on three consecutive frames and the button on the fourth. The second cast
    // starts at frame 100, far from the first motion, so it has to succeed by its own presses.
    auto cast = [&](int64_t frame) {
        for (const Roles& roles : motion)
            Press(me, frame++, roles);
        return Press(me, frame, {ButtonPress::Button1});
    };
    EXPECT_EQ(cast(0), "plain") << "one projectile on screen is the limit";
    // The projectile stays in the fighter's list and merely leaves the view, which is enough to
    // free the limit.
    live.onView = false;
    EXPECT_EQ(cast(100), "fireball") << "a projectile out of view does not count";
}

} // namespace
