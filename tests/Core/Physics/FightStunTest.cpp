// Stun, stand-up and knock-out through the real match step: every knock-down and its own stand-up, quick and
// delayed stands, juggles, ground and wall bounces, the dizzy loser and the knock-out of the last life.
#include <gtest/gtest.h>

#include "Core/fixtures/SparringFighters.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;
using Sparring::Bout;
using R = BasicMoveReference;

namespace {

// A hit that lifts the defender by `lift` units per second, stunning it until it is down again: it may not
// recover in the air.
Hit Launcher(Fix64 lift)
{
    Hit hit = Sparring::Punch(30, 60);
    hit.hitType = HitType::Launcher;
    hit.pushForce = FPVector(0, lift, 0);
    // Drops what is left of an earlier lift when this hit lands. The juggle test relies on it: it
    // reads pushes of exactly 10, 7 and 6, with no remainder of the previous rise added.
    hit.resetPreviousVerticalPush = true;
    hit.overrideAirRecoveryType = true;
    // Takes effect through the override flag set just above. With this recovery type a stun
    // shorter than the flight is stretched to the whole flight, so a launched defender lands while
    // still stunned.
    hit.newAirRecoveryType = AirRecoveryType::DontRecover;
    hit.hurtBoxes[0]._radius = 2; // reaches a body on its way up
    return hit;
}

TEST(FightStun, EveryKnockDownRisesByItsOwnStandUp)
{
    struct Row
    {
        const char* name;
        HitType hitType;
        HitStrengh strength;
        FPVector push;
        StandUpOptions override; // set once the defender is down (by a forced knock-down of a mid hit)
        std::vector<R> noClip;   // stand-ups the defender lacks
        R standUp;
    };
    const FPVector none;
    const FPVector lift(0, 12, 0);
    // Both pushes lift by 12. Only the horizontal 12 here, above the minimum knock-back force of 5
    // set in the loop, turns the same launcher hit from an air juggle into a knock-back.
    const FPVector knockBack(12, 12, 0);
    // The first six rows let the hit itself choose the stand-up. The two rows with a missing clip
    // must fall back to the default one. The last three use a plain mid hit, so their stand-up can
    // come only from the override.
    const std::vector<Row> rows = {
        {"sweep", HitType::Sweep, HitStrengh::Weak, none, StandUpOptions::None, {}, R::StandUpFromSweep},
        {"high knock-down",
         HitType::HighKnockdown,
         HitStrengh::Weak,
         none,
         StandUpOptions::None,
         {},
         R::StandUpFromStandingHighHit},
        {"mid knock-down",
         HitType::MidKnockdown,
         HitStrengh::Weak,
         none,
         StandUpOptions::None,
         {},
         R::StandUpFromStandingMidHit},
        {"air juggle", HitType::Launcher, HitStrengh::Weak, lift, StandUpOptions::None, {}, R::StandUpFromAirJuggle},
        {"knock-back",
         HitType::Launcher,
         HitStrengh::Weak,
         knockBack,
         StandUpOptions::None,
         {},
         R::StandUpFromKnockBack},
        {"crumple", HitType::Mid, HitStrengh::Crumple, none, StandUpOptions::None, {}, R::StandUpFromCrumple},
        {"crumple without its own clip",
         HitType::Mid,
         HitStrengh::Crumple,
         none,
         StandUpOptions::None,
         {R::StandUpFromCrumple},
         R::StandUpDefault},
        {"air juggle without its own clip",
         HitType::Launcher,
         HitStrengh::Weak,
         lift,
         StandUpOptions::None,
         {R::StandUpFromAirJuggle},
         R::StandUpDefault},
        {"air wall bounce",
         HitType::Mid,
         HitStrengh::Weak,
         none,
         StandUpOptions::AirWallBounceClip,
         {},
         R::StandUpFromAirWallBounce},
        {"ground bounce",
         HitType::Mid,
         HitStrengh::Weak,
         none,
         StandUpOptions::GroundBounceClip,
         {},
         R::StandUpFromGroundBounce},
        {"standing wall bounce",
         HitType::Mid,
         HitStrengh::Weak,
         none,
         StandUpOptions::StandingWallBounceClip,
         {},
         R::StandUpFromStandingWallBounce},
    };
    for (const Row& row : rows) {
        Bout bout;
        // Settings and missing clips go in after the Bout is constructed and before the fighters
        // are spawned; the other tests that change the config keep the same order.
        Ovak::config->comboOptions._knockBackMinForce = 5;
        bout.noClip = row.noClip;
        // Launcher supplies the wide hurt box and the ban on air recovery for every row. Its type,
        // strength and push are replaced below, so the ground knock-downs keep only those shared
        // parts.
        Hit hit = Launcher(row.push.y);
        hit.hitType = row.hitType;
        hit.hitStrength = row.strength;
        hit.pushForce = row.push;
        // A plain mid hit would not put the defender on the floor, and without a knock-down there
        // would be no stand-up for the override to choose.
        hit.forceKnockdown = row.override != StandUpOptions::None;
        bout.Spawn({Sparring::Strike("strike", {hit})});
        ControlsScript& p2 = *bout.p2.controls;
        bout.Press();
        bout.Until([&] { return p2.currentSubState == SubStates::Stunned; }, 10);
        // Until also ends when its frame limit runs out, so the condition has to be checked again.
        // A failed ASSERT leaves the whole test, and the remaining rows are then not run.
        ASSERT_EQ(p2.currentSubState, SubStates::Stunned) << row.name;
        // Written only after the hit has landed, so that it steers the stun already under way.
        // Rows without an override write None and leave the choice to the knock-down.
        p2.standUpOverride = row.override;
        bout.Until([&] { return p2.currentBasicMoveReference == row.standUp; }, 400);
        EXPECT_EQ(p2.currentBasicMoveReference, row.standUp) << row.name;
        EXPECT_EQ(p2.currentSubState, SubStates::Stunned) << row.name << ": the stand-up plays out the stun";
        // Read in the frame in which the stand-up clip is first seen, so the stun left is at most
        // the 0.6 s reserved for rising. That is 36 frames, well inside the limit of 60 in the
        // next wait.
        EXPECT_LE(p2.stunTime, Fix64(3) / 5) << row.name << ": it starts within the options' stand-up time";
        bout.Until([&] { return p2.currentSubState != SubStates::Stunned; }, 60);
        EXPECT_EQ(p2.currentState, PossibleStates::Stand) << row.name;
        // The override serves one stand-up only; if it stayed set, the next knock-down would rise
        // by the wrong clip.
        EXPECT_EQ(p2.standUpOverride, StandUpOptions::None) << row.name;
    }
}

TEST(FightStun, ButtonsHeldOnTheFloorShortenOrLengthenTheTimeDown)
{
    struct Row
    {
        const char* name;
        bool quick;
        bool stayDown;
        // The held-down row leaves the loop body before this value is compared, so its 0 is only a
        // filler.
        int framesDown; // from the sweep to the release, about
    };
    // A sweep keeps the defender down 2 s and lets it rise in 0.6 s: 156 frames.
    for (const Row& row : {Row{"quick stand", true, false, 36}, Row{"delayed stand", false, false, 156 + 60},
                           Row{"held down", false, true, 0}}) {
        Bout bout;
        SubKnockdownOptions& sweep = *Ovak::config->knockDownOptions.sweep;
        sweep.allowQuickStand = true;
        sweep.QuickStand.triggerButtons = {ButtonPress::Button1};
        // Larger than the whole 2.6 s of the sweep, so the shortened time stops at its floor, the
        // 0.6 s stand-up time: 36 frames.
        sweep.QuickStand.knockDownTimeModifier = 5;
        sweep.allowDelayedStand = true;
        sweep.DelayedStand.triggerButtons = {ButtonPress::Button2};
        // For the delayed stand this adds 1 s, so 156 frames become 216. When the button keeps the
        // fighter down, the same 1 is the level at which the stun time is held.
        sweep.DelayedStand.knockDownTimeModifier = 1;
        sweep.DelayedStand.stayDownOnButtonHeld = row.stayDown;
        Hit hit = Sparring::Punch(30, 20);
        hit.hitType = HitType::Sweep;
        bout.Spawn({Sparring::Strike("sweep", {hit})});
        ControlsScript& p2 = *bout.p2.controls;
        bout.Press();
        bout.Until([&] { return p2.currentState == PossibleStates::Down; }, 10);
        ASSERT_EQ(p2.currentState, PossibleStates::Down) << row.name;
        // Each row holds exactly one of the two trigger buttons: Button1 for the quick stand,
        // Button2 for the other two. It is not let go afterwards, so the delayed row also shows
        // that a held button adds its second once and not in every frame.
        bout.p2.Hold(0, 0, row.quick, !row.quick);
        // The input acts during this frame, so the stun time can be checked only after it. The
        // count of frames below adds 1 for it.
        bout.Frame();
        if (row.quick) {
            EXPECT_EQ(p2.stunTime, sweep._standUpTime) << "never below the stand-up time";
        }
        if (row.stayDown) {
            // Longer than the 60 frames that 1 s of stun would last, so a stun that was still
            // counting down would have ended before the checks.
            bout.Frames(100);
            EXPECT_EQ(p2.stunTime, Fix64(1)) << "held at the modifier while the buttons stay down";
            EXPECT_EQ(p2.currentState, PossibleStates::Down);
            continue;
        }
        const int frames = 1 + bout.Until([&] { return p2.currentSubState != SubStates::Stunned; }, 400);
        EXPECT_NEAR(frames, row.framesDown, 3) << row.name;
    }
}

TEST(FightStun, EachJuggleHitLiftsLessAndNoLessThanTheMinimum)
{
    Bout bout;
    ComboOptions& combo = Ovak::config->comboOptions;
    combo.airJuggleDeterioration = Sizes::High; // 0.3 per juggle hit
    combo._minPushForce = 6;
    Hit first = Launcher(10), second = Launcher(10), third = Launcher(10);
    // Each hit is active for a single frame, three frames after the one before, so each lands once
    // and the defender is still rising when the next arrives.
    first.activeFramesBegin = first.activeFramesEnds = 2;
    second.activeFramesBegin = second.activeFramesEnds = 5;
    third.activeFramesBegin = third.activeFramesEnds = 8;
    bout.Spawn({Sparring::Strike("rising", {first, second, third}, 20)});
    ControlsScript& p2 = *bout.p2.controls;
    bout.Press();
    std::vector<Fix64> lifts;
    int32_t hits = 0;
    for (int i = 0; i < 12; ++i) {
        bout.Frame();
        // The push is taken in the very frame in which the combo count goes up. A frame later the
        // defender's own step would already have changed it, and the exact comparisons below would
        // fail.
        if (p2.comboHits > hits) {
            hits = p2.comboHits;
            lifts.push_back(p2.Physics().activeForces.y);
        }
    }
    // Must stop the test on failure, because the checks below index all three entries.
    ASSERT_EQ(lifts.size(), 3u);
    EXPECT_EQ(p2.airJuggleHits, 3);
    EXPECT_GT(p2.worldTransform._position.y, Fix64(0));
    // The push of each hit, seen at the end of its frame: hits come after the fighters' steps.
    EXPECT_EQ(lifts[0], Fix64(10));
    // Worked out in Fix64 with the same factor instead of written as 7, because 0.3 has no exact
    // binary form and the comparison is exact.
    EXPECT_EQ(lifts[1], Fix64(10) - Fix64(10) * Fix64(0.3)) << "10 less 10 x 1 x 0.3";
    EXPECT_EQ(lifts[2], Fix64(6)) << "10 x (1 - 2 x 0.3) = 4, raised to the minimum";
}

TEST(FightStun, AnAirReactionIsStunnedNoLongerThanItsFlightUnlessItMayNotRecover)
{
    struct Row
    {
        const char* name;
        HitType hitType;
        FPVector push;
        int32_t stunFrames;
        AirRecoveryType recovery;
        bool flight; // the stun becomes the flight; otherwise it keeps the hit's own
        const char* clip;
    };
    const FPVector lift(0, 12, 0);
    // A stun of 600 frames is 10 s and is cut to the flight; one of 6 frames is 0.1 s and is kept,
    // unless recovery is forbidden, when it grows to the flight. The last row forbids recovery
    // too, but with no vertical push there is no flight to take over, so it keeps its 0.1 s.
    for (const Row& row :
         {Row{"long stun", HitType::Launcher, lift, 600, AirRecoveryType::CantMove, true, "0_HitAirJuggle_0"},
          Row{"short stun", HitType::Launcher, lift, 6, AirRecoveryType::CantMove, false, "0_HitAirJuggle_0"},
          Row{"short stun, no recovery", HitType::Launcher, lift, 6, AirRecoveryType::DontRecover, true,
              "0_HitAirJuggle_0"},
          Row{"knock-back that lifts nobody", HitType::KnockBack, FPVector(12, 0, 0), 6, AirRecoveryType::DontRecover,
              false, "0_HitKnockBack_0"}}) {
        Bout bout;
        Hit hit = Launcher(12);
        hit.hitType = row.hitType;
        hit.pushForce = row.push;
        hit.newAirRecoveryType = row.recovery;
        hit.hitStunOnHit = row.stunFrames;
        bout.Spawn({Sparring::Strike("launcher", {hit})});
        ControlsScript& p2 = *bout.p2.controls;
        bout.Press();
        bout.Until([&] { return p2.comboHits > 0; }, 10);
        ASSERT_EQ(p2.currentHitAnimation, row.clip) << row.name;
        // Computed from the vertical push in the frame of the hit, while it is still whole. In a
        // later frame the push would be smaller and the time would no longer match the stun.
        const Fix64 flight = p2.Physics().GetPossibleAirTime(p2.Physics().activeForces.y);
        if (row.flight) {
            // The flight has to lie strictly between the short stun of 0.1 s and the long one of
            // 10 s. Outside that range the rows could not tell a replaced stun from a kept one.
            ASSERT_GT(flight, Fix64(6) / 60) << row.name;
            ASSERT_LT(flight, Fix64(10)) << row.name;
        }
        EXPECT_EQ(p2.stunTime, row.flight ? flight : Fix64(row.stunFrames) / 60) << row.name;
        EXPECT_TRUE(bout.Until([&] { return p2.comboHits == 0; }, 600)) << row.name << ": the stun is released";
    }
}

TEST(FightStun, AKnockBackClipStartedInTheAirIsStretchedOverTheWholeFlightOnce)
{
    Bout bout;
    // Below the horizontal push of 12, so the hit plays the knock-back clip and not the juggle
    // clip.
    Ovak::config->comboOptions._knockBackMinForce = 5;
    Hit hit = Launcher(12);
    hit.pushForce = FPVector(12, 12, 0);
    bout.Spawn({Sparring::Strike("knock-back", {hit})});
    ControlsScript& p2 = *bout.p2.controls;
    const PhysicsScript& physics = p2.Physics();
    bout.Press();
    // Waits for the hit and also for the feet to leave the ground, since the flight time is read
    // right after this and the clip must later be restarted in the air.
    bout.Until([&] { return p2.comboHits > 0 && !physics.IsGrounded(); }, 20);
    ASSERT_EQ(p2.currentHitAnimation, "0_HitKnockBack_0");
    const Fix64 flight = physics.airTime;
    bout.Frame();
    bout.Frame();
    EXPECT_EQ(physics.airTime, flight) << "the hit started the clip: the rise keeps the time of its flight";
    // Pushes the knock-back clip out while the fighter is still rising. The next frame has to
    // start it again by itself, and that restart in the air is what doubles the flight time.
    p2.MoveSet().PlayBasicMove(R::Idle);
    bout.Frame();
    EXPECT_TRUE(p2.MoveSet().IsBasicMovePlaying(R::HitKnockBack, 0)) << "started again in the air";
    EXPECT_EQ(physics.airTime, flight * 2);
    bout.Frame();
    bout.Frame();
    EXPECT_EQ(physics.airTime, flight * 2) << "doubled once, not in every frame of the rise";
    // Shows that all frames above belong to the rise. Had the fighter begun to fall, the unchanged
    // time would say nothing about repeated doubling.
    EXPECT_GT(physics.activeForces.y, Fix64(0)) << "still rising";
}

TEST(FightStun, AnAirborneFighterBouncesOffTheGroundAndRisesByTheGroundBounceStandUp)
{
    Bout bout;
    BounceOptions& bounce = Ovak::config->groundBounceOptions;
    bounce.bounceForce = Sizes::Medium;
    bounce._minimumBounceForce = 1;
    // With one bounce allowed, the second landing is final and the stand-up can follow.
    bounce._maximumBounces = 1;
    bout.Spawn({Sparring::Strike("launcher", {Launcher(12)})});
    ControlsScript& p2 = *bout.p2.controls;
    bout.Press();
    bout.Until([&] { return p2.Physics().groundBounceTimes > 0; }, 120);
    EXPECT_EQ(p2.Physics().groundBounceTimes, 1);
    EXPECT_EQ(p2.currentHitAnimation, "0_StageGroundBounce_0");
    // No override is set by hand here, unlike in the table of knock-downs: the bounce itself must
    // select this stand-up.
    bout.Until([&] { return p2.currentBasicMoveReference == R::StandUpFromGroundBounce; }, 400);
    EXPECT_EQ(p2.currentBasicMoveReference, R::StandUpFromGroundBounce);
}

TEST(FightStun, AFighterPushedIntoTheWallBouncesOffIt)
{
    Bout bout;
    auto stage = std::make_shared<StageOptions>();
    stage->leftBoundary = -10;
    // Close on the side the shove drives towards, while the left edge is far off, so the only wall
    // the defender can reach in time is the right one.
    stage->rightBoundary = 3;
    Ovak::SetStage(stage);
    BounceOptions& bounce = Ovak::config->wallBounceOptions;
    bounce.bounceForce = Sizes::Medium;
    bounce._minimumBounceForce = 1;
    Hit shove = Sparring::Punch(30, 40);
    shove.wallBounce = true;
    // Positive x drives the defender to the right boundary, so a negative force afterwards proves
    // the bounce. With no lift it stays on its feet, hence the standing wall bounce clip.
    shove.pushForce = FPVector(30, 0, 0);
    bout.Spawn({Sparring::Strike("shove", {shove})});
    ControlsScript& p2 = *bout.p2.controls;
    bout.Press();
    bout.Until([&] { return p2.Physics().wallBounceTimes > 0; }, 60);
    EXPECT_EQ(p2.Physics().wallBounceTimes, 1);
    EXPECT_LT(p2.Physics().activeForces.x, Fix64(0)) << "thrown back off the wall";
    EXPECT_EQ(p2.currentHitAnimation, "0_StageStandingWallBounce_0");
    bout.Until([&] { return p2.currentSubState != SubStates::Stunned; }, 120);
    EXPECT_EQ(p2.Physics().wallBounceTimes, 0) << "the release forgets the bounces";
}

TEST(FightStun, TheLastLifePointEndsTheRoundAndTheLoserFallsOrStaysUpForTheFinisher)
{
    struct Row
    {
        const char* name;
        bool finisherAllowed;
        bool finisherPlayed;
        PossibleStates after;
        bool sweep = false; // the last blow knocks the loser down
    };
    // A loser hit on its feet falls unless a finisher is allowed and has not been played yet. The
    // swept row shows the limit of that rule: a loser already on the floor is not raised for the
    // finisher.
    for (const Row& row : {Row{"no finisher", false, false, PossibleStates::Down},
                           Row{"finisher to come", true, false, PossibleStates::Stand},
                           Row{"finisher played", true, true, PossibleStates::Down},
                           Row{"swept, finisher to come", true, false, PossibleStates::Down, true}}) {
        Bout bout;
        Ovak::config->roundOptions.allowFinishingMove = row.finisherAllowed;
        Ovak::config->roundOptions.slowMotionKO = false;
        Hit blow = Sparring::Punch(50, 20);
        if (row.sweep)
            blow.hitType = HitType::Sweep;
        bout.Spawn({Sparring::Strike("jab", {blow})});
        ControlsScript& p2 = *bout.p2.controls;
        // Less than the 50 of the blow, so one hit is enough, and the life must stop at 0 instead
        // of going to -20.
        p2.lifeInfo.currentValue = 30;
        // The round end expected below has to be a change made by the blow, so the match is put
        // into the fight first.
        bout.match->matchState = MatchState::Fight;
        bout.match->finisherPlayed = row.finisherPlayed;
        Ovak::gameRunning = true;
        bout.Press();
        bout.Until([&] { return p2.isDead; }, 10);
        ASSERT_TRUE(p2.isDead) << row.name;
        EXPECT_EQ(p2.GetLifePoints(), Fix64(0)) << row.name;
        EXPECT_FALSE(bout.p1.controls->isDead) << row.name;
        EXPECT_EQ(bout.match->matchState, MatchState::RoundEnd) << row.name;
        // The call is made when the round is decided by an ordinary blow; once the finisher has
        // been played it is not made.
        EXPECT_EQ(bout.Alerted("K.O."), !row.finisherPlayed) << row.name;
        bout.Until([&] { return p2.currentSubState != SubStates::Stunned; }, 180);
        EXPECT_NE(p2.currentSubState, SubStates::Stunned) << row.name;
        EXPECT_EQ(p2.currentState, row.after) << row.name << ": a knocked-out fighter on the floor stays there";
        if (row.after == PossibleStates::Down) {
            // The swept loser keeps the clip of the hit that floored it, while one struck on its
            // feet gets a separate fall.
            EXPECT_EQ(p2.currentBasicMoveReference, row.sweep ? R::HitSweep : R::FallDownFromStanding) << row.name;
        }
    }
}

TEST(FightStun, ADizzyFighterStunnedByAHitIsDizzyAgainOnceReleased)
{
    Bout bout;
    bout.Spawn({Sparring::Strike("jab", {Sparring::Punch(50, 20)})});
    ControlsScript& p2 = *bout.p2.controls;
    p2.dizzyTime = 5;
    // The dizzy clip is chosen during a frame step, so setting the time alone does not show it
    // yet. The extra frame after the release below is there for the same reason.
    bout.Frame();
    EXPECT_EQ(p2.currentBasicMoveReference, R::Dizzy);
    bout.Press();
    bout.Until([&] { return p2.currentSubState == SubStates::Stunned; }, 10);
    EXPECT_EQ(p2.currentBasicMoveReference, R::HitStandingHigh) << "the hit reaction replaces the dizzy clip";
    bout.Until([&] { return p2.currentSubState != SubStates::Stunned; }, 60);
    bout.Frame();
    EXPECT_EQ(p2.currentBasicMoveReference, R::Dizzy);
    // Most of the 5 is left, so the hit only interrupted the clip. This is the opposite of a blow
    // on a loser already out of life, which clears the time to 0.
    EXPECT_GT(p2.dizzyTime, Fix64(4)) << "the stun does not end the dizziness";
}

TEST(FightStun, AFinishingBlowOnTheDizzyLoserEndsItsDizzinessAndTheFinisherTimeOut)
{
    Bout bout;
    bout.Spawn({Sparring::Strike("finisher", {Sparring::Punch(50, 20)})});
    ControlsScript& p2 = *bout.p2.controls;
    // Builds by hand the state of a loser waiting for the finisher: no life, marked dead and
    // dizzy. The blow then meets a dead fighter, not a living one that it kills.
    p2.lifeInfo.currentValue = 0;
    p2.isDead = true;
    p2.dizzyTime = 5;
    const Ovak::Action timeOut(bout.match, &MatchManager::FinisherTimeOut);
    // The delay is far longer than the ten frames waited below, so if the action is gone by then,
    // the blow removed it and it did not simply run out.
    Ovak::DelaySynchronizedAction(timeOut, Fix64(5));
    bout.Press();
    bout.Until([&] { return p2.currentSubState == SubStates::Stunned; }, 10);
    EXPECT_EQ(p2.dizzyTime, Fix64(0));
    EXPECT_FALSE(Ovak::FindDelaySynchronizedAction(timeOut));
}

} // namespace
