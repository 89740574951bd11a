// The character controller through its real frame step: facing, parry windows, buffered moves, meters, input
// translation, moves read frame by frame and assists.
#include <gtest/gtest.h>

#include "Core/fixtures/DuelFighters.h"

using namespace Ovak3D;
using DuelFighters::Duel;
using FPLibrary::Fix64;
using FPLibrary::FPVector;

namespace {

const Fix64 frame = Fix64(1) / Fix64(60);

TEST(ControlsScript, PlayerTwoFacesPlayerOneFromTheFirstFrame)
{
    Duel duel;
    duel.Spawn();
    EXPECT_EQ(duel.p1.controls->mirror, -1) << "player 1 stands on the left, facing +x";
    EXPECT_EQ(duel.p2.controls->mirror, 1) << "player 2 stands on the right, facing -x";
    duel.p1.controls->worldTransform._position.x = 8; // walk past
    duel.Frame();
    EXPECT_EQ(duel.p1.controls->mirror, 1) << "a fighter that passes its opponent turns round";
    EXPECT_EQ(duel.p2.controls->mirror, -1);
}

TEST(ControlsScript, AParryWindowClosesAtExactlyZero)
{
    Duel duel;
    duel.Spawn();
    duel.p1.controls->potentialParry = Fix64::FromRaw(0xCCCCCCC); // 0.05 s
    duel.Frames(2);
    EXPECT_GT(duel.p1.controls->potentialParry, 0);
    duel.Frame();
    EXPECT_EQ(duel.p1.controls->potentialParry, Fix64(0)) << "three frames of 1/60 s close a 0.05 s window";
    duel.Frame();
    EXPECT_EQ(duel.p1.controls->potentialParry, Fix64(0)) << "never negative";
}

TEST(ControlsScript, AStoredMoveRunsOnlyWhileFreshAndOutlivesItsTimeOnlyWithoutBuffer)
{
    const auto jab = DuelFighters::Move("jab", 20);
    struct Row
    {
        ExecutionBufferType buffer;
        Fix64 timeLeft;
        bool runs, staysStored;
    };
    const Fix64 bufferFrames = 10;
    for (const Row& row : {Row{ExecutionBufferType::OnlyMoveLinks, bufferFrames / 60, true, false},
                           Row{ExecutionBufferType::OnlyMoveLinks, Fix64(8) / 60, false, true},
                           Row{ExecutionBufferType::OnlyMoveLinks, 0, false, false},
                           Row{ExecutionBufferType::NoBuffer, 0, false, true}}) {
        Duel duel;
        Ovak::config->executionBufferType = row.buffer;
        Ovak::config->executionBufferTime = 10;
        duel.Spawn({jab});
        ControlsScript& p1 = *duel.p1.controls;
        p1.storedMove = p1.MoveSet().InstantiateMove(jab);
        p1.storedMoveTime = row.timeLeft;
        duel.Frame();
        EXPECT_EQ(p1.currentMove != nullptr, row.runs)
            << static_cast<int>(row.buffer) << " " << row.timeLeft.ToString();
        EXPECT_EQ(p1.storedMove != nullptr, row.staysStored);
    }
}

TEST(ControlsScript, RefillAndInfiniteMetersReturnToTheirMaximumAfterTheirDelay)
{
    Duel duel;
    duel.Spawn();
    ControlsScript& p1 = *duel.p1.controls;
    p1.gaugeInfos.resize(2);
    for (GaugeInfo& gauge : p1.gaugeInfos) {
        gauge.actionDelay = frame * 6;
        gauge.currentValue = 20;
    }
    p1.gaugeInfos[0].meterState = MeterStates::Refill;
    p1.gaugeInfos[1].meterState = MeterStates::Infinite;
    p1.gaugeInfos[1].gaugeId = GaugeId::Gauge2;
    duel.Frames(5);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(20)) << "nothing before the delay";
    duel.Frame();
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(100));
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge2), Fix64(100));
    p1.gaugeInfos[0].currentValue = 30;
    p1.gaugeInfos[1].currentValue = 30;
    duel.Frame();
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(30)) << "a refill waits its delay again";
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge2), Fix64(100)) << "an infinite meter stays full";
    duel.Frames(6);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(100));
}

