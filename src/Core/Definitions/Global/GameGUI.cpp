/*
 * Registers the interface configuration with the reflection layer by pairing a text name with a
 * pointer to each member. Both functions are static and touch no object: they hand over member
 * pointers, through which a value can be reached in whichever object is at hand. GameGUI lists its
 * canvas scaler as a single field, and the scaler's own function lists what lies inside it. A
 * member added to either struct needs an entry here as well, or the reflection layer is not told
 * of it.
 */
#include "Core/Definitions/Global/GameGUI.h"

#include "Platform/Scene/MathFields.h"

namespace Ovak3D {

// The compiler checks that each pointer names a real member, but nothing ties it to the text
// beside it: renaming a member leaves the registered name as it was.
void CanvasScalerInformation::Describe(Reflect::Fields<CanvasScalerInformation>& f)
{
    using R = CanvasScalerInformation;
    f("defaultSpriteDPI", &R::defaultSpriteDPI)("fallbackScreenDPI", &R::fallbackScreenDPI);
    f("matchWidthOrHeight", &R::matchWidthOrHeight)("physicalUnit", &R::physicalUnit);
    f("referencePixelsPerUnit", &R::referencePixelsPerUnit)("referenceResolution", &R::referenceResolution);
    f("scaleFactor", &R::scaleFactor)("screenMatchMode", &R::screenMatchMode)("scaleMode", &R::scaleMode);
}

void GameGUI::Describe(Reflect::Fields<GameGUI>& f)
{
    using R = GameGUI;
    f("hasGauge", &R::hasGauge)("screenFadeDuration", &R::screenFadeDuration);
    f("gameFadeDuration", &R::gameFadeDuration)("roundFadeDuration", &R::roundFadeDuration);
    f("screenFadeColor", &R::screenFadeColor)("gameFadeColor", &R::gameFadeColor);
    // The scaler record is registered whatever useCanvasScaler holds, because a description
    // belongs to the type and not to one object's state.
    f("roundFadeColor", &R::roundFadeColor)("useCanvasScaler", &R::useCanvasScaler)("canvasScaler", &R::canvasScaler);
    f("introScreen", &R::introScreen)("mainMenuScreen", &R::mainMenuScreen)("optionsScreen", &R::optionsScreen);
    f("creditsScreen", &R::creditsScreen)("pauseScreen", &R::pauseScreen);
    f("characterSelectionScreen", &R::characterSelectionScreen)("teamSelectionScreen", &R::teamSelectionScreen);
    f("stageSelectionScreen", &R::stageSelectionScreen)("loadingBattleScreen", &R::loadingBattleScreen);
    f("battleGUI", &R::battleGUI)("storyModeContinueScreen", &R::storyModeContinueScreen);
    f("storyModeGameOverScreen", &R::storyModeGameOverScreen);
    f("storyModeCongratulationsScreen", &R::storyModeCongratulationsScreen)("versusModeScreen", &R::versusModeScreen);
    f("versusModeAfterBattleScreen", &R::versusModeAfterBattleScreen)("shopScreen", &R::shopScreen);
    f("challengeModeScreen", &R::challengeModeScreen)("challengeModeOverlay", &R::challengeModeOverlay);
    f("challengeModeAfterBattleScreen", &R::challengeModeAfterBattleScreen);
    f("connectionLostScreen", &R::connectionLostScreen)("replayTools", &R::replayTools);
    f("hostGameScreen", &R::hostGameScreen)("joinGameScreen", &R::joinGameScreen);
    f("networkConnectionScreen", &R::networkConnectionScreen)("networkOptionsScreen", &R::networkOptionsScreen);
    f("roomMatchScreen", &R::roomMatchScreen)("bluetoothGameScreen", &R::bluetoothGameScreen);
    f("bluetoothHostGameScreen", &R::bluetoothHostGameScreen)("bluetoothJoinGameScreen", &R::bluetoothJoinGameScreen);
    f("randomMatchScreen", &R::randomMatchScreen)("onlineModeAfterBattleScreen", &R::onlineModeAfterBattleScreen);
    // Entries are found by position, so order matters: erasing entry 0 turns the former entry 1
    // into entry 0.
    f("customScreens", &R::customScreens);
}

} // namespace Ovak3D
