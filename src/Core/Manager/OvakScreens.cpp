// Screen switching: showing and hiding screens, and the family of screen changes. Each change is three stages:
// Start<X>() takes the configured fade, Start<X>(fadeTime) fades the current screen out over half of it with the
// event system off, then _Start<X>(fadeTime / 2) replaces the screen and fades the new one in over the other half.
// The changes differ only in their template, their message when it is missing, the screen shown instead, the
// network gate and the action a story screen runs when it is left: one table row each (ScreenRoutes below).
#include <list>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "Core/Camera/CameraFade.h"
#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Core/UI/Base/StoryModeScreen.h"
#include "Platform/Assets/AssetDatabase.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"

using FPLibrary::Fix64;
using ScreenTemplate = Ovak::ScreenTemplate;

namespace {

// A stage that runs later with the fade time (and the screen) it was given: the second stage of a change, after
// its local delayed action, and the next action of a story screen. Kept here until they run (neither is ever
// copied into a stored frame).
struct LaterStage
{
    // Each Of() sets one of these three pointers, and Run() calls the first that is not null.
    // `screen` goes with screenStage and `number` with numberStage.
    void (*stage)(float) = nullptr;
    void (*screenStage)(const ScreenTemplate&, float) = nullptr;
    void (*numberStage)(int32_t, float) = nullptr;
    ScreenTemplate screen;
    int32_t number = 0;
    float fadeTime = 0;
    bool enablesEvents = false; // a second stage brings the event system back first

    void Run();

