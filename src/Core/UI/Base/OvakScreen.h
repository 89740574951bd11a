#pragma once
// The base of every screen (menus, loading, after-battle, story and network screens, the battle overlay). The hub
// shows a copy of a screen's template under the interface root, calls OnShow, steps it once per simulated frame
// with both players' inputs through the interface step, passes it the options chosen over the network, and calls
// OnHide before destroying it.
//
// The defaults: showing selects the first selectable element and starts the screen's music and load sound a short
// delay later; the step drives the selection with both players' axes and confirm and cancel buttons
// (OvakScreenExtensions).
#include <cstdint>
#include <memory>

#include "Platform/Audio/AudioClip.h"
#include "Platform/Scene/Object.h"

namespace Ovak3D {

class InputDictionary;

class OvakScreen : public Platform::Component
{
    VELLMOR_COMPONENT(OvakScreen)
public:
    bool highlightFirstOption = true; // when shown, select the first selectable element
    bool canvasPreview = true;        // editor preview switch; no run-time effect
    // When set, the only element that counts as the first selectable.
    Platform::Ref<Platform::SceneObject> firstSelectableGameObject;
    bool hasFadeIn = true;  // the hub fades the screen in
    bool hasFadeOut = true; // the hub fades the screen out before hiding it
    bool wrapInput = true;  // cursor moves wrap around at the edges
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f; // seconds before the music and the load sound start
    std::shared_ptr<Platform::AudioClip> onLoadSound;
    std::shared_ptr<Platform::AudioClip> music;
    std::shared_ptr<Platform::AudioClip> selectSound; // a button or toggle pressed by navigation
    std::shared_ptr<Platform::AudioClip> cancelSound;
    std::shared_ptr<Platform::AudioClip> moveCursorSound;

    // One simulated frame with both players' previous and current inputs (any may be absent). Default: the
    // two-player menu navigation with this screen's sounds and no cancel action.
    virtual void DoFixedUpdate(const InputDictionary* player1PreviousInputs,
                               const InputDictionary* player1CurrentInputs,
                               const InputDictionary* player2PreviousInputs,
                               const InputDictionary* player2CurrentInputs);
    // Default: the hub's custom screen of that number.
    virtual void GoToCustomScreen(int32_t screenId);
    // Whether the screen's object is active in the hierarchy.
    virtual bool IsVisible() const { return gameObject().activeInHierarchy(); }
    virtual void OnHide() {}
    // Selects the first selectable element (when asked to), schedules the music and the load sound after
    // `delayBeforePlayingMusic` and stops the playing sound effects (when asked to).
    virtual void OnShow();
    // A menu option chosen by `player` (1 or 2), possibly over the network; screens that take choices override it.
    virtual void SelectOption(int32_t option, int32_t player) { (void)option, (void)player; }

    static void Describe(Reflect::Fields<OvakScreen>& f);

private:
    void PlayScreenMusic();
    void PlayLoadSound();
};

// The generic screen: shows itself `OnShowFrameDelay` simulated steps after it is created.
class DefaultOvakScreen : public OvakScreen
{
    VELLMOR_COMPONENT(DefaultOvakScreen)
public:
    int32_t OnShowFrameDelay = 3;

    void OnShow() override;

    static void Describe(Reflect::Fields<DefaultOvakScreen>& f);

private:
    void ShowNow() { OvakScreen::OnShow(); }
};

} // namespace Ovak3D
