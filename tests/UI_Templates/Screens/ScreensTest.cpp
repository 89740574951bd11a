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
#include "Core/Input/OvakController.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Controller/DummyInputController.h"
#include "Core/Registration.h"
#include "Core/UI/Base/OvakScreenExtensions.h"
#include "Core/UI/Base/StoryModeScreen.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Engine.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"
#include "Platform/Storage/StoredSettings.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Platform/Ui/Widgets.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/GameLayer.h"
#include "Scripts/ResourceManager.h"
#include "Scripts/SwipeChildren.h"
#include "UI_Templates/BattleRoadScreens.h"
#include "UI_Templates/DefaultCharacterSelectionScreen.h"
#include "UI_Templates/DefaultMainMenuScreen.h"
#include "UI_Templates/NetworkScreens.h"
#include "UI_Templates/OptionsScreens.h"
#include "UI_Templates/Registration.h"
#include "UI_Templates/SceneHelpers.h"
#include "UI_Templates/StageSelectionScreens.h"

using FPLibrary::Fix64;

namespace {

// Parses the text and wraps it as a template, just as if it had come from a file; the path is a
// fixed label that no disk read uses here. The caller shares ownership, and assigning the result
// to a config->gameGUI field keeps the parsed tree alive for as long as that field holds it.
std::shared_ptr<Platform::Template> TemplateOf(const std::string& text)
{
    // parse throws on malformed text, so a slip in one of the JSON strings below ends the test
    // here with the parser's message instead of showing up later as a missing child.
    auto tree = std::make_shared<nlohmann::json>(nlohmann::json::parse(text));
    auto made = std::make_shared<Platform::Template>();
    made->path = "test.json";
    // The aliasing constructor shares the count of the json object while exposing it as const
    // void. The tree is therefore freed with the right destructor once the last template holding
    // it is gone.
    made->tree = std::shared_ptr<const void>(tree, tree.get());
    return made;
}

// A screen of one component type with two stacked buttons, "Top" and "Bottom".
std::shared_ptr<Platform::Template> Screen(const std::string& type, const std::string& more = "")
{
    // The text in more lands directly after the closing quote of the type, inside the same
    // component object, so it must start with a comma: passing , "displayMode":
    // "CharacterGameObject" adds that field. Bottom carries a Toggle that starts off, which the
    // navigation test flips, while Top is a plain Button.
    return TemplateOf(R"({"name": "Screen", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [0, 0]}, "components": [{"type": ")" +
                      type + "\"" + more + R"(}], "children": [
        {"name": "Top", "rectTransform": {"anchoredPosition": [0, 60], "sizeDelta": [200, 50]},
         "components": [{"type": "Image"}, {"type": "Button"}]},
        {"name": "Bottom", "rectTransform": {"anchoredPosition": [0, -60], "sizeDelta": [200, 50]},
         "components": [{"type": "Image"}, {"type": "Toggle", "isOn": false}]}]})");
}

// Common ground for the tests. GoogleTest builds a new fixture object for each test, but the hub,
// the game layer, the engine and the stored settings are static and outlive it, so SetUp and
// TearDown must reset them by hand. Without that, a screen or player left by one test would decide
// how the next one starts.
class Screens : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The resets come before anything is built, so a test also starts clean when tests of
        // another fixture ran earlier in the same process. The registrations follow before any
        // template is shown, because templates name their component types as strings.
        Platform::Engine::Reset();
        Ovak::ResetStatics();
        GameLayer::ResetStatics();
        Platform::RegisterSceneComponents();
        Platform::Ui::RegisterComponents();
        Ovak3D::RegisterCoreTypes();
        GameLayer::RegisterComponents();
        UITemplates::RegisterComponents();
        // The process id keeps test programs running side by side apart, and the test name keeps
        // tests within one process apart. remove_all then clears what an earlier process with the
        // same id may have left behind.
        folder =
            std::filesystem::temp_directory_path() / ("vellmor-screens-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Platform::StoredSettings::Open(folder);
        config = std::make_shared<Ovak3D::GlobalInfo>();
        Ovak::config = config;
        // Steps of one sixtieth of a second at normal speed turn the delays in these tests into
        // step counts: 1 second is 60 steps, half a second 30.
        Ovak::SetFixedDeltaTime(Fix64(1) / Fix64(60));
        Ovak::timeScale = 1;
        auto& canvasObject = Platform::SceneObject::Create("Canvas", nullptr, true);
        Ovak::canvas = &canvasObject.AddComponent<Platform::Canvas>();
        Ovak::eventSystem = &Platform::SceneObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
        // With the event system's own navigation events off, a cursor move in these tests comes
        // from the screens' navigation code, which is what they check.
        Ovak::eventSystem->sendNavigationEvents = false;
    }
    void TearDown() override
    {
        // The hub's statics refer to scene objects such as the canvas and the event system, so
        // they are let go before the engine drops the scene. The settings store is likewise closed
        // before its folder is deleted.
        Ovak::ResetStatics();
        GameLayer::ResetStatics();
        Platform::Engine::Reset();
        Platform::StoredSettings::Close();
        std::filesystem::remove_all(folder);
    }

    // Local delayed actions count one per step.
    void Steps(int count)
    {
        // One pass stands for one fixed step of the two action queues, local first and then
        // synchronized. Nothing else advances: screens get no DoFixedUpdate and the engine no
        // Tick, so a test that needs those calls them itself.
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
        // The cast also gives null when a screen of another type is showing, so a null result
        // means "not this screen" rather than "no screen". The pointer does not own the screen and
        // must be fetched again after a change.
        return dynamic_cast<T*>(Ovak::currentScreen.Get());
    }

    // Puts a live wallet into the scene. The screens are not handed it, so the object merely has
    // to exist; that is why some tests ignore the returned reference. The tests call this before
    // they open the selection screen, and the scene owns the object until TearDown.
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
    // The change asks for a fade of 1 second, and half of that is the fade-out: 0.5 s times 60
    // steps is 30. After 29 steps the old screen must still be there, and the 30th swaps it. Input
    // is blocked for just that stretch, so a second press cannot start another change meanwhile.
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
    // One row per screen whose template is left unset. mainMenuAfter tells whether the main menu
    // is showing afterwards: the continue screen falls back to it, while the other three leave the
    // player without it.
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
    // Two of the four rows expect an Info line, so info logging is switched on for the loop and
    // off again at its end.
    Log::SetInfoEnabled(true);
    for (const Case& c : cases) {
        // Each row starts from a freshly opened main menu, because the row before may have left
        // another state. The capture begins after this, so its first line belongs to the change
        // under test and not to the menu.
        Ovak::StartMainMenuScreen(0);
        Steps(1); // a screen that fades out is replaced at the next step, even with no fade time
        Log::Capture capture;
        c.change(0);
        Steps(1);
        // An assertion rather than an expectation, since the next lines read the first entry,
        // which an empty list does not have.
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
    // The connection screen does have a template here, so the fall-back to the main menu can only
    // come from the add-on check. No steps are needed because no screen is showing yet and the
    // change happens at once.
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
    // One player's four inputs. The dictionaries are filled by the address of these members, so
    // the previous and current input of a player must come from the same Pad, the Pad must outlive
    // them, and two players need two pads.
    Ovak3D::InputReferences horizontal, vertical, confirm, cancel;
    Pad()
    {
        horizontal.inputType = Ovak3D::InputType::HorizontalAxis;
        vertical.inputType = Ovak3D::InputType::VerticalAxis;
        confirm.inputType = cancel.inputType = Ovak3D::InputType::Button;
        // These two roles have to agree with confirmButton and cancelButton in the input options,
        // which the tests that use a pad set to the same values.
        confirm.engineRelatedButton = Ovak3D::ButtonPress::Button1;
        cancel.engineRelatedButton = Ovak3D::ButtonPress::Button2;
    }
    // Fills in all four inputs every time, so whatever is not pressed is present as zero or false
    // and not absent. An idle dictionary is simply a press with nothing held.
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
    // The screen recognises confirm and cancel through these two options, so they are matched to
    // the roles that Pad gives its buttons.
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
    // The callbacks count instead of acting, which shows both that confirm ran and how often. They
    // capture the counters by reference and are used only within this test.
    const Ext::ActionCallback confirm([&](const Ext::Clip&) { ++confirms; }, nullptr);
    const Ext::ActionCallback cancel([&](const Ext::Clip&) { ++cancels; }, nullptr);
    const Pad p1, p2;
    const auto idle1 = p1.Press(0, 0, false, false), idle2 = p2.Press(0, 0, false, false);
    const auto ok = p1.Press(0, 0, true, false), back = p2.Press(0, 0, false, true);
    // The inputs go in as previous and current for player 1, then the same for player 2. Both
    // players go from idle to pressed in this one step: player 1 confirms, player 2 cancels. One
    // confirm and no cancel shows that the first player's press ends the handling for the step.
    EXPECT_TRUE(Ext::SpecialNavigationSystem(screen, &idle1, &ok, &idle2, &back, {}, confirm, cancel));
    EXPECT_EQ(confirms, 1);
    EXPECT_EQ(cancels, 0);

    // Player 1 moves down onto the toggle; confirm then inverts it.
    const auto down = p1.Press(0, -1, false, false);
    // A vertical value of -1 is down, from Top at height 60 to Bottom at -60. The same call then
    // serves for the confirm, now with the toggle selected.
    Ovak::currentScreen->DoFixedUpdate(&idle1, &down, &idle2, &idle2);
    EXPECT_EQ(Ovak::eventSystem->currentSelectedGameObject(), &bottom->gameObject());
    Ovak::currentScreen->DoFixedUpdate(&idle1, &ok, &idle2, &idle2);
    EXPECT_TRUE(bottom->gameObject().GetComponent<Platform::Toggle>()->isOn);
}