    static LaterStage Of(void (*stage)(float))
    {
        LaterStage s;
        s.stage = stage;
        return s;
    }
    static LaterStage Of(void (*stage)(const ScreenTemplate&, float), ScreenTemplate screen)
    {
        LaterStage s;
        s.screenStage = stage;
        s.screen = std::move(screen);
        return s;
    }
    static LaterStage Of(void (*stage)(int32_t, float), int32_t number)
    {
        LaterStage s;
        s.numberStage = stage;
        s.number = number;
        return s;
    }
};

// A list, because queued actions hold the address of their element: adding or erasing other
// elements must not move it.
std::list<LaterStage>& LaterStages()
{
    static std::list<LaterStage> stages;
    return stages;
}

void LaterStage::Run()
{
    // Events come back before the stage runs, so input works again even when the stage ends
    // without showing a screen.
    if (enablesEvents && Ovak::eventSystem)
        Ovak::eventSystem->SetEnabled(true);
    // Copy before the stage runs: the stage may queue more stages, and this one is dropped afterwards.
    const LaterStage self = *this;
    // Matches by address, since two queued stages may hold equal values. This object is destroyed
    // here, so the code below must use `self` and no member.
    std::erase_if(LaterStages(), [this](const LaterStage& s) { return &s == this; });
    if (self.stage)
        self.stage(self.fadeTime);
    else if (self.screenStage)
        self.screenStage(self.screen, self.fadeTime);
    else if (self.numberStage)
        self.numberStage(self.number, self.fadeTime);
}

// Queues the stage and returns an action bound to the queued element, which stays in the list
// until the action runs. The new element is the last one, and ShowAndFadeIn counts on that.
Ovak::Action Later(LaterStage stage)
{
    LaterStages().push_back(std::move(stage));
    return Ovak::Action(&LaterStages().back(), &LaterStage::Run);
}

float ScreenFadeDuration()
{
    return float(Ovak::config->gameGUI.screenFadeDuration);
}

// The first stage: with a current screen that fades out, fade it out over half the time with the event system
// off and run `second` after it; otherwise run `second` at once. Either way the second stage gets half the time.
void FadeOutThen(float fadeTime, LaterStage second)
{
    // Both halves come from this split: with a fadeTime of 1, the fade-out takes 0.5, the delay
    // below is 0.5 and the second stage receives 0.5.
    second.fadeTime = fadeTime * 0.5f;
    if (Ovak::currentScreen && Ovak::currentScreen->hasFadeOut) {
        if (Ovak::eventSystem)
            Ovak::eventSystem->SetEnabled(false);
        Ovak3D::CameraFade::StartAlphaFade(Ovak::config->gameGUI.screenFadeColor, false, second.fadeTime, 0);
        // Set only on the path that switched the event system off; a stage run at once leaves it
        // as it is.
        second.enablesEvents = true;
        // The delay equals the length of the fade-out, so the old screen is replaced when the fade
        // has finished. `second` is moved from here and must not be read afterwards.
        Ovak::DelayLocalAction(Later(std::move(second)), Fix64(fadeTime) / Fix64(2));
        return;
    }
    // Without a fade-out the stage is called directly and does not enter the queue. The last
    // branch calls numberStage without a test, so `second` must carry one of the three functions.
    if (second.stage)
        second.stage(second.fadeTime);
    else if (second.screenStage)
        second.screenStage(second.screen, second.fadeTime);
    else
        second.numberStage(second.number, second.fadeTime);
}

void FadeOutThen(float fadeTime, void (*stage)(float))
{
    FadeOutThen(fadeTime, LaterStage::Of(stage));
}

enum class Level
{
    Silent,
    Info,
    Warning,
    Error
};

enum class Gate
{
    None,
    Network,          // a network add-on
    AnyNetwork,       // a network or a local-wireless add-on
    NetworkNoFallback // a network add-on; a closed gate ends the change
};

// One screen change: where its template comes from and what happens without it.
struct ScreenRoute
{
    // A function instead of a stored template, so the configuration is read when the change
    // happens and not when these constants are initialised.
    ScreenTemplate (*screen)();
    Level level;
    const char* message;
    void (*fallback)(float); // run after the message, with the same fade; null: the change ends
    Gate gate = Gate::None;
    void (*next)(float) = nullptr; // what a story screen does when it is left
};

std::string NotFound(const char* what)
{
    return std::string(what) + " not found! Make sure you have set the prefab correctly in the Global Editor";
}

// The message is passed as an argument to "{}", so braces inside it are not read as format fields.
void Report(Level level, const std::string& message)
{
    switch (level) {
    case Level::Silent:
        break;
    case Level::Info:
        Log::Info("{}", message);
        break;
    case Level::Warning:
        Log::Warning("{}", message);
        break;
    case Level::Error:
        Log::Error("{}", message);
        break;
    }
}

// Network and NetworkNoFallback open under the same condition. They differ in Route(), in what
// follows a closed gate.
bool GateOpen(Gate gate)
{
    switch (gate) {
    case Gate::None:
        return true;
    case Gate::Network:
    case Gate::NetworkNoFallback:
        return Ovak::IsNetworkAddonInstalled;
    case Gate::AnyNetwork:
        return Ovak::IsNetworkAddonInstalled || Ovak::IsBluetoothAddonInstalled;
    }
    return true;
}

// Shows `screenTemplate` with `next` (a stage that takes the fade) as its next action, and fades it in over
// `fadeTime` when it fades in. A screen without a fade-in passes 0 on to its next action.
void ShowAndFadeIn(const ScreenTemplate& screenTemplate, float fadeTime, LaterStage next = {})
{
    // A route without a next step arrives here as a LaterStage with three null pointers. Nothing
    // is queued for it, and the screen gets an empty action.
    const bool hasNext = next.stage || next.screenStage || next.numberStage;
    Ovak::Action action;
    LaterStage* pending = nullptr;
    if (hasNext) {
        action = Later(std::move(next));
        // Kept so that the fade time can be filled in below: whether the new screen fades in is
        // known only once ShowScreen has created it.
        pending = &LaterStages().back();
    }
    // Must come before the hasFadeIn test, because it replaces currentScreen with the new copy.
    Ovak::ShowScreen(screenTemplate, action);
    const bool fadesIn = Ovak::currentScreen && Ovak::currentScreen->hasFadeIn;
    // The zero goes to both the camera fade and the next action. With a fade-in, a fadeTime of 0.5
    // is kept, and a next action such as StartCreditsScreen(0.5) splits it again into 0.25 and
    // 0.25.
    if (!fadesIn)
        fadeTime = 0;
    if (pending)
        pending->fadeTime = fadeTime;
    Ovak3D::CameraFade::StartAlphaFade(Ovak::config->gameGUI.screenFadeColor, true, fadeTime, 0);
}

// The second stage of a routed change.
void Route(const ScreenRoute& route, const std::string& message, float fadeTime)
{
    // The old screen goes before the template is looked up, so a change that ends early below
    // leaves no old screen behind. A null current screen is accepted.
    Ovak::HideScreen(Ovak::currentScreen.Get());
    const ScreenTemplate screen = route.screen();
    // The template is tested before the gate, so a missing template is reported and takes the
    // row's fallback even where the gate is closed.
    if (!screen) {
        Report(route.level, message);
        // The fallback receives the time that is already halved. Most rows name a _Start function
        // here, which replaces the screen without another fade-out.
        if (route.fallback)
            route.fallback(fadeTime);
        return;
    }
    if (!GateOpen(route.gate)) {
        Log::Warning("Network Addon not found!");
        // NetworkNoFallback stops here with the old screen hidden and no new one shown; the other
        // gates go on to the main menu.
        if (route.gate != Gate::NetworkNoFallback)
            Ovak::_StartMainMenuScreen(fadeTime);
        return;
    }
    ShowAndFadeIn(screen, fadeTime, LaterStage::Of(route.next));
}

const Ovak3D::GameGUI& Gui()
{
    return Ovak::config->gameGUI;
}

// Null when no character story is set. The route treats that like a missing template and goes on
// to its fallback.
ScreenTemplate StoryOpening()
{
    const auto& story = Ovak::storyMode.characterStory;
    return story ? story->opening : nullptr;
}

ScreenTemplate StoryEnding()
{
    const auto& story = Ovak::storyMode.characterStory;
    return story ? story->ending : nullptr;
}

// Null for an index past the end. An entry inside the range may be null as well, so callers test
// the result either way.
ScreenTemplate CustomScreenAt(size_t index)
{
    const auto& screens = Gui().customScreens;
    return index < screens.size() ? screens[index] : nullptr;
}

// Whether a copy of `screen` carries a component of `type` on its root (its own components or its template's).
bool RootCarries(const nlohmann::json& node, const Reflect::TypeInfo& type, int depth = 0)
{
    // Entries that are not objects with a string "type" are skipped instead of failing, as json
    // access with the wrong type would throw.
    if (const auto it = node.find("components"); it != node.end() && it->is_array())
        for (const auto& component : *it) {
            if (!component.is_object() || !component.contains("type") || !component["type"].is_string())
                continue;
            // Walks up the base types, so a component derived from `type` counts too. A name that
            // FindType does not know gives null, and the loop body does not run.
            for (const Reflect::TypeInfo* t = Reflect::FindType(component["type"].get<std::string>()); t; t = t->base)
                if (t == &type)
                    return true;
        }
    // The root may itself be a copy of another template, whose own components are then searched.
    // The depth limit ends the search if templates refer to each other in a circle: templates are
    // loaded at depths 0 to 15, and at 16 only the components are looked at.
    if (const auto it = node.find("template"); it != node.end() && it->is_string() && depth < 16) {
        auto inner = Platform::AssetDatabase::Main().Load<Platform::Template>(it->get<std::string>());
        if (inner && inner->tree)
            return RootCarries(*static_cast<const nlohmann::json*>(inner->tree.get()), type, depth + 1);
    }
    return false;
}

// Versus mode uses the configured selection screen. Other modes use custom screen 0, but only if
// its root carries a CharacterSelectionScreen; otherwise the result is null and the route logs an
// error. The game mode must therefore be set before the change reaches its second stage.
ScreenTemplate CharacterSelectionTemplate()
{
    if (Ovak::gameMode == Ovak3D::GameMode::VersusMode)
        return Gui().characterSelectionScreen;
    ScreenTemplate custom = CustomScreenAt(0);
    if (!custom || !custom->tree)
        return nullptr;
    const auto& tree = *static_cast<const nlohmann::json*>(custom->tree.get());
    // The selection screens live with the game's templates; their type is known by name.
    const Reflect::TypeInfo* selection = Reflect::FindType("CharacterSelectionScreen");
    return selection && RootCarries(tree, *selection) ? custom : nullptr;
}

// clang-format off
const ScreenRoute MainMenuRoute{[] { return Gui().mainMenuScreen; }, Level::Error, nullptr, nullptr};
// The intro is optional: a missing one logs nothing and the main menu takes its place.
const ScreenRoute IntroRoute{[] { return Gui().introScreen; }, Level::Silent, nullptr, &Ovak::_StartMainMenuScreen};
const ScreenRoute CreditsRoute{[] { return Gui().creditsScreen; }, Level::Info, nullptr, nullptr};
const ScreenRoute OptionsRoute{[] { return Gui().optionsScreen; }, Level::Error, nullptr, nullptr};
// The shop is custom screen 1. Index 0 is the one CharacterSelectionTemplate reads, so the order
// of the configured list matters.
const ScreenRoute ShopRoute{[] { return CustomScreenAt(1); }, Level::Error, nullptr, nullptr};
const ScreenRoute StageSelectionRoute{[] { return Gui().stageSelectionScreen; }, Level::Error, nullptr, nullptr};
const ScreenRoute CharacterSelectionRoute{&CharacterSelectionTemplate, Level::Error, nullptr, nullptr};
// Without a versus screen the change becomes player versus player, which starts a full change of
// its own. StartVersusModeScreen(1) passes 0.5 to this fallback, and the character selection's
// second stage then gets 0.25.
const ScreenRoute VersusModeRoute{[] { return Gui().versusModeScreen; }, Level::Info, nullptr,
                                  [](float f) { Ovak::StartPlayerVersusPlayer(f); }};
const ScreenRoute ChallengeModeRoute{[] { return Gui().challengeModeScreen; }, Level::Info, nullptr, nullptr};
const ScreenRoute VersusAfterBattleRoute{[] { return Gui().versusModeAfterBattleScreen; }, Level::Info, nullptr,
                                         &Ovak::_StartMainMenuScreen};
const ScreenRoute OnlineAfterBattleRoute{[] { return Gui().onlineModeAfterBattleScreen; }, Level::Info, nullptr,
                                         &Ovak::_StartMainMenuScreen};
const ScreenRoute ChallengeAfterBattleRoute{[] { return Gui().challengeModeAfterBattleScreen; }, Level::Info, nullptr,
                                            &Ovak::_StartMainMenuScreen};
const ScreenRoute ContinueRoute{[] { return Gui().storyModeContinueScreen; }, Level::Info, nullptr,
                                &Ovak::_StartMainMenuScreen};
// The two ways to the main menu differ: the fallback calls the second stage directly, as nothing
// was shown, while leaving the screen runs the full change so that it can fade out first.
const ScreenRoute GameOverRoute{[] { return Gui().storyModeGameOverScreen; }, Level::Info, nullptr,
                                &Ovak::_StartMainMenuScreen, Gate::None,
                                [](float f) { Ovak::StartMainMenuScreen(f); }};
// Congratulations lead to the ending and the ending to the credits, whether each screen is shown
// and left or is missing. The credits row has neither a fallback nor a next step, so the chain
// stops there.
const ScreenRoute CongratulationsRoute{[] { return Gui().storyModeCongratulationsScreen; }, Level::Info, nullptr,
                                       &Ovak::_StartStoryModeEndingScreen, Gate::None,
                                       [](float f) { Ovak::StartStoryModeEndingScreen(f); }};
const ScreenRoute EndingRoute{&StoryEnding, Level::Info, nullptr, &Ovak::_StartCreditsScreen, Gate::None,
                              [](float f) { Ovak::StartCreditsScreen(f); }};
// Both paths lead to the story battle, so a story without an opening starts its battle directly.
const ScreenRoute OpeningRoute{&StoryOpening, Level::Info, nullptr, [](float f) { Ovak::_StartStoryModeBattle(f); },
                               Gate::None, [](float f) { Ovak::StartStoryModeBattle(f); }};
// In the gated rows up to the network options screen, a missing template and a closed gate end in
// the same place, the main menu.
const ScreenRoute HostGameRoute{[] { return Gui().hostGameScreen; }, Level::Error, nullptr,
                                &Ovak::_StartMainMenuScreen, Gate::Network};
const ScreenRoute JoinGameRoute{[] { return Gui().joinGameScreen; }, Level::Error, nullptr,
                                &Ovak::_StartMainMenuScreen, Gate::Network};
const ScreenRoute SearchMatchRoute{[] { return Gui().randomMatchScreen; }, Level::Error, nullptr,
                                   &Ovak::_StartMainMenuScreen, Gate::Network};
const ScreenRoute RoomMatchRoute{[] { return Gui().roomMatchScreen; }, Level::Error, nullptr,
                                 &Ovak::_StartMainMenuScreen, Gate::Network};
const ScreenRoute ConnectionLostRoute{[] { return Gui().connectionLostScreen; }, Level::Error, nullptr,
                                      &Ovak::_StartMainMenuScreen, Gate::Network};
const ScreenRoute BluetoothHostRoute{[] { return Gui().bluetoothHostGameScreen; }, Level::Error, nullptr,
                                     &Ovak::_StartMainMenuScreen, Gate::Network};
const ScreenRoute BluetoothJoinRoute{[] { return Gui().bluetoothJoinGameScreen; }, Level::Error, nullptr,
                                     &Ovak::_StartMainMenuScreen, Gate::Network};
// This screen and the network options also open with just the local-wireless add-on; the host,
// join and match screens need the network add-on.
const ScreenRoute NetworkConnectionRoute{[] { return Gui().networkConnectionScreen; }, Level::Error, nullptr,
                                         &Ovak::_StartMainMenuScreen, Gate::AnyNetwork};
const ScreenRoute NetworkOptionsRoute{[] { return Gui().networkOptionsScreen; }, Level::Error, nullptr,
                                      &Ovak::_StartMainMenuScreen, Gate::AnyNetwork};
const ScreenRoute BluetoothGameRoute{[] { return Gui().bluetoothGameScreen; }, Level::Error, nullptr, nullptr,
                                     Gate::NetworkNoFallback};
// clang-format on

const std::string AfterBattleMissing =
    "Versus Mode \"After Battle\" Screen not found! Make sure you have set the prefab correctly in the Global Editor";

} // namespace

