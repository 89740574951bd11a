/*
 * Shows the main menu and turns its button presses into panel changes, a match start, a web page
 * or quitting. OnShow clears what the last match left in Ovak and updates the coins and the versus
 * button. Most buttons go through Press, which plays the sound and starts After, where the effect
 * follows once the delay has passed. The two direct match starters and showvictorypanel skip that
 * path and act at once.
 */
#include "UI_Templates/DefaultMainMenuScreen.h"

#include "Ads/AdvertisingFacade.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Components.h"
#include "Platform/Services/Application.h"
#include "Platform/Ui/Graphic.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/CustomCharacterSelection.h"
#include "Scripts/ResourceManager.h"
#include "UI_Templates/Analytics.h"
#include "UI_Templates/ScreenHelpers.h"

using ScreenHelpers::SetShown;

// Game mode and both players are cleared before EndGame, so no choice from the last match is
// carried into the next selection.
void DefaultMainMenuScreen::OnShow()
{
    MainMenuScreen::OnShow();
    Ovak::gameMode = Ovak3D::GameMode::None;
    Ovak::SetPlayer1(nullptr);
    Ovak::SetPlayer2(nullptr);
    Ovak::EndGame(true);
    ScreenHelpers::PlaceMainCamera(camerapos, camerarot);
    customCharacterSelection = ScreenHelpers::FindCompanion();
    ScreenHelpers::LoadBackdropScene();
    if (Platform::Camera* camera = Platform::Camera::main())
        camera->fieldOfView = 60;
    if (coinstxt && ResourceManager::Instance)
        coinstxt->text = std::to_string(ResourceManager::Instance->GetCoins());

    // Stays 0 without a companion, which leaves the versus button disabled. The companion checks
    // the unlocks before its list is counted, so a fighter bought since the last show is meant to
    // be included.
    size_t unlocked = 0;
    if (customCharacterSelection) {
        customCharacterSelection->CheckUnlockCharacters();
        unlocked = customCharacterSelection->GetUnlockedCharacterIndices().size();
    }
    Log::Info("unlocked Characters{}", unlocked);
    if (versusButton) {
        // A versus match needs two unlocked fighters. With 1 the button is disabled and its child
        // 1 is shown; with 2 it is enabled and child 1 is hidden.
        versusButton->SetInteractable(unlocked > 1);
        if (versusButton->transform().childCount() > 1)
            versusButton->transform().GetChild(1)->gameObject().SetActive(unlocked <= 1);
    }
    if (Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current()) {
        ads->HideBottomBanner();
        ads->ShowTopBanner();
    }
}

// Returns at once; the effect runs later from the routine.
void DefaultMainMenuScreen::Press(Effect effect)
{
    ButtonPressSound();
    StartRoutine(After(effect));
}

// The effect is passed by value, so the routine still has it when it resumes after the wait.
Platform::Routine DefaultMainMenuScreen::After(Effect effect)
{
    co_await Platform::Wait(buttonDelay);
    switch (effect) {
    case Effect::Fight:
        // Each panel case hides one panel and shows its counterpart, so the menu and the panel
        // opened from it are not up together.
        SetShown(mainmenuPanel, false);
        SetShown(modeselectionPanel, true);
        break;
    case Effect::Back:
        SetShown(modeselectionPanel, false);
        SetShown(mainmenuPanel, true);
        break;
    case Effect::Exit:
        SetShown(exitPanel, true);
        SetShown(mainmenuPanel, false);
        break;
    case Effect::ExitNo:
        SetShown(exitPanel, false);
        SetShown(mainmenuPanel, true);
        break;
    case Effect::ExitYes:
        Platform::Application::Quit();
        break;
    case Effect::MoreGames:
        Platform::Application::OpenURL(AndroidMoregamesURL);
        break;
    case Effect::Versus:
        // The mode is set before the start call, so that whatever the call opens already finds
        // versus mode.
        Ovak::gameMode = Ovak3D::GameMode::VersusMode;
        Ovak::StartPlayerVersusCpu();
        break;
    }
}

void DefaultMainMenuScreen::ONFightButton()
{
    Press(Effect::Fight);
}

void DefaultMainMenuScreen::ONBackButton()
{
    Press(Effect::Back);
}

void DefaultMainMenuScreen::OnExitBtn()
{
    Press(Effect::Exit);
}

void DefaultMainMenuScreen::OnExitNo()
{
    Press(Effect::ExitNo);
}

void DefaultMainMenuScreen::OnExitYes()
{
    Press(Effect::ExitYes);
}

void DefaultMainMenuScreen::OnMoreGames()
{
    Press(Effect::MoreGames);
}

// The event is logged on the press itself, before the delay that precedes the match start.
void DefaultMainMenuScreen::OnVersusMode()
{
    Analytics::LogEvent("mode_selected", "mode", "versus_mode");
    Press(Effect::Versus);
}

// Starts without the button sound or the delay.
void DefaultMainMenuScreen::SelectCpuVersusCpu()
{
    Ovak::gameMode = Ovak3D::GameMode::VersusMode;
    Ovak::StartCpuVersusCpu();
}

void DefaultMainMenuScreen::SelectPlayerVersusPlayer()
{
    // Two players fight a versus match: its selection screen, its rules and its result screen.
    Ovak::gameMode = Ovak3D::GameMode::VersusMode;
    Ovak::StartPlayerVersusPlayer();
}

void DefaultMainMenuScreen::showvictorypanel()
{
    Ovak::ShowScreen(Ovak::config->gameGUI.storyModeCongratulationsScreen);
}

// Binds the names of the panels, settings and button methods, after those of the base class. Press
// and After are not listed, being reached through the button methods.
void DefaultMainMenuScreen::Describe(Reflect::Fields<DefaultMainMenuScreen>& f)
{
    using S = DefaultMainMenuScreen;
    f.Base<MainMenuScreen>()("modeselectionPanel", &S::modeselectionPanel)("mainmenuPanel", &S::mainmenuPanel);
    f("exitPanel", &S::exitPanel)("coinstxt", &S::coinstxt)("IOSMoregamesURL", &S::IOSMoregamesURL);
    f("AndroidMoregamesURL", &S::AndroidMoregamesURL)("buttonDelay", &S::buttonDelay);
    f("customCharacterSelection", &S::customCharacterSelection)("versusButton", &S::versusButton);
    f("camerapos", &S::camerapos)("camerarot", &S::camerarot);
    f.Op("SelectCpuVersusCpu", &S::SelectCpuVersusCpu).Op("SelectPlayerVersusPlayer", &S::SelectPlayerVersusPlayer);
    f.Op("ONFightButton", &S::ONFightButton).Op("ONBackButton", &S::ONBackButton).Op("OnExitBtn", &S::OnExitBtn);
    f.Op("OnExitNo", &S::OnExitNo).Op("OnExitYes", &S::OnExitYes).Op("OnMoreGames", &S::OnMoreGames);
    f.Op("OnVersusMode", &S::OnVersusMode).Op("showvictorypanel", &S::showvictorypanel);
}
