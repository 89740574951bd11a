/*
 * Checks the player that runs clips by name on a skeleton, where each added clip gets a state with
 * its own time, speed, weight, wrap mode and layer. Tests start states through Play, CrossFade or
 * Blend, move them with Advance, or write to a state and call Sample to show the result without
 * time passing. The walk moves the hips and turns the spine while the wave turns the spine, so hip
 * depth shows the walk's time and the spine shows how the two mix.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Animation/ModelInstance.h"
#include "Platform/Scene/Engine.h"
#include "TestData.h"

namespace {

using namespace Platform;

class ClipPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        model = Model::Load(TestDataFolder() / "tiny.glb", "tiny.glb");
        root = &InstantiateModel(model);
        skeleton = root->GetComponent<Skeleton>();
        player = &root->AddComponent<ClipPlayer>();
        // The returned pointer is the live state, so writing to its fields changes what the player
        // does next.
        walk = player->AddClip(model->clips[0], "walk");
        wave = player->AddClip(model->clips[1], "wave");
    }
    void TearDown() override { Engine::Reset(); }

    float HipsZ() { return skeleton->Bone("Hips")->localPosition.z; }
    // Gives the size of the turn without its axis.
    float SpineDegrees() { return glm::degrees(glm::angle(skeleton->Bone("Spine")->localRotation)); }

    std::shared_ptr<Model> model;
    SceneObject* root = nullptr;
    Skeleton* skeleton = nullptr;
    ClipPlayer* player = nullptr;
    ClipState* walk = nullptr;
    ClipState* wave = nullptr;
};

TEST_F(ClipPlayerTest, PlaysByNameAndStopsAClipPlayedOnce)
{
    ASSERT_TRUE(walk && wave);
    EXPECT_EQ(player->clipCount(), 2u);
    EXPECT_FALSE(player->Play("run"));
    EXPECT_TRUE(player->Play("walk"));
    player->Advance(0.25f);
    EXPECT_FLOAT_EQ(walk->time, 0.25f);
    EXPECT_NEAR(HipsZ(), 0.5f, 1e-5f);
    EXPECT_TRUE(player->IsPlaying("walk"));
    // 0.25 + 0.8 = 1.05 s passes the end of the 1 s walk.
    player->Advance(0.8f);
    EXPECT_FALSE(player->IsPlaying("walk")) << "Once stops at the end and rewinds";
    EXPECT_EQ(walk->time, 0.0f);
    EXPECT_FALSE(player->isPlaying());
}

TEST_F(ClipPlayerTest, StatesAreReplacedRewoundAndRemovedByName)
{
    // The state object is kept and its clip is swapped, so pointers held by callers stay good.
    EXPECT_EQ(player->AddClip(model->clips[1], "walk"), walk) << "a name already there gets the new clip";
    EXPECT_EQ(walk->clip, model->clips[1]);
    EXPECT_EQ(player->AddClip(nullptr, "none"), nullptr);
    player->Play("walk");
    player->Advance(0.2f);
    // Rewinding resets the time and leaves the state playing.
    player->Rewind("walk");
    EXPECT_EQ(walk->time, 0.0f);
    EXPECT_TRUE(player->IsPlaying("walk"));
    // Removal goes by clip, not by name, so it takes both states. The walk and wave pointers are
    // not used after this.
    player->RemoveClip(model->clips[1].get());
    EXPECT_EQ(player->clipCount(), 0u) << "both states played that clip";
    EXPECT_FALSE(player->Play("wave"));
}

TEST_F(ClipPlayerTest, WrapModesMapTimeOntoTheClip)
{
    struct Case
    {
        WrapMode mode;
        float time;
        float hipsZ;
    };
    // The hips move 2 units a second: looping 1.25 s shows 0.25 s (z 0.5), ping-pong shows 0.75 s
    // (z 1.5), and clamping 3 s holds the end at 1 s (z 2).
    const Case cases[] = {
        {WrapMode::Loop, 1.25f, 0.5f}, {WrapMode::PingPong, 1.25f, 1.5f}, {WrapMode::ClampForever, 3.0f, 2.0f}};
    for (const Case& c : cases) {
        walk->wrapMode = c.mode;
        player->Play("walk");
        // Set back by hand because the state is still playing from the case before and would
        // otherwise bring its time along.
        walk->time = 0.0f;
        player->Advance(c.time);
        EXPECT_TRUE(player->IsPlaying("walk")) << Reflect::EnumName(c.mode);
        EXPECT_NEAR(HipsZ(), c.hipsZ, 1e-4f) << Reflect::EnumName(c.mode);
    }
}

TEST_F(ClipPlayerTest, CrossFadesAndBlendsByWeight)
{
    player->Play("walk");
    // The fade is in seconds here, so 0.1 s is half of it.
    player->CrossFade("wave", 0.2f);
    player->Advance(0.1f);
    EXPECT_NEAR(walk->weight, 0.5f, 1e-5f);
    EXPECT_NEAR(wave->weight, 0.5f, 1e-5f);
    // Spine: walk's rotation of 4.5 degrees about y at 0.1 s, wave's 8 degrees about x at 0.1 s, half each.
    const glm::quat mixed = skeleton->Bone("Spine")->localRotation;
    const glm::quat expected =
        glm::slerp(model->clips[0]->FindTrack("Spine", ClipTrack::Property::Rotation)->SampleRotation(0.1f),
                   model->clips[1]->FindTrack("Spine", ClipTrack::Property::Rotation)->SampleRotation(0.1f), 0.5f);
    // A quaternion and its negative are the same turn, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::fabs(glm::dot(mixed, expected)), 1.0f, 1e-5f);
    player->Advance(0.1f);
    EXPECT_FALSE(player->IsPlaying("walk")) << "faded out and stopped";
    EXPECT_FLOAT_EQ(wave->weight, 1.0f);

    // A fade of 0 s sets the weight at once, and Blend also starts the stopped walk again.
    player->Blend("walk", 0.25f, 0.0f);
    EXPECT_TRUE(player->IsPlaying("walk"));
    EXPECT_FLOAT_EQ(walk->weight, 0.25f);
    EXPECT_TRUE(player->IsPlaying("wave")) << "Blend leaves the others alone";
}

TEST_F(ClipPlayerTest, HigherLayersTakeTheirWeightFirst)
{
    wave->layer = 1;
    player->Play("walk");
    player->Blend("wave", 1.0f, 0.0f);
    walk->time = 0.5f;
    wave->time = 0.25f;
    player->Sample();
    // The wave at 0.25 s has turned the spine 20 degrees, and at full weight it leaves nothing for
    // the walk.
    EXPECT_NEAR(SpineDegrees(), 20.0f, 1e-2f) << "a full upper layer hides the one below";
    EXPECT_NEAR(HipsZ(), 1.0f, 1e-5f) << "the bones the upper clip leaves alone follow the walk";
    wave->weight = 0.25f;
    player->Sample();
    // The upper layer takes a quarter of the spine, the walk the rest: q = normalize(0.75 walk + 0.25 wave).
    const glm::quat w = model->clips[0]->FindTrack("Spine", ClipTrack::Property::Rotation)->SampleRotation(0.5f);
    const glm::quat v = model->clips[1]->FindTrack("Spine", ClipTrack::Property::Rotation)->SampleRotation(0.25f);
    // At a weight of a quarter, a normalized sum and slerp give different turns, so the expected
    // value is built as a sum. At one half they agree, which is why the cross-fade test can use
    // slerp. The constructor takes w first.
    const glm::quat expected = glm::normalize(glm::quat(0.25f * v.w + 0.75f * w.w, 0.25f * v.x + 0.75f * w.x,
                                                        0.25f * v.y + 0.75f * w.y, 0.25f * v.z + 0.75f * w.z));
    EXPECT_NEAR(std::fabs(glm::dot(skeleton->Bone("Spine")->localRotation, expected)), 1.0f, 1e-6f);
}

TEST_F(ClipPlayerTest, GameDrivenTimeShowsAfterSample)
{
    walk->speed = 0.0f;
    player->Play("walk");
    player->Advance(0.5f);
    EXPECT_EQ(walk->time, 0.0f) << "speed 0: the player leaves time to the game";
    walk->SetNormalizedTime(0.75f);
    player->Sample();
    EXPECT_NEAR(HipsZ(), 1.5f, 1e-5f);
    const uint64_t posed = skeleton->poseCount;
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    // With nothing playing, the pose is neither counted nor reset to rest: the hips stay at z 1.5.
    skeleton->ApplyPose();
    EXPECT_EQ(skeleton->poseCount, posed) << "nothing playing leaves the bones as they are";
    EXPECT_NEAR(HipsZ(), 1.5f, 1e-5f);
}

} // namespace
