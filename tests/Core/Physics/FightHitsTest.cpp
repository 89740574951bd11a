// Hits through the real match step: a punch that lands, its hit-stop and stun, its single landing per exchange,
// multi-hits, trades, pull-ins, counter links, staggers, hits on a fighter lying down and the first-hit and
// counter-hit alerts.
#include <gtest/gtest.h>

#include "Core/fixtures/SparringFighters.h"
#include "Platform/Log/Log.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;
using Sparring::Bout;

namespace {

// Plays short exchanges between two sparring fighters and checks what a hit does to both: life,
// stun, state, forces, clips and the attacker's move. A test builds a Bout, changes Ovak::config
// where it needs to, spawns the fighters with their moves, presses the button and steps frames
// until the effect shows. The options are written after the Bout is built and before Spawn. Life
// starts at 1000 unless a test sets it, so expected values are 1000 minus the damage. The constant
// frame turns a number of steps into the seconds that timing options take.
const Fix64 frame = Fix64(1) / Fix64(60);

// Follows one punch from the press to the end of its stun. It is the plain case from which the
// later tests depart: 50 damage, 20 frames of stun, a combo count of one, the first-hit alert and
// a standing reaction.
TEST(FightHits, APunchPressedByPlayerOneTakesLifeAndStunsForItsFrames)
{
    Bout bout;
    bout.Spawn({Sparring::Strike("jab", {Sparring::Punch(50, 20)})});
    ControlsScript& p1 = *bout.p1.controls;
    ControlsScript& p2 = *bout.p2.controls;
    bout.p1.Hold(0, 0, true);
    // Until returns the number of frames it stepped, which gives the time to impact here and the
    // length of the stun further down.
    const int frames = bout.Until([&] { return p2.currentSubState == SubStates::Stunned; }, 20);
    ASSERT_EQ(p2.currentSubState, SubStates::Stunned) << "the punch never landed";
    EXPECT_LE(frames, 6) << "the jab's hit is active from its second frame";
    EXPECT_EQ(p2.GetLifePoints(), Fix64(950));
    EXPECT_EQ(p2.stunTime, Fix64(20) / 60);
    EXPECT_EQ(p2.comboHits, 1);
    ASSERT_TRUE(p1.currentMove);
    EXPECT_TRUE(p1.currentMove->hitConfirmOnStrike);
    EXPECT_EQ(p2.currentHitAnimation, "0_HitStandingHigh_0");
    EXPECT_TRUE(bout.Alerted("First Hit!"));
    EXPECT_TRUE(p1.firstHit);

    bout.p1.Release();
    bout.Frames(5);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(950)) << "one hit lands once while the defender is marked";
    // Five frames of the stun have already passed, so about 15 remain; adding the 5 back gives the
    // full length, with two frames of tolerance.
    const int stunned = bout.Until([&] { return p2.currentSubState != SubStates::Stunned; }, 60);
    EXPECT_NEAR(double(stunned + 5), 20.0, 2.0) << "the stun counts down its twenty frames";
    EXPECT_EQ(p2.currentState, PossibleStates::Stand);
    EXPECT_EQ(p2.comboHits, 0) << "the release ends the combo";
    EXPECT_FALSE(p2.currentHit);
}

// A staggering hit leaves the defender staggered; holding back then takes the next hit as a block, with its chip
// damage and block stun, even while the stagger's stun runs.
TEST(FightHits, AStaggeredFighterHoldingBackTakesTheNextHitAsABlock)
{
    Bout bout;
    // 200 frames of stun last through the end of the first jab and the whole second one, so the
    // block has to happen while the stagger is still running.
    Hit stagger = Sparring::Punch(50, 200);
    stagger.staggerHit = true;
    bout.Spawn({Sparring::Strike("jab", {stagger})});
    ControlsScript& p1 = *bout.p1.controls;
    ControlsScript& p2 = *bout.p2.controls;
    p2.Physics().currentPhysicsData._horizontalMovementDelay = 1;
    bout.Press();
    bout.Until([&] { return !p1.currentMove; }, 60);
    ASSERT_TRUE(p2.staggered) << "the first hit staggers";
    ASSERT_EQ(p2.currentSubState, SubStates::Stunned);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(950));
    bout.p2.Hold(1); // back, away from player 1
    // Gives the guard two frames to come up before the second press.
    bout.Frames(2);
    bout.Press();
    // Ends on either outcome, so that a failed block shows up as a wrong life value and not as a
    // timeout.
    bout.Until([&] { return p2.blockStunned || p2.GetLifePoints() < 950; }, 30);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(945)) << "only the chip of the second hit";
    EXPECT_TRUE(p2.blockStunned);
    EXPECT_EQ(p2.currentSubState, SubStates::Blocking);
    EXPECT_FALSE(p2.staggered) << "the block used the stagger up";
    // Half of the hit's 200 stun frames, and it replaces what was left of the stagger's stun.
    EXPECT_EQ(p2.stunTime, Fix64(100) / 60) << "the block's stun";
}

