// The order of one simulated frame, the interface step, ending a game and screen changes.
#include "HubFixture.h"

#include <nlohmann/json.hpp>

#include "Core/Camera/CameraFade.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/UIManager.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneComponents.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"
#include "Platform/Ui/Graphic.h"

using FPLibrary::Fix64;
using HubTest::Journal;
using HubTest::Marker;

namespace HubTest {

// A screen that writes down how the hub drives it.
class JournalScreen : public Ovak3D::OvakScreen
{
    VELLMOR_COMPONENT(JournalScreen)
public:
    std::string label = "screen";
    void OnShow() override { Journal().push_back(label + ":show"); }
    void OnHide() override { Journal().push_back(label + ":hide"); }
    void DoFixedUpdate(const Ovak3D::InputDictionary*, const Ovak3D::InputDictionary*, const Ovak3D::InputDictionary*,
                       const Ovak3D::InputDictionary*) override
    {
        Journal().push_back(label + ":step");
    }
    void SelectOption(int32_t option, int32_t player) override
    {
        Journal().push_back(label + ":option " + std::to_string(option) + " by " + std::to_string(player));
    }
    // Lists the fields that a template's JSON can fill. The keys hasFadeOut and hasFadeIn used by
    // ScreenTemplate are not declared here, so they reach the screen through the base's fields;
    // without that line only label would be known.
    static void Describe(Reflect::Fields<JournalScreen>& f)
    {
        f.Base<Ovak3D::OvakScreen>();
        f("label", &JournalScreen::label);
    }
};

} // namespace HubTest

namespace {

using HubTest::JournalScreen;

// Builds the template as JSON in memory. The component's "type" has to match the class that SetUp
// registers with Reflect, and the keys beside it are field names, so renaming a field means
// changing it here too.
std::shared_ptr<Platform::Template> ScreenTemplate(const std::string& label, bool fadeOut, bool fadeIn)
{
    auto made = std::make_shared<Platform::Template>();
    made->path = label + ".json";
    made->tree = std::make_shared<nlohmann::json>(nlohmann::json{
        {"name", label},
        {"components",
         {{{"type", "JournalScreen"}, {"label", label}, {"hasFadeOut", fadeOut}, {"hasFadeIn", fadeIn}}}}});
    return made;
}

class GameStepTest : public HubTest::HubFixture
{
protected:
    // The base SetUp comes first because it resets the engine and the hub's statics; objects made
    // before it would be lost. The screen component is registered before a test shows a template
    // that names it.
    void SetUp() override
    {
        HubFixture::SetUp();
        Platform::RegisterSceneComponents();
        Reflect::Register(Reflect::TypeOf<JournalScreen>());
        config = UseConfig();
        Platform::SceneObject& input = Platform::SceneObject::Create("Input Manager");
        Ovak::p1Controller = &input.AddComponent<Ovak3D::OvakController>();
        Ovak::p2Controller = &input.AddComponent<Ovak3D::OvakController>();
        Ovak::p1Controller->SetPlayer(1);
        Ovak::p2Controller->SetPlayer(2);
        Platform::SceneObject& group = Platform::SceneObject::Create("CanvasGroup", nullptr, true);
        Ovak::canvasGroup = &group.AddComponent<Platform::CanvasGroup>();
        // The canvas is a child of the group, so the alpha that the tests set on Ovak::canvasGroup
        // belongs to the object above the whole interface.
        Platform::SceneObject& canvas = Platform::SceneObject::Create("Canvas", &group.transform(), true);
        Ovak::canvas = &canvas.AddComponent<Platform::Canvas>();
        Ovak::UIManager = &canvas.AddComponent<Ovak3D::UIManager>();
        Ovak::eventSystem = &Platform::SceneObject::Create("EventSystem").AddComponent<Platform::EventSystem>();
        Ovak::GameManager = std::make_shared<Ovak3D::GameManager>();
    }
    // Runs the whole step through the game manager, so a test sees the real order of actions and
    // interface rather than one part of it.
    void Frame() { Ovak::GameManager->DoFixedUpdate(); }
    std::shared_ptr<Ovak3D::GlobalInfo> config;
};

// Both actions have a delay of 0 and are due in the first frame, so only the pause can hold one
// back. The frame counter, the local action and the screen's step carry on regardless.
TEST_F(GameStepTest, APausedFrameStillCountsRunsLocalActionsAndTheInterface)
{
    Ovak::ShowScreen(ScreenTemplate("menu", false, false));
    Marker local{"local"}, synced{"synchronized"};
    Ovak::DelayLocalAction(Ovak::Action(&local, &Marker::Run), 0);
    Ovak::DelaySynchronizedAction(Ovak::Action(&synced, &Marker::Run), 0);
    Ovak::PauseGame(true);
    // Drops the "menu:show" entry written by ShowScreen, so the journal holds this frame alone.
    Journal().clear();
    Frame();
    EXPECT_EQ(Ovak::currentFrame, 1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"local", "menu:step"}));
    // The synchronized action is held in its queue, not dropped, and runs in the first frame after
    // the pause.
    EXPECT_EQ(Ovak::delayedSynchronizedActions.size(), 1u);

    Ovak::PauseGame(false);
    Journal().clear();
    Frame();
    EXPECT_EQ(Ovak::currentFrame, 2);
    // "local" is missing here because a delayed action leaves its queue once it has run.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"synchronized", "menu:step"}));
}

