#pragma once
// The adapter through which an on-screen touch-button kit feeds the touch source: it answers axes and buttons by
// name and shows or hides the kit's battle controls. A kit supplies the concrete bridge; none ships with this
// program. While enabled, the bridge follows the hub's events, and the interface step calls DoFixedUpdate once per
// simulated frame so that the controls show during a battle and hide while it is paused.
#include <string>

#include "Platform/Scene/Object.h"

namespace Platform {
class Template;
}

namespace Ovak3D {

class ControlsScript;
class OvakScreen;

class InputTouchControllerBridge : public Platform::Component
{
    VELLMOR_COMPONENT(InputTouchControllerBridge)
public:
    bool prevBattleGUI = false;
    bool prevGamePaused = false;

    virtual void Init() {}
    virtual float GetAxis(const std::string& axisName) = 0;
    virtual float GetAxisRaw(const std::string& axisName) = 0;
    virtual bool GetButton(const std::string& axisName) = 0;
    // `animate` asks the kit to fade the controls rather than switch them at once.
    virtual void ShowBattleControls(bool visible, bool animate) = 0;

    // Shows the controls when a battle overlay appears (hidden while paused), hides them when it goes, and
    // follows pause changes during a battle.
    void DoFixedUpdate();

    void OnGameEnds(ControlsScript* winner, ControlsScript* loser);
    void OnRoundEnds(ControlsScript* winner, ControlsScript* loser);
    void OnRoundBegins(int32_t roundNum);
    void OnGamePaused(bool paused);
    void OnScreenChanged(OvakScreen* oldScreen, Platform::Template* newScreen);

    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Reflect::Fields<InputTouchControllerBridge>& f);
};

} // namespace Ovak3D