TEST_F(Screens, ASliderStepsByOneOrByATenthOfItsRangeAndAReversedOneTheOtherWay)
{
    // The range is 0 to 10, so a tenth of it is 1, the same as the step for whole numbers. From 5,
    // both kinds of slider must reach 6, and a slider running right to left must reach 4 for the
    // same push to the right.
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
        // Set after the mode and direction, so each case starts from 5 and not from the result of
        // the one before.
        slider->SetValue(5);
        // The horizontal axis stands at one half, yet the fractional slider must still go from 5
        // to exactly 6. The axis gives the direction of the step, and how far it is pushed does
        // not scale it.
        Ext::DefaultMoveCursorAction(*Ovak::currentScreen, Fix64(1) / Fix64(2), 0, true, false, false, false, {});
        EXPECT_FLOAT_EQ(slider->value, c.expected);
    }
}

TEST_F(Screens, TheEdgePointIsWhereARayFromTheCentreLeavesTheRectangle)
{
    using Ext = Ovak3D::OvakScreenExtensions;
    // The fields are the lower corner and then the size, so the rectangle runs from -100 to 100
    // across and from -25 to 25 in height, and its centre is the origin from which the rays start.
    const Platform::UiRect wide{-100, -25, 200, 50}; // centred on the origin, 200 by 50
    struct Case
    {
        glm::vec2 direction, expected;
    };
    // The ray is stretched until it meets the nearer side. For (1, 1) the factors are 100 and 25,
    // and the smaller gives (25, 25). For (-4, 1) both are 25, the corner (-100, 25). For (8, -1)
    // they are 12.5 and 25, giving (100, -12.5). The length of the direction makes no difference,
    // as (0, -3) shows, and a zero direction stays at the centre.
    for (const Case c : {Case{{1, 0}, {100, 0}}, Case{{0, -3}, {0, -25}}, Case{{1, 1}, {25, 25}},
                         Case{{-4, 1}, {-100, 25}}, Case{{8, -1}, {100, -12.5f}}, Case{{0, 0}, {0, 0}}}) {
        SCOPED_TRACE(testing::Message() << c.direction.x << ", " << c.direction.y);
        const glm::vec3 point = Ext::GetPointOnRectEdge(&wide, c.direction);
        EXPECT_FLOAT_EQ(point.x, c.expected.x);
        EXPECT_FLOAT_EQ(point.y, c.expected.y);
    }
    // With no rectangle the answer is the zero vector, so callers need no null check of their own.
    EXPECT_EQ(Ext::GetPointOnRectEdge(nullptr, {1, 0}), glm::vec3(0));
}

// ---- options ------------------------------------------------------------------------------------------------------

TEST_F(Screens, TheDifficultyStepperStartsAtTheCurrentLevel)
{
    // The levels go into the list from easy to hard, and the stepper moves through the list by
    // position, so this order is what makes "increase" mean harder.
    for (auto level :
         {Ovak3D::AIDifficultyLevel::Easy, Ovak3D::AIDifficultyLevel::Normal, Ovak3D::AIDifficultyLevel::Hard}) {
        auto settings = std::make_shared<Ovak3D::AIDifficultySettings>();
        settings->difficultyLevel = level;
        config->aiOptions.difficultySettings.push_back(settings);
    }
    // The level is set before the screen opens, because the stepper takes its starting place from
    // it. Starting at Normal, one increase gives Hard; a stepper that began at the first entry
    // would give Normal instead, and the first expectation would catch it.
    Ovak::SetAIDifficulty(Ovak3D::AIDifficultyLevel::Normal);
    config->gameGUI.optionsScreen = Screen("DefaultOptionsScreen");
    Ovak::StartOptionsScreen(0);
    auto* options = Current<DefaultOptionsScreen>();
    ASSERT_NE(options, nullptr);
    options->IncreaseDifficulty();
    EXPECT_EQ(Ovak::GetAIDifficulty()->difficultyLevel, Ovak3D::AIDifficultyLevel::Hard) << "harder is harder";
    options->IncreaseDifficulty();
    EXPECT_EQ(Ovak::GetAIDifficulty()->difficultyLevel, Ovak3D::AIDifficultyLevel::Hard) << "the end holds";
    // Three steps down from Hard: the first gives Normal, the second Easy, and the third has
    // nowhere to go and must hold at Easy instead of wrapping round or leaving the list.
    options->DecreaseDifficulty();
    options->DecreaseDifficulty();
    options->DecreaseDifficulty();
    EXPECT_EQ(Ovak::GetAIDifficulty()->difficultyLevel, Ovak3D::AIDifficultyLevel::Easy);
}

TEST_F(Screens, WithoutTheRuleBasedAddOnTheEngineStaysRandom)
{
    config->gameGUI.optionsScreen = Screen("DefaultOptionsScreen");
    Ovak::StartOptionsScreen(0);
    // The toggle asks for the other engine, but no add-on for it is set up in this fixture, so the
    // request must leave the random engine in place.
    Current<DefaultOptionsScreen>()->ToggleAIEngine();
    EXPECT_EQ(Ovak::GetAIEngine(), Ovak3D::AIEngine::RandomAI);
}

TEST_F(Screens, LeavingThePauseTakesFourStepsAndUnpauses)
{
    config->gameGUI.mainMenuScreen = Screen("DefaultMainMenuScreen");
    // The pause screen goes into the options slot, since StartOptionsScreen shows whichever screen
    // component that template carries.
    config->gameGUI.optionsScreen = Screen("DefaultPauseScreen");
    Ovak::StartOptionsScreen(0);
    auto* pause = Current<DefaultPauseScreen>();
    ASSERT_NE(pause, nullptr);
    Ovak::PauseGame(true);
    pause->GoToMainMenu();
    // The game must still be paused after three steps and running after the fourth. The delay is
    // counted by the action queues, which Steps drives directly, so it runs out although the game
    // is paused.
    Steps(3);
    EXPECT_TRUE(Ovak::IsPaused());
    Steps(1);
    EXPECT_FALSE(Ovak::IsPaused());
    // These 15 steps are a quarter of a second, half of a fade of 0.5 s. They are counted from the
    // end of the four-step delay, as the change to the main menu starts only then.
    Steps(15); // the main menu's own change: half the screen fade
    EXPECT_NE(Current<DefaultMainMenuScreen>(), nullptr);
}

// ---- character selection ------------------------------------------------------------------------------------------