TEST_F(GameStepTest, TheInterfaceStepGivesChosenOptionsFirstAndRestoresAFadedCanvas)
{
    Ovak::ShowScreen(ScreenTemplate("menu", false, false));
    Ovak::canvasGroup->alpha = 0;
    Journal().clear();
    // The third and sixth arguments are the options chosen by players 1 and 2. Both reach
    // SelectOption before the screen's own step, so the step already sees the choice.
    Ovak::UIManager->UpdateUIState(nullptr, nullptr, 2, nullptr, nullptr, 5);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"menu:option 2 by 1", "menu:option 5 by 2", "menu:step"}));
    EXPECT_EQ(Ovak::canvasGroup->alpha, 1.0f);
    // A canvas that is only partly transparent keeps its alpha; the step brought 0 back to 1 but
    // leaves 0.5 as it is.
    Ovak::canvasGroup->alpha = 0.5f;
    Ovak::UIManager->UpdateUIState();
    EXPECT_EQ(Ovak::canvasGroup->alpha, 0.5f);
}

// EndGame(false) stops the match and its queued actions but leaves the battle's objects standing;
// they go later, when a screen is left.
TEST_F(GameStepTest, EndingWithoutKillingKeepsTheBattle)
{
    Platform::SceneObject& game = Platform::SceneObject::Create("Game");
    Ovak::GameEngine = &game;
    Ovak::battleGUI = &Platform::SceneObject::Create("BattleGUI").AddComponent<JournalScreen>();
    Ovak::gameRunning = true;
    Ovak::newRoundCasted = true;
    // Stops time first, so that the return to the configured speed can be seen.
    Ovak::timeScale = Fix64(0);
    Marker m{"never"};
    // Five steps never pass in this test, so the queues can only be empty afterwards because
    // EndGame cleared them.
    Ovak::DelayLocalAction(Ovak::Action(&m, &Marker::Run), 5);
    Ovak::DelaySynchronizedAction(Ovak::Action(&m, &Marker::Run), 5);

    Ovak::EndGame(false);
    EXPECT_FALSE(Ovak::gameRunning);
    EXPECT_FALSE(Ovak::newRoundCasted);
    EXPECT_EQ(Ovak::timeScale, config->_gameSpeed);
    EXPECT_TRUE(Ovak::delayedLocalActions.empty() && Ovak::delayedSynchronizedActions.empty());
    EXPECT_TRUE(Ovak::GameEngine && Ovak::battleGUI);

    // Leaving a screen while no game runs ends the remaining battle.
    Ovak::HideScreen(nullptr);
    EXPECT_FALSE(Ovak::GameEngine);
    EXPECT_FALSE(Ovak::battleGUI);
    // The battle's root object must really be destroyed, not just forgotten by the hub.
    EXPECT_TRUE(game.IsDestroyed());
}

// Ovak::GameEngine is never set here. The overlay and the debug texts have to be removed without
// depending on it.
TEST_F(GameStepTest, KillingWithoutABattleRootStillRemovesTheOverlayAndTheDebugTexts)
{
    Ovak::battleGUI = &Platform::SceneObject::Create("BattleGUI").AddComponent<JournalScreen>();
    Platform::SceneObject& text = Platform::SceneObject::Create("Debugger1", nullptr, true);
    Ovak::debugger1 = &text.AddComponent<Platform::Text>();
    Journal().clear();
    Ovak::EndGame(true);
    // The overlay gets its OnHide before it goes; "screen" is the label a JournalScreen has by
    // default.
    EXPECT_EQ(Journal(), std::vector<std::string>{"screen:hide"});
    EXPECT_FALSE(Ovak::battleGUI);
    EXPECT_TRUE(text.IsDestroyed());
}

