#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Platform/Tween/Tween.h"

using namespace Platform;

namespace {

class TweenTest : public ::testing::Test
{
protected:
    void SetUp() override { Tweens::Reset(); }
    void TearDown() override { Tweens::Reset(); }
    // Steps `frames` frames of `dt` seconds (scaled and real alike unless told).
    static void Run(int frames, float dt, float unscaledDt = -1)
    {
        for (int i = 0; i < frames; ++i)
            Tweens::Step(dt, unscaledDt < 0 ? dt : unscaledDt);
    }
    float value = 0;
    Tween Animate(float end, float duration)
    {
        return Tween::To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
};

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne)
{
    const Reflect::TypeInfo& type = Reflect::TypeOf<Ease>();
    ASSERT_EQ(type.members.size(), 35u);
    for (const Reflect::EnumMember& m : type.members) {
        const Ease e = static_cast<Ease>(m.value);
        EXPECT_NEAR(Evaluate(e, 0.0f), 0.0f, 1e-5f) << m.name;
        EXPECT_NEAR(Evaluate(e, 1.0f), 1.0f, 1e-5f) << m.name;
        EXPECT_NEAR(Evaluate(e, -3.0f), 0.0f, 1e-5f) << m.name; // clamped
    }
}

TEST(EaseTest, CurvesHaveTheirShapes)
{
    EXPECT_FLOAT_EQ(Evaluate(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InQuad, 0.5f), 0.25f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::OutCubic, 0.5f), 0.875f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.75f), 0.9375f);
    EXPECT_NEAR(Evaluate(Ease::InOutSine, 0.5f), 0.5f, 1e-6f);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);  // goes back first
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f); // overshoots
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75f), 1.0f, 1e-5f);
    // The in-out curves are symmetric about the middle.
    for (Ease e : {Ease::InOutQuad, Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBounce, Ease::InOutFlash}) {
        EXPECT_NEAR(Evaluate(e, 0.5f), 0.5f, 1e-5f);
        EXPECT_NEAR(Evaluate(e, 0.3f) + Evaluate(e, 0.7f), 1.0f, 1e-5f);
    }
    // A flash dips back to the start between its pulses.
    float lowest = 1;
    for (float t = 0.3f; t < 0.9f; t += 0.01f)
        lowest = std::min(lowest, Evaluate(Ease::Flash, t, 2));
    EXPECT_LT(lowest, 0.05f);
}

TEST_F(TweenTest, MovesFromWhereTheValueStandsWhenItStarts)
{
    value = 10;
    bool done = false;
    Tween t = Animate(20, 1.0f).SetDelay(0.5f).OnComplete([&] { done = true; });
    Run(4, 0.1f);
    EXPECT_EQ(value, 10); // still in the delay
    value = 0;            // changed before the start: the animation starts from here
    Run(2, 0.1f);         // 0.6 s: 0.1 s played
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    Run(4, 0.1f);
    EXPECT_NEAR(value, 10.0f, 1e-4f);
    EXPECT_TRUE(t.IsPlaying());
    Run(6, 0.1f);
    EXPECT_EQ(value, 20);
    EXPECT_TRUE(done);
    EXPECT_FALSE(t.IsActive()); // killed when done
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, VectorsAndColoursMoveEveryComponent)
{
    glm::vec3 v{1, 2, 3};
    glm::vec4 c{1, 1, 1, 1};
    Tween::To([&] { return v; }, [&](glm::vec3 x) { v = x; }, glm::vec3(3, 2, 1), 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return c; }, [&](glm::vec4 x) { c = x; }, glm::vec4(0, 0, 0, 0.5f), 2.0f).SetEase(Ease::Linear);
    Run(5, 0.1f);
    EXPECT_NEAR(glm::distance(v, glm::vec3(2, 2, 2)), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(c, glm::vec4(0.75f, 0.75f, 0.75f, 0.875f)), 0.0f, 1e-5f);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement)
{
    struct Case
    {
        LoopType type;
        float after15, after25; // values after 1.5 s and 2.5 s of a 0 -> 1 animation of 1 s
    } cases[] = {
        {LoopType::Restart, 0.5f, 0.5f},
        {LoopType::Yoyo, 0.5f, 0.5f},
        {LoopType::Incremental, 1.5f, 2.5f},
    };
    for (const Case& c : cases) {
        Tweens::Reset();
        value = 0;
        int steps = 0;
        Animate(1, 1.0f).SetLoops(-1, c.type).OnStepComplete([&] { ++steps; });
        Run(15, 0.1f);
        EXPECT_NEAR(value, c.after15, 1e-4f) << Reflect::EnumName(c.type);
        Run(10, 0.1f);
        EXPECT_NEAR(value, c.after25, 1e-4f) << Reflect::EnumName(c.type);
        EXPECT_EQ(steps, 2);
    }
    // Yoyo runs back: at 1.2 s it stands at 0.8.
    Tweens::Reset();
    value = 0;
    Tween yoyo = Animate(1, 1.0f).SetLoops(2, LoopType::Yoyo);
    Run(12, 0.1f);
    EXPECT_NEAR(value, 0.8f, 1e-4f);
    Run(10, 0.1f);
    EXPECT_EQ(value, 0.0f); // two plays of a yoyo end where it began
    EXPECT_FALSE(yoyo.IsActive());
}