TEST_F(Screens, StoryModesNextRefusesALockedFighterAndTakesOneBoughtAMomentAgo)
{
    ResourceManager& wallet = Wallet();
    // Ownership goes by index, and index 0 here is the first entry of selectableCharacters below.
    // The order of that list therefore decides which of the two fighters counts as locked.
    wallet.UnlockCharacter(0);
    config->gameGUI.characterSelectionScreen = Screen("DefaultCharacterSelectionScreen");
    Ovak::gameMode = Ovak3D::GameMode::VersusMode; // the template of that mode; the story's own is a custom screen
    Ovak::StartCharacterSelectionScreen(0);
    auto* selection = Current<DefaultCharacterSelectionScreen>();
    ASSERT_NE(selection, nullptr);
    // The mode changes once the screen is open, so Next follows the story's rule, where player 1's
    // choice is enough, on the versus screen.
    Ovak::gameMode = Ovak3D::GameMode::StoryMode;
    const auto free = std::make_shared<Ovak3D::CharacterInfo>();
    const auto locked = std::make_shared<Ovak3D::CharacterInfo>();
    selection->selectableCharacters = {free, locked};

    selection->p1HoverIndex = 1;
    // A refused Next must leave player 1 empty. If the locked fighter were stored and merely not
    // acted on, the next press could take it as already chosen.
    selection->Nextbtn();
    EXPECT_EQ(Ovak::GetPlayer1(), nullptr) << "locked: neither taken nor kept";
    selection->p1HoverIndex = 0;
    selection->Nextbtn();
    EXPECT_EQ(Ovak::GetPlayer1(), free) << "moving on to an owned fighter works at once";

    Ovak::SetPlayer1(nullptr);
    // The unlock comes while the screen is already open, so this passes only if Next asks the
    // wallet at the moment of the press and does not rely on what was owned when the screen was
    // shown.
    wallet.UnlockCharacter(1);
    selection->p1HoverIndex = 1;
    selection->Nextbtn();
    EXPECT_EQ(Ovak::GetPlayer1(), locked) << "bought a moment ago";
}

TEST_F(Screens, OnceTheSelectionMovesOnNeitherCancelNorReselectTakesTheFighterAway)
{
    Wallet().UnlockCharacter(0);
    config->gameGUI.characterSelectionScreen = Screen("DefaultCharacterSelectionScreen");
    for (const auto mode : {Ovak3D::GameMode::StoryMode, Ovak3D::GameMode::VersusMode}) {
        SCOPED_TRACE(int(mode));
        // The players are static in the hub, so the fighters picked in the first round must be
        // cleared, or the second round would begin with both sides already chosen.
        Ovak::SetPlayer1(nullptr);
        Ovak::SetPlayer2(nullptr);
        Ovak::gameMode = Ovak3D::GameMode::VersusMode;
        Ovak::StartCharacterSelectionScreen(0);
        auto* selection = Current<DefaultCharacterSelectionScreen>();
        ASSERT_NE(selection, nullptr);
        Ovak::gameMode = mode;
        const auto fighter = std::make_shared<Ovak3D::CharacterInfo>();
        selection->selectableCharacters = {fighter};
        // Both cursors rest on the one fighter, which is owned, so neither player's Next can be
        // refused for a lock.
        selection->p1HoverIndex = selection->p2HoverIndex = 0;
        // The story moves on with player 1's fighter; versus once player 2 has one too.
        selection->Nextbtn();
        if (mode == Ovak3D::GameMode::VersusMode)
            selection->Nextbtn();
        // This flag marks that the choice is made and the screen is on its way out. From here on,
        // input must not change the players, because what comes next depends on them.
        ASSERT_TRUE(selection->closing);
        // What player 2 holds at this point depends on the mode, so the test remembers it and
        // compares, instead of expecting one fixed value for both.
        const auto player2 = Ovak::GetPlayer2();
        // The cancel key and the Reselect button, pressed during the fade.
        selection->TryDeselectCharacter();
        selection->Reselectbtn();
        EXPECT_EQ(Ovak::GetPlayer1(), fighter);
        EXPECT_EQ(Ovak::GetPlayer2(), player2);
    }
}

TEST_F(Screens, WithOneFighterOwnedATapAndNextSetUpAMirrorMatch)
{
    Wallet().UnlockCharacter(0);
    config->gameGUI.characterSelectionScreen = Screen("DefaultCharacterSelectionScreen");
    Ovak::gameMode = Ovak3D::GameMode::VersusMode;
    Ovak::StartCharacterSelectionScreen(0);
    auto* selection = Current<DefaultCharacterSelectionScreen>();
    ASSERT_NE(selection, nullptr);
    Ovak::gameMode = Ovak3D::GameMode::TrainingMode;
    const auto owned = std::make_shared<Ovak3D::CharacterInfo>();
    const auto locked = std::make_shared<Ovak3D::CharacterInfo>();
    selection->selectableCharacters = {owned, locked};
    selection->p1HoverIndex = 0;
    // Player 2's cursor starts on the locked fighter, which is where a player with a single
    // fighter could get stuck: the second Next is refused until the cursor is brought back to the
    // owned one.
    selection->p2HoverIndex = 1;

    // Next acts for player 1 until that side has a fighter, then for player 2. The first press
    // takes index 0 for player 1, the second is refused at index 1, the tap moves player 2's
    // cursor to 0, and the third press takes the same fighter for player 2 and closes the screen.
    selection->Nextbtn();
    ASSERT_EQ(Ovak::GetPlayer1(), owned);
    selection->Nextbtn();
    EXPECT_EQ(Ovak::GetPlayer2(), nullptr) << "player 2 hovers a locked fighter";
    selection->TrySelectCharacter(0); // the grid button of player 1's fighter
    EXPECT_EQ(selection->p2HoverIndex, 0);
    EXPECT_EQ(Ovak::GetPlayer2(), nullptr) << "a tap only hovers";
    selection->Nextbtn();
    EXPECT_EQ(Ovak::GetPlayer1(), owned) << "player 1 keeps the pick";
    EXPECT_EQ(Ovak::GetPlayer2(), owned);
    EXPECT_TRUE(selection->closing);
}

TEST_F(Screens, InAMirrorPlayerTwosPreviewWearsTheCostumeUntilPlayerOneMovesOn)
{
    for (const char* name : {"Hero", "Rival"}) {
        auto character = std::make_shared<Ovak3D::CharacterInfo>();
        character->characterName = name;
        // The two models differ in the name of their child, Own or Costume, so looking for that
        // child tells which prefab a preview was built from.
        character->characterPrefab = TemplateOf(R"({"name": "Model", "children": [{"name": "Own"}]})");
        // Each fighter has one alternative costume. A mirror match needs one for player 2 to wear.
        character->alternativeCostumes.resize(1);
        character->alternativeCostumes[0].prefab =
            TemplateOf(R"({"name": "Model", "children": [{"name": "Costume"}]})");
        config->characters.push_back(character);
    }
    // The display mode goes in as an extra field of the component, so that the previews are models
    // in the scene which the test can search.
    config->gameGUI.characterSelectionScreen =
        Screen("DefaultCharacterSelectionScreen", R"(, "displayMode": "CharacterGameObject")");
    Ovak::gameMode = Ovak3D::GameMode::VersusMode;
    Ovak::StartCharacterSelectionScreen(0);
    auto* selection = Current<DefaultCharacterSelectionScreen>();
    ASSERT_NE(selection, nullptr);
    selection->selectableCharacters = config->characters;
    // Looks up player 2's preview anew at each call, because a change of cursor may replace the
    // object. No preview at all counts as not wearing the part, so the expectations below also
    // require that one exists.
    const auto wears = [&](const char* part) {
        return selection->gameObjectPlayer2 && selection->gameObjectPlayer2->transform().Find(part) != nullptr;
    };
    // Player first, then index. The cursors pass through (0, 0), (1, 0), (0, 0) and (0, 1), and
    // the costume is expected only when they are equal. The second and third moves are player 1's,
    // so his move has to refresh player 2's preview as well as his own.
    selection->SetHoverIndex(1, 0);
    selection->SetHoverIndex(2, 0);
    EXPECT_TRUE(wears("Costume"));
    selection->SetHoverIndex(1, 1);
    EXPECT_TRUE(wears("Own")) << "player 1 left for the other fighter";
    selection->SetHoverIndex(1, 0);
    EXPECT_TRUE(wears("Costume"));
    selection->SetHoverIndex(2, 1);
    EXPECT_TRUE(wears("Own"));
}