// A hit that may strike a fighter on the floor stands it up, or lifts it into a jump when it pushes upwards.
TEST(FightHits, AHitOnAFighterLyingDownStandsItUpOrLiftsIt)
{
    // The two values are the two cases: 0 has no upward push and ends standing, 6 ends in a
    // neutral jump with that force still on the body.
    for (const Fix64 lift : {Fix64(0), Fix64(6)}) {
        SCOPED_TRACE(lift.ToString());
        Bout bout;
        Hit hit = Sparring::Punch(50, 20);
        hit.downHit = true;
        hit.pushForce = FPVector(0, lift, 0);
        bout.Spawn({Sparring::Strike("jab", {hit})});
        ControlsScript& p2 = *bout.p2.controls;
        // The fighter is put on the floor by hand, with a stun of 10 seconds so that it cannot get
        // up before the jab arrives.
        p2.currentState = PossibleStates::Down;
        p2.currentSubState = SubStates::Stunned;
        p2.stunTime = 10;
        bout.p1.Hold(0, 0, true);
        bout.Until([&] { return p2.GetLifePoints() < 1000; }, 20);
        ASSERT_EQ(p2.GetLifePoints(), Fix64(950)) << "the hit never landed";
        EXPECT_EQ(p2.currentState, lift > 0 ? PossibleStates::NeutralJump : PossibleStates::Stand);
        EXPECT_EQ(p2.Physics().activeForces.y, lift);
    }
}

TEST(FightHits, AHitStopFreezesBothFightersAndTheStunWaitsForIt)
{
    Bout bout;
    // Six steps of hit-stop: the checks after 4 steps fall inside it, those after 3 more, 7 in
    // all, behind it.
    Ovak::config->hitOptions.weakHit._freezingTime = frame * 6;
    bout.Spawn({Sparring::Strike("jab", {Sparring::Punch(50, 20)})});
    ControlsScript& p1 = *bout.p1.controls;
    ControlsScript& p2 = *bout.p2.controls;
    bout.Press();
    bout.Until([&] { return p2.currentSubState == SubStates::Stunned; }, 10);
    EXPECT_TRUE(p1.Physics().freeze);
    EXPECT_TRUE(p2.Physics().freeze);
    // Taken at the moment of impact, so the difference below measures only how far the move
    // advances during the hit-stop.
    const Fix64 tick = p1.currentMove->currentTick;
    bout.Frames(4);
    EXPECT_EQ(p2.stunTime, Fix64(20) / 60) << "no stun counts down during the hit-stop";
    EXPECT_LT(p1.currentMove->currentTick - tick, Fix64(1) / 100) << "the attacker's move crawls at 0.1 % speed";
    bout.Frames(3);
    EXPECT_FALSE(p1.Physics().freeze);
    EXPECT_FALSE(p2.Physics().freeze);
    EXPECT_LT(p2.stunTime, Fix64(20) / 60);
}

