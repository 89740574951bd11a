/*
 * Checks that a camera shake is seen while a frame is drawn and is gone from the transform
 * afterwards. The same scene is played with and without shakes: a follower moves the camera in
 * FixedUpdate, and a listener records its position in Render. Since the two runs differ in nothing
 * else, their final positions can be compared exactly. A second test covers the shake's end,
 * StopAll and shakes that come from a feedback player.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Platform/Effects/CameraShake.h"
#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Scene/Engine.h"

namespace {

using namespace Platform;

// Follows a target by a share of the way each fixed step, as the fight camera does: a shake left in its position
// would be carried on.
class Follower : public Component
{
    VELLMOR_COMPONENT(Follower)
public:
    glm::vec3 target{4, 2, -10};
    // Each step starts from the position the last one left, so an offset still in it would change
    // all later steps.
    void FixedUpdate() override { transform().localPosition += (target - transform().localPosition) * 0.1f; }
    static void Describe(Reflect::Fields<Follower>& f) { f.Base<Component>(); }
};

// Sees the camera as it is drawn.
class Spy : public FrameListener
{
public:
    Transform* camera = nullptr;
    std::vector<glm::vec3> drawn;
    void Render() override { drawn.push_back(camera->localPosition); }
};

struct Recording
{
    std::vector<glm::vec3> drawn;
    glm::vec3 final{0.0f};
    glm::quat rotation{1, 0, 0, 0};
};

// Runs 60 frames from a fresh scene and returns what was drawn and where the camera ended. The
// shakes last 15 frames each and start at frames 5 and 12, so they overlap and are over by about
// frame 27, well before the last frame that the test compares.
Recording Play(bool shake)
{
    Engine::Reset();
    SceneObject& camera = SceneObject::Create("Main Camera");
    camera.transform().localPosition = {0, 3, -12};
    camera.AddComponent<Follower>();
    CameraShake& shaker = camera.AddComponent<CameraShake>();
    Spy spy;
    spy.camera = &camera.transform();
    Engine::AddListener(&spy);
    for (int frame = 0; frame < 60; ++frame) {
        if (shake && (frame == 5 || frame == 12)) {
            ShakeSettings settings;
            settings.duration = 0.25f;
            settings.rotationAmplitude = {2, 2, 2};
            shaker.Shake(settings);
        }
        Engine::Tick();
    }
    // The spy lives on this function's stack, so the engine must let go of it before the return.
    Engine::RemoveListener(&spy);
    // The camera belongs to the scene, so its state is copied out before the reset.
    Recording run{spy.drawn, camera.transform().localPosition, camera.transform().localRotation};
    Engine::Reset();
    return run;
}

TEST(CameraShakeTest, ShowsWhileDrawingAndLeavesNothingBehind)
{
    const Recording still = Play(false);
    const Recording shaken = Play(true);
    ASSERT_EQ(still.drawn.size(), 60u);
    ASSERT_EQ(shaken.drawn.size(), 60u);
    int moved = 0;
    for (size_t f = 0; f < still.drawn.size(); ++f)
        if (still.drawn[f] != shaken.drawn[f])
            ++moved;
    // Guards the equalities below, which would also hold if no shake had run at all.
    EXPECT_GT(moved, 10) << "the shake is seen while it runs";
    EXPECT_EQ(shaken.drawn.back(), still.drawn.back()) << "and gone once it ends";
    EXPECT_EQ(shaken.final, still.final) << "the follower never saw it";
    EXPECT_EQ(shaken.rotation, still.rotation);
}

TEST(CameraShakeTest, FadesOutAndCanBeStopped)
{
    Engine::Reset();
    SceneObject& camera = SceneObject::Create("Main Camera");
    CameraShake& shaker = camera.AddComponent<CameraShake>();
    shaker.Shake(0.5f, 0.2f);
    EXPECT_TRUE(shaker.IsShaking());
    // 13 frames are about 0.217 s, the first whole number of frames past 0.2 s.
    for (int frame = 0; frame < 13; ++frame)
        Engine::Tick();
    EXPECT_FALSE(shaker.IsShaking()) << "0.2 s at 60 frames a second";
    shaker.Shake(0.5f, 1.0f);
    Engine::Tick();
    shaker.StopAll();
    // StopAll must take the offset away itself; no tick follows that could do it.
    EXPECT_EQ(camera.transform().localPosition, glm::vec3(0.0f));
    EXPECT_EQ(shaker.PositionOffset(), glm::vec3(0.0f));

    // A feedback player's shake shows on this camera too, and is taken away like its own.
    SceneObject& hit = SceneObject::Create("MovesVibration");
    FeedbackPlayer& feedback = hit.AddComponent<FeedbackPlayer>();
    feedback.cameraShakes.push_back({});
    feedback.PlayFeedbacks();
    Spy spy;
    spy.camera = &camera.transform();
    Engine::AddListener(&spy);
    for (int frame = 0; frame < 30; ++frame)
        Engine::Tick();
    Engine::RemoveListener(&spy);
    EXPECT_TRUE(
        std::any_of(spy.drawn.begin(), spy.drawn.end(), [](const glm::vec3& p) { return p != glm::vec3(0.0f); }));
    EXPECT_EQ(camera.transform().localPosition, glm::vec3(0.0f));
    Engine::Reset();
}

} // namespace