// ---- stage selection ----------------------------------------------------------------------------------------------

TEST_F(Screens, TheStageConfirmRefusesALockedStageUnlessBoughtOrTriedAfterAnAdvertisement)
{
    for (int i = 0; i < 3; ++i) {
        config->stages.push_back(std::make_shared<Ovak3D::StageOptions>());
        config->stages.back()->stageName = "Stage " + std::to_string(i);
    }
    ResourceManager& wallet = Wallet();
    // The companion object carries the flag for a stage opened by an advertisement. The screen is
    // not given it, so it has to be in the scene before the stage is confirmed.
    auto& companion = Platform::SceneObject::Create("Charactersref").AddComponent<CustomCharacterSelection>();
    config->gameGUI.stageSelectionScreen = Screen("DefaultStageSelectionScreen");
    Ovak::StartStageSelectionScreen(0);
    auto* stages = Current<DefaultStageSelectionScreen>();
    ASSERT_NE(stages, nullptr);

    // Nothing has been unlocked yet, so the request is refused and selectedStage stays null. The
    // same call succeeds once the wallet owns stage 1, which shows that the lock is checked on
    // each request.
    stages->OnStageSelectionAllowed(1);
    EXPECT_EQ(config->selectedStage, nullptr) << "locked";
    wallet.UnlockStage(1);
    stages->OnStageSelectionAllowed(1);
    EXPECT_EQ(config->selectedStage, config->stages[1]) << "bought a moment ago";

    // Cleared so that the last expectation cannot pass on the stage taken before. Stage 2 is not
    // unlocked in the wallet, which leaves the companion's flag as the one thing that can let it
    // through.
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
    // The cursor starts at 0. One step back from the first of three stages goes to index 2, and
    // one step on from there returns to 0. With a carousel on the screen, as in the next test, the
    // ends stop the cursor instead.
    stages->PreviousStage();
    EXPECT_EQ(stages->stageHoverIndex, 2);
    stages->NextStage();
    EXPECT_EQ(stages->stageHoverIndex, 0);
}

// The stick, the carousel's own buttons and a swipe all move one card; the name shown and the stage that confirm
// takes must stay that card whichever of them moved it.
TEST_F(Screens, TheStickMovesTheCarouselAndConfirmTakesTheStageShown)
{
    for (int i = 0; i < 3; ++i) {
        config->stages.push_back(std::make_shared<Ovak3D::StageOptions>());
        config->stages.back()->stageName = "Stage " + std::to_string(i);
    }
    config->inputOptions.confirmButton = Ovak3D::ButtonPress::Button1;
    config->inputOptions.cancelButton = Ovak3D::ButtonPress::Button2;
    ResourceManager& wallet = Wallet();
    // All three stages are owned, so a confirm that takes the wrong stage, or none, points to the
    // cursor and not to a lock.
    for (int i = 0; i < 3; ++i)
        wallet.UnlockStage(i);
    // Fields that refer to other objects are written as paths starting at the root's name, such as
    // Screen/Cards/A. The carousel has one entry in stagesData for each button; its names are left
    // empty, and the label is expected to show the names from the configured stages.
    config->gameGUI.stageSelectionScreen = TemplateOf(R"({"name": "Screen", "components":
        [{"type": "DefaultStageSelectionScreen", "nameStage": "Screen/Name"}], "children": [
        {"name": "Name", "rectTransform": {"sizeDelta": [300, 40]}, "components": [{"type": "Text"}]},
        {"name": "Cards", "rectTransform": {"sizeDelta": [600, 200]}, "components": [{"type": "SwipeChildren",
            "stagesData": [{}, {}, {}], "stageButtons": ["Screen/Cards/A", "Screen/Cards/B", "Screen/Cards/C"]}],
         "children": [
            {"name": "A", "rectTransform": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "B", "rectTransform": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]},
            {"name": "C", "rectTransform": {"sizeDelta": [100, 100]}, "components": [{"type": "Image"}, {"type": "Button"}]}]}]})");
    Ovak::StartStageSelectionScreen(0);
    auto* stages = Current<DefaultStageSelectionScreen>();
    ASSERT_NE(stages, nullptr);
    Platform::Engine::Tick(); // the carousel lays out its cards
    SwipeChildren* picker = stages->transform().Find("Cards")->gameObject().GetComponent<SwipeChildren>();
    auto* name = stages->transform().Find("Name")->gameObject().GetComponent<Platform::Text>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->children.size(), 3u);

    const Pad p1, p2;
    const auto idle1 = p1.Press(0, 0, false, false), idle2 = p2.Press(0, 0, false, false);
    const auto right = p1.Press(1, 0, false, false), left = p2.Press(-1, 0, false, false);
    const auto ok = p1.Press(0, 0, true, false);
    // Checks that three things agree, the screen's hover index, the name on the label and the
    // carousel's target card, and then returns the target. Each use below therefore compares a
    // single number and still covers all three.
    auto shown = [&] {
        EXPECT_EQ(stages->stageHoverIndex, picker->targetIndex);
        EXPECT_EQ(name->text, "Stage " + std::to_string(picker->targetIndex));
        return picker->targetIndex;
    };

    stages->DoFixedUpdate(&idle1, &right, &idle2, &idle2);
    EXPECT_EQ(shown(), 1) << "player 1's stick";
    stages->DoFixedUpdate(&idle1, &right, &idle2, &idle2); // held: no repeat
    stages->DoFixedUpdate(&idle1, &idle1, &idle2, &idle2);
    stages->DoFixedUpdate(&idle1, &right, &idle2, &idle2);
    EXPECT_EQ(shown(), 2);
    stages->DoFixedUpdate(&idle1, &idle1, &idle2, &idle2);
    // Another push to the right at the last card. A cursor that wrapped here, as it does without a
    // carousel, would go to 0 while the card stayed at 2, and the stage taken would no longer be
    // the one on show.
    stages->DoFixedUpdate(&idle1, &right, &idle2, &idle2);
    EXPECT_EQ(shown(), 2) << "the carousel stops at its last card and the hover with it";
    stages->DoFixedUpdate(&idle1, &idle1, &idle2, &left);
    EXPECT_EQ(shown(), 1) << "player 2's stick";

    picker->Previous(); // the carousel's own button or a swipe
    // The carousel was moved behind the screen's back, so the screen has to pick up the new target
    // in its next fixed update, even though neither player touches anything.
    stages->DoFixedUpdate(&idle1, &idle1, &idle2, &idle2);
    EXPECT_EQ(shown(), 0);
    picker->Next();
    // The card goes from 0 to 1 and confirm arrives in the same update. The screen must therefore
    // follow the carousel before it handles the confirm; in the other order it would take stage 0
    // while card 1 is on show.
    stages->DoFixedUpdate(&idle1, &ok, &idle2, &idle2);
    EXPECT_EQ(config->selectedStage, config->stages[1]) << "confirm in the same step as a swipe";
    EXPECT_EQ(name->text, "Stage 1");
}

// ---- results ------------------------------------------------------------------------------------------------------

