/*
 * Leads a story screen on to what follows it and registers that step by name.
 */
#include "Core/UI/Base/StoryModeScreen.h"

namespace Ovak3D {

void StoryModeScreen::GoToNextScreen()
{
    if (left || !nextScreenAction)
        return;
    // Set before the action runs, so a call back into this method from the action does nothing.
    left = true;
    nextScreenAction();
}

void StoryModeScreen::Describe(Reflect::Fields<StoryModeScreen>& f)
{
    f.Base<OvakScreen>().Op("GoToNextScreen", &StoryModeScreen::GoToNextScreen);
}

} // namespace Ovak3D
