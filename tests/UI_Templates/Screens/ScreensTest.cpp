// Screens through the hub: changes with their fades and fallbacks, menu navigation by both players, and the
// rules of the selection, options and result screens, on small templates built here.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/AIOptions.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Input/InputEvents.h"
#include "Core/Manager/Ovak.h"
#include "Core/Registration.h"
#include "Core/UI/Base/OvakScreenExtensions.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/GameLayer.h"
#include "Scripts/ResourceManager.h"
#include "UI_Templates/BattleRoadScreens.h"
#include "UI_Templates/DefaultMainMenuScreen.h"
#include "UI_Templates/OptionsScreens.h"
#include "UI_Templates/Registration.h"
#include "UI_Templates/SceneHelpers.h"
#include "UI_Templates/StageSelectionScreens.h"

using FPLibrary::Fix64;

namespace {

std::shared_ptr<Platform::Template> TemplateOf(const std::string& text)
{
    auto tree = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    auto made = std::make_shared<Platform::Template>();
    made->path = "test.json";
    made->tree = std::shared_ptr<const void>(tree, tree.get());
    return made;
}

// A screen of one component type with two stacked buttons, "Top" and "Bottom".
std::shared_ptr<Platform::Template> Screen(const std::string& type, const std::string& more = "")
{
    return TemplateOf(R"({"name": "Screen", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [0, 0]}, "components": [{"type": ")" +
                      type + "\"" + more + R"(}], "children": [
        {"name": "Top", "rectTransform": {"anchoredPosition": [0, 60], "sizeDelta": [200, 50]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Bottom", "rectTransform": {"anchoredPosition": [0, -60], "sizeDelta": [200, 50]},
         "components": [{"type": "Image"}, {"type": "Toggle", "isOn": false}]}]})");
}

class Screens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        GameLayer::ResetStatics();
        Platform::RegisterSceneComponents();
        Platform::Ui::RegisterComponents();
        Ovak3D::RegisterCoreTypes();
        GameLayer::RegisterComponents();
        UITemplates::RegisterComponents();
        folder =
            std::filesystem::temp_directory_path() / ("vellmor-screens-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Platform::StoredSettings::Open(folder);
        config = std::make_shared<Ovak3D::GlobalInfo>();
        Ovak::config = config;
        Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(60));
        Ovak::timeScale = 1;
        auto& canvasObject = Platform::SceneObject::Create("Canvas", nullptr, true);
        Ovak::canvas = &canvasObject.AddComponent<Platform::Canvas>();
        Ovak::eventSystem = &Platform::SceneObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
        Ovak::eventSystem->sendNavigationEvents = false;
    }
    void TearDown() override
    {
        Ovak::ResetStatics();
        GameLayer::ResetStatics();
        Platform::Engine::Reset();
        Platform::StoredSettings::Close();
        std::filesystem::remove_all(folder);
    }

    // Local delayed actions count one per step.
    void Steps(int count)
    {
        for (int i = 0; i < count; ++i) {
            Ovak::ExecuteLocalDelayedActions();
            Ovak::ExecuteSynchronizedDelayedActions();
        }
    }

    template <class T>
    T* Current()
    {
        // A screen destroyed this frame counts as gone.
        if (!Ovak::currentScreen || Ovak::currentScreen->IsDestroyed())
            return nullptr;
        return dynamic_cast<T*>(Ovak::currentScreen.Get());
    }

    ResourceManager& Wallet()
    {
        auto& wallet = Platform::SceneObject::Create("Wallet").AddComponent<ResourceManager>();
        wallet.gameMode = ResourceManager::GameMode::Live;
        return wallet;
    }

    std::filesystem::path folder;
    std::shared_ptr<Ovak3D::GlobalInfo> config;
};

// ---- screen changes -----------------------------------------------------------------------------------------------

