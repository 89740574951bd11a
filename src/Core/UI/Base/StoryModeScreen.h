#pragma once
// A screen of the story (opening, conversations, congratulations, game over, ending): the hub gives it the action
// that leads on when it shows it, and the screen runs it when the player leaves.
#include "Core/Manager/DelayedAction.h"
#include "Core/UI/Base/OvakScreen.h"

namespace Ovak3D {

class StoryModeScreen : public OvakScreen
{
    VELLMOR_COMPONENT(StoryModeScreen)
public:
    DelayedAction::Action nextScreenAction; // set by the hub when it shows the screen

    // Runs the next action when there is one, once: a screen leads on a single time, however many ways of leaving
    // (a key, a button, its own timer) fire before it is gone.
    virtual void GoToNextScreen();

    static void Describe(Reflect::Fields<StoryModeScreen>& f);

private:
    bool left = false;
};

} // namespace Ovak3D