// One hit that stays active strikes again each time the defender's mark is reset, until its hits
// are used up. The test notes the step of every loss of life and compares the gaps.
TEST(FightHits, AContinuousHitLandsItsHitsOneHitResetApart)
{
    Bout bout;
    Ovak::config->hitOptions.weakHit._freezingTime = frame * 3;
    // Active from frame 2 to 60, far longer than three hits at this spacing need, so it is
    // totalHits that ends the series and not the window.
    Hit drill = Sparring::Punch(20, 30, 2, 60);
    drill.continuousHit = true;
    drill.totalHits = 3;
    drill.spaceBetweenHits = Sizes::Medium; // 1.3 x the hit-stop
    bout.Spawn({Sparring::Strike("drill", {drill}, 80)});
    ControlsScript& p2 = *bout.p2.controls;
    bout.Press();
    std::vector<int> landed;
    Fix64 life = p2.GetLifePoints();
    for (int i = 0; i < 80; ++i) {
        bout.Frame();
        if (p2.GetLifePoints() < life)
            landed.push_back(i);
        life = p2.GetLifePoints();
    }
    // An assertion that aborts, because the comparisons below index the list up to its third
    // entry.
    ASSERT_EQ(landed.size(), 3u) << "three hits and no more";
    EXPECT_EQ(p2.GetLifePoints(), Fix64(940));
    // The mark is reset floor(1.3 x 3) = 3 steps after a hit; the next one lands in the frame after.
    EXPECT_EQ(landed[1] - landed[0], 4);
    EXPECT_EQ(landed[2] - landed[1], 4);
}

// Both hits have to count before either fighter's move is ended by the other's. If player 1's hit
// cancelled player 2's punch first, only one of them would lose life.
TEST(FightHits, TwoPunchesThatMeetInOneFrameTrade)
{
    Bout bout;
    bout.Spawn({Sparring::Strike("jab", {Sparring::Punch(50, 20)})});
    bout.Press(true);
    bout.Frames(5);
    for (ControlsScript* fighter : {bout.p1.controls, bout.p2.controls}) {
        EXPECT_EQ(fighter->GetLifePoints(), Fix64(950)) << fighter->playerNum;
        EXPECT_EQ(fighter->currentSubState, SubStates::Stunned) << fighter->playerNum;
        EXPECT_FALSE(fighter->currentMove) << fighter->playerNum << ": the hit ends the struck fighter's move";
    }
}

TEST(FightHits, APullInDrawsTheDefenderTowardsTheAttacker)
{
    Bout bout;
    Hit hook = Sparring::Punch(30, 30);
    // Relative to the attacker and towards the defender: player 1 stands at -2, so the goal is -1,
    // and player 2 at 2 has 3 units to go.
    hook.pullEnemyIn.position = FPVector(1, 0, 0);
    hook.pullEnemyIn.speed = 30;
    bout.Spawn({Sparring::Strike("hook", {hook})});
    ControlsScript& p2 = *bout.p2.controls;
    bout.Press();
    bout.Until([&] { return p2.activePullIn != nullptr; }, 10);
    ASSERT_TRUE(p2.activePullIn);
    EXPECT_EQ(p2.activePullIn->position, FPVector(-1, 0, 0)) << "one unit in front of player 1, on player 2's side";
    EXPECT_EQ(p2.activePullIn->_targetDistance, Fix64(3));
    EXPECT_FALSE(bout.p1.controls->Physics().activeForces.x != 0) << "pulling the defender does not move the attacker";
    // The pull takes time, so the position is compared only after some frames, and only for its
    // direction.
    bout.Frames(10);
    EXPECT_LT(p2.worldTransform._position.x, Fix64(2));
}

