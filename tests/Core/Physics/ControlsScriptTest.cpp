// The character controller through its real frame step: facing, parry windows, buffered moves, meters, input
// translation, moves read frame by frame and assists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "Core/FPLibrary/FPRandom.h"
#include "Core/fixtures/DuelFighters.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"

using namespace Ovak3D;
using DuelFighters::Duel;
using FPLibrary::Fix64;
using FPLibrary::FPMath;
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

// Fighters whose idle basic move has resting clips 2 to 5 besides its standing clip.
class RestingDuel : public Duel
{
public:
    void SpawnWithRestingClips(Fix64 interval)
    {
        const auto prepare = [interval](CharacterInfo& character) {
            BasicMoveInfo& idle = character.moveSetReferences[0].reference->basicMoves.idle;
            for (const size_t clip : {0, 2, 3, 4, 5}) {
                idle.animData[clip].clip = std::make_shared<Platform::AnimationClip>();
                idle.animData[clip].clip->length = 1;
            }
            idle._restingClipInterval = interval;
        };
        p1.controls = &Make("Player1", 1, -5, {}, prepare);
        p2.controls = &Make("Player2", 2, 5, {}, prepare);
        Pair();
    }
};

TEST(ControlsScript, AFighterLeftStandingForTheRestingIntervalPlaysOneOfItsRestingClips)
{
    FPLibrary::FPRandom::Init();
    RestingDuel duel;
    duel.SpawnWithRestingClips(1);
    MoveSetScript& moveSet = *duel.p1.controls->myMoveSetScript;
    const auto resting = [&] {
        for (int32_t clip = 2; clip <= 5; ++clip)
            if (moveSet.IsBasicMovePlaying(BasicMoveReference::Idle, clip))
                return true;
        return false;
    };
    duel.Frames(59);
    EXPECT_TRUE(moveSet.IsBasicMovePlaying(BasicMoveReference::Idle, 0)) << "still standing before the second";
    EXPECT_FALSE(resting());
    duel.Frames(3);
    EXPECT_TRUE(resting()) << "a resting clip drawn from 2 to 5";
    EXPECT_EQ(duel.p1.controls->afkTimer, Fix64(0));
}

TEST(ControlsScript, RootMotionCarriesEachFighterForwardByTheBakedDisplacementOnItsUnlockedAxes)
{
    Duel duel;
    duel.Spawn();
    for (ControlsScript* fighter : {duel.p1.controls, duel.p2.controls}) {
        fighter->myInfo->useAnimationMaps = true;
        fighter->HitBoxes().controlsScript = fighter; // as the boxes find it when they start
        fighter->applyRootMotion = true;
        fighter->HitBoxes().deltaPosition = FPLibrary::FPVector(Fix64(0.5), 0, 0); // baked facing +x
    }
    ControlsScript& p1 = *duel.p1.controls;
    ControlsScript& p2 = *duel.p2.controls;
    duel.Frame();
    EXPECT_EQ(p1.worldTransform._position.x, Fix64(-5) + Fix64(0.5)) << "player 1 faces +x";
    EXPECT_EQ(p2.worldTransform._position.x, Fix64(5) - Fix64(0.5)) << "player 2 faces -x: turned to its side";

    p1.lockXMotion = true;
    p2.applyRootMotion = false;
    duel.Frame();
    EXPECT_EQ(p1.worldTransform._position.x, Fix64(-4.5)) << "a locked axis stays";
    EXPECT_EQ(p2.worldTransform._position.x, Fix64(4.5)) << "without root motion the clip moves nothing";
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

// One gauge per state, from Gauge1 on, each at `value` and acting once six frames have passed.
void GaugesOfStates(ControlsScript& fighter, std::initializer_list<MeterStates> states, Fix64 value)
{
    fighter.gaugeInfos.clear();
    for (const MeterStates state : states) {
        GaugeInfo& gauge = fighter.gaugeInfos.emplace_back();
        gauge.gaugeId = static_cast<GaugeId>(fighter.gaugeInfos.size() - 1);
        gauge.meterState = state;
        gauge.actionDelay = frame * 6;
        gauge.currentValue = value;
    }
}

TEST(ControlsScript, RefillAndInfiniteMetersReturnToTheirMaximumAfterTheirDelay)
{
    Duel duel;
    duel.Spawn();
    ControlsScript& p1 = *duel.p1.controls;
    GaugesOfStates(p1, {MeterStates::Refill, MeterStates::Infinite}, 20);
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

TEST(ControlsScript, DrainAndFillMetersFlowAtTheirSpeedOnceTheirDelayHasPassed)
{
    Duel duel;
    duel.Spawn();
    ControlsScript& p1 = *duel.p1.controls;
    GaugesOfStates(p1, {MeterStates::Drain, MeterStates::Fill}, 50);
    for (GaugeInfo& gauge : p1.gaugeInfos)
        gauge.flowSpeed = 30;
    duel.Frames(5);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(50)) << "nothing before the delay";
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge2), Fix64(50));
    duel.Frames(2);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(50) - Fix64(30) * frame - Fix64(30) * frame);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge2), Fix64(50) + Fix64(30) * frame + Fix64(30) * frame);
    duel.Frames(200);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(0)) << "held at the meter's floor";
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge2), Fix64(100)) << "held at its ceiling";
}