TEST_F(Screens, AChangeFadesOutForHalfItsTimeThenShowsTheNewScreen)
{
    config->gameGUI.mainMenuScreen = Screen("DefaultMainMenuScreen");
    config->gameGUI.optionsScreen = Screen("DefaultOptionsScreen");
    Ovak::StartMainMenuScreen(0); // no screen yet: at once
    ASSERT_NE(Current<DefaultMainMenuScreen>(), nullptr);

    Ovak::StartOptionsScreen(1);
    EXPECT_FALSE(Ovak::eventSystem->enabled()) << "no press during the fade-out";
    Steps(29);
    EXPECT_NE(Current<DefaultMainMenuScreen>(), nullptr);
    Steps(1);
    EXPECT_NE(Current<DefaultOptionsScreen>(), nullptr);
    EXPECT_TRUE(Ovak::eventSystem->enabled());
}

TEST_F(Screens, MissingTemplatesAreReportedAndFallBack)
{
    config->gameGUI.mainMenuScreen = Screen("DefaultMainMenuScreen");
    struct Case
    {
        void (*change)(float);
        Log::Level level;
        std::string text;
        bool mainMenuAfter;
    };
    const Case cases[] = {
        {&Ovak::StartOptionsScreen, Log::Level::Error, "Options Screen not found!", false},
        {&Ovak::StartCreditsScreen, Log::Level::Info, "Credits screen not found!", false},
        {&Ovak::StartStoryModeContinueScreen, Log::Level::Info, "Continue Screen not found!", true},
        {&Ovak::StartShopScreen, Log::Level::Error, "Options Screen not found!", false},
    };
    Log::SetInfoEnabled(true);
    for (const Case& c : cases) {
        Ovak::StartMainMenuScreen(0);
        Steps(1); // a screen that fades out is replaced at the next step, even with no fade time
        Log::Capture capture;
        c.change(0);
        Steps(1);
        ASSERT_FALSE(capture.lines.empty()) << c.text;
        EXPECT_EQ(capture.lines[0].level, c.level) << c.text;
        EXPECT_NE(capture.lines[0].text.find(c.text), std::string::npos) << capture.lines[0].text;
        EXPECT_EQ(Current<DefaultMainMenuScreen>() != nullptr, c.mainMenuAfter) << c.text;
    }
    Log::SetInfoEnabled(false);
}

TEST_F(Screens, NetworkScreensNeedANetworkAddOnAndLeadToTheMainMenu)
{
    config->gameGUI.mainMenuScreen = Screen("DefaultMainMenuScreen");
    config->gameGUI.networkConnectionScreen = Screen("OvakScreen");
    Log::Capture capture;
    Ovak::StartNetworkConnectionScreen(0);
    EXPECT_NE(Current<DefaultMainMenuScreen>(), nullptr);
    ASSERT_FALSE(capture.lines.empty());
    EXPECT_EQ(capture.lines[0].text, "Network Addon not found!");
}

// ---- navigation ---------------------------------------------------------------------------------------------------

struct Pad
{
    Ovak3D::InputReferences horizontal, vertical, confirm, cancel;
    Pad()
    {
        horizontal.inputType = Ovak3D::InputType::HorizontalAxis;
        vertical.inputType = Ovak3D::InputType::VerticalAxis;
        confirm.inputType = cancel.inputType = Ovak3D::InputType::Button;
        confirm.engineRelatedButton = Ovak3D::ButtonPress::Button1;
        cancel.engineRelatedButton = Ovak3D::ButtonPress::Button2;
    }
    Ovak3D::InputDictionary Press(Fix64 h, Fix64 v, bool ok, bool back) const
    {
        Ovak3D::InputDictionary d;
        d.Set(&horizontal, Ovak3D::InputEvents(h));
        d.Set(&vertical, Ovak3D::InputEvents(v));
        d.Set(&confirm, Ovak3D::InputEvents(ok));
        d.Set(&cancel, Ovak3D::InputEvents(back));
        return d;
    }
};

