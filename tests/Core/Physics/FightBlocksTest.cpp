// Blocks and parries through the real match step: the guard by height, chip damage and the chip that would kill,
// a parry by tapping forward, and a projectile that hits, is blocked and is parried.
#include <gtest/gtest.h>

#include <string>

#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Physics/ProjectileMoveScript.h"
#include "Core/fixtures/SparringFighters.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;
using Sparring::Bout;

namespace {

// A strike whose blockable area, a circle around the fist, lasts the whole move.
std::shared_ptr<MoveInfo> GuardedStrike(const char* name, Hit hit)
{
    // The strike is built first and the blockable area added to it afterwards, because the window
    // below takes its end from the finished move's totalFrames.
    auto move = Sparring::Strike(name, {std::move(hit)});
    move->blockableArea.blockableActiveFrames = BlockableActiveFrames::EntireMove;
    move->blockableArea.activeFramesBegin = 0;
    move->blockableArea.activeFramesEnds = move->totalFrames;
    move->blockableArea.bodyPart = BodyPart::upperTorso;
    move->blockableArea._offSet = FPVector(3, 0, 0);
    // Three units ahead of the torso with a radius of 2, the circle spans 1 to 5 units in front,
    // enough for a defender standing four units away.
    move->blockableArea._radius = 2;
    return move;
}

// Player 2 holds back (and down to crouch) while player 1 presses its strike, until the strike is over. Player 2
// keeps its ground: its walk would only start after a second of holding.
void StrikeAtAGuard(Bout& bout, bool crouching)
{
    bout.p2.controls->Physics().currentPhysicsData._horizontalMovementDelay = 1;
    // Player 2 stands on the right and faces left, so +1 on the horizontal axis is back; -1 on the
    // vertical axis is down.
    bout.p2.Hold(1, crouching ? Fix64(-1) : Fix64(0));
    // The guard has to be up before the strike is pressed, hence a few frames of holding first.
    bout.Frames(3);
    bout.Press();
    // The wait has a limit of 60 frames and checks nothing itself; callers judge the outcome by
    // player 2's life, stun and clip.
    bout.Until([&] { return !bout.p1.controls->currentMove; }, 60);
}

// Runs one full exchange per row, each in its own Bout so that life and combo count start afresh.
// Mid is blocked in both stances, Low only while crouching and High only while standing; the rows
// cover all six pairings of height and stance.
TEST(FightBlocks, AGuardMeetsHitsByTheirHeightAndTakesOnlyChipDamage)
{
    struct Row
    {
        HitType hitType;
        bool crouching;
        bool blocked;
    };
    for (const Row& row :
         {Row{HitType::Mid, false, true}, Row{HitType::Mid, true, true}, Row{HitType::Low, false, false},
          Row{HitType::Low, true, true}, Row{HitType::High, false, true}, Row{HitType::High, true, false}}) {
        const std::string name =
            std::string(Reflect::EnumName(row.hitType)) + (row.crouching ? " crouching" : " standing");
        Bout bout;
        Hit hit = Sparring::Punch(50, 20);
        hit.hitType = row.hitType;
        bout.Spawn({GuardedStrike("strike", hit)});
        ControlsScript& p2 = *bout.p2.controls;
        StrikeAtAGuard(bout, row.crouching);
        // From 1000 life the full hit leaves 950. A block lets through a tenth of the 50 damage, 5
        // points, and leaves 995.
        EXPECT_EQ(p2.GetLifePoints(), row.blocked ? Fix64(995) : Fix64(950)) << name;
        EXPECT_EQ(p2.comboHits, 0) << name << ": a block is no combo hit";
        if (row.blocked) {
            // The clip follows the defender's stance and not the hit's height: a Mid hit blocked
            // while standing plays BlockingHighHit too.
            EXPECT_EQ(p2.currentHitAnimation, row.crouching ? "0_BlockingCrouchingHit_0" : "0_BlockingHighHit_0")
                << name;
        }
    }
}

// A band in front of the attacker that lasts while the hits are active, or all through the move, with no window of
// its own: a held back meets the hit within it by the hit's height. A custom window left empty guards nothing.
TEST(FightBlocks, AnAreaBetweenTheActiveFramesOrOverTheWholeMoveNeedsNoWindowOfItsOwn)
{
    // The Low rows show that being inside the band is not enough: the same area blocks for a
    // crouching defender and fails for a standing one.
    struct Row
    {
        BlockableActiveFrames frames;
        HitType hitType;
        bool crouching, blocked;
    };
    for (const Row& row : {Row{BlockableActiveFrames::BetweenActiveFrames, HitType::Mid, false, true},
                           Row{BlockableActiveFrames::BetweenActiveFrames, HitType::Low, true, true},
                           Row{BlockableActiveFrames::BetweenActiveFrames, HitType::Low, false, false},
                           Row{BlockableActiveFrames::EntireMove, HitType::High, false, true},
                           Row{BlockableActiveFrames::Custom, HitType::Mid, false, false}}) {
        const std::string name = std::string(Reflect::EnumName(row.frames)) + " " + Reflect::EnumName(row.hitType) +
                                 (row.crouching ? " crouching" : " standing");
        // The arguments are damage, stun in frames, and the first and last active frame; with
        // BetweenActiveFrames, frames 4 to 6 are thus also when the area exists.
        Hit hit = Sparring::Punch(50, 20, 4, 6);
        hit.hitType = row.hitType;
        auto move = Sparring::Strike("strike", {hit});
        move->blockableArea.blockableActiveFrames = row.frames;
        move->blockableArea.blockableAreaType = BlockableAreaType::Distance;
        // Six units reach past the four between the fighters, so distance cannot be what makes a
        // row fail.
        move->blockableArea.frontDistance = 6;
        Bout bout;
        bout.Spawn({move});
        StrikeAtAGuard(bout, row.crouching);
        EXPECT_EQ(bout.p2.controls->GetLifePoints(), row.blocked ? Fix64(995) : Fix64(950)) << name;
    }
}

// A distance band is measured from the attacker, not from the middle of the stage: a guard held anywhere on the
// stage meets the strike of either player.
TEST(FightBlocks, ADistanceBandGuardsInFrontOfTheAttackerAnywhereOnTheStage)
{
    // shift moves both fighters together and keeps them four units apart. At 20 they stand at 18
    // and 22, where a band of 0 to 6 around the stage's middle would miss the defender; at -24
    // they stand at -26 and -22. p2Attacks swaps the roles, so the band must also follow an
    // attacker who faces left.
    struct Row
    {
        int shift;
        bool p2Attacks;
    };
    for (const Row& row :
         {Row{0, false}, Row{20, false}, Row{-24, false}, Row{0, true}, Row{20, true}, Row{-24, true}}) {
        const std::string name =
            std::string(row.p2Attacks ? "player 2" : "player 1") + " striking at " + std::to_string(row.shift);
        auto move = Sparring::Strike("strike", {Sparring::Punch(50, 20, 4, 6)});
        move->blockableArea.blockableActiveFrames = BlockableActiveFrames::BetweenActiveFrames;
        move->blockableArea.blockableAreaType = BlockableAreaType::Distance;
        move->blockableArea.frontDistance = 6;
        Bout bout;
        bout.Spawn({move}, -2 + row.shift, 2 + row.shift);
        DuelFighters::Player& attacker = row.p2Attacks ? bout.p2 : bout.p1;
        DuelFighters::Player& guard = row.p2Attacks ? bout.p1 : bout.p2;
        guard.controls->Physics().currentPhysicsData._horizontalMovementDelay = 1;
        guard.Hold(row.p2Attacks ? -1 : 1); // back, away from the attacker
        bout.Frames(3);
        // The button is held on the chosen attacker, since Press() without an argument acts for
        // player 1.
        attacker.Hold(0, 0, true);
        // Waits for the strike to begin before releasing. Without this step the next wait, which
        // ends when there is no current move, could be over before the strike started.
        bout.Until([&] { return attacker.controls->currentMove != nullptr; }, 5);
        attacker.Release();
        bout.Until([&] { return !attacker.controls->currentMove; }, 60);
        EXPECT_EQ(guard.controls->GetLifePoints(), Fix64(995)) << name << ": only the chip";
        EXPECT_EQ(attacker.controls->GetLifePoints(), Fix64(1000)) << name;
    }
}

// The guard must follow the stick's present direction. A guard that dropped only when the stick
// came to rest would survive this turn and wrongly block the strike.
TEST(FightBlocks, AStickTurnedFromBackStraightToForwardLowersTheGuard)
{
    Bout bout;
    bout.Spawn({GuardedStrike("strike", Sparring::Punch(50, 20))});
    ControlsScript& p2 = *bout.p2.controls;
    p2.Physics().currentPhysicsData._horizontalMovementDelay = 1;
    bout.p2.Hold(1); // back for player 2
    bout.Frames(3);
    // Proves that the guard was up, so that the false below means it was lowered and not that it
    // never rose.
    ASSERT_TRUE(p2.potentialBlock);
    bout.p2.Hold(-1); // forward, with no frame at rest between
    // One frame is all the guard gets to drop after the stick has turned.
    bout.Frame();
    EXPECT_FALSE(p2.potentialBlock);
    bout.Press();
    bout.Until([&] { return !bout.p1.controls->currentMove; }, 60);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(950)) << "a fighter walking in is hit";
}