// ---- the two primitives -------------------------------------------------------------------------------------------

void Ovak::ShowScreen(const std::shared_ptr<Platform::Template>& screen, Action nextScreenAction)
{
    // A null template changes nothing: subscribers are not told and currentScreen keeps its value.
    if (!screen)
        return;
    // Raised before currentScreen is replaced, so subscribers receive the screen being left
    // together with the template of the coming one.
    if (OnScreenChanged.HasSubscribers())
        OnScreenChanged.Raise(currentScreen.Get(), screen.get());
    Platform::Transform* parent = canvas ? &canvas->transform() : nullptr;
    Platform::SceneObject& copy = Platform::Instantiate(*screen, parent);
    // Becomes empty when the copy has no OvakScreen component. The copy stays in the scene, but
    // OnShow is not called, and ShowAndFadeIn then treats it as a screen without a fade-in.
    currentScreen = copy.GetComponent<Ovak3D::OvakScreen>();
    if (!currentScreen)
        return;
    // Only story screens hold a next action; for other screens the argument is dropped. It is set
    // before OnShow, so the screen already has it when it is shown.
    if (auto* story = dynamic_cast<Ovak3D::StoryModeScreen*>(currentScreen.Get()))
        story->nextScreenAction = nextScreenAction;
    currentScreen->OnShow();
}