TEST_F(Screens, PlayerOnesConfirmWinsOverPlayerTwosCancelAndBothMoveTheCursor)
{
    config->inputOptions.confirmButton = Ovak3D::ButtonPress::Button1;
    config->inputOptions.cancelButton = Ovak3D::ButtonPress::Button2;
    config->gameGUI.mainMenuScreen = Screen("OvakScreen");
    Ovak::StartMainMenuScreen(0);
    Ovak3D::OvakScreen& screen = *Ovak::currentScreen;
    auto* top = screen.transform().Find("Top");
    auto* bottom = screen.transform().Find("Bottom");
    ASSERT_EQ(Ovak::eventSystem->currentSelectedGameObject(), &top->gameObject()) << "the top-most is first";

    int confirms = 0, cancels = 0;
    using Ext = Ovak3D::OvakScreenExtensions;
    const Ext::ActionCallback confirm([&](const Ext::Clip&) { ++confirms; }, nullptr);
    const Ext::ActionCallback cancel([&](const Ext::Clip&) { ++cancels; }, nullptr);
    const Pad p1, p2;
    const auto idle1 = p1.Press(0, 0, false, false), idle2 = p2.Press(0, 0, false, false);
    const auto ok = p1.Press(0, 0, true, false), back = p2.Press(0, 0, false, true);
    EXPECT_TRUE(Ext::SpecialNavigationSystem(screen, &idle1, &ok, &idle2, &back, {}, confirm, cancel));
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);

    // Player 1 moves down onto the toggle; confirm then inverts it.
    const auto down = p1.Press(0, -1, false, false);
    Ovak::currentScreen->DoFixedUpdate(&idle1, &down, &idle2, &idle2);
    EXPECT_EQ(Ovak::eventSystem->currentSelectedGameObject(), &bottom->gameObject());
    Ovak::currentScreen->DoFixedUpdate(&idle1, &ok, &idle2, &idle2);
    EXPECT_TRUE(bottom->gameObject().GetComponent<Platform::Toggle>()->isOn);
}

TEST_F(Screens, ASliderStepsByOneOrByATenthOfItsRangeAndAReversedOneTheOtherWay)
{
    config->gameGUI.mainMenuScreen = TemplateOf(R"({"name": "Screen", "components": [{"type": "OvakScreen"}],
        "children": [{"name": "Slider", "rectTransform": {"sizeDelta": [200, 30]},
                      "components": [{"type": "Image"}, {"type": "Slider", "maxValue": 10}]}]})");
    Ovak::StartMainMenuScreen(0);
    auto* slider = Ovak::currentScreen->transform().Find("Slider")->gameObject().GetComponent<Platform::Slider>();
    using Ext = Ovak3D::OvakScreenExtensions;
    struct Case
    {
        bool whole;
        Platform::Slider::Direction direction;
        float expected;
    };
    for (const Case c : {Case{true, Platform::Slider::Direction::LeftToRight, 6},
                         Case{false, Platform::Slider::Direction::LeftToRight, 6},
                         Case{true, Platform::Slider::Direction::RightToLeft, 4}}) {
        slider->wholeNumbers = c.whole;
        slider->direction = c.direction;
        slider->SetValue(5);
        Ext::DefaultMoveCursorAction(*Ovak::currentScreen, Fix64(1) / Fix64(2), 0, true, false, false, false, {});
        EXPECT_FLOAT_EQ(slider->value, c.expected);
    }
}

// ---- options ------------------------------------------------------------------------------------------------------

TEST_F(Screens, TheDifficultyStepperStartsAtTheCurrentLevel)
{
    for (auto level :
         {Ovak3D::AIDifficultyLevel::Easy, Ovak3D::AIDifficultyLevel::Normal, Ovak3D::AIDifficultyLevel::Hard}) {
        auto settings = std::make_shared<Ovak3D::AIDifficultySettings>();
        settings->difficultyLevel = level;
        config->aiOptions.difficultySettings.push_back(settings);
    }
    Ovak::SetAIDifficulty(Ovak3D::AIDifficultyLevel::Normal);
    config->gameGUI.optionsScreen = Screen("DefaultOptionsScreen");
    Ovak::StartOptionsScreen(0);
    auto* options = Current<DefaultOptionsScreen>();
    ASSERT_NE(options, nullptr);
    options->IncreaseDifficulty();
    EXPECT_EQ(Ovak::GetAIDifficulty()->difficultyLevel, Ovak3D::AIDifficultyLevel::Hard) << "harder is harder";
    options->IncreaseDifficulty();
    EXPECT_EQ(Ovak::GetAIDifficulty()->difficultyLevel, Ovak3D::AIDifficultyLevel::Hard) << "the end holds";
    options->DecreaseDifficulty();
    options->DecreaseDifficulty();
    options->DecreaseDifficulty();
    EXPECT_EQ(Ovak::GetAIDifficulty()->difficultyLevel, Ovak3D::AIDifficultyLevel::Easy);
}