TEST_F(Screens, TheChampionIsTheSideThatWonWithTheBattleGone)
{
    auto hero = std::make_shared<Ovak3D::CharacterInfo>();
    auto rival = std::make_shared<Ovak3D::CharacterInfo>();
    // Empty textures are enough, because the test compares which object each image points to and
    // not its content.
    hero->profilePictureSmall = std::make_shared<Platform::Texture>();
    rival->profilePictureSmall = std::make_shared<Platform::Texture>();
    Ovak::SetPlayer1(hero);
    Ovak::SetPlayer2(rival);
    Ovak::SetCPU(2, true);
    // The result comes from this flag, which outlasts the battle. Player 1 won, so his picture
    // belongs in the winner's image and player 2's in the loser's.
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

TEST_F(Screens, TheLoadingScreenShowsPlayerTwoInTheCostumeOfAMirrorMatch)
{
    auto own = std::make_shared<Platform::Texture>();
    auto costume = std::make_shared<Platform::Texture>();
    auto other = std::make_shared<Platform::Texture>();
    auto hero = std::make_shared<Ovak3D::CharacterInfo>();
    hero->characterName = "Hero";
    hero->profilePictureBig = own;
    hero->alternativeCostumes.resize(1);
    hero->alternativeCostumes[0].profilePictureBig = costume;
    auto rival = std::make_shared<Ovak3D::CharacterInfo>();
    rival->characterName = "Rival";
    rival->profilePictureBig = other;
    // The rival gets the very same costume list, so having a costume available is not enough to
    // earn it: only the first case, with the same fighter on both sides, may show the costume's
    // portrait.
    rival->alternativeCostumes = hero->alternativeCostumes;
    config->gameGUI.loadingBattleScreen = TemplateOf(R"({"name": "Screen",
        "components": [{"type": "DefaultLoadingBattleScreen", "portraitPlayer1": "Screen/One",
                        "portraitPlayer2": "Screen/Two"}],
        "children": [{"name": "One", "components": [{"type": "Image"}]},
                     {"name": "Two", "components": [{"type": "Image"}]}]})");
    struct Case
    {
        std::shared_ptr<Ovak3D::CharacterInfo> second;
        std::shared_ptr<Platform::Texture> shown;
    };
    for (const Case& c : {Case{hero, costume}, Case{rival, other}}) {
        Ovak::SetPlayer1(hero);
        Ovak::SetPlayer2(c.second);
        // Opened again for each case, since the portraits have to match the two players of that
        // case. Player 1 keeps his own portrait in both.
        Ovak::_StartLoadingBattleScreen(0);
        auto* screen = Current<DefaultLoadingBattleScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->portraitPlayer1->sprite->texture, own);
        EXPECT_EQ(screen->portraitPlayer2->sprite->texture, c.shown) << c.second->characterName;
    }
}

TEST_F(Screens, TheNextChallengeIsOffAfterTheLastChallengeOnly)
{
    // Three challenges have the indexes 0, 1 and 2. After index 1 there is still a next one and
    // the button is on; index 2 is the last and the button must be off.
    config->challengeModeOptions.resize(3);
    config->gameGUI.challengeModeAfterBattleScreen = TemplateOf(R"({"name": "Screen",
        "components": [{"type": "DefaultChallengeModeAfterBattleScreen", "nextChallengeButton": "Screen/Next"}],
        "children": [{"name": "Next", "components": [{"type": "Image"}, {"type": "Button"}]}]})");
    for (int challenge : {1, 2}) {
        Ovak::currentChallenge = challenge;
        Ovak::StartChallengeModeAfterBattleScreen(0);
        // In the second round a screen is already showing, and its replacement takes effect at the
        // next step, so the test must wait one step before it reads the new screen.
        Steps(1);
        auto* screen = Current<DefaultChallengeModeAfterBattleScreen>();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->nextChallengeButton->interactable, challenge == 1) << challenge;
    }
}

TEST_F(Screens, AStoryPageLeadsOnOnceWhenSeveralWaysOfLeavingFire)
{
    for (const char* name : {"Hero", "Ash", "Bram"}) {
        config->characters.push_back(std::make_shared<Ovak3D::CharacterInfo>());
        config->characters.back()->characterName = name;
    }
    config->stages.push_back(std::make_shared<Ovak3D::StageOptions>());
    Ovak3D::FightsGroup group;
    // The fixed order makes the second opponent certain. Index 1 is Ash and index 2 is Bram, with
    // the hero at index 0, so the last expectation can name the fighter.
    group.mode = Ovak3D::FightsGroupMode::FightAgainstAllOpponentsInTheGroupInTheDefinedOrder;
    for (int32_t opponent : {1, 2}) {
        Ovak3D::StoryModeBattle battle;
        battle.opponentCharacterIndex = opponent;
        battle.possibleStagesIndexes = {0};
        battle.conversationBeforeBattle = TemplateOf(R"({"name": "Before"})"); // no battle is built
        // The page before the battle has no story component, while the page after it does. The one
        // after the battle is the page on which the test presses buttons.
        battle.conversationAfterBattle =
            TemplateOf(R"({"name": "After", "components": [{"type": "StoryModeScreen"}]})");
        group.opponents.push_back(battle);
    }
    config->storyMode.defaultStory.fightsGroups = {group};
    Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
    // The controllers are created by hand, as no scene with an input manager is loaded here and
    // the hub otherwise has none for the two players.
    Ovak::p1Controller = &input.AddComponent<Ovak3D::OvakController>();
    Ovak::p2Controller = &input.AddComponent<Ovak3D::OvakController>();
    {
        Log::Capture capture; // no selection screen is configured
        Ovak::StartStoryMode(1, 0);
    }
    Ovak::SetPlayer1(config->characters[0]);
    Ovak::SetCharacterStory(1);
    Ovak::_StartStoryModeBattle(0);
    // Winning opens the page that follows the battle, and leaving that page is what moves the
    // story on to its next battle.
    Ovak::WonStoryModeBattle(0);
    auto* page = Current<Ovak3D::StoryModeScreen>();
    ASSERT_NE(page, nullptr);

    page->GoToNextScreen(); // its button ...
    page->GoToNextScreen(); // ... and a key in the same moment
    // The group has just two battles, numbers 0 and 1. If both calls counted, the story would run
    // past the second one. Exactly one step forward leaves currentBattle at 1 with Bram, opponent
    // index 2, as player 2.
    Steps(2);
    EXPECT_EQ(Ovak::storyMode.currentBattle, 1) << "one battle further, not two";
    EXPECT_EQ(Ovak::GetPlayer2()->characterName, "Bram");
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
    // Stage 2 is neither the first entry nor a likely default, so an index that was dropped or
    // reset along the way would show.
    loader.selectedStage = 2;
    loader.OvakSceneName = "Elsewhere";
    Log::Capture capture; // the scene is not there: only its load is asked for
    // The chosen stage has to arrive in two places, as an index in the deployment options and as
    // the object in selectedStage, and the two must point to the same stage. Players are stored
    // from zero, so entry 1 of the controllers is player 2.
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
    // A white square from height 0 to 10. White at the start means that any darker value found
    // later was put there by the effect.
    mesh.AddQuad({0, 0}, {10, 10}, {0, 0}, {1, 1}, {1, 1, 1, 1});
    auto& object = Platform::SceneObject::Create("Gradient", nullptr, true);
    auto& effect = object.AddComponent<OvakGradient>();
    effect.Offset = 0.5f;
    effect.ModifyMesh(mesh);
    for (const Platform::UiVertex& v : mesh.vertices) {
        // The vertices at the bottom take the end colour in full, and those at the top the
        // half-way grey, given the offset of 0.5. The tolerance of 0.003 accepts 0.5 as well as
        // 0.498.
        const Platform::Color expected =
            v.position.y == 0 ? effect.EndColor : Platform::Color{0.498f, 0.498f, 0.498f, 1};
        EXPECT_NEAR(v.color.r, expected.r, 0.003f) << v.position.y;
    }

    Platform::VertexHelper flat;
    // Both corners lie at height 5, so the mesh has an extent of 0. Dividing by it would give a
    // value that is not a number, and the comparison with 0 would fail.
    flat.AddQuad({0, 5}, {10, 5}, {0, 0}, {1, 1}, {1, 1, 1, 1});
    effect.Offset = 0;
    effect.ModifyMesh(flat);
    for (const Platform::UiVertex& v : flat.vertices)
        EXPECT_FLOAT_EQ(v.color.r, 0) << "no extent: the end colour, not a division by zero";
}

