/*
 * Checks the helpers that animate transforms, colours and fades, against positions and values
 * worked out by hand. A TweenDriver listens to the engine, so animations advance as Ticks runs the
 * engine in steps of 0.1 seconds. Objects and running animations are shared static state, which
 * the fixture resets around each test.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Platform/Scene/Engine.h"
#include "Platform/Scene/Time.h"
#include "Platform/Tween/TweenDriver.h"
#include "Platform/Tween/TweenHelpers.h"

using namespace Platform;

namespace {

// An interface element with a colour, as the interface kit's images and texts have.
class Swatch : public Component
{
    VELLMOR_COMPONENT(Swatch)
public:
    glm::vec4 color{1, 1, 1, 1};
    // FadeGroup drives this field, while Fade drives the fourth component of color, so the two can
    // run side by side.
    float alpha = 1;
    static void Describe(Reflect::Fields<Swatch>& f) { f.Base<Component>(); }
};

class TweenHelpersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Reset();
        Tweens::Reset();
        // Registered by address: as a member of the fixture the driver outlives the resets in
        // TearDown.
        Engine::AddListener(&driver);
    }
    void TearDown() override
    {
        Engine::Reset();
        Tweens::Reset();
    }
    // Ten ticks make one second, so Ticks(5) brings an animation of one second to its middle.
    static void Ticks(int n)
    {
        for (int i = 0; i < n; ++i)
            Engine::Tick(0.1);
    }
    TweenDriver driver;
};

TEST_F(TweenHelpersTest, APressShrinksTheButtonAndJumpsBack)
{
    Transform& button = SceneObject::Create("Button").transform();
    button.localScale = glm::vec3(1.2f);
    // The press effect rewinds the animations of the whole object, as a template binds it.
    TweenHelpers::Scale(button, glm::vec3(0.8f), 0.1f).OnComplete([&] { TweenHelpers::Rewind(button.gameObject()); });
    Ticks(1);
    EXPECT_EQ(button.localScale, glm::vec3(1.2f)); // rewound as it completed
    EXPECT_FALSE(Tweens::IsTweening(&button));

    TweenHelpers::Scale(button, 2.0f, 1.0f).SetEase(Ease::Linear);
    Ticks(5);
    // Halfway from 1.2 to 2.0.
    EXPECT_NEAR(button.localScale.x, 1.6f, 1e-4f);
    // Rewinding returns the number of animations it touched and puts back the starting scale, but
    // keeps the animation, as Kill below still finds it.
    EXPECT_EQ(Tweens::Rewind(&button), 1);
    EXPECT_NEAR(button.localScale.x, 1.2f, 1e-5f);
    EXPECT_EQ(TweenHelpers::Kill(button.gameObject()), 1);
    EXPECT_FALSE(Tweens::IsTweening(&button));
}

TEST_F(TweenHelpersTest, RotationsTakeTheShortWayOrTheWholeTurn)
{
    // From 350 to 10 the short way is 20 degrees forward, so the end becomes 370; from 10 to 350
    // it is 20 back, to -10. FastBeyond360 keeps the full turn asked for.
    EXPECT_EQ(TweenHelpers::RotationEnd({0, 0, 350}, {0, 0, 10}, RotateMode::Fast), glm::vec3(0, 0, 370));
    EXPECT_EQ(TweenHelpers::RotationEnd({0, 0, 10}, {0, 0, 350}, RotateMode::Fast), glm::vec3(0, 0, -10));
    EXPECT_EQ(TweenHelpers::RotationEnd({0, 0, 0}, {0, 0, 360}, RotateMode::FastBeyond360), glm::vec3(0, 0, 360));

    // The flare: 45 degrees a second, for ever.
    Transform& flare = SceneObject::Create("Flare").transform();
    // 360 degrees in 8 seconds. Incremental loops go on from where the last one ended, so the turn
    // does not jump back after 8 seconds.
    TweenHelpers::Rotate(flare, {0, 0, 360}, 8.0f, RotateMode::FastBeyond360)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental);
    Ticks(10);
    EXPECT_NEAR(flare.localEulerAngles().z, 45.0f, 1e-2f);
    Ticks(90); // 10 s: 450 degrees, that is 90
    EXPECT_NEAR(flare.localEulerAngles().z, 90.0f, 1e-2f);
}

TEST_F(TweenHelpersTest, MovesColoursAndFadesOfInterfaceElements)
{
    SceneObject& card = SceneObject::Create("Card", nullptr, true);
    RectTransform* rect = card.rectTransform();
    ASSERT_NE(rect, nullptr);
    auto& swatch = card.AddComponent<Swatch>();
    TweenHelpers::AnchorPos(*rect, {200, 0}, 0.3f).SetEase(Ease::InOutFlash);
    TweenHelpers::Colour(swatch, {0, 0, 0, 0.6f}, 1.0f).SetEase(Ease::Linear);
    TweenHelpers::FadeGroup(swatch, 0.0f, 0.5f).SetEase(Ease::Linear);
    // After half a second the move of 0.3 seconds and the fade are done, while the colour is
    // halfway: 1 to 0 gives 0.5, and alpha 1 to 0.6 gives 0.8.
    Ticks(5);
    EXPECT_EQ(rect->anchoredPosition, glm::vec2(200, 0));
    EXPECT_NEAR(glm::distance(swatch.color, glm::vec4(0.5f, 0.5f, 0.5f, 0.8f)), 0.0f, 1e-4f);
    EXPECT_NEAR(swatch.alpha, 0.0f, 1e-5f);
    // A fade changes only the alpha.
    swatch.color = {1, 0, 0, 1};
    // The colour animation is only half done and would go on overwriting the red. Killing it must
    // not jump to its end value either.
    Tweens::Kill(&swatch);
    TweenHelpers::Fade(swatch, 0.0f, 1.0f).SetEase(Ease::Linear);
    Ticks(5);
    EXPECT_NEAR(glm::distance(swatch.color, glm::vec4(1, 0, 0, 0.5f)), 0.0f, 1e-4f);

    Transform& mover = SceneObject::Create("Mover").transform();
    TweenHelpers::Move(mover, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    // The start is read when the delay is over, not when the animation is made: after 2.5 seconds
    // it is halfway from (10, 0, 0) to (0, 4, 0), at (5, 2, 0). A start read at once would give
    // (0, 2, 0).
    TweenHelpers::LocalMove(mover, {0, 4, 0}, 1.0f).SetEase(Ease::Linear).SetDelay(2.0f);
    Ticks(10);
    EXPECT_NEAR(glm::distance(mover.position(), glm::vec3(10, 0, 0)), 0.0f, 1e-4f);
    Ticks(15);
    EXPECT_NEAR(glm::distance(mover.localPosition, glm::vec3(5, 2, 0)), 0.0f, 1e-4f);
}

TEST_F(TweenHelpersTest, AnimationsOfADestroyedObjectEndAndRealTimeIgnoresThePause)
{
    SceneObject& doomed = SceneObject::Create("Doomed");
    bool completed = false;
    TweenHelpers::Scale(doomed.transform(), 3.0f, 1.0f).OnComplete([&] { completed = true; });
    Ticks(2);
    Destroy(&doomed);
    Ticks(20);
    // The 2.2 seconds run are well past the animation's end, so the callback was dropped with its
    // object and not just delayed.
    EXPECT_FALSE(completed);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // Completing the animation of a destroyed object before any step reaches nothing.
    SceneObject& gone = SceneObject::Create("Gone");
    Tween late = TweenHelpers::Scale(gone.transform(), 3.0f, 1.0f).SetDelay(1.0f).OnComplete([&] { completed = true; });
    Destroy(&gone);
    // Kill(true) asks for completion, but with its object destroyed the animation must end without
    // running the callback.
    late.Kill(true);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(late.IsActive());

    Transform& paused = SceneObject::Create("PauseMenu").transform();
    paused.localScale = glm::vec3(0);
    Transform& game = SceneObject::Create("World").transform();
    // SetUpdate(true) makes the animation follow real time: three ticks are 0.3 of 0.5 seconds,
    // hence 0.6, while the world's scale stands still at time scale 0.
    TweenHelpers::Scale(paused, 1.0f, 0.5f).SetUpdate(true).SetEase(Ease::Linear);
    TweenHelpers::Scale(game, 2.0f, 0.5f).SetEase(Ease::Linear);
    Time::timeScale = 0;
    Ticks(3);
    EXPECT_NEAR(paused.localScale.x, 0.6f, 1e-4f);
    EXPECT_EQ(game.localScale.x, 1.0f);
}

} // namespace