void Ovak::HideScreen(Ovak3D::OvakScreen* screen)
{
    // OnHide runs while the object still exists, and the whole game object is destroyed, not just
    // its screen component.
    if (screen && !screen->IsDestroyed()) {
        screen->OnHide();
        Platform::Destroy(&screen->gameObject());
    }
    // Does not depend on `screen`: even with null, an engine left over from a battle that is no
    // longer running is ended here. Changes started after a battle thus clean it up through their
    // second stage.
    if (!gameRunning && GameEngine)
        EndGame(true);
}

// ---- template accessors -------------------------------------------------------------------------------------------

// clang-format off
Ovak::ScreenTemplate Ovak::GetIntroScreen() { return Gui().introScreen; }
Ovak::ScreenTemplate Ovak::GetCreditsScreen() { return Gui().creditsScreen; }
// Returns the configured versus screen in every game mode. The screen change itself asks
// CharacterSelectionTemplate, which chooses by mode.
Ovak::ScreenTemplate Ovak::GetCharacterSelectionScreen() { return Gui().characterSelectionScreen; }
Ovak::ScreenTemplate Ovak::GetLoadingBattleScreen() { return Gui().loadingBattleScreen; }
Ovak::ScreenTemplate Ovak::GetMainMenuScreen() { return Gui().mainMenuScreen; }
Ovak::ScreenTemplate Ovak::GetOptionsScreen() { return Gui().optionsScreen; }
Ovak::ScreenTemplate Ovak::GetStageSelectionScreen() { return Gui().stageSelectionScreen; }
Ovak::ScreenTemplate Ovak::GetStoryModeCongratulationsScreen() { return Gui().storyModeCongratulationsScreen; }
Ovak::ScreenTemplate Ovak::GetStoryModeContinueScreen() { return Gui().storyModeContinueScreen; }
Ovak::ScreenTemplate Ovak::GetStoryModeGameOverScreen() { return Gui().storyModeGameOverScreen; }
Ovak::ScreenTemplate Ovak::GetVersusModeAfterBattleScreen() { return Gui().versusModeAfterBattleScreen; }
Ovak::ScreenTemplate Ovak::GetVersusModeScreen() { return Gui().versusModeScreen; }
Ovak::ScreenTemplate Ovak::GetConnectionLostScreen() { return Gui().connectionLostScreen; }
Ovak::ScreenTemplate Ovak::GetBluetoothGameScreen() { return Gui().bluetoothGameScreen; }
Ovak::ScreenTemplate Ovak::GetHostGameScreen() { return Gui().hostGameScreen; }
Ovak::ScreenTemplate Ovak::GetJoinGameScreen() { return Gui().joinGameScreen; }
// Gives the room match template, the same one that RoomMatchRoute shows.
Ovak::ScreenTemplate Ovak::GetNetworkGameScreen() { return Gui().roomMatchScreen; }
Ovak::ScreenTemplate Ovak::GetBattleGUI() { return Gui().battleGUI; }
// clang-format on

