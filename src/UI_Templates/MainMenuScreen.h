#pragma once
// The main menu's rules: one operation per menu entry. The template (DefaultMainMenuScreen) adds the panels, the
// balance and the locked versus entry; the buttons call these operations.
#include "Core/UI/Base/OvakScreen.h"

namespace Platform {
class Button;
}
class UISounds;

namespace Ovak3D {

class MainMenuScreen : public OvakScreen
{
    VELLMOR_COMPONENT(MainMenuScreen)
public:
    // Interactable on show only when a network or local-wireless add-on is installed.
    Platform::Ref<Platform::Button> buttonNetwork;
    Platform::Ref<Platform::Button> buttonChallenge;
    Platform::Ref<UISounds> uisounds; // taken from the screen's own object on show

    virtual void Quit();
    virtual void GoToStoryModeScreen(); // also logs the chosen mode
    virtual void GoToVersusModeScreen();
    virtual void GoToTrainingModeScreen();
    virtual void GoToChallengeModeScreen();
    // The network options inside a lobby, else the network connection screen.
    virtual void GoToNetworkOptionsScreen();
    virtual void GoToOptionsScreen();
    virtual void GoToCreditsScreen();
    virtual void GoToShopScreen();

    void OnShow() override;

    static void Describe(Reflect::Fields<MainMenuScreen>& f);

protected:
    void ButtonPressSound();
};

} // namespace Ovak3D