// At the wall the defender cannot be driven further, so the push goes to the attacker with its
// sign turned: 6 to the right becomes -6. The other two cases each remove one condition, first the
// wall and then the permission in the combo options, and leave the attacker unmoved.
TEST(FightHits, AHitOnADefenderAtTheWallPushesTheAttackerBackInsteadWhenItAllowsCornerPushes)
{
    struct Case
    {
        const char* what;
        int attackerX, defenderX;
        bool neverCornerPush;
        Fix64 attackerPush;
    };
    // Taken from the default stage options, so the cases move along if that boundary changes.
    const int right = int(StageOptions().rightBoundary.AsFloat());
    const Case cases[] = {
        {"defender at the right wall", right - 4, right, false, -6},
        {"defender mid-stage", -2, 2, false, 0},
        {"corner pushes switched off", right - 4, right, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bout bout;
        Ovak::config->comboOptions.neverCornerPush = c.neverCornerPush;
        Hit shove = Sparring::Punch(30, 30);
        // The hit has to allow corner pushes itself; neverCornerPush overrules it for the whole
        // match.
        shove.cornerPush = true;
        shove.pushForce = FPVector(6, 0, 0);
        bout.Spawn({Sparring::Strike("shove", {shove})}, c.attackerX, c.defenderX);
        ControlsScript& p2 = *bout.p2.controls;
        bout.Press();
        bout.Until([&] { return p2.currentSubState == SubStates::Stunned; }, 10);
        ASSERT_EQ(p2.currentSubState, SubStates::Stunned);
        EXPECT_EQ(bout.p1.controls->Physics().activeForces.x, c.attackerPush) << "away from the defender, by its push";
    }
}

TEST(FightHits, ArmourAbsorbsItsHitsAtAQuarterOfTheirDamageAndTheNextOneEndsTheMove)
{
    Bout bout;
    // Three punches with one active frame each, at 2, 6 and 10, so that the checks can be placed
    // between them.
    Hit one = Sparring::Punch(40, 20, 2, 2), two = Sparring::Punch(40, 20, 6, 6),
        three = Sparring::Punch(40, 20, 10, 10);
    // An armoured hit takes its damage from a list of its own, which is filled here with the
    // ordinary 40.
    for (Hit* hit : {&one, &two, &three})
        hit->meterAdjustmentsOnArmoredHit = hit->meterAdjustmentsOnHit;
    auto flurry = Sparring::Strike("flurry", {one, two, three}, 20);
    auto stand = Sparring::Cast("stand", {}, 90);
    stand->armorOptions.activeFramesEnds = 90;
    // The armour lasts as long as the 90-frame move, so it ends by count: after two absorbed hits
    // the third meets no armour.
    stand->armorOptions.hitAbsorption = 2;
    // The share of the damage that still gets through: 25 % of 40 is 10.
    stand->armorOptions.damageAbsorption = 25;
    bout.Spawn({flurry, stand});
    ControlsScript& p2 = *bout.p2.controls;
    // The armoured move has to be running before the first punch arrives at frame 2.
    p2.CastMove(stand, true);
    bout.Press();
    // After 8 frames the punches at 2 and 6 have landed and the one at 10 has not: 1000 - 2 x 10 =
    // 980. Six frames later the third takes its full 40, which leaves 940.
    bout.Frames(8);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(980)) << "two armoured hits of 10";
    EXPECT_NE(p2.currentSubState, SubStates::Stunned);
    ASSERT_TRUE(p2.currentMove) << "the armoured move keeps running";
    EXPECT_EQ(p2.currentMove->armorOptions.hitsTaken, 2);
    bout.Frames(6);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(940)) << "the third hit is an ordinary one";
    EXPECT_EQ(p2.currentSubState, SubStates::Stunned);
    EXPECT_FALSE(p2.currentMove);
}

// Armour that blocks turns each absorbed hit into a block, at the absorbed share of the chip damage (4 of 40, 1 at a
// quarter). A block whose chip would take the defender's last point is a hit: the armour already absorbed this blow
// once, so it goes on as that armoured hit, its damage scaled once, and leaves the next absorption for the next blow.
TEST(FightHits, BlockingArmourBlocksItsHitsAndADeadlyChipIsTheArmouredHitItself)
{
    // With 1000 life the absorbed chip of 1 leaves 999 and player 2 is in block stun. With 3 life
    // the blow is not blocked, and the armoured hit of 10 brings life to 0.
    struct Case
    {
        Fix64 life;
        Fix64 lifeAfterTheFirstHit;
        bool blocked;
    };
    for (const Case c : {Case{1000, 999, true}, Case{3, 0, false}}) {
        SCOPED_TRACE(c.life.ToString());
        Bout bout;
        Hit one = Sparring::Punch(40, 20, 2, 2), two = Sparring::Punch(40, 20, 8, 8);
        for (Hit* hit : {&one, &two})
            hit->meterAdjustmentsOnArmoredHit = hit->meterAdjustmentsOnHit;
        auto flurry = Sparring::Strike("flurry", {one, two}, 20);
        auto stand = Sparring::Cast("stand", {}, 90);
        stand->armorOptions.activeFramesEnds = 90;
        stand->armorOptions.hitAbsorption = 2;
        stand->armorOptions.damageAbsorption = 25;
        stand->armorOptions.blockHits = true;
        bout.Spawn({flurry, stand});
        ControlsScript& p2 = *bout.p2.controls;
        p2.lifeInfo.currentValue = c.life;
        p2.CastMove(stand, true);
        bout.Press();
        // Stops at the first blow, before the punch at frame 8, so hitsTaken must be 1. Had the
        // damage been scaled twice, 40 would have become 2.5 and left the 3-life fighter alive.
        bout.Until([&] { return p2.GetLifePoints() != c.life; }, 10);
        EXPECT_EQ(p2.GetLifePoints(), c.lifeAfterTheFirstHit);
        ASSERT_TRUE(p2.currentMove) << "armour keeps the move running";
        EXPECT_EQ(p2.currentMove->armorOptions.hitsTaken, 1) << "one blow spends one absorption";
        EXPECT_EQ(p2.blockStunned, c.blocked);
        EXPECT_EQ(p2.isDead, !c.blocked);
    }
}