TEST_F(GameStepTest, AScreenThatFadesOutIsReplacedHalfTheFadeLaterWithTheEventSystemOff)
{
    config->gameGUI.mainMenuScreen = ScreenTemplate("main", true, true);
    Ovak::ShowScreen(ScreenTemplate("intro", true, true));
    // Kept only to compare addresses, to prove that the old screen is still current during the
    // fade.
    Ovak3D::OvakScreen* intro = Ovak::currentScreen.Get();
    Journal().clear();

    Ovak::StartMainMenuScreen(1.0f); // 0.5 s out, then 0.5 s in: 30 frames at 60 fps
    EXPECT_FALSE(Ovak::eventSystem->enabled());
    // Half of the 1 s fade is 0.5 s, or 30 steps of 1/60 s. After 29 the intro must still be
    // there; the next call swaps the screens and turns the event system back on.
    for (int i = 0; i < 29; ++i)
        Ovak::ExecuteLocalDelayedActions();
    EXPECT_EQ(Ovak::currentScreen.Get(), intro);
    Ovak::ExecuteLocalDelayedActions();
    EXPECT_TRUE(Ovak::eventSystem->enabled());
    EXPECT_EQ(Journal(), (std::vector<std::string>{"intro:hide", "main:show"}));
    ASSERT_NE(Ovak3D::CameraFade::existing(), nullptr);
    // Alpha falls from 1 to 0 in 0.5 s, which is -1 / 0.5 = -2 per second.
    EXPECT_FLOAT_EQ(Ovak3D::CameraFade::existing()->m_DeltaColor.a, -2.0f); // a fade-in over 0.5 s
}

// No intro is configured, so StartIntroScreen goes straight on to the main menu.
TEST_F(GameStepTest, WithoutAnIntroTheMainMenuShowsAtOnceAndAMissingMenuIsOneError)
{
    config->gameGUI.mainMenuScreen = ScreenTemplate("main", false, false);
    Ovak::StartIntroScreen(0);
    EXPECT_EQ(Journal(), std::vector<std::string>{"main:show"});

    config->gameGUI.mainMenuScreen = nullptr;
    Log::Capture log;
    Ovak::StartMainMenuScreen(0);
    EXPECT_TRUE(
        log.Contains("Main Menu Screen not found! Make sure you have set the prefab correctly in the Global Editor",
                     Log::Level::Error));
    // The journal was not cleared in between, so "main:show" is from the first half. The current
    // screen is hidden even though there is no template to replace it.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"main:show", "main:hide"}));
}

// Keeps both arguments of each announcement, so that the pairs can be checked after all the
// changes.
struct ScreenListener
{
    std::vector<std::pair<Ovak3D::OvakScreen*, Platform::Template*>> changes;
    void OnChanged(Ovak3D::OvakScreen* previous, Platform::Template* next) { changes.emplace_back(previous, next); }
};

TEST_F(GameStepTest, TheScreenChangeIsAnnouncedWithThePreviousScreenAndTheTemplate)
{
    ScreenListener listener;
    Ovak::OnScreenChanged.Subscribe(&listener, &ScreenListener::OnChanged);
    // Holding both templates here keeps the addresses compared below valid.
    const auto first = ScreenTemplate("first", false, false), second = ScreenTemplate("second", false, false);
    Ovak::ShowScreen(first);
    Ovak3D::OvakScreen* shown = Ovak::currentScreen.Get();
    Ovak::ShowScreen(second);
    ASSERT_EQ(listener.changes.size(), 2u);
    // No screen came before the first one. The cast gives make_pair the pointer type; a bare
    // nullptr would yield a pair of another type.
    EXPECT_EQ(listener.changes[0], std::make_pair(static_cast<Ovak3D::OvakScreen*>(nullptr), first.get()));
    EXPECT_EQ(listener.changes[1], std::make_pair(shown, second.get()));
    EXPECT_EQ(Ovak::currentScreen->transform().parent(), &Ovak::canvas->transform());
}

} // namespace
