// Bodies of the screen family that the screen switching has not written yet: each one only replaces the screen
// at once (no fades, no messages) so that story and challenge flows can be followed, until the screen switching's
// own file replaces them.
#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Scene/Template.h"

namespace {

using Template = std::shared_ptr<Platform::Template>;

// The outgoing screen is taken from currentScreen and hidden before the new one is shown, so the
// two never overlap. `next` is the follow-up handed to ShowScreen; left out, it is an empty
// Action.
void Swap(const Template& screen, Ovak::Action next = {})
{
    Ovak::HideScreen(Ovak::currentScreen.Get());
    Ovak::ShowScreen(screen, next);
}

// The Next functions take no arguments, as an Action requires, and fill in 0 for the fade time of
// the call they wrap.
void NextBattle()
{
    Ovak::StartStoryModeBattle(0);
}

void NextLoading()
{
    Ovak::StartLoadingBattleScreen(0);
}

// Second link of the chain congratulations, ending, credits. The test keeps a missing character
// story from being dereferenced.
void NextEnding()
{
    Swap(Ovak::storyMode.characterStory ? Ovak::storyMode.characterStory->ending : nullptr,
         Ovak::Action([] { Ovak::StartCreditsScreen(0); }));
}

void NextMainMenu()
{
    Ovak::StartMainMenuScreen(0);
}

} // namespace

void Ovak::StartCharacterSelectionScreen(float)
{
    const auto& gui = config->gameGUI;
    // The test reads as (versus mode or no custom screens). Training mode with one custom screen
    // gets customScreens[0]; versus mode gets the standard screen even then.
    Swap(gameMode == Ovak3D::GameMode::VersusMode || gui.customScreens.empty() ? gui.characterSelectionScreen
                                                                               : gui.customScreens[0]);
}

void Ovak::StartCreditsScreen(float)
{
    Swap(config->gameGUI.creditsScreen);
}

void Ovak::StartStoryModeOpeningScreen(float)
{
    // Without an opening there is no screen to carry the follow-up, so the battle is started
    // directly.
    if (!storyMode.characterStory || !storyMode.characterStory->opening) {
        _StartStoryModeBattle(0);
        return;
    }
    Swap(storyMode.characterStory->opening, Action(&NextBattle));
}

void Ovak::StartStoryModeContinueScreen()
{
    Swap(config->gameGUI.storyModeContinueScreen);
}

void Ovak::StartStoryModeGameOverScreen()
{
    Swap(config->gameGUI.storyModeGameOverScreen, Action(&NextMainMenu));
}

void Ovak::_StartStoryModeCongratulationsScreen(float)
{
    Swap(config->gameGUI.storyModeCongratulationsScreen, Action(&NextEnding));
}

void Ovak::_StartStoryModeConversationBeforeBattleScreen(const std::shared_ptr<Platform::Template>& screen, float)
{
    // A null screen means no conversation here: go straight to loading, the same place NextLoading
    // leads to after a conversation.
    if (!screen) {
        _StartLoadingBattleScreen(0);
        return;
    }
    Swap(screen, Action(&NextLoading));
}

void Ovak::StartStoryModeConversationAfterBattleScreen(const std::shared_ptr<Platform::Template>& screen, float)
{
    // As before the battle, a null screen skips the conversation, but the next stop is the story
    // battle, not the loading screen.
    if (!screen) {
        _StartStoryModeBattle(0);
        return;
    }
    Swap(screen, Action(&NextBattle));
}

void Ovak::StartChallengeModeAfterBattleScreen()
{
    Swap(config->gameGUI.challengeModeAfterBattleScreen);
}

void Ovak::StartVersusModeAfterBattleScreen()
{
    Swap(config->gameGUI.versusModeAfterBattleScreen);
}

void Ovak::StartOnlineModeAfterBattleScreen()
{
    Swap(config->gameGUI.onlineModeAfterBattleScreen);
}

void Ovak::StartCustomScreen(const std::shared_ptr<Platform::Template>& screen)
{
    Swap(screen);
}
