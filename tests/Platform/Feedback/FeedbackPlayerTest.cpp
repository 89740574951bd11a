/*
 * Plays feedbacks on scene objects, advances Engine frame by frame and checks the two visible
 * results: the camera shake offset and the last rumble recorded by Input. Engine and Input hold
 * static state, so the fixture resets both before and after each test. Each player gets one
 * default shake and one rumble. PlayFeedbacks starts them, ticks move the shake along, and it ends
 * by running out or by StopFeedbacks.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Platform/Feedback/FeedbackPlayer.h"
#include "Platform/Input/Input.h"
#include "Platform/Scene/Engine.h"

using namespace Platform;

namespace {

class FeedbackPlayerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        Input::Reset();
    }
    void TearDown() override
    {
        Engine::Reset();
        Input::Reset();
    }
    static FeedbackPlayer& MakePlayer(const char* name)
    {
        auto& player = SceneObject::Create(name).AddComponent<FeedbackPlayer>();
        player.cameraShakes.push_back({});
        player.rumbles.push_back({0.8f, 0.3f, 0.25f, 0});
        return player;
    }
    static void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Engine::Tick();
    }
};

TEST_F(FeedbackPlayerTest, FoundByNameItShakesTheCameraAndRumblesThePads)
{
    MakePlayer("MovesVibration");
    FeedbackPlayer* player = FeedbackPlayer::FindOn("MovesVibration");
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(FeedbackPlayer::FindOn("NoSuchObject"), nullptr);
    EXPECT_EQ(FeedbackPlayer::CameraShakeOffset(), glm::vec3(0));

    player->PlayFeedbacks();
    EXPECT_EQ(Input::lastRumble().count, 1);
    EXPECT_EQ(Input::lastRumble().lowFrequency, 0.8f);
    EXPECT_EQ(Input::lastRumble().seconds, 0.25f);
    EXPECT_TRUE(player->isPlaying());
    // Keeps the largest offset seen, since a single frame may pass near zero. Without this lower
    // bound a shake that never moved would also satisfy the upper limit of 0.36.
    float biggest = 0;
    for (int i = 0; i < 17; ++i) { // 0.283 s of the 0.3 s shake
        Engine::Tick();
        const glm::vec3 offset = FeedbackPlayer::CameraShakeOffset();
        EXPECT_EQ(offset.z, 0.0f); // only the axes asked for
        EXPECT_LE(glm::length(offset), 0.2f * 1.8f);
        biggest = std::max(biggest, glm::length(offset));
    }
    EXPECT_GT(biggest, 0.05f);
    // Makes 19 ticks in all, about 0.317 s, just past the 0.3 s shake.
    Ticks(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(FeedbackPlayer::CameraShakeOffset(), glm::vec3(0));
}

TEST_F(FeedbackPlayerTest, AnEndlessShakeRunsUntilStoppedAndCooldownIgnoresQuickReplays)
{
    FeedbackPlayer& train = MakePlayer("TrainShake");
    // A duration of 0 means no end: the shake must still run after 120 ticks, which is 2 s.
    train.cameraShakes[0].duration = 0;
    train.cooldown = 0.5f;
    train.PlayFeedbacks();
    Ticks(120);
    EXPECT_TRUE(train.isPlaying());
    EXPECT_NE(train.shakeOffset(), glm::vec3(0));
    train.StopFeedbacks();
    EXPECT_FALSE(train.isPlaying());
    EXPECT_EQ(Input::lastRumble().lowFrequency, 0.0f); // the pads are told to stop
    const int rumbles = Input::lastRumble().count;
    train.PlayFeedbacks(); // 2 s after the first play: allowed
    EXPECT_EQ(Input::lastRumble().count, rumbles + 1);
    Ticks(10);
    train.PlayFeedbacks(); // within the cooldown: ignored
    EXPECT_EQ(Input::lastRumble().count, rumbles + 1);
    // A hidden player does not play.
    train.StopFeedbacks();
    train.gameObject().SetActive(false);
    // One second outlasts the 0.5 s cooldown, so only the inactive object can explain why the next
    // play is refused.
    Ticks(60);
    train.PlayFeedbacks();
    EXPECT_FALSE(train.isPlaying());
}

TEST_F(FeedbackPlayerTest, TwoPlayersAddUpAndTheSameRunShakesTheSameWay)
{
    FeedbackPlayer& a = MakePlayer("A");
    FeedbackPlayer& b = MakePlayer("B");
    a.PlayFeedbacks();
    b.PlayFeedbacks();
    Ticks(3);
    EXPECT_EQ(FeedbackPlayer::CameraShakeOffset(), a.shakeOffset() + b.shakeOffset());
    EXPECT_EQ(a.shakeOffset(), b.shakeOffset()); // no random numbers: equal plays shake equally
}

} // namespace
