/*
 * Gives screens their default behaviour: the frame step hands both players' inputs to the shared
 * menu navigation, and showing a screen queues its sounds through the hub's delayed actions. The
 * queued methods read the clip fields when they run, not when they are queued. DefaultOvakScreen
 * puts a further delay in front of the whole show sequence.
 */
#include "Core/UI/Base/OvakScreen.h"

#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreenExtensions.h"

namespace Ovak3D {

void OvakScreen::DoFixedUpdate(const InputDictionary* player1PreviousInputs,
                               const InputDictionary* player1CurrentInputs,
                               const InputDictionary* player2PreviousInputs,
                               const InputDictionary* player2CurrentInputs)
{
    OvakScreenExtensions::DefaultNavigationSystem(*this, player1PreviousInputs, player1CurrentInputs,
                                                  player2PreviousInputs, player2CurrentInputs, moveCursorSound,
                                                  selectSound, cancelSound, {});
}

void OvakScreen::GoToCustomScreen(int32_t screenId)
{
    Ovak::StartCustomScreen(screenId);
}

void OvakScreen::OnShow()
{
    if (highlightFirstOption)
        OvakScreenExtensions::HighlightOption(*this, OvakScreenExtensions::FindFirstSelectable(*this));
    // The delay is passed as Fix64 because it is in seconds; DefaultOvakScreen passes an integer
    // count of steps to the same function.
    if (music)
        Ovak::DelayLocalAction(Ovak::Action(this, &OvakScreen::PlayScreenMusic), Fix64(delayBeforePlayingMusic));
    // Stops sounds at once, whereas this screen's load sound is only queued below, to start after
    // the delay.
    if (stopPreviousSoundEffectsOnLoad)
        Ovak::StopSounds();
    // Shares the music's delay, so both are due at the same time.
    if (onLoadSound)
        Ovak::DelayLocalAction(Ovak::Action(this, &OvakScreen::PlayLoadSound), Fix64(delayBeforePlayingMusic));
}

void OvakScreen::PlayScreenMusic()
{
    Ovak::PlayMusic(music);
}

void OvakScreen::PlayLoadSound()
{
    Ovak::PlaySound(onLoadSound);
}

void OvakScreen::Describe(Reflect::Fields<OvakScreen>& f)
{
    f.Base<Platform::Component>();
    f("highlightFirstOption", &OvakScreen::highlightFirstOption)("canvasPreview", &OvakScreen::canvasPreview);
    f("firstSelectableGameObject", &OvakScreen::firstSelectableGameObject)("hasFadeIn", &OvakScreen::hasFadeIn);
    f("hasFadeOut", &OvakScreen::hasFadeOut)("wrapInput", &OvakScreen::wrapInput);
    f("stopPreviousSoundEffectsOnLoad", &OvakScreen::stopPreviousSoundEffectsOnLoad);
    f("delayBeforePlayingMusic", &OvakScreen::delayBeforePlayingMusic)("onLoadSound", &OvakScreen::onLoadSound);
    f("music", &OvakScreen::music)("selectSound", &OvakScreen::selectSound)("cancelSound", &OvakScreen::cancelSound);
    f("moveCursorSound", &OvakScreen::moveCursorSound);
    f.Op("GoToCustomScreen", &OvakScreen::GoToCustomScreen);
}

// Replaces the base sequence with a queued ShowNow, which names OvakScreen::OnShow explicitly; a
// plain virtual call there would come back here and queue itself again. The two delays add up: by
// default 3 steps, then 0.1 s before the music.
void DefaultOvakScreen::OnShow()
{
    Ovak::DelayLocalAction(Ovak::Action(this, &DefaultOvakScreen::ShowNow), OnShowFrameDelay);
}

void DefaultOvakScreen::Describe(Reflect::Fields<DefaultOvakScreen>& f)
{
    f.Base<OvakScreen>()("OnShowFrameDelay", &DefaultOvakScreen::OnShowFrameDelay);
}

} // namespace Ovak3D