TEST_F(TweenTest, AnInfiniteIncrementalRotationTurnsAtItsRate)
{
    // A flare: 0 -> 360 degrees over 8 s, linear, for ever, onwards: 45 degrees a second.
    float angle = 0;
    Tween::To([&] { return angle; }, [&](float a) { angle = a; }, 360.0f, 8.0f)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Run(200, 0.1f); // 20 s
    EXPECT_NEAR(angle, 900.0f, 1e-2f);
}

TEST_F(TweenTest, RewindPutsTheStartBackAndWaitsTheDelayAgain)
{
    value = 1;
    Tween t = Animate(0.8f, 0.1f).SetDelay(0.2f);
    Run(3, 0.1f); // delay done, 0.1 s played
    EXPECT_FLOAT_EQ(value, 0.8f);
    EXPECT_FALSE(t.IsActive()); // done: auto-killed, so rewinding must happen inside the callback

    value = 1;
    Tween press = Animate(0.8f, 0.1f);
    press.OnComplete([&] { Tweens::Rewind(&press); });
    press.SetTarget(&press);
    Run(1, 0.1f);
    EXPECT_FLOAT_EQ(value, 1.0f); // the press effect: jumps back to the value before it
    EXPECT_FALSE(press.IsActive());

    value = 0;
    Tween kept = Animate(1, 1.0f).SetDelay(0.5f).SetAutoKill(false);
    Run(10, 0.1f); // 0.5 s played
    kept.Rewind();
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(kept.IsPlaying());
    Run(5, 0.1f);
    EXPECT_EQ(value, 0.0f); // paused
    kept.Play();
    Run(5, 0.1f);
    EXPECT_EQ(value, 0.0f); // the delay again
    Run(2, 0.1f);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    kept.Restart(false);
    Run(1, 0.1f);
    EXPECT_NEAR(value, 0.1f, 1e-4f); // at once, without the delay, from the first start value
    Run(20, 0.1f);
    EXPECT_TRUE(kept.IsComplete());
    EXPECT_TRUE(kept.IsActive()); // kept for a rewind
}

TEST_F(TweenTest, KillStopsWhereItStandsOrCompletes)
{
    int completed = 0, killed = 0;
    value = 0;
    Tween a = Animate(1, 1.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Run(3, 0.1f);
    a.Kill();
    EXPECT_NEAR(value, 0.3f, 1e-4f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    a.Kill(true); // once killed, nothing more
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);

    Tween b = Animate(2, 1.0f).SetLoops(3, LoopType::Incremental).OnComplete([&] { ++completed; });
    b.SetTarget(&value);
    Run(2, 0.1f);
    EXPECT_EQ(Tweens::Kill(&value, true), 1);
    EXPECT_EQ(completed, 1);
    EXPECT_NEAR(value, 0.3f + 3 * 1.7f, 1e-4f); // the end of the last loop
    EXPECT_FALSE(Tweens::IsTweening(&value));

    // Killed before it started: complete still reads the start and lands on the end.
    value = 5;
    Tween c = Animate(1, 1.0f).SetDelay(10);
    c.Kill(true);
    EXPECT_EQ(value, 1.0f);
}

TEST_F(TweenTest, ScaledAndRealTimeAreKeptApart)
{
    float scaled = 0, real = 0;
    Tween::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f).SetEase(Ease::Linear);
    Tween::To([&] { return real; }, [&](float v) { real = v; }, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true);
    Run(5, 0.0f, 0.1f); // the game is paused
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_NEAR(real, 0.5f, 1e-5f);
}

TEST_F(TweenTest, CallbacksMayStartAndKillAnimations)
{
    value = 0;
    float other = 0;
    Tween second;
    Animate(1, 0.2f).OnComplete([&] {
        second = Tween::To([&] { return other; }, [&](float v) { other = v; }, 4.0f, 0.4f).SetEase(Ease::Linear);
    });
    Tween third = Tween::To([&] { return other; }, [&](float v) { other = v; }, 100.0f, 10.0f).SetEase(Ease::Linear);
    third.OnStepComplete([] {});
    Run(2, 0.1f);
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(second.IsActive());
    third.Kill();
    Run(2, 0.1f);
    EXPECT_NEAR(other, 3.0f, 1e-3f); // started from where `third` left it (2), half way to 4
    // A relative animation moves by its end.
    value = 3;
    Animate(2, 1.0f).SetRelative();
    Run(10, 0.1f);
    EXPECT_NEAR(value, 5.0f, 1e-4f);
}

TEST_F(TweenTest, ADeadTargetEndsItsAnimationsSilently)
{
    bool alive = true;
    int calls = 0;
    value = 0;
    Animate(1, 1.0f).SetAliveCheck([&] { return alive; }).OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
    Run(2, 0.1f);
    alive = false;
    Run(1, 0.1f);
    EXPECT_NEAR(value, 0.2f, 1e-4f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

} // namespace
