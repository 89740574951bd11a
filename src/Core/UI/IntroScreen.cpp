#include "Core/UI/IntroScreen.h"

#include "Core/Manager/Ovak.h"

namespace Ovak3D {

void IntroScreen::GoToMainMenu()
{
    Ovak::DelayLocalAction(Ovak::Action(this, &IntroScreen::GoToMainMenuDelayed), mainMenuFrameDelay);
}

void IntroScreen::GoToMainMenuDelayed()
{
    Ovak::StartMainMenuScreen(0);
}

void IntroScreen::Describe(Reflect::Fields<IntroScreen>& f)
{
    f.Base<OvakScreen>();
    f("mainMenuFrameDelay", &IntroScreen::mainMenuFrameDelay);
    f.Op("GoToMainMenu", &IntroScreen::GoToMainMenu);
}

} // namespace Ovak3D