// The controls page and the move lists name what each player has bound: the configuration's input names, looked up
// in the input map.
TEST_F(Screens, ControlsAndMoveInputsNameTheBoundKeysAndPadButtons)
{
    using Ovak3D::ButtonPress;
    using Platform::InputAxis;
    using Platform::KeyCode;
    using Platform::PadButton;
    // Builds one configured input. The role matters for buttons; axes leave it at Forward, and the
    // vertical axis is still found for Up below, so a direction is looked up by the type of axis
    // and not by this role.
    auto input = [](Ovak3D::InputType type, const std::string& name, ButtonPress role = ButtonPress::Forward) {
        auto made = std::make_shared<Ovak3D::InputReferences>();
        made->inputType = type;
        made->inputButtonName = name;
        made->engineRelatedButton = role;
        return made;
    };
    using T = Ovak3D::InputType;
    config->player1_Inputs = {input(T::HorizontalAxis, "P1 H"), input(T::VerticalAxis, "P1 V"),
                              input(T::Button, "P1 B1", ButtonPress::Button1),
                              input(T::Button, "P1 B2", ButtonPress::Button2)};
    // Player 2 has a single button, which shows that the lookup uses the given player's own list
    // and copes with inputs that are not configured.
    config->player2_Inputs = {input(T::Button, "P2 B1", ButtonPress::Button1)};
    Platform::InputMap map;
    // One entry of the input map: a key and, if given, a pad button. The name is what ties it to
    // an inputButtonName above, so the two must be spelled alike.
    auto key = [](const std::string& name, KeyCode positive, PadButton pad = PadButton::None) {
        InputAxis axis;
        axis.name = name;
        axis.positiveButton = positive;
        axis.positivePadButton = pad;
        return axis;
    };
    InputAxis horizontal = key("P1 H", KeyCode::D, PadButton::DPadRight);
    horizontal.negativeButton = KeyCode::A;
    horizontal.altPositiveButton = KeyCode::RightArrow;
    horizontal.altNegativeButton = KeyCode::LeftArrow;
    // A second entry under the same name as the horizontal keys. The lookup has to gather every
    // entry with that name, which is why the pad text for Forward reads "D-pad / stick" and not
    // just one of them.
    InputAxis stick;
    stick.name = "P1 H";
    stick.type = Platform::InputAxisType::PadAxis;
    stick.axis = Platform::PadAxis::LeftX;
    InputAxis vertical = key("P1 V", KeyCode::W);
    vertical.negativeButton = KeyCode::S;
    map.axes = {horizontal,
                stick,
                vertical,
                key("P1 B1", KeyCode::J, PadButton::A),
                key("P1 B2", KeyCode::K, PadButton::B),
                key("P2 B1", KeyCode::Keypad1)};
    Platform::Input::SetMap(map);

    struct Case
    {
        int32_t player;
        ButtonPress role;
        std::string keys, pad;
    };
    // A direction names the whole axis, the negative key before the positive and the alternatives
    // after them, so Forward gives "A / D / Left / Right". The vertical axis has no pad binding
    // and yields an empty pad text, and Button3, which is not configured, is empty in both.
    for (const Case& c : std::vector<Case>{{1, ButtonPress::Forward, "A / D / Left / Right", "D-pad / stick"},
                                           {1, ButtonPress::Up, "W / S", ""},
                                           {1, ButtonPress::Button1, "J", "A"},
                                           {2, ButtonPress::Button1, "Num 1", ""},
                                           {1, ButtonPress::Button3, "", ""}}) {
        EXPECT_EQ(BoundControls::Keys(c.player, c.role), c.keys) << c.player << " " << Reflect::EnumName(c.role);
        EXPECT_EQ(BoundControls::Pad(c.player, c.role), c.pad) << c.player << " " << Reflect::EnumName(c.role);
    }
    // Directions are joined by commas and buttons by plus signs, with the pad's names in brackets
    // after the keys. Without directions, as in the next call, the plus sign before the buttons
    // goes too.
    EXPECT_EQ(BoundControls::MoveInputs(1, {ButtonPress::Down, ButtonPress::DownForward, ButtonPress::Forward},
                                        {ButtonPress::Button1, ButtonPress::Button2}),
              "Down, Down-fwd, Fwd + J+K (A+B)");
    EXPECT_EQ(BoundControls::MoveInputs(2, {}, {ButtonPress::Button1}), "Num 1") << "no pad button bound: no brackets";

    // A row of the controls page reads the bindings each time it is shown.
    auto& row = Platform::SceneObject::Create("Row", nullptr, true);
    auto& text = row.AddComponent<Platform::Text>();
    auto& bound = row.AddComponent<BoundControlsText>();
    bound.roles = {ButtonPress::Button1, ButtonPress::Button2};
    // Switching the object off and on again stands for showing the page. The roles were set after
    // the component was added, so the text has to be read anew at this point.
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(text.text, "J  K");
    // Entry 3 is player 1's first button: horizontal keys, stick and vertical keys come before it.
    // The changed map is handed over again and the row shown again, and the label must then follow
    // with Z in place of J.
    map.axes[3].positiveButton = KeyCode::Z;
    Platform::Input::SetMap(map);
    row.SetActive(false);
    row.SetActive(true);
    EXPECT_EQ(text.text, "Z  K");
    // The input map is static too and TearDown does not name it, so the test puts an empty one
    // back for those that follow.
    Platform::Input::SetMap({});
}

} // namespace

// ---- network screens ----------------------------------------------------------------------------------------------

namespace {

// The null back end with a memory: what it was told and how often.
class TellingBackEnd : public Ovak3D::NullMultiplayerAPI
{
    VELLMOR_COMPONENT(TellingBackEnd)
public:
    std::vector<std::string> regions;
    int32_t connects = 0;
    int32_t leaves = 0;
    int32_t searches = 0; // JoinRandomOrCreateRoom calls
    bool inLobby = false;

    void SetRegion(const std::string& region) override { regions.push_back(region); }
    bool IsInsideLobby() const override { return inLobby; }
    // Counts the request and does nothing more, so no room is ever joined by itself. The tests
    // raise the answering event when they want one.
    void JoinRandomOrCreateRoom() override { ++searches; }
    void Connect() override { ++connects; }
    void LeaveMatch() override
    {
        ++leaves;
        // The base class still gets the call after it is counted, so whatever it does on leaving
        // happens as usual.
        NullMultiplayerAPI::LeaveMatch();
    }
    // Describes just the fields of the base. The counters and the region list are for the tests
    // alone and are not part of what a template could set.
    static void Describe(Reflect::Fields<TellingBackEnd>& f) { f.Base<NullMultiplayerAPI>(); }
};

// A node with a button (or another selectable) on an image.
std::string Widget(const std::string& name, const std::string& selectable, double y)
{
    // The selectable is a whole component object in JSON, braces included, so that a slider or
    // dropdown can bring its own fields. to_string writes the height with six decimals, 100.000000
    // for example, which is still a valid JSON number.
    return R"({"name": ")" + name + R"(", "rectTransform": {"anchoredPosition": [0, )" + std::to_string(y) +
           R"(], "sizeDelta": [200, 50]}, "components": [{"type": "Image"}, )" + selectable + "]}";
}

std::string Label(const std::string& name)
{
    return R"({"name": ")" + name + R"(", "components": [{"type": "Text"}]})";
}

std::shared_ptr<Platform::Template> ScreenWith(const std::string& component, const std::string& children)
{
    // Unlike Screen, this takes the complete component object, so a test can connect its fields to
    // children by path. The children come as objects separated by commas, without the surrounding
    // brackets.
    return TemplateOf(R"({"name": "Screen", "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1],
        "sizeDelta": [0, 0]}, "components": [)" +
                      component + R"(], "children": [)" + children + "]}");
}

} // namespace

// Adds a network to the basic setup: two recording back ends and the flag that says the add-on is
// present. GoogleTest runs the tests of Screens with their own fixture, so none of this reaches
// them.
class NetworkScreens : public Screens
{
protected:
    void SetUp() override
    {
        Screens::SetUp();
        Reflect::Register(Reflect::TypeOf<TellingBackEnd>());
        Ovak::IsNetworkAddonInstalled = true;
        Platform::SceneObject& manager = Platform::SceneObject::Create("Network Manager");
        online = &manager.AddComponent<TellingBackEnd>();
        lan = &manager.AddComponent<TellingBackEnd>();
        Ovak::onlineMultiplayerAPI = online;
        Ovak::lanMultiplayerAPI = lan;
        // Bluetooth shares the object of the local network, so a count in lan can come from either
        // mode. Online has its own, which lets a test tell which side a call went to.
        Ovak::bluetoothMultiplayerAPI = lan;
        // The mode decides which back end the screens talk to. It starts at Lan, so calls are
        // recorded in lan until a test or a screen switches the mode.
        Ovak::SetMultiplayerMode(Ovak3D::MultiplayerMode::Lan);
        config->gameGUI.mainMenuScreen = Screen("DefaultMainMenuScreen");
    }
    // Plain pointers into the scene, which owns both components. They hold until the engine is
    // reset in TearDown.
    TellingBackEnd* online = nullptr;
    TellingBackEnd* lan = nullptr;
};

