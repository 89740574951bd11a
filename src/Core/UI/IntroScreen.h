#pragma once
// The base of the intro: the first screen of the full interface. It asks for the main menu a fixed number of
// simulated steps after it is left.
#include <cstdint>

#include "Core/UI/Base/OvakScreen.h"

namespace Ovak3D {

class IntroScreen : public OvakScreen
{
    VELLMOR_COMPONENT(IntroScreen)
public:
    int32_t mainMenuFrameDelay = 6;

    // The main menu, `mainMenuFrameDelay` steps from now.
    virtual void GoToMainMenu();
    // Opens the main menu with no fade.
    virtual void GoToMainMenuDelayed();

    static void Describe(Reflect::Fields<IntroScreen>& f);
};

} // namespace Ovak3D
