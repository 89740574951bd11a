/*
 * Turns presses of the main menu's buttons into calls that start the matching mode or screen.
 * Several handlers first play the press sound, through a component that OnShow looks up on the
 * screen's own object; before the first show, or when the object has none, they are silent and
 * still work. OnShow also decides whether the network button can be pressed.
 */
#include "UI_Templates/MainMenuScreen.h"

#include "Core/Manager/Ovak.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Platform/Ui/Selectable.h"
#include "Scripts/MusicManager.h"
#include "UI_Templates/Analytics.h"

namespace Ovak3D {

void MainMenuScreen::ButtonPressSound()
{
    if (uisounds)
        uisounds->ButtonPressSound();
}

void MainMenuScreen::Quit()
{
    Ovak::Quit();
}

void MainMenuScreen::GoToStoryModeScreen()
{
    ButtonPressSound();
    Ovak::StartStoryMode();
    Analytics::LogEvent("mode_selected", "mode", "story_mode");
}

void MainMenuScreen::GoToVersusModeScreen()
{
    ButtonPressSound();
    Ovak::StartVersusModeScreen();
}

void MainMenuScreen::GoToTrainingModeScreen()
{
    Ovak::StartTrainingMode();
}

void MainMenuScreen::GoToChallengeModeScreen()
{
    Ovak::StartChallengeModeScreen();
}

void MainMenuScreen::GoToNetworkOptionsScreen()
{
    // A null connection API counts as being outside a lobby and leads to the connection screen;
    // only a player already in a lobby goes straight to the network options.
    const MultiplayerAPI* api = Ovak::MultiplayerAPI();
    if (api && api->IsInsideLobby())
        Ovak::StartNetworkOptionsScreen();
    else
        Ovak::StartNetworkConnectionScreen();
}

void MainMenuScreen::GoToOptionsScreen()
{
    ButtonPressSound();
    Ovak::StartOptionsScreen();
}

void MainMenuScreen::GoToCreditsScreen()
{
    Ovak::StartCreditsScreen();
}

void MainMenuScreen::GoToShopScreen()
{
    ButtonPressSound();
    Ovak::StartShopScreen();
}

void MainMenuScreen::OnShow()
{
    OvakScreen::OnShow();
    uisounds = gameObject().GetComponent<UISounds>();
    // Either addon is enough to enable the button; with neither installed it takes no presses.
    if (buttonNetwork)
        buttonNetwork->SetInteractable(Ovak::IsNetworkAddonInstalled || Ovak::IsBluetoothAddonInstalled);
}

void MainMenuScreen::Describe(Reflect::Fields<MainMenuScreen>& f)
{
    f.Base<OvakScreen>()("buttonNetwork", &MainMenuScreen::buttonNetwork)("buttonChallenge",
                                                                          &MainMenuScreen::buttonChallenge);
    f("uisounds", &MainMenuScreen::uisounds);
    // The press sound is not among the named operations; the handlers that want it call it
    // themselves.
    f.Op("Quit", &MainMenuScreen::Quit).Op("GoToStoryModeScreen", &MainMenuScreen::GoToStoryModeScreen);
    f.Op("GoToVersusModeScreen", &MainMenuScreen::GoToVersusModeScreen);
    f.Op("GoToTrainingModeScreen", &MainMenuScreen::GoToTrainingModeScreen);
    f.Op("GoToChallengeModeScreen", &MainMenuScreen::GoToChallengeModeScreen);
    f.Op("GoToNetworkOptionsScreen", &MainMenuScreen::GoToNetworkOptionsScreen);
    f.Op("GoToOptionsScreen", &MainMenuScreen::GoToOptionsScreen);
    f.Op("GoToCreditsScreen", &MainMenuScreen::GoToCreditsScreen);
    f.Op("GoToShopScreen", &MainMenuScreen::GoToShopScreen);
}

} // namespace Ovak3D