TEST_F(NetworkScreens, BackFromTheFighterSelectionLeavesANetworkMatchOrElseOpensTheMenuAtTheNextStep)
{
    // The network round has to come first: it opens no menu, so the check below that none is
    // showing yet also holds for the versus round. The other way round, the menu opened by the
    // first round would still be there.
    for (const auto mode : {Ovak3D::GameMode::NetworkGame, Ovak3D::GameMode::VersusMode}) {
        SCOPED_TRACE(static_cast<int>(mode));
        Ovak::gameMode = mode;
        auto& selection = Platform::SceneObject::Create("Selection").AddComponent<Ovak3D::CharacterSelectionScreen>();
        const int32_t leavesBefore = lan->leaves;
        // The index -1 means cancel and 1 is the player. Nothing may happen inside the call
        // itself, as the two expectations after it check; the effect is queued and comes with the
        // steps.
        selection.OnCharacterSelectionAllowed(-1, 1); // cancel with no fighter taken
        EXPECT_EQ(lan->leaves, leavesBefore);
        EXPECT_EQ(Current<DefaultMainMenuScreen>(), nullptr);
        Steps(2); // a synchronized action of one step runs at the second countdown
        const bool network = mode == Ovak3D::GameMode::NetworkGame;
        EXPECT_EQ(lan->leaves, leavesBefore + (network ? 1 : 0));
        EXPECT_EQ(Current<DefaultMainMenuScreen>() != nullptr, !network);
        Platform::Destroy(&selection.gameObject());
    }
}

TEST_F(NetworkScreens, ConnectingWaitsForTheServiceAndGivesItTheChosenRegionsCode)
{
    config->networkOptions.networkService = Ovak3D::NetworkService::Photon;
    config->gameGUI.networkOptionsScreen = Screen("DefaultNetworkOptionsScreen");
    config->gameGUI.networkConnectionScreen = ScreenWith(
        R"({"type": "DefaultNetworkConnectionScreen", "buttonConnect": "Screen/Connect", "buttonLAN": "Screen/Lan",
            "buttonBluetooth": "Screen/Wireless", "connectionInfo": "Screen/Info", "dropDown": "Screen/Region"})",
        Widget("Connect", R"({"type": "Button"})", 100) + "," + Widget("Lan", R"({"type": "Button"})", 40) + "," +
            Widget("Wireless", R"({"type": "Button"})", -20) + "," + Label("Info") + "," +
            Widget("Region", R"({"type": "Dropdown", "options": [{"text": "Best"}, {"text": "India"}]})", -80));
    Ovak::StartNetworkConnectionScreen(0);
    auto* screen = Current<DefaultNetworkConnectionScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(screen->buttonConnect->interactable);
    EXPECT_FALSE(screen->buttonLAN->interactable) << "no local-network add-on";
    EXPECT_FALSE(screen->buttonBluetooth->interactable);

    screen->dropDown->value = 1;
    // The region is passed on before the mode changes to Online, so in this first attempt it
    // reaches the back end of the mode in use, lan, while the connect call reaches online.
    screen->ConnectToServer();
    EXPECT_EQ(lan->regions, std::vector<std::string>{"eu"}) << "the mode current before connecting gets the region";
    EXPECT_EQ(Ovak::MultiplayerMode(), Ovak3D::MultiplayerMode::Online);
    EXPECT_EQ(online->connects, 1);
    EXPECT_EQ(screen->connectionInfo->text, "Connecting...");
    EXPECT_FALSE(screen->buttonConnect->interactable);
    // Two seconds without an answer. The screen must neither give up nor move on by itself; only
    // an event from the back end may change its state.
    Steps(120); // the null back end never answers
    EXPECT_EQ(Current<DefaultNetworkConnectionScreen>(), screen);
    EXPECT_EQ(screen->connectionInfo->text, "Connecting...");

    // After an error the button must work again, or the player could not make the second attempt
    // that follows.
    online->RaiseOnInitializationError();
    EXPECT_EQ(screen->connectionInfo->text, "Connection Error");
    EXPECT_TRUE(screen->buttonConnect->interactable);

    screen->dropDown->value = 0;
    // The mode is Online already from the first attempt, so this time the region goes to online.
    // Its list holds exactly one entry, which confirms that the first attempt did not write there.
    screen->ConnectToServer();
    EXPECT_EQ(online->regions, std::vector<std::string>{""}) << "Best leaves the choice to the service";
    online->RaiseOnInitializationSuccessful();
    EXPECT_EQ(screen->connectionInfo->text, "Connected");
    online->RaiseOnInitializationSuccessful(); // no longer listened to
    Steps(30);
    EXPECT_NE(Current<DefaultNetworkOptionsScreen>(), nullptr);
}

TEST_F(NetworkScreens, TheInputDelayIsTheSliderRoundedHalvesToEven)
{
    config->gameGUI.networkOptionsScreen = ScreenWith(
        R"({"type": "DefaultNetworkOptionsScreen", "inputDelayText": "Screen/Delay",
            "inputDelaySlider": "Screen/Slider", "rollbackToggle": "Screen/Rollback"})",
        Label("Delay") + "," + Widget("Slider", R"({"type": "Slider", "maxValue": 10})", 0) + "," +
            Widget("Rollback", R"({"type": "Toggle", "isOn": false})", -60));
    // These values are set before the screen opens, and the slider and toggle must start from
    // them, so that opening the page does not alter what was configured.
    config->networkInputDelay = 3;
    config->rollbackEnabled = true;
    Ovak::StartNetworkOptionsScreen(0);
    auto* screen = Current<DefaultNetworkOptionsScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->inputDelaySlider->value, 3);
    EXPECT_TRUE(screen->rollbackToggle->isOn);
    // A value half-way between two numbers goes to the even one: 2.5 gives 2 and 3.5 gives 4.
    // Ordinary rounding up would give 3 for the first. 7.4 simply goes to the nearest, 7.
    for (const auto& [value, frames] : {std::pair{2.5f, 2}, {3.5f, 4}, {7.4f, 7}}) {
        // Set silently, and the handler is then called directly, so it runs once for each value
        // and the result cannot come from a notification.
        screen->inputDelaySlider->SetValueWithoutNotify(value);
        screen->SetNetworkInputDelay(screen->inputDelaySlider.Get());
        EXPECT_EQ(config->networkInputDelay, frames) << value;
        EXPECT_EQ(screen->inputDelayText->text, "Input Delay:" + std::to_string(frames));
    }
    screen->rollbackToggle->SetIsOn(false);
    screen->ToggleNetworkRollback();
    EXPECT_FALSE(config->rollbackEnabled);
}

TEST_F(NetworkScreens, HostingAndJoiningOnTheNullBackEndEndInTheirErrors)
{
    config->gameGUI.hostGameScreen = ScreenWith(
        R"({"type": "DefaultHostGameScreen", "connectionStatus": "Screen/Status", "createMatchButton": "Screen/Create"})",
        Label("Status") + "," + Widget("Create", R"({"type": "Button"})", 0));
    config->gameGUI.joinGameScreen =
        ScreenWith(R"({"type": "DefaultJoinGameScreen", "connectionStatus": "Screen/Status"})", Label("Status"));
    Ovak::StartHostGameScreen(0);
    auto* host = Current<DefaultHostGameScreen>();
    ASSERT_NE(host, nullptr);
    // The null back end answers inside the call, so the error text is there without a single step.
    // The create button stays off afterwards.
    host->StartHostGame(nullptr);
    EXPECT_EQ(host->connectionStatus->text, "Error Creating Match");
    EXPECT_FALSE(host->createMatchButton->interactable);

    Ovak::StartJoinGameScreen(0);
    Steps(1);
    auto* join = Current<DefaultJoinGameScreen>();
    ASSERT_NE(join, nullptr);
    join->JoinGame(nullptr);
    EXPECT_EQ(join->connectionStatus->text, "Could not join match.");
    // Raised after the host screen has been replaced. If that screen were still subscribed, its
    // handler would run on an object that is gone, so leaving a screen has to remove its
    // listeners.
    lan->RaiseOnMatchCreationError(); // the host screen is gone and no longer listens
}