TEST_F(Screens, WithoutTheRuleBasedAddOnTheEngineStaysRandom)
{
    config->gameGUI.optionsScreen = Screen("DefaultOptionsScreen");
    Ovak::StartOptionsScreen(0);
    Current<DefaultOptionsScreen>()->ToggleAIEngine();
    EXPECT_EQ(Ovak::GetAIEngine(), Ovak3D::AIEngine::RandomAI);
}

TEST_F(Screens, LeavingThePauseTakesFourStepsAndUnpauses)
{
    config->gameGUI.mainMenuScreen = Screen("DefaultMainMenuScreen");
    config->gameGUI.optionsScreen = Screen("DefaultPauseScreen");
    Ovak::StartOptionsScreen(0);
    auto* pause = Current<DefaultPauseScreen>();
    ASSERT_NE(pause, nullptr);
    Ovak::PauseGame(true);
    pause->GoToMainMenu();
    Steps(3);
    EXPECT_TRUE(Ovak::IsPaused());
    Steps(1);
    EXPECT_FALSE(Ovak::IsPaused());
    Steps(15); // the main menu's own change: half the screen fade
    EXPECT_NE(Current<DefaultMainMenuScreen>(), nullptr);
}

// ---- stage selection ----------------------------------------------------------------------------------------------

TEST_F(Screens, TheStageConfirmRefusesALockedStageUnlessBoughtOrTriedAfterAnAdvertisement)
{
    for (int i = 0; i < 3; ++i) {
        config->stages.push_back(std::make_shared<Ovak3D::StageOptions>());
        config->stages.back()->stageName = "Stage " + std::to_string(i);
    }
    ResourceManager& wallet = Wallet();
    auto& companion = Platform::SceneObject::Create("Charactersref").AddComponent<CustomCharacterSelection>();
    config->gameGUI.stageSelectionScreen = Screen("DefaultStageSelectionScreen");
    Ovak::StartStageSelectionScreen(0);
    auto* stages = Current<DefaultStageSelectionScreen>();
    ASSERT_NE(stages, nullptr);

    stages->OnStageSelectionAllowed(1);
    EXPECT_EQ(config->selectedStage, nullptr) << "locked";
    wallet.UnlockStage(1);
    stages->OnStageSelectionAllowed(1);
    EXPECT_EQ(config->selectedStage, config->stages[1]) << "bought a moment ago";

    config->selectedStage = nullptr;
    companion.isTryStageLevel = true;
    stages->OnStageSelectionAllowed(2);
    EXPECT_EQ(config->selectedStage, config->stages[2]) << "earned by the advertisement";
}

TEST_F(Screens, WithoutAPickerTheStageHoverWrapsBothWays)
{
    for (int i = 0; i < 3; ++i)
        config->stages.push_back(std::make_shared<Ovak3D::StageOptions>());
    config->gameGUI.stageSelectionScreen = Screen("DefaultStageSelectionScreen");
    Ovak::StartStageSelectionScreen(0);
    auto* stages = Current<DefaultStageSelectionScreen>();
    stages->PreviousStage();
    EXPECT_EQ(stages->stageHoverIndex, 2);
    stages->NextStage();
    EXPECT_EQ(stages->stageHoverIndex, 0);
}

// ---- results ------------------------------------------------------------------------------------------------------

TEST_F(Screens, TheChampionIsTheSideThatWonWithTheBattleGone)
{
    auto hero = std::make_shared<Ovak3D::CharacterInfo>();
    auto rival = std::make_shared<Ovak3D::CharacterInfo>();
    hero->profilePictureSmall = std::make_shared<Platform::Texture>();
    rival->profilePictureSmall = std::make_shared<Platform::Texture>();
    Ovak::SetPlayer1(hero);
    Ovak::SetPlayer2(rival);
    Ovak::SetCPU(2, true);
    Ovak::playerWonLastStoryBattle = true;
    config->gameGUI.storyModeCongratulationsScreen = TemplateOf(R"({"name": "Screen",
        "components": [{"type": "DefaultCongratulationsScreen", "winerPng": "Screen/Winner", "loserPng": "Screen/Loser"}],
        "children": [{"name": "Winner", "components": [{"type": "Image"}]},
                     {"name": "Loser", "components": [{"type": "Image"}]}]})");
    Ovak::StartStoryModeCongratulationsScreen(0); // no battle objects exist at all
    auto* screen = Current<DefaultCongratulationsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->winerPng->sprite->texture, hero->profilePictureSmall);
    EXPECT_EQ(screen->loserPng->sprite->texture, rival->profilePictureSmall);
}