// ---- the family ---------------------------------------------------------------------------------------------------

// The three stages of a change whose second stage is a table row with its message: Start<X>() passes
// `defaultFade`, Start<X>(fadeTime) runs `before` and then fades out.
#define OVAK_ROUTED_CHANGE_WITH(X, route, message, defaultFade, before)                                                \
    void Ovak::Start##X()                                                                                              \
    {                                                                                                                  \
        Start##X(defaultFade);                                                                                         \
    }                                                                                                                  \
    void Ovak::Start##X(float fadeTime)                                                                                \
    {                                                                                                                  \
        before;                                                                                                        \
        FadeOutThen(fadeTime, &Ovak::_Start##X);                                                                       \
    }                                                                                                                  \
    void Ovak::_Start##X(float fadeTime)                                                                               \
    {                                                                                                                  \
        Route(route, message, fadeTime);                                                                               \
    }
// ScreenFadeDuration() is expanded inside Start<X>(), so the configured fade is read at each call.
// `(void)0` fills the place of `before` with a statement that does nothing.
#define OVAK_ROUTED_CHANGE(X, route, message) OVAK_ROUTED_CHANGE_WITH(X, route, message, ScreenFadeDuration(), (void)0)

// The message expression is also expanded into _Start<X>, so NotFound builds its text on each
// change, whether or not it is logged.
OVAK_ROUTED_CHANGE(MainMenuScreen, MainMenuRoute, NotFound("Main Menu Screen"))
OVAK_ROUTED_CHANGE(IntroScreen, IntroRoute, "")
OVAK_ROUTED_CHANGE(CreditsScreen, CreditsRoute, NotFound("Credits screen"))
OVAK_ROUTED_CHANGE(OptionsScreen, OptionsRoute, NotFound("Options Screen"))
OVAK_ROUTED_CHANGE(ShopScreen, ShopRoute, NotFound("Options Screen"))
OVAK_ROUTED_CHANGE(StageSelectionScreen, StageSelectionRoute, NotFound("Stage Selection Screen"))
OVAK_ROUTED_CHANGE(CharacterSelectionScreen, CharacterSelectionRoute, NotFound("Character Selection Screen"))
OVAK_ROUTED_CHANGE(StoryModeContinueScreen, ContinueRoute, NotFound("Continue Screen"))
OVAK_ROUTED_CHANGE(StoryModeGameOverScreen, GameOverRoute, NotFound("Game Over Screen"))
OVAK_ROUTED_CHANGE(StoryModeCongratulationsScreen, CongratulationsRoute, NotFound("Congratulations Screen"))
OVAK_ROUTED_CHANGE(StoryModeEndingScreen, EndingRoute, NotFound("Ending Screen"))
OVAK_ROUTED_CHANGE(StoryModeOpeningScreen, OpeningRoute, NotFound("Opening Screen"))
OVAK_ROUTED_CHANGE(HostGameScreen, HostGameRoute, NotFound("Host Game Screen"))
OVAK_ROUTED_CHANGE(JoinGameScreen, JoinGameRoute, NotFound("Join To Game Screen"))
OVAK_ROUTED_CHANGE(SearchMatchScreen, SearchMatchRoute, NotFound("Random Match Screen"))
OVAK_ROUTED_CHANGE(RoomMatchScreen, RoomMatchRoute, NotFound("Room Match Screen"))
OVAK_ROUTED_CHANGE(ConnectionLostScreen, ConnectionLostRoute, NotFound("Connection Lost Screen"))
OVAK_ROUTED_CHANGE(BluetoothHostGameScreen, BluetoothHostRoute, NotFound("Host Game Screen"))
OVAK_ROUTED_CHANGE(BluetoothJoinGameScreen, BluetoothJoinRoute, NotFound("Join To Game Screen"))
OVAK_ROUTED_CHANGE(NetworkConnectionScreen, NetworkConnectionRoute, NotFound("Network Connection Screen"))
OVAK_ROUTED_CHANGE(NetworkOptionsScreen, NetworkOptionsRoute, NotFound("Network Options Screen"))
OVAK_ROUTED_CHANGE(BluetoothGameScreen, BluetoothGameRoute, NotFound("Bluetooth Game Screen"))

// Versus mode is set before the change, so that a screen shown on the way reads it.
OVAK_ROUTED_CHANGE_WITH(VersusModeScreen, VersusModeRoute, NotFound("Versus Mode Screen"), ScreenFadeDuration(),
                        gameMode = Ovak3D::GameMode::VersusMode)
OVAK_ROUTED_CHANGE_WITH(ChallengeModeScreen, ChallengeModeRoute, NotFound("Challenge Mode Screen"),
                        ScreenFadeDuration(), gameMode = Ovak3D::GameMode::VersusMode)

// The after-battle screens change with no fade by default; right after a battle there is no current screen, and
// the battle overlay's own fade-out setting decides.
OVAK_ROUTED_CHANGE_WITH(VersusModeAfterBattleScreen, VersusAfterBattleRoute, AfterBattleMissing, 0,
                        if (!currentScreen) currentScreen = battleGUI)
OVAK_ROUTED_CHANGE_WITH(OnlineModeAfterBattleScreen, OnlineAfterBattleRoute, AfterBattleMissing, 0, (void)0)
OVAK_ROUTED_CHANGE_WITH(ChallengeModeAfterBattleScreen, ChallengeAfterBattleRoute, AfterBattleMissing, 0, (void)0)

#undef OVAK_ROUTED_CHANGE
#undef OVAK_ROUTED_CHANGE_WITH

void Ovak::StartLoadingBattleScreen()
{
    StartLoadingBattleScreen(ScreenFadeDuration());
}

// Written out instead of being a table row, because its second stage also ends the running game
// and starts the battle itself when there is no loading screen.
void Ovak::StartLoadingBattleScreen(float fadeTime)
{
    FadeOutThen(fadeTime, &Ovak::_StartLoadingBattleScreen);
}

void Ovak::_StartLoadingBattleScreen(float fadeTime)
{
    HideScreen(currentScreen.Get());
    // HideScreen ends the game only when it is no longer running; this call covers a battle still
    // in progress, before the next one is loaded.
    EndGame(true);
    if (!Gui().loadingBattleScreen) {
        Log::Info("{}", NotFound("Loading Battle Screen"));
        // The battle starts with its own configured fade, not with the half passed in.
        _StartGame(float(Gui().gameFadeDuration));
        return;
    }
    ShowAndFadeIn(Gui().loadingBattleScreen, fadeTime);
}

// ---- story conversations and custom screens: the template comes with the call --------------------------------------

void Ovak::StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& screen)
{
    StartStoryModeConversationBeforeBattleScreen(screen, ScreenFadeDuration());
}