TEST(ControlsScript, TimedFlowsMoveTheMeterAndStackingFlowsMerge)
{
    MeterStatus drain;
    drain.meterFlowDirection = MeterFlowDirection::Drain;
    drain.actionDelay = 0;
    drain.totalFlow = 30;
    drain.flowDuration = Fix64(1) / 2;
    drain.stack = true;
    std::vector<MeterStatus> statuses = ControlsScript::AddMeterStatus(drain, {});
    statuses = ControlsScript::AddMeterStatus(drain, statuses);
    ASSERT_EQ(statuses.size(), 1u) << "a stacking flow of the same direction is absorbed";
    EXPECT_EQ(statuses[0].totalFlow, Fix64(60));
    EXPECT_EQ(statuses[0].flowDuration, Fix64(1));

    Duel duel;
    duel.Spawn();
    ControlsScript& p1 = *duel.p1.controls;
    p1.lifeInfo.meterStatuses = statuses;
    duel.Frames(70);
    EXPECT_TRUE(p1.lifeInfo.meterStatuses.empty()) << "a completed flow is removed";
    EXPECT_GE(p1.GetLifePoints(), Fix64(940) - Fix64(1) / 10);
    EXPECT_LE(p1.GetLifePoints(), Fix64(941)) << "60 points drained over one second";
}

TEST(ControlsScript, GaugeGainOutsideTheFightAndHealingAfterTheClockAreIgnored)
{
    Duel duel;
    duel.Spawn();
    ControlsScript& p1 = *duel.p1.controls;
    p1.gaugeInfos.resize(1);
    p1.UpdateGauge(25, GaugeId::Gauge1);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(0)) << "no round is being fought";
    Ovak::config->roundOptions.inhibitGaugeGain = false;
    p1.UpdateGauge(25, GaugeId::Gauge1);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(25));

    p1.lifeInfo.currentValue = 500;
    p1.HealMe(100);
    EXPECT_EQ(p1.GetLifePoints(), Fix64(600));
    Ovak::timer = 0;
    p1.HealMe(100);
    EXPECT_EQ(p1.GetLifePoints(), Fix64(600)) << "the round clock has run out";
}

TEST(ControlsScript, ASecondHighlightCallSwitchesTheHighlightOff)
{
    Duel duel;
    duel.Spawn();
    ControlsScript& p1 = *duel.p1.controls;
    p1.HighlightOn(p1.character, true);
    EXPECT_TRUE(p1.lit);
    p1.HighlightOn(p1.character, true);
    EXPECT_FALSE(p1.lit);
}

TEST(ControlsScript, AOneFrameTapTestsOnceAndWalkingStartsAfterTheDelay)
{
    Duel duel;
    duel.Spawn();
    ControlsScript& p1 = *duel.p1.controls;
    p1.Physics().currentPhysicsData._horizontalMovementDelay = frame * 2;
    duel.p1.Hold(1); // right: forward for player 1
    duel.Frame();
    EXPECT_EQ(p1.inputHeldDown[ButtonPress::Forward], frame);
    EXPECT_EQ(p1.Physics().moveDirection, Fix64(0)) << "no walk within the delay";
    duel.Frames(2);
    EXPECT_EQ(p1.inputHeldDown[ButtonPress::Forward], frame * 3);
    EXPECT_NE(p1.Physics().moveDirection, Fix64(0)) << "walking once the hold outlasts the delay";
    duel.p1.Release();
    duel.Frame();
    EXPECT_EQ(p1.inputHeldDown[ButtonPress::Forward], Fix64(0)) << "a release forgets the hold";
}

TEST(ControlsScript, AnAssistNeverTranslatesInputs)
{
    Duel duel;
    duel.Spawn();
    ControlsScript& p1 = *duel.p1.controls;
    p1.isAssist = true;
    duel.p1.Hold(1);
    duel.Frames(3);
    EXPECT_EQ(p1.inputHeldDown[ButtonPress::Forward], Fix64(0));
}

TEST(ControlsScript, AMoveEndsInTheFrameItReachesItsLastFrameAndAPausedClipHoldsIt)
{
    const auto kick = DuelFighters::Move("kick", 5);
    Duel duel;
    duel.Spawn({kick});
    ControlsScript& p1 = *duel.p1.controls;
    p1.CastMove(kick, true);
    ASSERT_TRUE(p1.currentMove);
    EXPECT_NE(p1.currentMove, kick) << "a move plays from a private copy";
    // One step advances the tick by (1/60) x 60, a hair below one frame: frame n is read at step n + 2.
    duel.Frames(5);
    ASSERT_TRUE(p1.currentMove);
    EXPECT_EQ(p1.currentMove->currentFrame, 4);
    duel.Frame();
    EXPECT_FALSE(p1.currentMove) << "frame 4 of 5 is the last: the move ends before it would advance";

    p1.CastMove(kick, true);
    duel.Frames(3);
    const int32_t reached = p1.currentMove->currentFrame;
    const Fix64 tick = p1.currentMove->currentTick;
    p1.MoveSet().SetAnimationSpeed(0); // a hit pause
    duel.Frames(3);
    ASSERT_TRUE(p1.currentMove);
    EXPECT_EQ(p1.currentMove->currentFrame, reached) << "a paused clip at speed 0 does not advance the move";
    EXPECT_EQ(p1.currentMove->currentTick, tick);
}

} // namespace