// The search starts at once inside a lobby, else once the lobby is joined; a match found starts the network game as
// a client, a player joining it as the host, each with its line whatever the connection log says.
TEST_F(NetworkScreens, TheRandomMatchSearchWaitsForTheLobbyAndStartsTheGameOnEitherSide)
{
    config->gameGUI.randomMatchScreen = Screen("DefaultRandomMatchScreen");
    config->debugOptions.connectionLog = false;
    Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
    // Starting the network game assigns the players to the local and remote controllers, so all
    // four must exist before a match is found.
    Ovak::p1Controller = &input.AddComponent<Ovak3D::OvakController>();
    Ovak::p2Controller = &input.AddComponent<Ovak3D::OvakController>();
    Ovak::localPlayerController = &input.AddComponent<Ovak3D::OvakController>();
    Ovak::remotePlayerController = &input.AddComponent<Ovak3D::DummyInputController>();
    Ovak::StartSearchMatchScreen(0);
    ASSERT_NE(Current<DefaultRandomMatchScreen>(), nullptr);
    EXPECT_EQ(lan->searches, 0) << "outside a lobby";
    // Opening the screen outside a lobby only made it wait. This event is what sets off the first
    // search, and the count must go to exactly 1.
    lan->RaiseOnJoinedLobby();
    EXPECT_EQ(lan->searches, 1);
    lan->inLobby = true;
    Ovak::StartSearchMatchScreen(0);
    Steps(1);
    EXPECT_EQ(lan->searches, 2) << "inside a lobby, at once";

    for (const bool host : {false, true}) {
        Log::Capture capture;
        // The earlier setting is remembered and put back, so switching info on for the captured
        // line does not leak into the rest of the test.
        const bool infoWas = Log::InfoEnabled();
        Log::SetInfoEnabled(true);
        if (host)
            lan->RaiseOnPlayerConnectedToMatch("peer");
        else
            lan->RaiseOnJoined();
        Log::SetInfoEnabled(infoWas);
        const std::string line = host ? "(OnPlayerConnectedToMatch) Match Starting..." : "(OnJoined) Match Starting...";
        EXPECT_TRUE(capture.Contains(line, Log::Level::Info)) << line;
        // The side is decided by which event arrives. The one who joined is the client and becomes
        // player 2; the one who sees another player arrive is the host and becomes player 1.
        EXPECT_EQ(Ovak::localPlayerController->player(), host ? 1 : 2);
        EXPECT_EQ(Ovak::gameMode, Ovak3D::GameMode::NetworkGame);
        // Starting the game uses up the screen that was listening, so a fresh search screen is
        // opened for the next round and given a step to take its place.
        Ovak::StartSearchMatchScreen(0);
        Steps(1);
    }
}

TEST_F(NetworkScreens, AfterANetworkBattleBothPlayersMustAgree)
{
    config->gameGUI.onlineModeAfterBattleScreen = ScreenWith(
        R"({"type": "DefaultOnlineModeAfterBattleScreen", "RepeatBattleButton": "Screen/Rematch",
            "CharacterSelectionButton": "Screen/Fighters"})",
        Widget("Rematch", R"({"type": "Button"})", 60) + "," + Widget("Fighters", R"({"type": "Button"})", 0));
    config->gameGUI.loadingBattleScreen = Screen("DefaultOptionsScreen");      // stands for the battle
    config->gameGUI.characterSelectionScreen = Screen("DefaultCreditsScreen"); // stands for the selection
    config->gameGUI.randomMatchScreen = Screen("DefaultRandomMatchScreen");
    Ovak::gameMode = Ovak3D::GameMode::VersusMode;
    using Option = Ovak3D::OnlineModeAfterBattleScreen::Option;
    // The local player is asked for and the peer is fixed at 2. The cases rely on the two being
    // different, since the same option counts differently depending on who chose it.
    const int32_t me = Ovak::GetLocalPlayer(), peer = 2;
    enum class Then
    {
        Stay,
        Battle,
        Selection,
        MainMenu,
        Search
    };
    // The choices are applied in the order listed. The two flags are read only when the screen
    // stays; in the other cases the screen is gone and they have no meaning.
    struct Case
    {
        std::vector<std::pair<Option, int32_t>> choices;
        Then then;
        bool repeatOpen = false, fightersOpen = false; // interactable afterwards, while the screen stays
    };
    const Case cases[] = {
        {{{Option::RepeatBattle, me}}, Then::Stay, false, false},
        {{{Option::RepeatBattle, peer}}, Then::Stay, true, true},
        {{{Option::CharacterSelectionScreen, peer}}, Then::Stay, false, true},
        {{{Option::MainMenu, peer}}, Then::Stay, false, false},
        {{{Option::RepeatBattle, me}, {Option::RepeatBattle, peer}}, Then::Battle},
        {{{Option::RepeatBattle, peer}, {Option::CharacterSelectionScreen, me}}, Then::Selection},
        {{{Option::MainMenu, me}}, Then::MainMenu},
        {{{Option::SearchNewMatch, me}}, Then::Search},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        Ovak::StartOnlineModeAfterBattleScreen(0);
        // From the second case on, another screen is still showing, and these steps let the new
        // one take its place before it is looked up.
        Steps(2);
        auto* screen = Current<DefaultOnlineModeAfterBattleScreen>();
        ASSERT_NE(screen, nullptr) << i;
        // The count runs on through all the cases, so each compares with the value just before its
        // own choices. Leaving must be reported exactly once, for the main menu as for a new
        // search.
        const int32_t leavesBefore = lan->leaves;
        for (const auto& [option, player] : c.choices)
            screen->SelectOption(int32_t(option), player);
        // One second in steps, enough for the fade-out. For the cases that stay, it also shows
        // that the screen does not leave later on.
        Steps(60); // the fade out of the screen left
        switch (c.then) {
        case Then::Stay:
            ASSERT_EQ(Current<DefaultOnlineModeAfterBattleScreen>(), screen) << i;
            EXPECT_EQ(screen->RepeatBattleButton->interactable, c.repeatOpen) << i;
            EXPECT_EQ(screen->CharacterSelectionButton->interactable, c.fightersOpen) << i;
            break;
        case Then::Battle:
            EXPECT_NE(Current<DefaultOptionsScreen>(), nullptr) << i;
            break;
        case Then::Selection:
            EXPECT_NE(Current<DefaultCreditsScreen>(), nullptr) << i;
            break;
        case Then::MainMenu:
            EXPECT_NE(Current<DefaultMainMenuScreen>(), nullptr) << i;
            EXPECT_EQ(lan->leaves, leavesBefore + 1) << i;
            break;
        case Then::Search:
            EXPECT_NE(Current<DefaultRandomMatchScreen>(), nullptr) << i;
            EXPECT_EQ(lan->leaves, leavesBefore + 1) << i;
            break;
        }
    }
    // The chosen option's button takes the highlight, whoever chose it.
    Ovak::StartOnlineModeAfterBattleScreen(0);
    Steps(2);
    auto* screen = Current<DefaultOnlineModeAfterBattleScreen>();
    ASSERT_NE(screen, nullptr);
    // The peer makes this choice, so the highlight on the local screen shows the player what the
    // other side wants.
    screen->SelectOption(int32_t(Option::CharacterSelectionScreen), peer);
    EXPECT_EQ(screen->CharacterSelectionButton->gameObject().GetComponent<Platform::Image>()->color,
              screen->highlightColor);
}
