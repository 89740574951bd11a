// The character controller through its real frame step: facing, parry windows, buffered moves, meters, input
// translation, moves read frame by frame, frame links, opponent overrides and assists.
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
                           Row{ExecutionBufferType::OnlyMoveLinks, Fix64(8) / 60, false, false},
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
        gauge.actionDelay = Fix64(1) / 10;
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
    duel.Frames(4);
    ASSERT_TRUE(p1.currentMove);
    EXPECT_EQ(p1.currentMove->currentFrame, 4);
    duel.Frame();
    EXPECT_FALSE(p1.currentMove) << "frame 4 of 5 is the last: the move ends before it would advance";

    p1.CastMove(kick, true);
    duel.Frame();
    p1.MoveSet().SetAnimationSpeed(0); // a hit pause
    duel.Frames(3);
    ASSERT_TRUE(p1.currentMove);
    EXPECT_EQ(p1.currentMove->currentFrame, 1) << "a paused clip at speed 0 does not advance the move";
}

TEST(ControlsScript, FrameLinksOpenInTheirWindowAndTheShopLockOpensOnlyWhenBothAgree)
{
    const auto combo = DuelFighters::Move("combo", 30);
    const auto finisher = DuelFighters::Move("finisher", 10);
    FrameLink free;
    free.linkType = LinkType::NoConditions;
    free.activeFramesBegins = 2;
    free.activeFramesEnds = 4;
    FrameLink shop;
    shop.linkType = LinkType::moveLockState;
    shop.activeFramesBegins = 0;
    shop.activeFramesEnds = 20;
    shop.linkableMoves = {finisher};
    combo->frameLinks = {free, shop};
    combo->Movelocked = true;

    Duel duel;
    duel.Spawn({combo, finisher});
    ControlsScript& p1 = *duel.p1.controls;
    bool bought = false;
    static bool* boughtFlag = nullptr;
    boughtFlag = &bought;
    ControlsScript::moveUnlocked = [](const std::string& name) { return name == "finisher" && *boughtFlag; };
    p1.CastMove(combo, true);
    duel.Frame(); // frame 0
    EXPECT_FALSE(p1.currentMove->frameLinks[0].cancelable);
    EXPECT_TRUE(p1.currentMove->frameLinks[1].cancelable) << "a locked move and a link not bought agree";
    duel.Frames(2); // frame 2
    EXPECT_TRUE(p1.currentMove->frameLinks[0].cancelable);
    duel.Frames(3); // frame 5
    EXPECT_FALSE(p1.currentMove->frameLinks[0].cancelable) << "closed again after its window";

    const auto second = DuelFighters::Move("second", 30);
    second->frameLinks = {shop};
    second->Movelocked = true;
    bought = true;
    p1.CastMove(second, true);
    duel.Frame();
    EXPECT_FALSE(p1.currentMove->frameLinks[0].cancelable) << "locked move, bought link: they differ";
    ControlsScript::moveUnlocked = nullptr;
}

TEST(ControlsScript, AnOpponentOverrideStunsTheOpponentAndTeleportsMoveTheCaster)
{
    const auto grab = DuelFighters::Move("grab", 30);
    OpponentOverride hold;
    hold.castingFrame = 1;
    hold.stun = true;
    hold._stunTime = 30;
    hold.forceGrounded = false;
    grab->opponentOverride = {hold};
    Teleport hop;
    hop.castingFrame = 2;
    hop.offSet = FPVector(3, 0, 0);
    grab->teleports = {hop};

    Duel duel;
    duel.Spawn({grab});
    ControlsScript& p1 = *duel.p1.controls;
    ControlsScript& p2 = *duel.p2.controls;
    p1.CastMove(grab, true);
    duel.Frames(2);
    EXPECT_EQ(p2.currentSubState, SubStates::Stunned);
    EXPECT_GT(p2.stunTime, Fix64(0));
    EXPECT_LE(p2.stunTime, Fix64(1) / 2);
    const Fix64 before = p1.worldTransform._position.x;
    duel.Frame();
    EXPECT_EQ(p1.worldTransform._position.x, before + 3) << "player 1 faces +x: the offset goes forward";
}

TEST(ControlsScript, AnAssistLeavingByItsExitMoveIsParkedInactive)
{
    const auto leave = DuelFighters::Move("leave", 3);
    Duel duel;
    duel.Spawn({leave});
    ControlsScript& p1 = *duel.p1.controls;
    p1.isAssist = true;
    p1.exitMove = leave;
    duel.Frame(); // standing with nothing to do: the exit move starts
    ASSERT_TRUE(p1.currentMove);
    duel.Frames(3);
    EXPECT_FALSE(p1.GetActive());
    EXPECT_FALSE(p1.exitMove);
    EXPECT_EQ(p1.worldTransform._position, FPVector(-999, -999, 0));
}

} // namespace