void Ovak::StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& screen, float fadeTime)
{
    // LaterStage keeps its own shared pointer to the template, so the caller's reference need not
    // outlive the delay.
    FadeOutThen(fadeTime, LaterStage::Of(&Ovak::_StartStoryModeConversationBeforeBattleScreen, screen));
}

void Ovak::_StartStoryModeConversationBeforeBattleScreen(const ScreenTemplate& screen, float fadeTime)
{
    HideScreen(currentScreen.Get());
    // Without a conversation the change goes straight to where leaving it would have led, with the
    // fade time it was given.
    if (!screen) {
        _StartLoadingBattleScreen(fadeTime);
        return;
    }
    ShowAndFadeIn(screen, fadeTime, LaterStage::Of([](float f) { Ovak::StartLoadingBattleScreen(f); }));
}

void Ovak::StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& screen)
{
    StartStoryModeConversationAfterBattleScreen(screen, ScreenFadeDuration());
}

void Ovak::StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& screen, float fadeTime)
{
    FadeOutThen(fadeTime, LaterStage::Of(&Ovak::_StartStoryModeConversationAfterBattleScreen, screen));
}

void Ovak::_StartStoryModeConversationAfterBattleScreen(const ScreenTemplate& screen, float fadeTime)
{
    HideScreen(currentScreen.Get());
    // Here the step after the conversation is the next story battle, not the loading screen as in
    // the variant before a battle. A missing template skips to it directly.
    if (!screen) {
        _StartStoryModeBattle(fadeTime);
        return;
    }
    ShowAndFadeIn(screen, fadeTime, LaterStage::Of([](float f) { Ovak::StartStoryModeBattle(f); }));
}