// Crumples in a row beyond the combo's limit lift the defender off its feet as a knock-down; a hit that resets the
// count crumples again.
TEST(FightHits, ACrumpleBeyondTheLimitInARowKnocksTheDefenderDown)
{
    for (const bool secondResets : {false, true}) {
        SCOPED_TRACE(secondResets ? "the second resets the count" : "two in a row");
        Bout bout;
        Ovak::config->comboOptions.maxConsecutiveCrumple = 1;
        // The second punch comes six frames after the first, well inside its 30 frames of stun, so
        // both belong to one combo.
        Hit one = Sparring::Punch(40, 30, 2, 2), two = Sparring::Punch(40, 30, 8, 8);
        for (Hit* hit : {&one, &two}) {
            hit->hitStrength = HitStrengh::Crumple;
            // Without a push of its own the hit cannot lift anyone; an upward force can then only
            // come from the knock-down.
            hit->pushForce = FPVector::zero;
        }
        two.resetCrumples = secondResets;
        bout.Spawn({Sparring::Strike("crumpler", {one, two}, 20)});
        ControlsScript& p2 = *bout.p2.controls;
        bout.Press();
        bout.Until([&] { return p2.comboHits == 1; }, 10);
        EXPECT_EQ(p2.consecutiveCrumple, 1);
        EXPECT_EQ(p2.currentHitAnimation, "0_HitCrumple_0");
        bout.Until([&] { return p2.comboHits == 2; }, 10);
        ASSERT_EQ(p2.comboHits, 2);
        // The reset happens before the hit is counted: a second crumple that resets leaves 1,
        // within the limit of 1, while one that does not makes 2 and knocks down.
        EXPECT_EQ(p2.consecutiveCrumple, secondResets ? 1 : 2);
        EXPECT_EQ(p2.currentState == PossibleStates::Down, !secondResets);
        EXPECT_EQ(p2.currentHitAnimation, secondResets ? "0_HitCrumple_0" : "0_HitAirJuggle_0");
        EXPECT_EQ(p2.Physics().activeForces.y > Fix64(0), !secondResets) << "lifted";
    }
}