// Collects the gauges announced as drained or filled.
struct GaugeAnnouncements
{
    std::vector<GaugeId> gauges;
    void Heard(GaugeId gauge, ControlsScript*) { gauges.push_back(gauge); }
};

TEST(ControlsScript, AFinishedFlowOnAGaugeIsAnnouncedOnceAndOneOnTheLifeMeterIsNot)
{
    for (const MeterFlowDirection direction : {MeterFlowDirection::Drain, MeterFlowDirection::Fill}) {
        SCOPED_TRACE(Reflect::EnumName(direction));
        Duel duel;
        duel.Spawn();
        GaugeAnnouncements heard;
        Ovak::OnGaugeDrained.Subscribe(Ovak::GaugeDrainHandler(&heard, &GaugeAnnouncements::Heard));
        ControlsScript& p1 = *duel.p1.controls;
        MeterStatus flow;
        flow.meterFlowDirection = direction;
        flow.actionDelay = 0;
        flow.totalFlow = 12;
        flow.flowDuration = frame * 6;
        p1.gaugeInfos.resize(1);
        p1.gaugeInfos[0].gaugeId = GaugeId::Gauge3;
        p1.gaugeInfos[0].currentValue = 50;
        p1.gaugeInfos[0].meterStatuses = {flow};
        p1.lifeInfo.meterStatuses = {flow};
        duel.Frames(5);
        EXPECT_TRUE(heard.gauges.empty()) << "still flowing";
        duel.Frames(3);
        EXPECT_EQ(heard.gauges, std::vector<GaugeId>{GaugeId::Gauge3}) << "the gauge's flow, announced once";
        EXPECT_TRUE(p1.gaugeInfos[0].meterStatuses.empty());
        EXPECT_TRUE(p1.lifeInfo.meterStatuses.empty());
        const Fix64 moved = p1.GetGaugeValue(GaugeId::Gauge3) - 50;
        EXPECT_NEAR(double(direction == MeterFlowDirection::Drain ? -moved : moved), 10, 0.01)
            << "five steps of the six flowed before the timer reached the duration";
    }
}

// A finished flow switches to the stance it names and buffers the move it names (kept here by a buffer without
// expiry, as it is cast with no buffer time of its own).
TEST(ControlsScript, AFinishedFlowChangesToItsStanceAndBuffersItsMove)
{
    const auto finisher = DuelFighters::Move("finisher", 20);
    Duel duel;
    duel.Spawn({finisher}, [](CharacterInfo& character) {
        auto second = std::make_shared<MoveSetInfo>(*character.moveSetReferences[0].reference);
        second->combatStance = CombatStances::Stance2;
        character.moveSetReferences.resize(2);
        character.moveSetReferences[1].reference = second;
    });
    Ovak::config->executionBufferType = ExecutionBufferType::NoBuffer;
    ControlsScript& p1 = *duel.p1.controls;
    MeterStatus flow;
    flow.meterFlowDirection = MeterFlowDirection::Fill;
    flow.actionDelay = 0;
    flow.totalFlow = 12;
    flow.flowDuration = frame * 3;
    flow.castMoveOnCompletion = finisher;
    flow.castStanceOnCompletion = true;
    flow.newStanceOnCompletion = CombatStances::Stance2;
    p1.gaugeInfos.resize(1);
    p1.gaugeInfos[0].meterStatuses = {flow};
    duel.Frames(2);
    EXPECT_EQ(p1.MoveSet().currentCombatStance, CombatStances::Stance1) << "still flowing";
    EXPECT_FALSE(p1.storedMove);
    duel.Frames(2);
    EXPECT_EQ(p1.MoveSet().currentCombatStance, CombatStances::Stance2);
    ASSERT_TRUE(p1.storedMove);
    EXPECT_EQ(p1.storedMove->guid, finisher->guid);
    EXPECT_NE(p1.storedMove, finisher) << "a private copy";
}

