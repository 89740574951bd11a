/*
 * Plays the clips of a tiny model through two animation players, one built on a state machine and
 * one on the legacy animator, and checks clock, pose and events against hand-counted steps. A
 * fixture resets the hub, loads the model, registers the clips and then starts the player; Steps
 * then takes the place of the game loop by calling DoFixedUpdate directly. Time is counted in
 * Fix64, while poses come back as floats from the animator and the bones, so poses are compared
 * with a tolerance. Many step counts hinge on the Fix64 step being slightly under 1/60 s. Hub
 * settings are static, so each test starts from a reset and leaves one behind.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Core/Animation/AnimatorControl.h"
#include "Core/Animation/LegacyControl.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Animation/Model.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Animation/TestData.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"

namespace {

using namespace Ovak3D;
using FPLibrary::Fix64;

// Globals, because the player's events are static and call plain functions that have no fixture to
// write to. SetUp zeroes them for each state-machine test.
int begins = 0, ends = 0, loops = 0;
void CountBegin(MecanimAnimationData*)
{
    ++begins;
}
void CountEnd(MecanimAnimationData*)
{
    ++ends;
}
void CountLoop(MecanimAnimationData*)
{
    ++loops;
}

// The reset comes first so that the settings below land on a fresh hub. A new GlobalInfo per test
// also means a test may change options without putting them back. The step is divided in Fix64,
// not converted from a float, so that tests can repeat the player's sums exactly.
void StartHub()
{
    Platform::Engine::Reset();
    Ovak::ResetStatics();
    Ovak::config = std::make_shared<GlobalInfo>();
    Ovak::config->fps = 60;
    Ovak::timeScale = 1;
    Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(60));
}

// The tiny model (clips "Walk", 1 s, and "Wave", 0.5 s) with a state-machine player.
class AnimatorControlTest : public ::testing::Test
{
protected:
    // Clips are added before Start because the player takes the first one as its default. The
    // counters are zeroed and subscribed after Start, so nothing raised while starting is counted.
    // "WalkBack" is the Walk clip again at speed -1, which gives a backward clip without a second
    // asset.
    void SetUp() override
    {
        StartHub();
        model = Platform::Model::Load(TestDataFolder() / "tiny.glb", "tiny.glb");
        root = &Platform::InstantiateModel(model);
        skeleton = root->GetComponent<Platform::Skeleton>();
        player = &root->AddComponent<AnimatorControl>();
        player->AddClip(model->FindClip("Walk"), "Walk", 1, WrapMode::Loop, 1);
        player->AddClip(model->FindClip("Wave"), "Wave", 1, WrapMode::Once, Fix64(0.5));
        player->AddClip(model->FindClip("Walk"), "WalkBack", -1, WrapMode::Loop, 1);
        player->Start();
        begins = ends = loops = 0;
        AnimatorControl::OnAnimationBegin.Subscribe(&CountBegin);
        AnimatorControl::OnAnimationEnd.Subscribe(&CountEnd);
        AnimatorControl::OnAnimationLoop.Subscribe(&CountLoop);
    }
    // The events are static and outlive the player, so handlers left attached would still be there
    // for the next test.
    void TearDown() override
    {
        AnimatorControl::OnAnimationBegin.Clear();
        AnimatorControl::OnAnimationEnd.Clear();
        AnimatorControl::OnAnimationLoop.Clear();
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            player->DoFixedUpdate();
    }
    // World position, so it includes the movement of the parents. Walk carries "Hips" along z at 2
    // units per second, which is where the expected z values come from: 0.5 s gives 1, 0.75 s
    // gives 1.5.
    glm::vec3 Bone(const char* name) { return skeleton->Bone(name)->position(); }

    std::shared_ptr<Platform::Model> model;
    // The scene owns these objects; the pointers hold until the engine is reset in TearDown.
    Platform::SceneObject* root = nullptr;
    Platform::Skeleton* skeleton = nullptr;
    AnimatorControl* player = nullptr;
};

TEST_F(AnimatorControlTest, StartsOnTheFirstClipCopiedAsTheDefault)
{
    ASSERT_TRUE(player->animator);
    EXPECT_EQ(player->GetCurrentAnimationData(), player->defaultAnimation);
    EXPECT_EQ(player->defaultAnimation->clipName, "State1");
    // Different clip objects although the default came from the first entry, so the default and
    // "Walk" remain separate records.
    EXPECT_NE(player->defaultAnimation->clip, player->animations[0]->clip);
    EXPECT_EQ(player->animator->GetCurrentStateInfo().name, "State1");
    // The default clip is a private copy, so Stop plays the default record itself.
    player->Play("Wave", 0, 0, false);
    player->Stop();
    EXPECT_EQ(player->GetCurrentAnimationData(), player->defaultAnimation);
}

TEST_F(AnimatorControlTest, CountsAOnceClipInFix64StepsAndEndsItOnce)
{
    player->Play("Wave", 0, 0, false);
    EXPECT_EQ(begins, 1);
    const Fix64 dt = Ovak::fixedDeltaTime();
    // 1/60 in Fix64 is a little short of the exact step, so 30 steps stop just before 0.5 s.
    Steps(30);
    // Exact equality works because the clock is a plain sum of Fix64 steps; 30 additions give the
    // same bits as one multiplication by 30.
    EXPECT_EQ(player->GetCurrentClipTime(), dt * 30);
    EXPECT_LT(player->GetCurrentClipTime(), Fix64(0.5));
    // Frames are cut down to whole numbers: 30 short steps times 60 fps is just under 30, hence
    // 29.
    EXPECT_EQ(player->GetCurrentClipFrame(false), 29);
    EXPECT_EQ(ends, 0);
    Steps(1);
    // Step 31 would pass the end, so the time is held at exactly the clip's length, and the frame
    // becomes a full 30.
    EXPECT_EQ(player->GetCurrentClipTime(), Fix64(0.5));
    EXPECT_EQ(player->GetCurrentClipNormalizedTime(), Fix64(1));
    EXPECT_EQ(player->GetCurrentClipFrame(false), 30);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->GetTimesPlayed("Wave"), 1);
    EXPECT_EQ(player->GetSpeed(), Fix64(0)); // frozen on its last pose
    EXPECT_FALSE(player->IsPlaying("Wave"));
    // A finished clip stays current with its clock at the end; further steps must not raise the
    // end event again.
    Steps(10);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->GetCurrentClipFrame(false), 30);
}

TEST_F(AnimatorControlTest, AlwaysPlayReturnsToTheDefaultClipAtTheEnd)
{
    // Same 31 steps as a plain Once clip, but instead of freezing at speed 0 the player moves on
    // to the default clip at speed 1.
    player->alwaysPlay = true;
    player->Play("Wave", 0, 0, false);
    Steps(31);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(player->GetCurrentAnimationData(), player->defaultAnimation);
    EXPECT_EQ(player->GetSpeed(), Fix64(1));
}

TEST_F(AnimatorControlTest, LoopsAndPingPongsRestartFromZero)
{
    player->Play("Walk", 0, 0, false);
    // 60 short steps stop just below 1 s, so the loop falls on step 61. The clock then restarts at
    // exactly 0 and carries no remainder over.
    Steps(61);
    EXPECT_EQ(loops, 1);
    EXPECT_EQ(player->GetTimesPlayed("Walk"), 1);
    EXPECT_EQ(player->GetCurrentClipTime(), Fix64(0));
    EXPECT_EQ(player->GetSpeed(), Fix64(1));

    player->SetWrapMode("Walk", WrapMode::PingPong);
    player->Play("Walk", 0, 0, false);
    Steps(61);
    EXPECT_EQ(loops, 2);
    EXPECT_EQ(player->GetSpeed(), Fix64(-1)); // now plays back
    // The way back takes another 61 steps, because the clock counts up from 0 in both directions
    // and only the sign of the speed changes. Each turn counts as a loop.
    Steps(61);
    EXPECT_EQ(loops, 3);
    EXPECT_EQ(player->GetSpeed(), Fix64(1));
}

TEST_F(AnimatorControlTest, PlaysForwardsBackwardsAndMirroredStates)
{
    // One row per combination of direction and side: the clip's sign picks State1 or State2, and
    // mirroring shifts the choice to State3 or State4.
    struct Case
    {
        const char* clip;
        bool mirror;
        const char* state;
    };
    for (const Case& c : {Case{"Walk", false, "State1"}, Case{"WalkBack", false, "State2"},
                          Case{"Walk", true, "State3"}, Case{"WalkBack", true, "State4"}}) {
        player->Play(c.clip, 0, 0, c.mirror);
        EXPECT_EQ(player->currentState, c.state) << c.clip << c.mirror;
        EXPECT_EQ(player->animator->GetCurrentStateInfo().name, c.state);
        Steps(6);
        // Counters add absolute values, whatever the direction.
        EXPECT_EQ(player->GetCurrentClipFrame(false), 5) << c.clip << c.mirror;
        EXPECT_GT(player->GetCurrentClipTime(), Fix64(0));
    }
    // The pose shows a whole frame: 30 steps of the backward clip show it near its middle.
    player->Play("WalkBack", 0, 0, false);
    // One frame moves the bone by 2/60, about 0.033, so the tolerance of 0.05 allows the pose to
    // be a single frame away from the middle.
    Steps(31);
    EXPECT_NEAR(Bone("Hips").z, 1.0f, 0.05f);
}

TEST_F(AnimatorControlTest, SeeksToAClipPosition)
{
    player->Play("Walk", 0, 0, false);
    // Positions are normalized, from 0 to 1. On this 1 s clip 0.5 is also half a second, so frame
    // 30.
    player->SetCurrentClipPosition(Fix64(0.5));
    EXPECT_EQ(player->GetCurrentClipFrame(false), 30);
    EXPECT_EQ(player->GetCurrentClipPosition(), Fix64(0.5));
    EXPECT_NEAR(Bone("Hips").z, 1.0f, 1e-4f);
    player->SetCurrentClipPosition(Fix64(3), true); // clamped, and paused
    EXPECT_EQ(player->GetCurrentClipPosition(), Fix64(1));
    EXPECT_EQ(player->GetSpeed(), Fix64(0));
    // Play without a name resumes the current clip at its own speed and does not pick another one.
    player->Play();
    EXPECT_EQ(player->GetSpeed(), Fix64(1));
}

TEST_F(AnimatorControlTest, CrossFadesByTheBlendingRule)
{
    player->Play("Walk", 0, 0, false);
    EXPECT_FALSE(player->animator->IsInTransition()); // blending 0 cuts
    // Moves Walk off its start, so that the fade below can show that the outgoing clip keeps its
    // place.
    player->SetCurrentClipPosition(Fix64(0.25));
    player->Play("Wave", -1, 0, false); // -1: the playing clip's, then the default 0.15 s
    EXPECT_TRUE(player->animator->IsInTransition());
    EXPECT_EQ(player->animator->GetCurrentStateInfo().name, "Default");
    EXPECT_NEAR(player->animator->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-4f); // the old clip goes on
    EXPECT_EQ(player->animator->GetNextStateInfo().name, "State1");
    // The outgoing clip is handed to the "Default" state, which frees State1 for the new one. Its
    // record follows the move, so a lookup by name still finds the state it is shown in.
    EXPECT_EQ(player->GetAnimationData("Walk")->stateName, "Default");
    EXPECT_EQ(player->GetAnimationData("Walk")->timesPlayed, 0);
    EXPECT_EQ(player->GetCurrentClipName(), "Wave");

    // Fading out of a mirrored clip keeps its side.
    player->Play("Walk", 0, 0, true);
    player->Play("Wave", Fix64(0.2), 0, false);
    EXPECT_TRUE(player->animator->GetBool("Mirror"));
}

TEST_F(AnimatorControlTest, MirrorsOnlyWhenItChangesOrIsForced)
{
    player->Play("Walk", 0, 0, true);
    player->SetCurrentClipPosition(Fix64(0.5));
    // Read after Play and the seek, so that the comparison covers SetMirror alone.
    const int before = begins;
    player->SetMirror(true);
    EXPECT_EQ(begins, before);
    player->SetMirror(true, 0, true);
    EXPECT_EQ(begins, before + 1);
    EXPECT_EQ(player->GetCurrentClipPosition(), Fix64(0.5)); // replayed where it was
    // This is a real change of side, so no force is needed; the clip moves from its mirrored state
    // back to State1.
    player->SetMirror(false);
    EXPECT_FALSE(player->GetMirror());
    EXPECT_EQ(player->currentState, "State1");
}

TEST_F(AnimatorControlTest, SpeedsAreKeptPerClip)
{
    player->Play("Walk", 0, 0, false);
    player->SetSpeed("Walk", 2);
    EXPECT_EQ(player->GetSpeed(), Fix64(2));
    EXPECT_EQ(player->GetNormalizedSpeed("Walk"), Fix64(2));
    // Three steps at speed 2 cover a little less than six frames, which cuts down to 5.
    Steps(3);
    EXPECT_EQ(player->GetCurrentClipFrame(false), 5); // two frames a step
    EXPECT_EQ(player->GetCurrentClipFrame(true), 5);  // normalized speed 2 as well
    player->SetNormalizedSpeed("Wave", Fix64(0.5));   // not playing: only the record
    EXPECT_EQ(player->GetSpeed("Wave"), Fix64(0.5));
    EXPECT_EQ(player->GetSpeed(), Fix64(2));
    player->Play("Wave", 0, 0, false); // the record replaced is reset
    EXPECT_EQ(player->GetSpeed("Walk"), Fix64(1));
    EXPECT_EQ(player->GetNormalizedSpeed("Walk"), Fix64(1));
}

TEST_F(AnimatorControlTest, TheSimulationMayStepTheAnimatorAndRefreshItAfterARestore)
{
    // The player now advances the animator itself, which is why the animator must report Manual
    // mode; otherwise time could be added twice. With normalizeFrames off the pose follows the
    // clock and not whole frames, so 15 steps show 15/60 = 0.25 of the clip.
    player->overrideAnimatorUpdate = true;
    player->normalizeFrames = false;
    player->Play("Walk", 0, 0, false);
    Steps(15);
    EXPECT_EQ(player->animator->updateMode, Platform::Animator::UpdateMode::Manual);
    EXPECT_NEAR(player->animator->GetCurrentStateInfo().normalizedTime, 0.25f, 1e-4f);

    // A restore writes the counters back; Refresh shows them.
    player->currentAnimationData->normalizedTime = Fix64(0.75);
    // The animator holds its own time and speed, so writing the player's fields changes nothing on
    // screen until Refresh copies them over.
    player->currentSpeed = Fix64(0.5);
    player->Refresh();
    EXPECT_NEAR(player->animator->GetCurrentStateInfo().normalizedTime, 0.75f, 1e-4f);
    EXPECT_NEAR(Bone("Hips").z, 1.5f, 1e-4f);
    EXPECT_FLOAT_EQ(player->animator->speed, 0.5f);
}

TEST_F(AnimatorControlTest, AddingANameTwiceWarnsAndKeepsBoth)
{
    // The capture has to exist before AddClip, since the warning is logged during that call.
    Log::Capture log;
    player->AddClip(model->FindClip("Wave"), "Walk", 1, WrapMode::Once, 1);
    EXPECT_TRUE(log.Contains("An animation with the name 'Walk' already exists.", Log::Level::Warning));
    EXPECT_EQ(player->animations.size(), 4u);
    EXPECT_EQ(player->GetLength("Walk"), Fix64(1));
    // The index is the place in the list: SetUp filled 0 to 2, so the duplicate gets 3.
    EXPECT_EQ(player->animations[3]->animationIndex, 3);
    player->Play("Missing", 0, 0, false); // nothing
    EXPECT_EQ(player->GetCurrentAnimationData(), player->defaultAnimation);
}

TEST_F(AnimatorControlTest, RootMotionIsZeroInANetworkGameThatDisablesIt)
{
    player->Play("Walk", 0, 0, false);
    // Advances the animator directly, past the player's clock, because root motion comes from the
    // animated pose. A quarter second of Walk moves the hips about 0.5.
    player->animator->Advance(0.25f);
    EXPECT_GT(glm::length(player->GetDeltaPosition()), 0.1f);
    // Both options are needed: one forbids root motion in network games, the other makes this
    // local run count as one.
    Ovak::config->networkOptions.disableRootMotion = true;
    Ovak::config->debugOptions.emulateNetwork = true;
    EXPECT_EQ(player->GetDeltaPosition(), glm::vec3(0.0f));
}

// Uses only the model's clip and never instantiates the model, so there is no skeleton to pose and
// the clock has to run on its own. It has no fixture, so it cleans up the hub and the engine
// itself.
TEST(AnimatorControlSprite, CountsClipsOnACharacterWithoutBones)
{
    StartHub();
    auto model = Platform::Model::Load(TestDataFolder() / "tiny.glb", "tiny.glb");
    Platform::SceneObject& sprite = Platform::SceneObject::Create("sprite fighter");
    AnimatorControl& player = sprite.AddComponent<AnimatorControl>();
    player.AddClip(model->FindClip("Wave"), "Idle", 1, WrapMode::Loop, Fix64(0.5));
    player.Start();
    player.Play("Idle", Fix64(0.1), 0, false);
    // The 0.5 s loop closes on step 31, which leaves 9 of the 40 steps for the second round.
    for (int i = 0; i < 40; ++i)
        player.DoFixedUpdate();
    EXPECT_EQ(player.GetTimesPlayed("Idle"), 1);
    EXPECT_EQ(player.GetCurrentClipFrame(false), 8); // 9 steps since the loop, each a little short of a frame
    Ovak::ResetStatics();
    Platform::Engine::Reset();
}

// ---- the legacy player ---------------------------------------------------------------------------------------

class LegacyControlTest : public ::testing::Test
{
protected:
    // Sets the override so that the legacy animator moves with the player's steps and not with
    // engine time. "Wave" is added with the Default wrap mode, which leaves the choice to the
    // animator.
    void SetUp() override
    {
        StartHub();
        model = Platform::Model::Load(TestDataFolder() / "tiny.glb", "tiny.glb");
        root = &Platform::InstantiateModel(model);
        skeleton = root->GetComponent<Platform::Skeleton>();
        player = &root->AddComponent<LegacyControl>();
        player->overrideAnimatorUpdate = true;
        player->AddClip(model->FindClip("Walk"), "Walk", 1, WrapMode::Loop, 1);
        player->AddClip(model->FindClip("Wave"), "Wave", 1, WrapMode::Default, Fix64(0.5));
        player->Start();
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }
    void Steps(int n)
    {
        for (int i = 0; i < n; ++i)
            player->DoFixedUpdate();
    }

    std::shared_ptr<Platform::Model> model;
    Platform::SceneObject* root = nullptr;
    Platform::Skeleton* skeleton = nullptr;
    LegacyControl* player = nullptr;
};

TEST_F(LegacyControlTest, DrivesTheLegacyPlayerByGameTime)
{
    ASSERT_TRUE(player->animator);
    EXPECT_EQ(player->GetCurrentClipName(), "Walk"); // the first clip at start
    // Speed 0 keeps the legacy state from running by itself; the player writes its time on each
    // step.
    EXPECT_EQ(player->animator->State("Walk")->speed, 0.0f);
    // Has to be set before AddClip, because a Default wrap mode is resolved into the animator's
    // own while the clip is added.
    player->animator->wrapMode = Platform::WrapMode::PingPong;
    player->AddClip(model->FindClip("Wave"), "Wave2", 1, WrapMode::Default, Fix64(0.5));
    EXPECT_EQ(player->GetAnimationData("Wave2")->wrapMode, WrapMode::PingPong); // the legacy player's own mode
    EXPECT_EQ(player->animator->State("Wave2")->wrapMode, Platform::WrapMode::PingPong);
    player->Play("Walk", 0, 0);
    Steps(31);
    EXPECT_EQ(player->GetCurrentClipFrame(false), 30);
    EXPECT_NEAR(player->animator->State("Walk")->time, 31.0f / 60.0f, 1e-5f);
    EXPECT_NEAR(skeleton->Bone("Hips")->position().z, 2.0f * 31 / 60, 1e-3f);
    // The loop is found on the legacy state's float time: 60 steps of the Fix64 step round up to 1 s there.
    Steps(28);
    EXPECT_EQ(player->GetTimesPlayed("Walk"), 0);
    // This is step 60, one earlier than in the state-machine player, whose Fix64 clock needs 61
    // for the same clip.
    Steps(1);
    EXPECT_EQ(player->GetTimesPlayed("Walk"), 1);
    EXPECT_EQ(player->GetCurrentClipTime(), Fix64(0)); // a loop seeks to 0
}

TEST_F(LegacyControlTest, PlayResetsTheRecordItReplacesAndSeeks)
{
    player->Play("Walk", 0, 0);
    Steps(10);
    // The third argument is a normalized start: half of the 0.5 s clip is 0.25 s, so frame 15.
    player->Play("Wave", Fix64(0.2), Fix64(0.5));
    EXPECT_EQ(player->GetAnimationData("Walk")->secondsPlayed, Fix64(0));
    EXPECT_EQ(player->GetCurrentClipFrame(false), 15);
    EXPECT_NEAR(player->GetCurrentClipPosition().AsFloat(), 0.5f, 1e-5f);
    player->Pause();
    EXPECT_EQ(player->globalSpeed, Fix64(0));
    // At global speed 0 the steps still run but add no time, so the frame stays at 15.
    Steps(5);
    EXPECT_EQ(player->GetCurrentClipFrame(false), 15);
    player->RestoreSpeed();
    EXPECT_EQ(player->globalSpeed, Fix64(1));
}

TEST_F(LegacyControlTest, PlayWithoutClipsLogsAnError)
{
    // Empties the legacy animator as well as the player's list, so Play finds no first clip to
    // fall back on and reports it.
    player->Clear();
    Log::Capture log;
    player->Play();
    EXPECT_TRUE(log.Contains("No animation found.", Log::Level::Error));
    EXPECT_EQ(player->animator->clipCount(), 0u);
}

TEST_F(LegacyControlTest, DeltaPositionIsTheModelsMovementSinceTheLastCall)
{
    root->transform().SetPosition({1, 0, 0});
    EXPECT_EQ(player->GetDeltaPosition(), glm::vec3(1, 0, 0));
    root->transform().SetPosition({1, 0, 2});
    // GetDeltaPosition moves the reference point, GetDeltaDisplacement only reads the distance
    // from it. Both displacements are therefore measured from (1, 0, 0), and the last one gives
    // (1, 0, 2), not (1, 0, 0).
    EXPECT_EQ(player->GetDeltaDisplacement(), glm::vec3(0, 0, 2));
    root->transform().SetPosition({2, 0, 2});
    EXPECT_EQ(player->GetDeltaDisplacement(), glm::vec3(1, 0, 2));
}

} // namespace