void Ovak::StartCustomScreen(int32_t screenId)
{
    StartCustomScreen(screenId, ScreenFadeDuration());
}

void Ovak::StartCustomScreen(int32_t screenId, float fadeTime)
{
    // Only the number is stored; the template is looked up in the second stage, after the
    // fade-out.
    FadeOutThen(fadeTime, LaterStage::Of(&Ovak::_StartCustomScreen, screenId));
}

void Ovak::_StartCustomScreen(int32_t screenId, float fadeTime)
{
    HideScreen(currentScreen.Get());
    // Negative ids are turned away before the conversion to size_t, where -1 would become the
    // largest value. Ids at or past the end of the list give null in CustomScreenAt.
    const ScreenTemplate screen = screenId >= 0 ? CustomScreenAt(static_cast<size_t>(screenId)) : nullptr;
    if (!screen) {
        Log::Info("Custom screen not found! Make sure you have set the prefab correctly under Global Editor -> GUI "
                  "Options -> Custom Interfaces");
        return;
    }
    ShowAndFadeIn(screen, fadeTime);
}

void Ovak::StartCustomScreen(const ScreenTemplate& customScreen)
{
    StartCustomScreen(customScreen, ScreenFadeDuration());
}

void Ovak::StartCustomScreen(const ScreenTemplate& customScreen, float fadeTime)
{
    // The typed pointer selects the overload that takes a template, as _StartCustomScreen also has
    // one that takes an id.
    void (*stage)(const ScreenTemplate&, float) = &Ovak::_StartCustomScreen;
    FadeOutThen(fadeTime, LaterStage::Of(stage, customScreen));
}