// A block may not kill by chip here: the blow is turned into an ordinary hit instead. With 5 life
// and a chip of 5 nothing would be left, so the full 50 lands and life is clamped to 0.
TEST(FightBlocks, AChipThatWouldTakeTheLastLifePointLandsAsAHit)
{
    Bout bout;
    bout.Spawn({GuardedStrike("strike", Sparring::Punch(50, 20))});
    ControlsScript& p2 = *bout.p2.controls;
    p2.lifeInfo.currentValue = 5; // the block's chip is 5
    // The guard is held just as in the blocking tests, so only the low life can change the
    // outcome.
    StrikeAtAGuard(bout, false);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(0));
    EXPECT_TRUE(p2.isDead);
    EXPECT_FALSE(bout.p1.controls->isDead);
}

TEST(FightBlocks, AnAreaOnAHandMadeBoxTakesThatBoxsShapeAndSize)
{
    // The clip's one hand-made box: a bar from the attacker's chest 5 units forward, which reaches player 2's body.
    // The area's own shape, a circle of 0.5 at the bar's corner, would not.
    auto custom = std::make_shared<CustomHitBoxesInfo>();
    CustomHitBox bar;
    bar.shape = HitBoxShape::rectangle;
    bar.collisionType = CollisionType::noCollider;
    FrameDefinition frame;
    // Starting at the attacker and 5 units wide, the bar runs past a defender four units away.
    frame.position = FPVector(0, Fix64(2.5), 0);
    frame.cubeWidth = 5;
    frame.cubeHeight = 1;
    bar.activeFrames = {frame};
    custom->customHitBoxes = {bar};
    auto strike = GuardedStrike("strike", Sparring::Punch(50, 20));
    strike->animData.hitBoxDefinitionType = HitBoxDefinitionType::Custom;
    strike->animData.customHitBoxDefinition = custom;
    // Made too small to reach player 2 by itself, so a block can only come from the box's shape.
    strike->blockableArea._radius = Fix64(0.5);

    Bout bout;
    bout.Spawn({strike});
    ControlsScript& p2 = *bout.p2.controls;
    StrikeAtAGuard(bout, false);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(995)) << "the guard went up in the bar's reach and took only the chip";
    EXPECT_EQ(p2.currentHitAnimation, "0_BlockingHighHit_0");
}

