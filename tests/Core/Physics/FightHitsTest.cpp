// Hits through the real match step: a punch that lands, its hit-stop and stun, its single landing per exchange,
// multi-hits, trades, pull-ins, counter links and the first-hit and counter-hit alerts.
#include <gtest/gtest.h>

#include "Core/fixtures/SparringFighters.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;
using Sparring::Bout;

namespace {

const Fix64 frame = Fix64(1) / Fix64(60);

TEST(FightHits, APunchPressedByPlayerOneTakesLifeAndStunsForItsFrames)
{
    Bout bout;
    bout.Spawn({Sparring::Strike("jab", {Sparring::Punch(50, 20)})});
    ControlsScript& p1 = *bout.p1.controls;
    ControlsScript& p2 = *bout.p2.controls;
    bout.p1.Hold(0, 0, true);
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
    const int stunned = bout.Until([&] { return p2.currentSubState != SubStates::Stunned; }, 60);
    EXPECT_NEAR(double(stunned + 5), 20.0, 2.0) << "the stun counts down its twenty frames";
    EXPECT_EQ(p2.currentState, PossibleStates::Stand);
    EXPECT_EQ(p2.comboHits, 0) << "the release ends the combo";
    EXPECT_FALSE(p2.currentHit);
}

} // namespace
