// The challenge overlay: the listed steps with the finished ones marked, hidden while the fighters are held or
// the challenge is over, its text kept inside its box, and the skip button that completes the challenge.
#include <gtest/gtest.h>

#include <glm/common.hpp>

#include <algorithm>
#include <memory>
#include <vector>

#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Render/DrawList2D.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Ui/Font.h"
#include "Platform/Ui/Gui.h"
#include "UI_Templates/DefaultChallengeModeGUI.h"
#include "UI_Templates/OverlayPass.h"

namespace {

// Each test gets one challenge of two steps, Jab then Cross, with the overlay already running.
// Tests change the challenge through the config or the match through the manager, draw a pass, and
// judge the overlay by the texts and vertices it leaves behind.
class ChallengeOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        OverlayPass::ResetWorld();
        Ovak::config = std::make_shared<Ovak3D::GlobalInfo>();
        Ovak::config->selectedLanguage = std::make_shared<Ovak3D::LanguageOptions>();
        Ovak::SetFixedDeltaTime(FPLibrary::Fix64(1) / FPLibrary::Fix64(60));
        Ovak::timeScale = 1;
        Ovak3D::ChallengeModeOptions challenge;
        challenge.challengeName = "Two Jabs";
        // The placeholder stands for the list of steps. Tests that want plain text in the box
        // overwrite the whole description.
        challenge.description = "%list%";
        for (const char* name : {"Jab", "Cross"}) {
            Ovak3D::ActionSequence step;
            step.actionType = Ovak3D::ActionType::SpecialMove;
            step.specialMove = std::make_shared<Ovak3D::MoveInfo>();
            step.specialMove->moveName = name;
            // Each move needs its own identifier as well as its name, so that the two steps stay
            // distinct moves.
            step.specialMove->guid = name;
            challenge.actionSequence.push_back(step);
        }
        Ovak::config->challengeModeOptions = {challenge};
        Platform::SceneObject& game = Platform::SceneObject::Create("Game");
        Ovak::MatchManager = &game.AddComponent<Ovak3D::MatchManager>();
        overlay = &game.AddComponent<Ovak3D::DefaultChallengeModeGUI>();
        // Run comes after the config and the match manager are set, so the challenge it starts is
        // already there.
        overlay->Run();
    }
    void TearDown() override
    {
        Platform::Gui::Reset();
        Ovak::ResetStatics();
        Platform::Engine::Reset();
    }

    // The texts one immediate-mode pass draws; a click at `click` (top-left pixels) when given.
    std::vector<std::string> Pass(std::optional<glm::vec2> click = std::nullopt)
    {
        // The click is given from the top left, while the pointer counts from the bottom; the
        // shared input helper does the flip.
        Platform::Gui::BeginPass(OverlayPass::Input({1280, 720}, click));
        overlay->OnGUI();
        Platform::Gui::EndPass();
        return Platform::Gui::DrawnTexts();
    }

    // The box around the glyphs drawn left of the screen's middle (the step box's, not the skip button's), in
    // pixels from the top left.
    static Platform::GuiRect StepBoxGlyphs()
    {
        // Glyphs are recognised by the image they are drawn with: a command whose image is not a
        // page of one of these fonts is a background or a frame and is left out of the box.
        std::vector<std::shared_ptr<Platform::CpuImage>> glyphPages;
        for (const auto& font : {Platform::Fonts::Text(), Platform::Fonts::Bold(), Platform::Fonts::Display()})
            glyphPages.insert(glyphPages.end(), font->Pages().begin(), font->Pages().end());
        const Platform::DrawList2D& drawn = Platform::Gui::DrawList();
        // The corners start inside out, so the first glyph vertex sets both. With no glyph at all
        // the width stays about -2e9, which is why the caller asserts that it is positive.
        glm::vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
        for (const Platform::DrawCommand2D& command : drawn.commands) {
            if (std::find(glyphPages.begin(), glyphPages.end(), command.image) == glyphPages.end())
                continue;
            for (uint32_t i = command.firstIndex; i < command.firstIndex + command.indexCount; ++i) {
                const glm::vec2 p = drawn.vertices[drawn.indices[i]].position;
                // On the 1280-pixel screen the limit is x = 640. The skip button, near the right
                // edge, falls outside it.
                if (p.x < drawn.size.x / 2) {
                    lo = glm::min(lo, p);
                    hi = glm::max(hi, p);
                }
            }
        }
        return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    }

    static bool Has(const std::vector<std::string>& texts, const std::string& text)
    {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    Ovak3D::DefaultChallengeModeGUI* overlay = nullptr;
};

TEST_F(ChallengeOverlay, TheListMarksFinishedStepsAndSkipCompletesTheChallenge)
{
    // The index is the step now awaited, so each one before it counts as finished: with 1, Jab is
    // done and Cross is still open.
    overlay->currentAction = 1;
    EXPECT_EQ(overlay->StepsText(), "Jab (DONE)\nCross\n");
    const auto texts = Pass();
    EXPECT_TRUE(Has(texts, "Two Jabs"));
    EXPECT_TRUE(Has(texts, "Skip"));
    // x = 1280 - 120 + 35 = 1195 and y = 65, a point on the skip button, which is placed from the
    // right edge of the screen.
    Pass(glm::vec2{1280 - 120 + 35, 65});
    EXPECT_TRUE(overlay->complete);
    EXPECT_TRUE(Pass().empty()) << "a finished challenge draws nothing";
}

TEST_F(ChallengeOverlay, NothingIsDrawnWhileTheFightersAreHeldOrTheGameIsPaused)
{
    Ovak::MatchManager->lockInputs = true;
    EXPECT_TRUE(Pass().empty());
    Ovak::MatchManager->lockInputs = false;
    // Run is not called again: the overlay takes the description from the config when it draws. A
    // known text also shows that the empty pass above came from the lock.
    Ovak::config->challengeModeOptions[0].description = "Land both.";
    EXPECT_TRUE(Has(Pass(), "Land both."));

    Ovak::gameRunning = true;
    Ovak::PauseGame(true);
    EXPECT_TRUE(Pass().empty()) << "the pause menu has the screen";
    // Drawing has to come back after the pause, so the overlay may only hold back while paused and
    // not end.
    Ovak::PauseGame(false);
    EXPECT_TRUE(Has(Pass(), "Land both."));
}

// The steps' group reaches past the box's right edge; a description that wraps does so inside the box.
TEST_F(ChallengeOverlay, ALongDescriptionWrapsInsideTheStepBox)
{
    // Long enough to need several lines in a box 250 pixels wide.
    Ovak::config->challengeModeOptions[0].description =
        "Bring your opponent below half life and fill your gauge a quarter, within fifteen seconds.";
    Pass();
    const Platform::GuiRect glyphs = StepBoxGlyphs();
    ASSERT_GT(glyphs.width, 0) << "the box shows its text";
    // The box spans x from 20 to 270 and y from 100 to 500. With the margin of 4, no glyph may
    // reach past x = 266.
    const Platform::GuiRect box{20, 100, 250, 400};
    EXPECT_GE(glyphs.x, box.x);
    EXPECT_LE(glyphs.x + glyphs.width, box.x + box.width - 4) << "the text keeps off the box's right edge";
    EXPECT_GE(glyphs.y, box.y);
    EXPECT_LE(glyphs.y + glyphs.height, box.y + box.height);
}

} // namespace
