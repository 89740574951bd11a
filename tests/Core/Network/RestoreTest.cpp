// Capture and restore through the real game step: a duel of the fixture fighters is played frame by frame with
// scripted inputs and every frame captured; then the fight is restored to a frame, the same inputs are fed again,
// and every later frame must be the frame it was the first time, field for field and bit for bit.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "Core/Camera/CameraScript.h"
#include "Core/FPLibrary/FPRandom.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Network/Netcode/FluxGameHistory.h"
#include "Core/Network/Netcode/FluxStateDiff.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Core/fixtures/DuelFighters.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Template.h"

using namespace Ovak3D;
using DuelFighters::Duel;
using FPLibrary::Fix64;
using FPLibrary::FPVector;

namespace {

// What both players hold in one frame.
struct Held
{
    int p1x = 0, p1y = 0;
    bool p1b1 = false;
    int p2x = 0, p2y = 0;
    bool p2b1 = false;
};

// Walks in, attacks, jumps over, turns round and crouches: sides switch, moves hit and the clock ticks.
Held Scripted(int64_t frame)
{
    Held h;
    if (frame < 40) {
        h.p1x = 1;
        h.p2x = -1;
    } else if (frame == 45 || frame == 80 || frame == 130) {
        h.p1b1 = true;
    } else if (frame >= 60 && frame < 66) {
        h.p2y = 1; // a jump
        h.p2x = -1;
    } else if (frame >= 90 && frame < 120) {
        h.p1x = 1; // walks past
        h.p2y = -1;
    } else if (frame == 140) {
        h.p2b1 = true;
    }
    return h;
}

// A fighter body of three boxes on bones of the model, the hands mirrored by a side switch.
void GiveBody(ControlsScript& c)
{
    // A state-machine fighter whose boxes follow the bones: a side switch swaps the hands' bones.
    c.myInfo->animationType = AnimationType::Mecanim3D;
    c.myInfo->useAnimationMaps = false;
    HitBoxesScript& boxes = c.HitBoxes();
    boxes.controlsScript = &c;
    boxes.moveSetScript = &c.MoveSet();
    const std::pair<BodyPart, float> parts[] = {
        {BodyPart::upperTorso, 0.0f}, {BodyPart::leftHand, -0.8f}, {BodyPart::rightHand, 0.8f}};
    for (const auto& [part, x] : parts) {
        Platform::SceneObject& bone = Platform::SceneObject::Create(Reflect::EnumName(part), &c.character->transform());
        bone.transform().localPosition = glm::vec3(x, 3.0f, 0.0f);
        HitBox box;
        box.bodyPart = part;
        box.position = &bone.transform();
        box._radius = Fix64(1);
        box.type = HitBoxType::high;
        boxes.autoHitBoxes.push_back(box);
    }
    boxes.hitBoxes = boxes.autoHitBoxes;
}

std::shared_ptr<MoveInfo> Jab()
{
    auto jab = DuelFighters::Move("jab", 24);
    jab->defaultInputs.buttonExecution = {ButtonPress::Button1};
    jab->defaultInputs.onPressExecution = true;
    jab->selfConditions.possibleMoveStates = {PlayerStateCondition{}};
    Hit hit;
    hit.activeFramesBegin = 3;
    hit.activeFramesEnds = 9;
    HurtBox fist;
    fist.bodyPart = BodyPart::rightHand;
    fist._radius = Fix64(2);
    hit.hurtBoxes = {fist};
    hit.pushForce = FPVector(Fix64(6), 0, 0);
    hit.hitStunOnHit = 12;
    hit.customStunValues = true;
    MeterAdjustment damage;
    hit.meterAdjustmentsOnHit = {damage};
    jab->hits = {hit};
    AppliedForce lunge;
    lunge.castingFrame = 1;
    lunge._force = FPVector(Fix64(4), 0, 0);
    jab->appliedForces = {lunge};
    return jab;
}

class Restore : public ::testing::Test
{
protected:
    static constexpr int64_t Frames = 200;

    void SetUp() override
    {
        Ovak::config->roundOptions.hasTimer = true;
        FPLibrary::FPRandom::Init();
        duel.Spawn({Jab()});
        GiveBody(*duel.p1.controls);
        GiveBody(*duel.p2.controls);
        // A slow drain on player 2 keeps a timed flow alive through the fight.
        MeterStatus drain;
        drain.meterFlowDirection = MeterFlowDirection::Drain;
        drain.actionDelay = 0;
        drain.totalFlow = 50;
        drain.flowDuration = 3;
        duel.p2.controls->lifeInfo.meterStatuses = {drain};

        Platform::SceneObject& game = Platform::SceneObject::Create("Game");
        Ovak::GameEngine = &game;
        Ovak::SpawnPool = &Platform::SceneObject::Create("SpawnPool", &game.transform());
        Ovak::MatchManager = &game.AddComponent<MatchManager>();
        Ovak::MatchManager->matchState = MatchState::Fight;
        Ovak::MatchManager->currentRound = 1;
        Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
        Ovak::p1Controller = &input.AddComponent<OvakController>();
        Ovak::p2Controller = &input.AddComponent<OvakController>();
        Ovak::gameRunning = true;
        Ovak::SetTimer(Fix64(99));
        Ovak::freezePhysics = true; // no collision phase: contact is not part of this fight
    }