// The tap opens a window that potentialParry counts, and a hit arriving inside it is parried: no
// damage, a fixed stun and a parry clip. The attacker's move is told through a confirm flag of its
// own, separate from the one for a strike.
TEST(FightBlocks, ATapForwardJustBeforeTheHitParriesIt)
{
    Bout bout;
    BlockOptions& block = Ovak::config->blockOptions;
    block.parryType = ParryType::TapForward;
    // A fifth of a second is 12 frames, and the jab is active from its second frame, so a tap made
    // together with the button press is still in time.
    block._parryTiming = Fix64(1) / 5;
    block.parryStunFrames = 12;
    Hit hit = Sparring::Punch(50, 20);
    MeterAdjustment gauge;
    // The target is seen from the striker: Opponent is player 2, the one who parries.
    gauge.targetCharacter = TargetCharacter::Opponent;
    gauge.deltaAdjustment = 10;
    hit.meterAdjustmentsOnParry = {gauge};
    bout.Spawn({Sparring::Strike("jab", {hit})});
    ControlsScript& p1 = *bout.p1.controls;
    ControlsScript& p2 = *bout.p2.controls;
    // The gauge check below needs gains to be allowed and player 2 to own a gauge entry, so both
    // are arranged before the exchange starts.
    Ovak::config->roundOptions.inhibitGaugeGain = false;
    p2.gaugeInfos.resize(1);
    p2.Physics().currentPhysicsData._horizontalMovementDelay = 1;
    bout.p1.Hold(0, 0, true);
    bout.p2.Hold(-1); // forward, towards player 1
    bout.Frame();
    // Letting go after one frame makes it a tap; player 1 keeps the button held meanwhile.
    bout.p2.Release();
    bout.Until([&] { return p2.blockStunned; }, 10);
    ASSERT_TRUE(p2.blockStunned) << "the parry never happened";
    EXPECT_EQ(p2.currentSubState, SubStates::Blocking);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(1000)) << "a parry takes no damage";
    // 12 parry frames at 60 per second are 0.2 seconds; the hit's own 20 stun frames are not used.
    EXPECT_EQ(p2.stunTime, Fix64(12) / 60) << "fixed parry stun";
    EXPECT_EQ(p2.potentialParry, Fix64(0)) << "the window is used up";
    EXPECT_EQ(p2.GetGaugeValue(GaugeId::Gauge1), Fix64(20)) << "the parry's gauge change, at once and by its meters";
    EXPECT_EQ(p2.currentHitAnimation, "0_ParryHigh_0");
    EXPECT_TRUE(bout.Alerted("Parry!"));
    ASSERT_TRUE(p1.currentMove);
    EXPECT_TRUE(p1.currentMove->hitConfirmOnParry);
    EXPECT_FALSE(p1.currentMove->hitConfirmOnStrike);
}

