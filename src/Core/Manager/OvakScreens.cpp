// Screen switching: showing and hiding screens, and the screen changes the hub's start-up and the end of a game
// make. Each change is three stages: Start<X>() takes the configured fade, Start<X>(fadeTime) fades the current
// screen out over half of it with the event system off, then _Start<X>(fadeTime / 2) replaces the screen and fades
// the new one in over the other half.
#include <memory>
#include <vector>

#include "Core/Camera/CameraFade.h"
#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/Template.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/EventSystem.h"

using FPLibrary::Fix64;

namespace {

// Called back a local delayed action later: the event system comes back and the second stage runs.
struct SecondStage;

// Second stages waiting for their delayed action (local actions are never copied into a stored frame).
std::vector<std::unique_ptr<SecondStage>>& PendingStages()
{
    static std::vector<std::unique_ptr<SecondStage>> stages;
    return stages;
}

struct SecondStage
{
    void (*stage)(float) = nullptr;
    float fadeTime = 0;
    void Run()
    {
        if (Ovak::eventSystem)
            Ovak::eventSystem->SetEnabled(true);
        stage(fadeTime);
        auto& pending = PendingStages();
        std::erase_if(pending, [this](const std::unique_ptr<SecondStage>& s) { return s.get() == this; });
    }
};

float ScreenFadeDuration()
{
    return float(Ovak::config->gameGUI.screenFadeDuration);
}

// The first stage: with a current screen that fades out, fade to `color` over half the time with the event system
// off and run `stage` after it; otherwise run `stage` at once. Either way the second stage gets half the time.
void FadeOutThen(float fadeTime, glm::vec4 color, void (*stage)(float))
{
    const float half = fadeTime * 0.5f;
    if (Ovak::currentScreen && Ovak::currentScreen->hasFadeOut) {
        if (Ovak::eventSystem)
            Ovak::eventSystem->SetEnabled(false);
        Ovak3D::CameraFade::StartAlphaFade(color, false, half, 0);
        auto& pending = PendingStages();
        pending.push_back(std::make_unique<SecondStage>(SecondStage{stage, half}));
        Ovak::DelayLocalAction(Ovak::Action(pending.back().get(), &SecondStage::Run), Fix64(fadeTime) / Fix64(2));
        return;
    }
    stage(half);
}

// Shows `screenTemplate` and fades it in over `fadeTime` when it fades in, else at once.
void ShowAndFadeIn(const std::shared_ptr<Platform::Template>& screenTemplate, float fadeTime)
{
    Ovak::ShowScreen(screenTemplate);
    const bool fadesIn = Ovak::currentScreen && Ovak::currentScreen->hasFadeIn;
    Ovak3D::CameraFade::StartAlphaFade(Ovak::config->gameGUI.screenFadeColor, true, fadesIn ? fadeTime : 0.0f, 0);
}

} // namespace

void Ovak::ShowScreen(const std::shared_ptr<Platform::Template>& screen, Action nextScreenAction)
{
    (void)nextScreenAction; // story screens take it; they come with the story screens
    if (!screen)
        return;
    if (OnScreenChanged.HasSubscribers())
        OnScreenChanged.Raise(currentScreen.Get(), screen.get());
    Platform::Transform* parent = canvas ? &canvas->transform() : nullptr;
    Platform::SceneObject& copy = Platform::Instantiate(*screen);
    copy.transform().SetParent(parent, false);
    currentScreen = copy.GetComponent<Ovak3D::OvakScreen>();
    if (currentScreen)
        currentScreen->OnShow();
}

void Ovak::HideScreen(Ovak3D::OvakScreen* screen)
{
    if (screen) {
        screen->OnHide();
        Platform::Destroy(&screen->gameObject());
    }
    if (!gameRunning && GameEngine)
        EndGame(true);
}

void Ovak::StartIntroScreen()
{
    StartIntroScreen(ScreenFadeDuration());
}

void Ovak::StartIntroScreen(float fadeTime)
{
    FadeOutThen(fadeTime, config->gameGUI.screenFadeColor, &Ovak::_StartIntroScreen);
}

void Ovak::_StartIntroScreen(float fadeTime)
{
    HideScreen(currentScreen.Get());
    if (!config->gameGUI.introScreen) {
        _StartMainMenuScreen(fadeTime);
        return;
    }
    ShowAndFadeIn(config->gameGUI.introScreen, fadeTime);
}

void Ovak::StartMainMenuScreen()
{
    StartMainMenuScreen(ScreenFadeDuration());
}

void Ovak::StartMainMenuScreen(float fadeTime)
{
    FadeOutThen(fadeTime, config->gameGUI.screenFadeColor, &Ovak::_StartMainMenuScreen);
}

void Ovak::_StartMainMenuScreen(float fadeTime)
{
    HideScreen(currentScreen.Get());
    if (!config->gameGUI.mainMenuScreen) {
        Log::Error("Main Menu Screen not found! Make sure you have set the prefab correctly in the Global Editor");
        return;
    }
    ShowAndFadeIn(config->gameGUI.mainMenuScreen, fadeTime);
}

void Ovak::StartLoadingBattleScreen()
{
    StartLoadingBattleScreen(ScreenFadeDuration());
}

void Ovak::StartLoadingBattleScreen(float fadeTime)
{
    FadeOutThen(fadeTime, config->gameGUI.screenFadeColor, &Ovak::_StartLoadingBattleScreen);
}

void Ovak::_StartLoadingBattleScreen(float fadeTime)
{
    HideScreen(currentScreen.Get());
    EndGame(true);
    if (!config->gameGUI.loadingBattleScreen) {
        Log::Info("Loading Battle Screen not found! Make sure you have set the prefab correctly in the Global Editor");
        _StartGame(float(config->gameGUI.gameFadeDuration));
        return;
    }
    ShowAndFadeIn(config->gameGUI.loadingBattleScreen, fadeTime);
}