// A hit may bring its own reaction clip (only on the ground when it says so), its own juggle weight, and an air
// recovery at once for a launch the defender may not move out of.
TEST(FightHits, AHitsOwnReactionJuggleWeightAndInstantRecoveryTakeOverFromTheDefaults)
{
    // shape alters the hit, and in one case the config, before Spawn; check looks at the defender
    // right after impact. Both are plain function pointers, so the lambdas in the table cannot
    // capture anything.
    struct Case
    {
        const char* name;
        void (*shape)(Hit&);
        void (*check)(ControlsScript& defender);
    };
    const Case cases[] = {
        {"own reaction clip",
         [](Hit& hit) {
             hit.overrideHitAnimation = true;
             hit.newHitAnimation = BasicMoveReference::HitCrouching;
         },
         [](ControlsScript& defender) {
             EXPECT_EQ(defender.currentHitAnimation, "0_HitCrouching_0");
             // A failed assertion leaves only this lambda, which is enough to protect the
             // dereference in the next line.
             ASSERT_TRUE(defender.Physics().overrideStunAnimation);
             EXPECT_EQ(defender.Physics().overrideStunAnimation->reference, BasicMoveReference::HitCrouching);
         }},
        {"own juggle weight",
         [](Hit& hit) {
             hit.overrideJuggleWeight = true;
             hit.newJuggleWeight = 300;
         },
         [](ControlsScript& defender) {
             // The hit's weight of 300 stands in the product with the global gravity, where the
             // default weight would otherwise be.
             EXPECT_EQ(defender.Physics().appliedGravity, Fix64(300) * Ovak::config->_gravity);
         }},
        {"instant air recovery",
         [](Hit& hit) {
             // Written from inside shape, which is why shape may run only once the Bout exists.
             Ovak::config->comboOptions.airRecoveryType = AirRecoveryType::CantMove;
             hit.hitType = HitType::Launcher;
             hit.pushForce = FPVector(0, 15, 0);
             hit.instantAirRecovery = true;
         },
         [](ControlsScript& defender) {
             EXPECT_EQ(defender.currentHitAnimation, "0_HitAirJuggle_0");
             // The hit asks for 30 frames of stun; the instant recovery cuts them to one.
             EXPECT_EQ(defender.stunTime, Fix64(1) / 60) << "one frame";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bout bout;
        Hit punch = Sparring::Punch(40, 30);
        // Has to come before Strike, which is handed the punch in its altered form.
        c.shape(punch);
        bout.Spawn({Sparring::Strike("jab", {punch})});
        ControlsScript& p2 = *bout.p2.controls;
        bout.Press();
        bout.Until([&] { return p2.comboHits == 1; }, 10);
        ASSERT_EQ(p2.comboHits, 1);
        c.check(p2);
    }
}

// The jab lands within the first five frames, while the slow move is still in its 30 frames of
// start-up. That makes it a counter hit: the 50 damage is doubled to 100, and the slow move ends.
TEST(FightHits, AStrikeIntoAMoveStillStartingUpIsACounterHit)
{
    Bout bout;
    Ovak::config->counterHitOptions._damageMultiplier = 2;
    auto slow = Sparring::Cast("slow", {}, 60);
    slow->startUpFrames = 30;
    bout.Spawn({Sparring::Strike("jab", {Sparring::Punch(50, 20)}), slow});
    ControlsScript& p2 = *bout.p2.controls;
    p2.CastMove(slow, true);
    bout.Press();
    bout.Frames(5);
    EXPECT_TRUE(bout.Alerted("Counter!"));
    EXPECT_EQ(p2.GetLifePoints(), Fix64(900));
    EXPECT_FALSE(p2.currentMove);
}

// A hit that matches an active counter link does no damage and no stun; it makes the link
// cancelable instead. One that does not match lands as usual and takes 50. The rows test both ways
// of filtering, by the properties of the hit and by the identity of the move, with one match and
// one miss for each.
TEST(FightHits, ACounterLinkAnswersTheHitsItFiltersWithoutTakingThem)
{
    const auto jab = Sparring::Strike("jab", {Sparring::Punch(50, 20)});
    const auto other = Sparring::Cast("other");
    struct Row
    {
        const char* name;
        CounterMoveType type;
        // Null in the rows that filter by hit; in the others it is compared with the attacking
        // move, and jab is the very object player 1 strikes with.
        std::shared_ptr<MoveInfo> filter;
        HitType hitType; // the filter's, when it filters by hit
        bool answers;
    };
    for (const Row& row : {Row{"any mid hit", CounterMoveType::MoveFilter, nullptr, HitType::Mid, true},
                           Row{"low hits only", CounterMoveType::MoveFilter, nullptr, HitType::Low, false},
                           Row{"that very move", CounterMoveType::SpecificMove, jab, HitType::Mid, true},
                           Row{"another move", CounterMoveType::SpecificMove, other, HitType::Mid, false}}) {
        Bout bout;
        auto guard = Sparring::Cast("counter stance", {}, 60);
        FrameLink link;
        link.linkType = LinkType::CounterMove;
        link.activeFramesEnds = 60;
        link.counterMoveType = row.type;
        link.counterMoveFilter = row.filter;
        // Has to be off for the hit type to matter; otherwise the row for low hits would answer
        // the Mid jab as well.
        link.anyHitType = false;
        link.hitType = row.hitType;
        guard->frameLinks = {link};
        bout.Spawn({jab, guard});
        ControlsScript& p2 = *bout.p2.controls;
        p2.CastMove(guard, true);
        bout.Press();
        bout.Frames(4);
        EXPECT_EQ(p2.GetLifePoints(), row.answers ? Fix64(1000) : Fix64(950)) << row.name;
        if (row.answers) {
            ASSERT_TRUE(p2.currentMove) << row.name;
            // Read from the running move, since that is where the answer is recorded, and not from
            // the link built above.
            EXPECT_TRUE(p2.currentMove->frameLinks[0].cancelable) << row.name;
            EXPECT_NE(p2.currentSubState, SubStates::Stunned) << row.name;
        }
    }
}

// The grab does no damage by itself. It switches the thrower to the slam, whose meter setting
// takes 100 life at frame 1. The killing change thus comes from player 1's own move, and the death
// has to be marked on the fighter it strikes and not on the one whose move it is.
TEST(FightHits, AThrowThatKillsMarksOnlyTheThrownFighterDead)
{
    auto slam = Sparring::Cast("slam", {}, 20);
    MeterSettings damage;
    damage.castingFrame = 1;
    // Borrows the adjustment of an ordinary 100-damage punch, so the slam's damage is aimed at the
    // opponent like that of a strike.
    damage.meterAdjustment = Sparring::Punch(100).meterAdjustmentsOnHit[0];
    slam->meterSettings = {damage};
    Hit grab = Sparring::Punch(0, 0);
    grab.hitConfirmType = HitConfirmType::Throw;
    grab.throwMove = slam;
    Bout bout;
    bout.Spawn({Sparring::Strike("grab", {grab}), slam});
    ControlsScript& p1 = *bout.p1.controls;
    ControlsScript& p2 = *bout.p2.controls;
    // Less than the slam's 100, so the throw is deadly and life ends at the clamp of 0.
    p2.lifeInfo.currentValue = 60;
    bout.Press();
    bout.Until([&] { return p1.currentMove && p1.currentMove->moveName == "slam"; }, 10);
    ASSERT_TRUE(p1.currentMove);
    EXPECT_EQ(p1.currentMove->moveName, "slam") << "a throw that connects plays the throw move";
    // Lets the slam get past its casting frame, where the damage is dealt.
    bout.Frames(4);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(0));
    EXPECT_TRUE(p2.isDead);
    EXPECT_FALSE(p1.isDead) << "the thrower lives on";
}

// Each grab names a throw move and an escape. When both connect in one frame neither wins: both
// fighters go into the escape, nobody plays the slam, and no life is lost.
TEST(FightHits, TwoTechableThrowsAtOnceAreTechedByBoth)
{
    auto escape = Sparring::Cast("escape", {}, 20);
    auto slam = Sparring::Cast("slam", {}, 20);
    Hit grab = Sparring::Punch(0, 0);
    grab.hitConfirmType = HitConfirmType::Throw;
    grab.throwMove = slam;
    grab.techMove = escape;
    Bout bout;
    bout.Spawn({Sparring::Strike("grab", {grab}), escape, slam});
    // True presses the button for both players in the same frame, which this case depends on.
    bout.Press(true);
    bout.Frames(4);
    for (ControlsScript* fighter : {bout.p1.controls, bout.p2.controls}) {
        ASSERT_TRUE(fighter->currentMove) << fighter->playerNum;
        EXPECT_EQ(fighter->currentMove->moveName, "escape") << fighter->playerNum;
        EXPECT_EQ(fighter->GetLifePoints(), Fix64(1000));
    }
}

// A clip that is absent must not stop the hit: stun and damage are applied as usual, and the gap
// is only reported as an error.
TEST(FightHits, AMissingReactionClipIsReportedAndTheReactionGoesOn)
{
    Bout bout;
    // Has to be set before Spawn, which builds the fighters without this clip.
    bout.noClip = {BasicMoveReference::HitStandingHigh};
    bout.Spawn({Sparring::Strike("jab", {Sparring::Punch(50, 20)})});
    ControlsScript& p2 = *bout.p2.controls;
    // Opened after Spawn, so it records only what the exchange itself logs.
    Log::Capture log;
    bout.Press();
    bout.Until([&] { return p2.currentSubState == SubStates::Stunned; }, 10);
    EXPECT_EQ(p2.currentSubState, SubStates::Stunned);
    EXPECT_EQ(p2.GetLifePoints(), Fix64(950));
    EXPECT_TRUE(log.Contains("(Player2) Standing High Hit animation not found! Make sure you have it set on Character "
                             "-> Basic Moves -> Hit Reactions",
                             Log::Level::Error));
}

} // namespace