TEST(ControlsScript, GaugeModifiersScaleGainsAndLossesAndARoundResetsTheGaugesThatAskForIt)
{
    Duel duel;
    duel.Spawn();
    ControlsScript& p1 = *duel.p1.controls;
    Ovak::config->roundOptions.inhibitGaugeGain = false;
    p1.gaugeInfos.resize(3);
    for (size_t i = 0; i < p1.gaugeInfos.size(); ++i) {
        GaugeInfo& gauge = p1.gaugeInfos[i];
        gauge.gaugeId = static_cast<GaugeId>(i);
        gauge.currentValue = 50;
        gauge.initialValue = 10;
    }
    GaugeModifier modifier;
    modifier.gaugeId = GaugeId::Gauge1;
    modifier._moveGaugeGainMultiplier = 50;  // percent
    modifier._moveGaugeLossMultiplier = 200; // percent
    p1.Physics().currentPhysicsData.gaugeModifiers = {modifier};
    p1.UpdateGauge(20, GaugeId::Gauge1);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(60)) << "half the gain";
    p1.UpdateGauge(-5, GaugeId::Gauge1);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(50)) << "twice the loss";
    p1.UpdateGauge(20, GaugeId::Gauge2);
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge2), Fix64(70)) << "no modifier for this gauge";

    MeterStatus flow;
    flow.meterFlowDirection = MeterFlowDirection::Fill;
    p1.gaugeInfos[0].resetEveryRound = true;
    p1.gaugeInfos[1].resetEveryRound = true;
    p1.gaugeInfos[1].resetOnlyIfActiveGOT = true; // and it has no flow
    p1.gaugeInfos[2].resetEveryRound = true;
    p1.gaugeInfos[2].resetOnlyIfActiveGOT = true;
    p1.gaugeInfos[2].meterStatuses = {flow};
    p1.ResetAllGaugeStatus();
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge1), Fix64(10));
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge2), Fix64(70)) << "kept: no flow was running";
    EXPECT_EQ(p1.GetGaugeValue(GaugeId::Gauge3), Fix64(10));
    EXPECT_TRUE(p1.gaugeInfos[2].meterStatuses.empty());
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

