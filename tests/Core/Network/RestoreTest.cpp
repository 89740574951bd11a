// Capture and restore through the real game step: a duel of the fixture fighters is played frame by frame with
// scripted inputs and every frame captured; then the fight is restored to a frame, the same inputs are fed again,
// and every later frame must be the frame it was the first time, field for field and bit for bit.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../fixtures/SparringFighters.h"
#include "Core/Animation/AnimatorControl.h"
#include "Core/Animation/LegacyControl.h"
#include "Core/Camera/CameraScript.h"
#include "Core/FPLibrary/FPRandom.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/InstantiatedGameObject.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Network/Netcode/FluxGameHistory.h"
#include "Core/Network/Netcode/FluxStateDiff.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Core/Physics/MoveSetScript.h"
#include "Core/UI/BattleGUI.h"
#include "Platform/Animation/AnimationClip.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Template.h"
#include "RollbackDuel.h"

using namespace Ovak3D;
using FPLibrary::Fix64;
using FPLibrary::FPVector;

namespace {

class Restore : public ::testing::Test
{
protected:
    static constexpr int64_t Frames = 200;

    void Play(int64_t frame) { fight.Play(frame); }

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

    RollbackDuel::Fight fight;
    DuelFighters::Duel& duel = fight.duel;
};

TEST_F(Restore, EveryLaterFrameComesBackBitForBit)
{
    const ProjectileMoveScript& shot = fight.Launch();
    const FPVector launchedAt = shot.fpPos;
    const std::vector<FluxStates> states = Record();
    EXPECT_NE(shot.fpPos, launchedAt) << "a projectile flies through the fight";
    ControlsScript& p1 = *duel.p1.controls;
    ControlsScript& p2 = *duel.p2.controls;
    // The script did what it is for: the fighters met, the clock ticked.
    EXPECT_LT(p2.GetLifePoints(), p2.lifeInfo.maxValue);
    EXPECT_TRUE(std::any_of(states.begin(), states.end(), [](const FluxStates& s) {
        return s.allCharacterStates[0].currentSubState == SubStates::Stunned;
    })) << "a jab landed";
    EXPECT_LT(Ovak::intTimer, 98);
    EXPECT_NE(states[30].allCharacterStates[0].mirror, p1.mirror) << "the fighters have switched sides";

    for (int64_t k :
         {int64_t(0), int64_t(1), int64_t(44), int64_t(50), int64_t(62), int64_t(95), int64_t(131), Frames - 1})
        EXPECT_EQ(ReplayFrom(states, k), "") << "restored at frame " << k;
}

// The jab, here with a cooldown that refuses the second press and pulls in both the struck and the striker: the
// moves played and a pull under way come back with the frame, so the replay refuses and pulls as the first run did.
TEST_F(Restore, ACooldownAndAPullUnderWayComeBackWithTheStoredFrame)
{
    MoveInfo& jab = *duel.p1.controls->MoveSet().attackMoves[0]; // both fighters' definition
    jab.cooldown = true;
    jab.cooldownFrames = 40;
    jab.hits[0].pullEnemyIn.position = FPVector(Fix64(2), 0, 0);
    jab.hits[0].pullEnemyIn.speed = 3;
    jab.hits[0].pullSelfIn.position = FPVector(Fix64(3), 0, 0);
    jab.hits[0].pullSelfIn.speed = 3;
    const std::vector<FluxStates> states = Record();

    std::vector<int64_t> pulling;
    for (int64_t f = 0; f < Frames; ++f)
        if (states[size_t(f)].allCharacterStates[0].activePullIn.pullIn &&
            states[size_t(f)].allCharacterStates[1].activePullIn.pullIn)
            pulling.push_back(f);
    ASSERT_FALSE(pulling.empty()) << "each pull took some frames";
    EXPECT_EQ(states[69].allCharacterStates[0].moveSet.lastMovesPlayed.size(), 1U);
    EXPECT_FALSE(states[72].allCharacterStates[0].currentMove.move) << "the press in frame 70 came too soon";

    for (int64_t k : {pulling.front(), pulling.back(), int64_t(69), int64_t(71)})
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

TEST_F(Restore, TheDefaultClipComesBackAsTheClipThatPlays)
{
    // A state-machine player on player 1's model: it starts on its default clip, the one record outside its list.
    MoveSetScript& moveSet = duel.p1.controls->MoveSet();
    AnimatorControl& animator = moveSet.gameObject().AddComponent<AnimatorControl>();
    moveSet.animatorControl = &animator;
    auto sway = std::make_shared<Platform::AnimationClip>();
    sway->name = "Sway";
    sway->length = 2;
    animator.AddClip(sway, "Sway", 1, WrapMode::Loop, 2);
    animator.Start();
    ASSERT_EQ(animator.currentAnimationData, animator.defaultAnimation);
    for (int64_t f = 0; f < 20; ++f)
        Play(f);
    const Fix64 seconds = animator.GetCurrentClipTime();
    ASSERT_GT(seconds, Fix64(0));
    const FluxStates stored = FluxStateTracker::SaveGameState(Ovak::currentFrame);

    animator.Play("Sway", 0, 0, false);
    for (int i = 0; i < 3; ++i)
        Play(Ovak::currentFrame);
    FluxStateTracker::LoadGameState(stored);
    EXPECT_EQ(animator.currentAnimationData, animator.defaultAnimation);
    EXPECT_EQ(animator.GetCurrentClipTime(), seconds);
}

TEST_F(Restore, ClipsThatDoNotPlayComeBackAsTheyWere)
{
    // A legacy player on player 2's model: Bow plays while Sway, a short loop, waits with a speed of its own.
    ControlsScript& p2 = *duel.p2.controls;
    p2.myInfo->animationType = AnimationType::Legacy;
    MoveSetScript& moveSet = p2.MoveSet();
    LegacyControl& legacy = moveSet.gameObject().AddComponent<LegacyControl>();
    moveSet.legacyControl = &legacy;
    legacy.overrideAnimatorUpdate = true;
    for (auto [name, seconds] : {std::pair{"Bow", 1.0f}, std::pair{"Sway", 0.1f}}) {
        auto clip = std::make_shared<Platform::AnimationClip>();
        clip->name = name;
        clip->length = seconds;
        legacy.AddClip(clip, name, 1, std::string(name) == "Sway" ? WrapMode::Loop : WrapMode::Once, Fix64(seconds));
    }
    legacy.Start();
    legacy.Play("Bow");
    legacy.SetSpeed("Sway", 2);
    const CharacterState stored = FluxStateTracker::SaveCharacterState(&p2);

    legacy.Play("Sway");
    for (int i = 0; i < 8; ++i) // loops twice at speed 2
        legacy.DoFixedUpdate();
    ASSERT_EQ(legacy.GetTimesPlayed("Sway"), 2);
    legacy.OverrideCurrentWrapMode(WrapMode::Once);
    legacy.SetSpeed(Fix64(3));
    FluxStateTracker::LoadCharacterState(stored, &p2);

    EXPECT_EQ(legacy.GetCurrentClipName(), "Bow");
    EXPECT_EQ(legacy.GetTimesPlayed("Sway"), 0) << "the loops were played after the stored frame";
    EXPECT_EQ(legacy.GetSpeed("Sway"), Fix64(2)) << "set before the stored frame";
    EXPECT_EQ(legacy.GetNormalizedSpeed("Sway"), Fix64(2));
    EXPECT_EQ(legacy.GetAnimationData("Sway")->wrapMode, WrapMode::Loop);
    legacy.Play("Sway"); // as the frames played again do
    EXPECT_EQ(legacy.GetCurrentClipPlayCount(), 0);
    EXPECT_EQ(legacy.GetSpeed(), Fix64(2));
}

TEST_F(Restore, SpawnedObjectsAndTheFightCameraFollowTheStoredFrame)
{
    const auto effect = Fixtures::TemplateOf("effects/spark", {{"name", "Spark"}});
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
    ASSERT_EQ(Ovak::instantiatedObjects.size(), 1u) << "the spawned objects are the stored ones that remain";
    ASSERT_EQ(Ovak::retiredObjects.size(), 1u);
    const auto& dustRecord = *Ovak::retiredObjects.back();
    EXPECT_EQ(dustRecord.creationFrame, 0);
    EXPECT_EQ(dustRecord.destructionFrame, std::optional<int64_t>(0));
    EXPECT_FALSE(Ovak::CameraScript) << "the stored frame had no fight camera";
    // Spawned again with its id, as a re-simulated frame does: the same object comes back to the list's end.
    EXPECT_EQ(Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), int64_t(30), false, "dust"), dust);
    EXPECT_TRUE(Ovak::retiredObjects.empty());
    EXPECT_EQ(Ovak::instantiatedObjects.back()->gameObject.Get(), dust);
    FluxStateTracker::LoadGameState(stored);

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

TEST_F(Restore, AProjectileRetiredForRoomIsGoneFromTheFightWhateverBecomesOfItsObject)
{
    Ovak::config->networkOptions.spawnBuffer = 1; // one spawned object at a time, two retired ones kept
    ControlsScript& p1 = *duel.p1.controls;
    fight.Launch();
    const ProjectileMoveScript& second = fight.Launch();
    Play(Ovak::currentFrame); // the first shot is retired to make room
    ASSERT_EQ(Ovak::retiredObjects.size(), 1u);
    ASSERT_EQ(p1.projectiles.size(), 1u) << "its caster forgets it as it would a destroyed one";
    EXPECT_EQ(p1.projectiles[0].Get(), &second);

    const FluxStates stored = FluxStateTracker::SaveGameState(Ovak::currentFrame);
    Play(Ovak::currentFrame);
    const FluxStates next = FluxStateTracker::SaveGameState(Ovak::currentFrame);
    const auto effect = Fixtures::TemplateOf("effects/dust", {{"name", "Dust"}});
    for (const char* id : {"dust1", "dust2"})
        Ovak::SpawnGameObject(*effect, glm::vec3(0), glm::quat(1, 0, 0, 0), int64_t(30), false, id);
    Play(Ovak::currentFrame);
    // Retiring what was spawned after the stored frame makes room by destroying the oldest retired object, the
    // first shot: frames played again must not find it missing from a list that held it.
    FluxStateTracker::LoadGameState(stored);
    Play(Ovak::currentFrame);
    EXPECT_EQ(FluxStateDiff::FirstDifference(next, FluxStateTracker::SaveGameState(Ovak::currentFrame)), std::nullopt);
}

TEST_F(Restore, TheBattleOverlaysInputViewerFollowsTheStoredFrame)
{
    auto& overlay = Platform::SceneObject::Create("Battle GUI").AddComponent<BattleGUI>();
    Ovak::battleGUI = &overlay;
    for (auto* rows : {&overlay.player1Inputs, &overlay.player2Inputs})
        rows->assign(2, BattleGUI::InputIconGroup{std::vector<BattleGUI::InputIcon>(2), false});
    const auto jab = std::make_shared<Platform::Sprite>(), walk = std::make_shared<Platform::Sprite>();
    overlay.AddViewerInput({jab}, 1);
    const FluxStates stored = FluxStateTracker::SaveGameState(Ovak::currentFrame);
    ASSERT_EQ(stored.battleGUI.player1InputIcons.size(), 2u);
    ASSERT_EQ(stored.battleGUI.player2InputIcons.size(), 2u);

    overlay.AddViewerInput({walk, jab}, 1);
    overlay.AddViewerInput({walk}, 2);
    overlay.player1Inputs[0].inputs[0].sprite = walk;
    EXPECT_EQ(stored.battleGUI.player1InputIcons[0].inputs[0].sprite, jab) << "the stored rows are copies";
    FluxStateTracker::LoadGameState(stored);
    const auto& p1 = overlay.player1Inputs;
    EXPECT_TRUE(p1[0].isActive);
    EXPECT_EQ(p1[0].inputs[0].sprite, jab);
    EXPECT_TRUE(p1[0].inputs[0].isActive);
    EXPECT_FALSE(p1[0].inputs[1].isActive);
    EXPECT_FALSE(p1[1].isActive) << "the second row came later";
    EXPECT_FALSE(overlay.player2Inputs[0].isActive);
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

// Player 2's fireball flies at player 1, who answers with one of his own k frames later. Restored to the frame
// before his answer, the fight launches it again from the copy of the first run, which player 2's fireball, stepped
// earlier in the frame, meets before the copy's own start: it must meet a new one, as it did the first time.
TEST(RestoreLaunch, AFireballLaunchedAgainIsMetAsTheFirstOneWas)
{
    for (int k = 1; k < 12; ++k) { // from the frame after player 2 let go, as the stored frame holds his inputs
        Sparring::Bout bout;
        bout.Spawn({Sparring::Fireball()});
        bout.p2.Hold(0, 0, true);
        bout.Frame();
        bout.p2.Release();
        bout.Frames(k);

        const FluxStates before = FluxStateTracker::SaveGameState(Ovak::currentFrame);
        const auto answer = [&] {
            bout.p1.Hold(0, 0, true);
            bout.Frames(2);
            bout.p1.Release();
            bout.Frames(4);
            return FluxStateTracker::SaveGameState(Ovak::currentFrame);
        };
        const FluxStates first = answer();
        FluxStateTracker::LoadGameState(before);
        EXPECT_EQ(FluxStateDiff::FirstDifference(first, answer()), std::nullopt) << "answered after " << k;
    }
}

} // namespace
