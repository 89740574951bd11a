/*
 * Plays the tutorial through by lowering the opponent's life and stepping the virtual clock, then
 * checks step number, caption, hints and the move to the main scene. The fixture builds the
 * handler by hand with a bare opponent, one caption and three hints. The handler looks at the
 * opponent's life as frames run, so each change needs a frame to take effect.
 */
#include <gtest/gtest.h>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Graphic.h"
#include "Scripts/GameFixture.h"
#include "Scripts/TutorialHandler.h"

using FPLibrary::Fix64;
using Platform::SceneObject;

namespace {

class TutorialTest : public GameTest::GameFixture
{
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        UseTestScenes();
        Ovak::config = std::make_shared<Ovak3D::GlobalInfo>();
        opponent = &SceneObject::Create("Dummy").AddComponent<Ovak3D::ControlsScript>();
        opponent->lifeInfo.currentValue = Fix64(1100);
        Ovak::p2ControlsScript = opponent;
        // The handler's fields are filled after it is added, which works because no frame runs
        // before SetUp is done.
        auto& canvas = SceneObject::Create("Tutorial", nullptr, true);
        tutorial = &canvas.AddComponent<TutorialHandler>();
        tutorial->MianText = &SceneObject::Create("Caption", &canvas.transform(), true).AddComponent<Platform::Text>();
        for (int i = 0; i < 3; ++i)
            tutorial->Buttons.emplace_back(&SceneObject::Create("Hint" + std::to_string(i), &canvas.transform(), true));
    }
    void Hit(int life)
    {
        opponent->lifeInfo.currentValue = Fix64(life);
        Frames(1);
    }
    std::vector<bool> Shown() const
    {
        std::vector<bool> out;
        for (const auto& b : tutorial->Buttons)
            out.push_back(b->activeSelf());
        return out;
    }

    Ovak3D::ControlsScript* opponent = nullptr;
    TutorialHandler* tutorial = nullptr;
};

TEST_F(TutorialTest, EachDropBelowEightHundredIsOneStepAndRefillsTheDummy)
{
    Frames(1);
    EXPECT_EQ(Shown(), (std::vector<bool>{true, false, false}));
    EXPECT_EQ(tutorial->MianText->text, "") << "the first caption shows after 2 s";
    // With the frame above this makes 126 frames, or 2.1 s, just past the 2 s delay.
    Frames(125);
    EXPECT_EQ(tutorial->MianText->text, "Step 01");

    Hit(800);
    EXPECT_EQ(tutorial->stepNo, 0) << "800 is not below 800";
    Hit(450);
    EXPECT_EQ(tutorial->stepNo, 1);
    EXPECT_EQ(opponent->GetLifePoints(), Fix64(1100)) << "refilled in the same frame";
    // The step counts in the frame of the hit; caption and hints follow one frame later.
    Frames(1);
    EXPECT_EQ(tutorial->MianText->text, "Step 02");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, false}));
    Hit(799);
    Hit(10);
    Frames(1);
    EXPECT_EQ(tutorial->stepNo, 3);
    EXPECT_EQ(tutorial->MianText->text, "Step 04");
    EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true})) << "with three hints the reveal stops at the last";
}

TEST_F(TutorialTest, TheFourthDropFinishesAndMovesOnToTheMainScene)
{
    Frames(1);
    // The first three hits are refilled to 1100, so the same value of 100 is a new drop each time.
    // The fourth is left at 100.
    for (int i = 0; i < 4; ++i)
        Hit(100);
    EXPECT_TRUE(tutorial->finished());
    Frames(1);
    EXPECT_EQ(tutorial->MianText->text, "Tutorial Finished");
    EXPECT_EQ(opponent->GetLifePoints(), Fix64(100)) << "no refill after the last step";
    Hit(50);
    EXPECT_EQ(tutorial->stepNo, 4) << "later frames change nothing";

    // About 3.1 s hide the caption, but the tutorial is stored as done only in the second wait of
    // about 1.1 s.
    Frames(185);
    EXPECT_FALSE(tutorial->MianText->gameObject().activeSelf());
    EXPECT_FALSE(Platform::StoredSettings::HasKey("TutorialDone"));
    // Taken while the handler still exists, because the plain pointer is of no use once its object
    // has gone.
    Platform::Ref<TutorialHandler> handler(tutorial);
    Frames(65);
    EXPECT_EQ(Platform::StoredSettings::GetInt("TutorialDone"), 1);
    Frames(10);
    EXPECT_FALSE(handler) << "the handler's object goes 0.1 s later";
    EXPECT_EQ(ActiveScene(), "Main");
}

} // namespace
