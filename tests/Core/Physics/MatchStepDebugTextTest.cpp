// The match step's debug text: the interface manager's text, taken when the match starts, rebuilt in every frame
// (also while paused) in debug mode, and switched off outside it.
#include <gtest/gtest.h>

#include "Core/Manager/MatchManager.h"
#include "Core/Manager/UIManager.h"
#include "Core/fixtures/DuelFighters.h"
#include "Platform/Ui/Graphic.h"

using namespace Ovak3D;

namespace {

class MatchStepDebugText : public DuelFighters::Duel, public ::testing::Test
{
protected:
    void SetUp() override
    {
        Spawn();
        UIManager& ui = Platform::SceneObject::Create("ui").AddComponent<UIManager>();
        text = &Platform::SceneObject::Create("debug text").AddComponent<Platform::Text>();
        // The text has to be in place before the match's Start, because Start is where the match
        // takes it over from the interface manager.
        ui.debugger = text;
        Ovak::UIManager = &ui;
        match = &Platform::SceneObject::Create("match").AddComponent<MatchManager>();
        match->Start();
    }
    // Runs one match step with both players' previous and current inputs. The tests set the frame
    // counter by hand before a step, so the expected text is known.
    void Step() { match->UpdateMatchState(Ovak::currentFrame, p1.previous, p1.current, p2.previous, p2.current); }

    Platform::Text* text = nullptr;
    MatchManager* match = nullptr;
};

TEST_F(MatchStepDebugText, DebugModeShowsTheFrameEvenWhilePausedAndOffItHidesTheText)
{
    ASSERT_EQ(match->debugger.Get(), text) << "the match writes the interface manager's text";
    DebugOptions& debug = Ovak::config->debugOptions;
    debug.debugMode = true;
    debug.currentLocalFrame = true;
    Ovak::currentFrame = 41;
    // Old content that has to vanish: the text is rebuilt in each step, not appended to.
    text->text = "stale";
    Step();
    EXPECT_TRUE(text->enabled());
    EXPECT_EQ(text->text, "Current Frame:41\n") << "without a connection the text ends after the frame";

    Ovak::PauseGame(true);
    Ovak::currentFrame = 42;
    Step();
    EXPECT_EQ(text->text, "Current Frame:42\n");
    Ovak::PauseGame(false);

    debug.currentLocalFrame = false;
    Step();
    EXPECT_EQ(text->text, "");

    debug.debugMode = false;
    // The frame option is switched on again, so a rebuild would write a frame line. The text
    // staying empty is therefore due to debug mode being off.
    debug.currentLocalFrame = true;
    Step();
    EXPECT_FALSE(text->enabled());
    EXPECT_EQ(text->text, "") << "outside debug mode the text is left as it was";
}

} // namespace