    // Feeds frame `frame` of the script to both controllers, then plays it through the game step.
    void Play(int64_t frame)
    {
        for (int64_t f : {frame - 1, frame}) {
            const Held h = Scripted(f);
            duel.p1.Hold(h.p1x, h.p1y, h.p1b1);
            duel.p2.Hold(h.p2x, h.p2y, h.p2b1);
            const bool current = f == frame;
            (current ? Ovak::p1Controller->inputs() : Ovak::p1Controller->prevInputs()) = duel.p1.current;
            (current ? Ovak::p2Controller->inputs() : Ovak::p2Controller->prevInputs()) = duel.p2.current;
        }
        GameManager().UpdateGameState(frame);
    }

    // The whole first run, each frame captured before it is simulated.
    std::vector<FluxStates> Record()
    {
        std::vector<FluxStates> states;
        for (int64_t f = 0; f < Frames; ++f) {
            states.push_back(FluxStateTracker::SaveGameState(f));
            Play(f);
        }
        return states;
    }

    // Restores frame `k`, replays to the end and names the first frame and field that differ.
    std::string ReplayFrom(const std::vector<FluxStates>& states, int64_t k)
    {
        FluxStateTracker::LoadGameState(states[size_t(k)]);
        for (int64_t f = k; f < Frames; ++f) {
            const FluxStates again = FluxStateTracker::SaveGameState(f);
            if (auto field = FluxStateDiff::FirstDifference(states[size_t(f)], again))
                return "frame " + std::to_string(f) + ": " + *field;
            Play(f);
        }
        return "";
    }