TEST_F(Screens, TheNextChallengeIsOffAfterTheLastChallengeOnly)
{
    config->challengeModeOptions.resize(3);
    config->gameGUI.challengeModeAfterBattleScreen = TemplateOf(R"({"name": "Screen",
        "components": [{"type": "DefaultChallengeModeAfterBattleScreen", "nextChallengeButton": "Screen/Next"}],
        "children": [{"name": "Next", "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    for (int challenge : {1, 2}) {
        Ovak::currentChallenge = challenge;
        Ovak::StartChallengeModeAfterBattleScreen(0);
        Steps(1);
        auto* screen = Current<DefaultChallengeModeAfterBattleScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->nextChallengeButton->interactable, challenge == 1) << challenge;
    }
}

// ---- scene helpers ------------------------------------------------------------------------------------------------

TEST_F(Screens, LoadOvakSceneKeepsItsStageThroughTheHubsStart)
{
    for (int i = 0; i < 3; ++i)
        config->stages.push_back(std::make_shared<Ovak3D::StageOptions>());
    auto& loader = Platform::SceneObject::Create("Loader").AddComponent<LoadVersusMode>();
    loader.globalConfigFile = config;
    loader.P1SelectedChar = std::make_shared<Ovak3D::CharacterInfo>();
    loader.P2SelectedChar = std::make_shared<Ovak3D::CharacterInfo>();
    loader.player2Inputs = Ovak3D::CharacterInputSource::RandomAI;
    loader.selectedStage = 2;
    loader.OvakSceneName = "Elsewhere";
    Log::Capture capture; // the scene is not there: only its load is asked for
    loader.LoadOvakScene();
    const auto& deployment = config->deploymentOptions;
    EXPECT_EQ(deployment.deploymentType, Ovak3D::DeploymentType::VersusMode);
    EXPECT_EQ(deployment.selectedStageIndex, 2);
    EXPECT_EQ(config->selectedStage, config->stages[2]);
    ASSERT_EQ(deployment.controllers.size(), 2u);
    EXPECT_EQ(deployment.controllers[1], Ovak3D::CharacterInputSource::RandomAI);
    EXPECT_EQ(deployment.activeCharacters[0], loader.P1SelectedChar);
}

TEST_F(Screens, AGradientColoursByHeightAndSurvivesAFlatMesh)
{
    OvakGradient gradient;
    gradient.Offset = 0.5f;
    Platform::VertexHelper mesh;
    mesh.AddQuad({0, 0}, {10, 10}, {0, 0}, {1, 1}, {1, 1, 1, 1});
    auto& object = Platform::SceneObject::Create("Gradient", nullptr, true);
    auto& effect = object.AddComponent<OvakGradient>();
    effect.Offset = 0.5f;
    effect.ModifyMesh(mesh);
    for (const Platform::UiVertex& v : mesh.vertices) {
        const Platform::Color expected =
            v.position.y == 0 ? effect.EndColor : Platform::Color{0.498f, 0.498f, 0.498f, 1};
        EXPECT_NEAR(v.color.r, expected.r, 0.003f) << v.position.y;
    }

    Platform::VertexHelper flat;
    flat.AddQuad({0, 5}, {10, 5}, {0, 0}, {1, 1}, {1, 1, 1, 1});
    effect.Offset = 0;
    effect.ModifyMesh(flat);
    for (const Platform::UiVertex& v : flat.vertices)
        EXPECT_FLOAT_EQ(v.color.r, 0) << "no extent: the end colour, not a division by zero";
}

} // namespace