void Ovak::_StartCustomScreen(const ScreenTemplate& customScreen, float fadeTime)
{
    HideScreen(currentScreen.Get());
    // The old screen is already hidden here, so a null template ends the change with no screen
    // shown.
    if (!customScreen) {
        Log::Info("Custom screen not found!");
        return;
    }
    ShowAndFadeIn(customScreen, fadeTime);
}

// ---- mode starters ------------------------------------------------------------------------------------------------

void Ovak::StartPlayerVersusPlayer()
{
    StartPlayerVersusPlayer(ScreenFadeDuration());
}

// Sets the CPU flags before the change starts, so they are in place when the selection screen
// appears. The game mode is left as it was, and it decides which selection template is used.
void Ovak::StartPlayerVersusPlayer(float fadeTime)
{
    SetCPU(1, false);
    SetCPU(2, false);
    StartCharacterSelectionScreen(fadeTime);
}

void Ovak::StartPlayerVersusCpu()
{
    StartPlayerVersusCpu(ScreenFadeDuration());
}

// Player 2 is only flagged as CPU controlled; no AI source is chosen for it here.
void Ovak::StartPlayerVersusCpu(float fadeTime)
{
    SetCPU(1, false);
    SetCPU(2, true);
    StartCharacterSelectionScreen(fadeTime);
}

void Ovak::StartCpuVersusCpu()
{
    StartCpuVersusCpu(ScreenFadeDuration());
}

void Ovak::StartCpuVersusCpu(float fadeTime)
{
    SetCPU(1, true);
    SetCPU(2, true);
    StartCharacterSelectionScreen(fadeTime);
}

void Ovak::StartTrainingMode()
{
    StartTrainingMode(ScreenFadeDuration());
}

void Ovak::StartTrainingMode(float fadeTime)
{
    // Set before the selection change: in training mode CharacterSelectionTemplate takes custom
    // screen 0 instead of the versus selection screen.
    gameMode = Ovak3D::GameMode::TrainingMode;
    SetCPU(1, false);
    SetCPU(2, false);
    StartCharacterSelectionScreen(fadeTime);
}

void Ovak::StartChallengeMode(int32_t selectedChallenge)
{
    StartChallengeMode(ScreenFadeDuration(), selectedChallenge);
}

void Ovak::StartChallengeMode(float fadeTime, int32_t selectedChallenge)
{
    GetChallenge(selectedChallenge);
    gameMode = Ovak3D::GameMode::ChallengeMode;
    currentChallenge = selectedChallenge;
    // Mode and challenge number are stored before this call. A challenge has no character
    // selection, so the change goes directly to the loading screen.
    SetChallengeVariables(currentChallenge);
    StartLoadingBattleScreen(fadeTime);
}

void Ovak::StartTeamModeScreen()
{
    // The stored team mode is the last one passed to the overload below, so a call without
    // arguments repeats that choice.
    StartTeamModeScreen(config->SelectedTeamMode);
}

void Ovak::StartTeamModeScreen(int32_t teamMode)
{
    StartTeamModeScreen(ScreenFadeDuration(), teamMode);
}

void Ovak::StartTeamModeScreen(float fadeTime, int32_t teamMode)
{
    gameMode = Ovak3D::GameMode::VersusMode;
    // Stored before the fade, so the versus screen shown later finds the mode already set.
    config->SelectedTeamMode = teamMode;
    // Shares the second stage of the versus screen, and with it the VersusModeRoute row: if that
    // template is missing, this change also falls back to player versus player.
    FadeOutThen(fadeTime, &Ovak::_StartVersusModeScreen);
}