    Duel duel;
};

TEST_F(Restore, EveryLaterFrameComesBackBitForBit)
{
    const std::vector<FluxStates> states = Record();
    ControlsScript& p1 = *duel.p1.controls;
    ControlsScript& p2 = *duel.p2.controls;
    // The script did what it is for: the fighters met, the clock ticked.
    EXPECT_LT(p2.GetLifePoints(), p2.lifeInfo.maxValue);
    EXPECT_LT(Ovak::intTimer, 98);
    EXPECT_NE(states[30].allCharacterStates[0].mirror, p1.mirror) << "the fighters have switched sides";

    for (int64_t k :
         {int64_t(0), int64_t(1), int64_t(44), int64_t(50), int64_t(62), int64_t(95), int64_t(131), Frames - 1})
        EXPECT_EQ(ReplayFrom(states, k), "") << "restored at frame " << k;
}

TEST_F(Restore, ChangesAfterTheCaptureNeverReachTheStoredRecord)
{
    for (int64_t f = 0; f < 47; ++f) // the jab pressed in frame 45 plays from frame 46
        Play(f);
    const FluxStates stored = FluxStateTracker::SaveGameState(Ovak::currentFrame);
    const FluxStates copy = stored;
    EXPECT_EQ(copy.allCharacterStates.get(), stored.allCharacterStates.get()) << "a copy shares its lists";
    EXPECT_EQ(copy.global.random.mt.get(), stored.global.random.mt.get());

    ControlsScript& p1 = *duel.p1.controls;
    ASSERT_TRUE(p1.currentMove);
    const int32_t frameOfMove = p1.currentMove->currentFrame;
    for (int i = 0; i < 10; ++i)
        Play(Ovak::currentFrame);
    FluxStateTracker::LoadGameState(stored);
    EXPECT_EQ(FluxStateDiff::FirstDifference(stored, FluxStateTracker::SaveGameState(stored.NetworkFrame)),
              std::nullopt);
    EXPECT_EQ(p1.currentMove->currentFrame, frameOfMove);
    EXPECT_EQ(Ovak::currentFrame, stored.NetworkFrame);
    EXPECT_NE(FluxStateTracker::SaveGameState(0).allCharacterStates.get(), stored.allCharacterStates.get())
        << "each capture makes fresh lists";
}

TEST_F(Restore, WhatTheFightReadsBeyondTheNamedFieldsComesBack)
{
    for (int64_t f = 0; f < 20; ++f)
        Play(f);
    ControlsScript& p1 = *duel.p1.controls;
    ControlsScript& p2 = *duel.p2.controls;
    MatchManager& match = *Ovak::MatchManager;
    match.endRoundLockPreventionCounter = 3;
    match.loser = &p2;
    const FluxStates stored = FluxStateTracker::SaveGameState(Ovak::currentFrame);
    const Platform::Transform* leftHand = p1.HitBoxes().hitBoxes[1].position.Get();
    const Fix64 weight = p1.Physics().currentPhysicsData._weight;
    std::vector<int32_t> draws;
    for (int i = 0; i < 5; ++i)
        draws.push_back(FPLibrary::FPRandom::Range(0, 1000));

    Ovak::SetTimer(Fix64(40));
    match.endRoundLockPreventionCounter = 9;
    match.loser = &p1;
    p1.opControlsScript = nullptr;
    Ovak::p2ControlsScript = nullptr;
    p1.ForceMirror(true); // swaps the bones of both hands
    ASSERT_NE(p1.HitBoxes().hitBoxes[1].position.Get(), leftHand);
    p1.Physics().ApplyNewWeight(weight * 3);
    for (int i = 0; i < 3; ++i)
        FPLibrary::FPRandom::Range(0, 1000);

    FluxStateTracker::LoadGameState(stored);
    EXPECT_EQ(Ovak::intTimer, stored.global.intTimer);
    EXPECT_EQ(match.endRoundLockPreventionCounter, 3);
    EXPECT_EQ(match.loser.Get(), &p2);
    EXPECT_EQ(p1.opControlsScript.Get(), &p2);
    EXPECT_EQ(Ovak::p2ControlsScript.Get(), &p2);
    EXPECT_EQ(p1.HitBoxes().hitBoxes[1].position.Get(), leftHand);
    EXPECT_FALSE(p1.HitBoxes().inverted);
    EXPECT_EQ(p1.Physics().currentPhysicsData._weight, weight);
    std::vector<int32_t> again;
    for (int i = 0; i < 5; ++i)
        again.push_back(FPLibrary::FPRandom::Range(0, 1000));
    EXPECT_EQ(again, draws) << "the random generator goes on as it did from the stored frame";
}

TEST_F(Restore, SpawnedObjectsAndTheFightCameraFollowTheStoredFrame)
{
    auto effect = std::make_shared<Platform::Template>();
    effect->path = "effects/spark";
    auto tree = std::make_shared<nlohmann::json>(nlohmann::json{{"name", "Spark"}});
    effect->tree = std::shared_ptr<const void>(tree, tree.get());
    Platform::SceneObject* spark =
        Ovak::SpawnGameObject(*effect, glm::vec3(1, 2, 0), glm::quat(1, 0, 0, 0), int64_t(30), true, "spark");
    Platform::SceneObject* smoke =
        Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), int64_t(30), false, "smoke");
    ASSERT_TRUE(spark && smoke);
    Play(0);
    const FluxStates stored = FluxStateTracker::SaveGameState(Ovak::currentFrame); // no fight camera
    ASSERT_EQ(stored.global.instantiatedObjects.size(), 2u);

    Platform::SceneObject* dust =
        Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), int64_t(30), false, "dust");
    spark->transform().SetPosition(glm::vec3(9, 9, 9));
    Platform::Destroy(smoke);
    Ovak::CameraScript = &Ovak::GameEngine->AddComponent<CameraScript>();
    FluxStateTracker::LoadGameState(stored);
    EXPECT_EQ(spark->transform().position(), glm::vec3(1, 2, 0));
    EXPECT_FALSE(dust->activeSelf()) << "spawned after the stored frame: retired";
    const auto& dustRecord = *Ovak::instantiatedObjects.back();
    EXPECT_EQ(dustRecord.creationFrame, 0);
    EXPECT_EQ(dustRecord.destructionFrame, std::optional<int64_t>(0));
    EXPECT_FALSE(Ovak::CameraScript) << "the stored frame had no fight camera";

    Ovak::CameraScript = &Ovak::GameEngine->AddComponent<CameraScript>();
    Ovak::CameraScript->movementSpeed = 7;
    const FluxStates withCamera = FluxStateTracker::SaveGameState(Ovak::currentFrame);
    Platform::Destroy(Ovak::CameraScript.Get());
    Ovak::CameraScript = nullptr;
    FluxStateTracker::LoadGameState(withCamera);
    ASSERT_TRUE(Ovak::CameraScript) << "made again on the battle's root";
    EXPECT_EQ(&Ovak::CameraScript->gameObject(), Ovak::GameEngine.Get());
    EXPECT_EQ(Ovak::CameraScript->movementSpeed, 7.0f);
}

TEST_F(Restore, AStoredFrameOutsideTheHistoryRestoresNothing)
{
    FluxGameHistory history;
    history.Initialize(10, 30);
    for (int64_t f = 10; f < 13; ++f) {
        history.TrySetState(FluxStateTracker::SaveGameState(f), {});
        Play(f);
    }
    const FPVector before = duel.p1.controls->worldTransform._position;
    try {
        FluxStateTracker::LoadGameState(history, 13);
        ADD_FAILURE() << "frame 13 is not stored";
    } catch (const FPLibrary::ArgumentOutOfRangeError& e) {
        EXPECT_EQ(e.paramName, "frame");
        EXPECT_STREQ(e.what(), "The frame value should be between 10 and 12.");
    }
    EXPECT_EQ(duel.p1.controls->worldTransform._position, before);
    FluxStateTracker::LoadGameState(history, 11);
    EXPECT_EQ(Ovak::currentFrame, 11);

    CharacterState none;
    Log::Capture capture;
    FluxStateTracker::LoadCharacterState(none, duel.p1.controls);
    ASSERT_EQ(capture.lines.size(), 1u);
    EXPECT_EQ(capture.lines[0].text, "We don't have the player state for this frame.");
}

} // namespace