// The three outcomes run through one projectile and differ only in what player 2 does with the
// stick. The fireball's damage is 80: a hit leaves 920, a block with its tenth of chip 992, a
// parry 1000. The caster then goes on with the move linked to that outcome.
TEST(FightBlocks, AFireballHitsIsBlockedOrIsParriedShowsItsSparkOnlyWhereItTouchedAndLinksItsCastersMove)
{
    enum class Guard
    {
        None,
        Block,
        Parry
    };
    struct Row
    {
        const char* name;
        Guard guard;
        // Switches the spark of a landed hit on or off; with it off the damage stays the same and
        // only the spark is gone.
        bool hitEffectsOnHit;
        Fix64 life;
        size_t sparks;
        const char* link; // the move the caster goes on with
    };
    for (const Row& row : {Row{"hit", Guard::None, true, 920, 1, "onHit"},
                           Row{"hit without contact points", Guard::None, false, 920, 0, "onHit"},
                           Row{"blocked", Guard::Block, true, 992, 0, "onBlock"},
                           Row{"parried", Guard::Parry, true, 1000, 0, "onParry"}}) {
        Bout bout;
        Ovak::config->hitOptions.weakHit.hitParticle = Sparring::Prefab("effects/Spark.json");
        Ovak::config->hitOptions.weakHit.killTime = 1;
        Ovak::config->blockOptions.parryType = ParryType::TapForward;
        // A whole second, because the tap comes in the first frame and the fireball still has to
        // travel.
        Ovak::config->blockOptions._parryTiming = 1;
        const auto fireball = Sparring::Fireball(row.hitEffectsOnHit);
        // A reference into the move itself, so the links set through it belong to the fireball
        // that is handed to Spawn. The linked moves are not passed to Spawn; the projectile alone
        // leads to them.
        Projectile& shot = fireball->projectiles[0];
        shot.moveLinkOnHit = Sparring::Cast("onHit");
        shot.moveLinkOnBlock = Sparring::Cast("onBlock");
        shot.moveLinkOnParry = Sparring::Cast("onParry");
        bout.Spawn({fireball});
        ControlsScript& p1 = *bout.p1.controls;
        ControlsScript& p2 = *bout.p2.controls;
        p2.Physics().currentPhysicsData._horizontalMovementDelay = 2;
        bout.p1.Hold(0, 0, true);
        if (row.guard == Guard::Block)
            bout.p2.Hold(1);
        // For a parry the stick goes forward for one frame and is released below, while a block
        // keeps holding back until contact.
        if (row.guard == Guard::Parry)
            bout.p2.Hold(-1);
        bout.Frame();
        bout.p1.Release();
        if (row.guard == Guard::Parry)
            bout.p2.Release();
        // Stops at first contact. A parry takes no life, so without the test for blockStunned that
        // row would run to the limit.
        bout.Until([&] { return p2.GetLifePoints() < 1000 || p2.blockStunned; }, 30);
        EXPECT_EQ(p2.GetLifePoints(), row.life) << row.name;
        EXPECT_EQ(p2.blockStunned, row.guard != Guard::None) << row.name;
        size_t sparks = 0;
        // Sparks are recognised by the prefab's name inside the id, since the list can also hold
        // other objects.
        for (const auto& record : Ovak::instantiatedObjects)
            if (record->id.find("Spark") != std::string::npos)
                ++sparks;
        EXPECT_EQ(sparks, row.sparks) << row.name;
        ASSERT_EQ(p1.projectiles.size(), 1u) << row.name;
        // totalHits counts down, and the spent projectile is still in its owner's list at this
        // moment.
        EXPECT_EQ(p1.projectiles[0]->totalHits, 0) << row.name << ": its one hit is spent";
        ASSERT_TRUE(p1.currentMove) << row.name;
        EXPECT_EQ(p1.currentMove->moveName, row.link) << row.name;
    }
}

} // namespace
