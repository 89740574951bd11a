#pragma once
// The base of every screen (menus, loading, after-battle, story and network screens, the battle overlay). The hub
// shows a copy of a screen's template under the interface root, calls OnShow, steps it once per simulated frame
// with both players' inputs through the interface step, passes it the options chosen over the network, and calls
// OnHide before destroying it.
//
// This is the part of the screen base that the hub drives: the fields the hub reads and the six virtual
// operations. The menu navigation of the default step and the selection and music of the default OnShow come
// with the screens themselves; until then both defaults leave the screen as it is.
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
    Platform::Ref<Platform::SceneObject> firstSelectableGameObject;
    bool hasFadeIn = true;  // the hub fades the screen in
    bool hasFadeOut = true; // the hub fades the screen out before hiding it
    bool wrapInput = true;
    bool stopPreviousSoundEffectsOnLoad = false;
    float delayBeforePlayingMusic = 0.1f; // seconds
    std::shared_ptr<Platform::AudioClip> onLoadSound;
    std::shared_ptr<Platform::AudioClip> music;
    std::shared_ptr<Platform::AudioClip> selectSound;
    std::shared_ptr<Platform::AudioClip> cancelSound;
    std::shared_ptr<Platform::AudioClip> moveCursorSound;

    // One simulated frame with both players' previous and current inputs (any may be absent).
    virtual void DoFixedUpdate(const InputDictionary* player1PreviousInputs,
                               const InputDictionary* player1CurrentInputs,
                               const InputDictionary* player2PreviousInputs,
                               const InputDictionary* player2CurrentInputs)
    {
        (void)player1PreviousInputs, (void)player1CurrentInputs, (void)player2PreviousInputs,
            (void)player2CurrentInputs;
    }
    // Whether the screen's object is active in the hierarchy.
    virtual bool IsVisible() const { return gameObject().activeInHierarchy(); }
    virtual void OnHide() {}
    virtual void OnShow() {}
    // A menu option chosen by `player` (1 or 2), possibly over the network; screens that take choices override it.
    virtual void SelectOption(int32_t option, int32_t player) { (void)option, (void)player; }

    static void Describe(Reflect::Fields<OvakScreen>& f);
};

} // namespace Ovak3D