// In the 3D fighter the sides are those the main camera sees, and they switch only where side switching is on: a
// fighter that walks past its opponent turns round, and so does one that the camera sees from behind.
TEST(ControlsScript, AThreeDFighterSwitchesSidesAsTheCameraSeesThemWhereSideSwitchingIsOn)
{
    struct Case
    {
        const char* name;
        bool sideSwitch;
        bool cameraBehind; // looking towards -z from the far side
        int p1x;
        int32_t mirror; // player 1's after a frame
    };
    const Case cases[] = {
        {"walked past", true, false, 8, 1},
        {"walked past without side switching", false, false, 8, -1},
        {"seen from behind", true, true, -5, 1},
        {"in place", true, false, -5, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Duel duel(GameplayType::_3DFighter);
        Ovak::config->characterRotationOptions.allowAirBorneSideSwitch = c.sideSwitch;
        Platform::SceneObject& camera = Platform::SceneObject::Create("Main Camera");
        camera.tag = "MainCamera";
        camera.AddComponent<Platform::Camera>();
        camera.transform().SetPosition(glm::vec3(0, 5, c.cameraBehind ? 20.0f : -20.0f));
        camera.transform().SetRotation(Platform::QuaternionFromEuler(glm::vec3(0, c.cameraBehind ? 180 : 0, 0)));
        duel.Spawn();
        ControlsScript& p1 = *duel.p1.controls;
        p1.worldTransform._position.x = c.p1x;
        duel.Frame();
        EXPECT_EQ(p1.mirror, c.mirror);
        EXPECT_EQ(duel.p2.controls->mirror, -c.mirror) << "and its opponent with it";
    }
}

// In the 3D fighter with depth movement, up and down step sideways round the opponent (here neither jumps nor
// crouches); the jump button steps only from a standstill. Elsewhere the stick's vertical axis never leaves the line.
TEST(ControlsScript, UpAndDownSideStepRoundTheOpponentOnlyInTheThreeDFighterWithDepthMovement)
{
    struct Case
    {
        GameplayType type;
        bool zAxisMovement;
        ButtonPress jumpButton;
        int y;
        int zSign; // of player 1's depth after the hold
    };
    const Case cases[] = {
        {GameplayType::_3DFighter, true, ButtonPress::Button2, -1, -1},
        {GameplayType::_3DFighter, true, ButtonPress::Button2, 1, 1},
        {GameplayType::_3DFighter, true, ButtonPress::Up, 1, 1},
        {GameplayType::_3DFighter, false, ButtonPress::Button2, 1, 0},
        {GameplayType::_2DFighter, true, ButtonPress::Button2, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Reflect::EnumName(c.type)) + (c.zAxisMovement ? " depth" : "") + " y " +
                     std::to_string(c.y) + " jump " + Reflect::EnumName(c.jumpButton));
        Duel duel(c.type);
        duel.Spawn({}, [&c](CharacterInfo& character) {
            character.customControls.zAxisMovement = c.zAxisMovement;
            character.customControls.jumpButton = c.jumpButton;
            character.customControls.crouchButton = ButtonPress::Button2;
            character.physics.canJump = false;
        });
        ControlsScript& p1 = *duel.p1.controls;
        duel.p1.Hold(0, c.y);
        duel.Frame();
        const Fix64 first = FPMath::Abs(p1.Physics().activeForces.z);
        duel.Frame();
        const Fix64 second = FPMath::Abs(p1.Physics().activeForces.z);
        if (c.zSign == 0) {
            EXPECT_EQ(first, Fix64(0));
        } else if (c.jumpButton == ButtonPress::Up) {
            EXPECT_LT(second, first) << "a moving fighter's jump button does not step again: friction slows it";
        } else {
            EXPECT_EQ(second, first) << "the step is taken again in every frame the stick is held";
        }
        duel.Frames(8);
        const Fix64 z = p1.worldTransform._position.z;
        EXPECT_EQ(FPMath::Sign(z), c.zSign) << z.ToString();
        if (c.zSign == 0)
            continue;
        EXPECT_EQ(p1.currentSubState, SubStates::MovingSideways);
        EXPECT_NEAR(double(FPVector::Distance(p1.worldTransform._position, duel.p2.controls->worldTransform._position)),
                    10, 0.05)
            << "on the circle round the opponent";
    }
}

// Towards the opponent is forward for either side: player 1 walks forward to the right, player 2 to the left, each at
// the forward speed and with a jump that carries the forward distance; away is the back walk and the back jump.
TEST(ControlsScript, BothPlayersWalkForwardAtTheForwardSpeedAndBackAtTheBackSpeed)
{
    struct Row
    {
        int player, x;
        SubStates walk;
        double speed, jumpDistance; // the speed in world x
    };
    for (const Row& row : {Row{1, 1, SubStates::MovingForward, 8, 7}, Row{1, -1, SubStates::MovingBack, -5, 3},
                           Row{2, -1, SubStates::MovingForward, -8, 7}, Row{2, 1, SubStates::MovingBack, 5, 3}}) {
        Duel duel;
        Ovak::config->selectedStage->groundFriction = 0; // the walk keeps the speed it was given
        duel.Spawn();
        DuelFighters::Player& player = row.player == 1 ? duel.p1 : duel.p2;
        ControlsScript& walker = *player.controls;
        PhysicsData& data = walker.Physics().currentPhysicsData;
        data._moveForwardSpeed = 8;
        data._moveBackSpeed = 5;
        data._jumpDistance = 7;
        data._jumpBackDistance = 3;
        const Fix64 start = walker.worldTransform._position.x;
        player.Hold(row.x);
        duel.Frame();
        const std::string side = "player " + std::to_string(row.player) + " holding " + std::to_string(row.x);
        EXPECT_EQ(walker.currentSubState, row.walk) << side;
        EXPECT_EQ(double(walker.Physics().activeForces.x), row.speed) << side;
        EXPECT_NEAR(double(walker.worldTransform._position.x - start), row.speed / 60, 1e-6) << side;
        player.Hold(row.x, 1);
        for (int i = 0; i < 10 && walker.Physics().IsGrounded(); ++i)
            duel.Frame();
        ASSERT_FALSE(walker.Physics().IsGrounded()) << side;
        EXPECT_EQ(double(walker.Physics().horizontalJumpForce), row.jumpDistance) << side;
    }
}

// Up held for some frames, then let go, with a pressure-sensitive jump: a release sooner than the minimum delay
// gives the minimum jump, a later one a force in proportion to the hold, and a hold that outlasts the take-off
// delay the full jump.
TEST(ControlsScript, APressureSensitiveJumpTakesItsForceFromTheHold)
{
    struct Row
    {
        int framesHeld;
        double force;
    };
    for (const Row& row : {Row{2, 12}, Row{6, 18}, Row{8, 24}, Row{14, 30}}) {
        Duel duel;
        duel.Spawn();
        ControlsScript& p1 = *duel.p1.controls;
        PhysicsData& data = p1.Physics().currentPhysicsData;
        data.pressureSensitiveJump = true;
        data.minJumpDelay = 4;
        data.jumpDelay = 10;
        data._jumpForce = 30;
        data._minJumpForce = 12;
        duel.p1.Hold(0, 1);
        duel.Frames(row.framesHeld);
        duel.p1.Release();
        Fix64 takeOff = 0; // the flight's vertical speed, set once as the fighter leaves the ground
        for (int i = 0; i < 20; ++i) {
            duel.Frame();
            takeOff = FPLibrary::FPMath::Max(takeOff, p1.Physics().verticalTotalForce);
        }
        EXPECT_NEAR(double(takeOff), row.force, 0.01) << row.framesHeld << " frames held";
    }
}

// Two buttons within the plinking delay find their two-button move before either single-button move; a jab that
// has just started gives way to it, one already under way does not.
TEST(ControlsScript, TwoButtonsTogetherFindTheirTwoButtonMove)
{
    const auto jab = DuelFighters::Move("jab", 30);
    jab->defaultInputs.buttonExecution = {ButtonPress::Button1};
    const auto strong = DuelFighters::Move("strong", 30);
    strong->defaultInputs.buttonExecution = {ButtonPress::Button2};
    const auto burst = DuelFighters::Move("burst", 30);
    burst->defaultInputs.buttonExecution = {ButtonPress::Button1, ButtonPress::Button2};
    for (const auto& move : {jab, strong, burst})
        move->defaultInputs.onPressExecution = true;
    struct Row
    {
        int framesApart; // from the first button to the second, the first still held
        const char* plays;
    };
    for (const Row& row : {Row{0, "burst"}, Row{3, "burst"}, Row{6, "jab"}}) {
        Duel duel;
        Ovak::config->plinkingDelay = 2;
        duel.Spawn({jab, strong, burst});
        ControlsScript& p1 = *duel.p1.controls;
        duel.p1.Hold(0, 0, true, row.framesApart == 0);
        duel.Frames(row.framesApart);
        duel.p1.Hold(0, 0, true, true);
        duel.Frames(2);
        ASSERT_TRUE(p1.currentMove) << row.framesApart;
        EXPECT_EQ(p1.currentMove->moveName, row.plays) << row.framesApart << " frames apart";
    }
}

// A quarter circle forward and a punch, each step held some frames. A held diagonal is a press in every frame it is
// held, so it fills the motion's window of presses: with a leniency of 2 a diagonal held long gives the plain jab,
// and a leniency that covers the hold gives the special.
TEST(ControlsScript, AHeldDiagonalIsAPressInEveryFrame)
{
    struct Row
    {
        int framesAStep, leniency;
        const char* plays;
    };
    for (const Row& row : {Row{1, 2, "special"}, Row{3, 2, "special"}, Row{4, 2, "jab"}, Row{8, 12, "special"}}) {
        const auto special = DuelFighters::Move("special", 30);
        special->defaultInputs.buttonSequence = {ButtonPress::Down, ButtonPress::DownForward, ButtonPress::Forward};
        special->defaultInputs.allowInputLeniency = true;
        special->defaultInputs.leniencyBuffer = row.leniency;
        const auto jab = DuelFighters::Move("jab", 30);
        for (const auto& move : {special, jab}) {
            move->defaultInputs.buttonExecution = {ButtonPress::Button1};
            move->defaultInputs.onPressExecution = true;
        }
        Duel duel;
        duel.Spawn({special, jab});
        for (const auto& [x, y] : {std::pair{0, -1}, std::pair{1, -1}, std::pair{1, 0}}) {
            duel.p1.Hold(x, y); // right is forward for player 1
            duel.Frames(row.framesAStep);
        }
        duel.p1.Hold(1, 0, true);
        duel.Frames(2);
        ASSERT_TRUE(duel.p1.controls->currentMove);
        EXPECT_EQ(duel.p1.controls->currentMove->moveName, row.plays)
            << row.framesAStep << " frames a step, leniency " << row.leniency;
    }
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

// A fresh press of the jump button in the air jumps again, as often as the character's jumps allow.
TEST(ControlsScript, AFreshJumpPressInTheAirJumpsAgainUpToTheCharactersJumps)
{
    Log::Capture log; // the fixture fighters have no jump clips
    Duel duel;
    duel.Spawn({}, [](CharacterInfo& character) { character.physics.multiJumps = 2; });
    ControlsScript& p1 = *duel.p1.controls;
    PhysicsScript& physics = p1.Physics();
    const auto tap = [&] {
        duel.p1.Hold(0, 1);
        duel.Frame();
        duel.p1.Release();
        duel.Frames(4);
    };
    tap();
    duel.Frames(3); // the take-off's delay
    ASSERT_EQ(physics.currentAirJumps, 1);
    ASSERT_FALSE(physics.IsGrounded());
    tap();
    EXPECT_EQ(physics.currentAirJumps, 2) << "the second jump";
    EXPECT_GT(physics.activeForces.y, Fix64(0)) << "rising again";
    tap();
    EXPECT_EQ(physics.currentAirJumps, 2) << "no third";
}

// With a block button the pose lasts as long as the button is held; a parry button opens the window on the press
// alone, and only once the last window has closed.
TEST(ControlsScript, ABlockButtonHoldsTheGuardAndAParryButtonOpensTheWindowOnItsPress)
{
    Duel duel;
    duel.Spawn({}, [](CharacterInfo& character) {
        BasicMoveInfo& pose = character.moveSetReferences[0].reference->basicMoves.blockingHighPose;
        pose.animData[0].clip = std::make_shared<Platform::AnimationClip>();
        pose.animData[0].clip->length = 1;
    });
    BlockOptions& block = Ovak::config->blockOptions;
    block.blockType = BlockType::HoldButton2;
    block.parryType = ParryType::TapButton1;
    block._parryTiming = frame * 4;
    ControlsScript& p1 = *duel.p1.controls;

    duel.p1.Hold(0, 0, false, true);
    duel.Frames(3);
    EXPECT_TRUE(p1.isBlocking);
    EXPECT_TRUE(p1.isHoldingBlockButton);
    EXPECT_TRUE(p1.MoveSet().IsBasicMovePlaying(BasicMoveReference::BlockingHighPose, 0));
    duel.p1.Release();
    duel.Frame();
    EXPECT_FALSE(p1.isBlocking) << "let go of the guard";
    EXPECT_FALSE(p1.isHoldingBlockButton);
    EXPECT_FALSE(p1.potentialBlock);

    duel.p1.Hold(0, 0, true);
    duel.Frame();
    EXPECT_EQ(p1.potentialParry, frame * 3) << "opened by the press, one frame of it gone";
    duel.Frame();
    EXPECT_EQ(p1.potentialParry, frame * 2) << "holding the button does not open it again";
    duel.p1.Release();
    duel.Frame();
    duel.p1.Hold(0, 0, true);
    duel.Frame();
    EXPECT_EQ(p1.potentialParry, Fix64(0)) << "a press within the open window gives no new one";
    duel.p1.Release();
    duel.Frame();
    duel.p1.Hold(0, 0, true);
    duel.Frame();
    EXPECT_EQ(p1.potentialParry, frame * 3) << "once closed, the next press opens it";
}

// A buffered move waits for a link of the current move to open. Linked only, it starts at the start-up frame of
// the last open link that offers it (this fighter's own entry of a link by character; a link not yet open offers
// nothing, an empty entry is reported); any move may follow an open link too, from its first frame.
TEST(ControlsScript, ALinkedMoveStartsAtTheStartUpFrameOfTheOpenLinkThatOffersIt)
{
    for (const ExecutionBufferType type : {ExecutionBufferType::OnlyMoveLinks, ExecutionBufferType::AnyMove}) {
        SCOPED_TRACE(Reflect::EnumName(type));
        const auto opener = DuelFighters::Move("opener", 30);
        const auto follow = DuelFighters::Move("follow", 30);
        const auto other = DuelFighters::Move("other", 30);
        for (const auto& pressed : {follow, other}) // pressed moves: a link never chains them by itself
            pressed->defaultInputs.buttonExecution = {ButtonPress::Button1};
        FrameLink later; // opens only at frame 20
        later.activeFramesBegins = 20;
        later.activeFramesEnds = 25;
        later.nextMoveStartupFrame = 5;
        later.linkableMoves = {follow};
        FrameLink byCharacter;
        byCharacter.activeFramesBegins = 3;
        byCharacter.activeFramesEnds = 10;
        byCharacter.nextMoveStartupFrame = 8;
        byCharacter.useCharacterMoves = true;
        byCharacter.characterSpecificMoves = {{other, "Player1"}, {follow, "Player1"}, {follow, "Player2"}};
        FrameLink withAGap = byCharacter;
        withAGap.useCharacterMoves = false;
        withAGap.nextMoveStartupFrame = 12;
        withAGap.linkableMoves = {nullptr, other};
        opener->frameLinks = {later, byCharacter, withAGap};
        Duel duel;
        duel.Spawn({opener, follow, other});
        Ovak::config->executionBufferType = type;
        ControlsScript& p1 = *duel.p1.controls;
        p1.CastMove(opener, true);
        p1.storedMove = p1.MoveSet().InstantiateMove(follow);
        p1.storedMoveTime = 1;
        Log::Capture log;
        for (int i = 0; i < 12 && p1.currentMove->guid == opener->guid; ++i)
            duel.Frame();
        ASSERT_EQ(p1.currentMove->guid, follow->guid);
        EXPECT_EQ(p1.currentMove->currentFrame, type == ExecutionBufferType::OnlyMoveLinks ? 7 : 0);
        const auto reported = std::count_if(log.lines.begin(), log.lines.end(), [](const Log::Capture::Line& line) {
            return line.level == Log::Level::Error &&
                   line.text == "Null reference found under move opener's chain moves.";
        });
        EXPECT_EQ(reported, type == ExecutionBufferType::OnlyMoveLinks ? 1 : 0);
    }
}

// Speed keys set the clip speed from their frame on, a later key over an earlier one, and a slowed clip slows the
// move's own frames with it; a move of fixed speed ignores them.
TEST(ControlsScript, SpeedKeysSlowAMoveFromTheirFrameOnUnlessItsSpeedIsFixed)
{
    for (const bool fixedSpeed : {false, true}) {
        SCOPED_TRACE(fixedSpeed ? "fixed speed" : "speed keys");
        const auto move = DuelFighters::Move("windup", 60);
        move->fixedSpeed = fixedSpeed;
        move->animSpeedKeyFrame = {{6, Fix64(0.5)}, {20, Fix64(0.25)}};
        Duel duel;
        duel.Spawn({move});
        ControlsScript& p1 = *duel.p1.controls;
        p1.CastMove(move, true);
        // Steps from the first frame of a key on until the move has played `frames` more frames.
        const auto stepsFor = [&](int32_t from, int32_t frames) {
            while (p1.currentMove->currentFrame < from)
                duel.Frame();
            int steps = 0;
            while (p1.currentMove->currentFrame < from + frames && steps < 100) {
                duel.Frame();
                ++steps;
            }
            return steps;
        };
        const int halfSpeed = stepsFor(6, 4);
        EXPECT_EQ(p1.MoveSet().GetAnimationSpeed(), fixedSpeed ? Fix64(1) : Fix64(0.5));
        const int quarterSpeed = stepsFor(20, 4);
        EXPECT_EQ(p1.MoveSet().GetAnimationSpeed(), fixedSpeed ? Fix64(1) : Fix64(0.25));
        EXPECT_NEAR(halfSpeed, fixedSpeed ? 4 : 8, 1);
        EXPECT_NEAR(quarterSpeed, fixedSpeed ? 4 : 16, 1);
    }
}

} // namespace
