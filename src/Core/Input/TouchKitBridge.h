#pragma once
// The bridge of the game's own touch-button kit: the touch source reads axes and buttons through it, the kit's
// stick and buttons first and the keys and pads of the input map beside them, so either way of playing works at
// any time. The battle controls show with the battle overlay, and every button comes back at the start of each
// battle (the finisher button waits for its moment again). On a device that has not been touched yet (a desktop
// played with keys, a pad and the mouse) they stay out of the picture until the first finger lands, and they step
// aside while a screen is shown over the battle.
#include <string>

#include "Core/Input/InputTouchControllerBridge.h"

namespace Platform {
class TouchKit;
}

namespace Ovak3D {

struct StageOptions;

class TouchKitBridge : public InputTouchControllerBridge
{
    VELLMOR_COMPONENT(TouchKitBridge)
public:
    void Init() override;
    float GetAxis(const std::string& axisName) override;
    float GetAxisRaw(const std::string& axisName) override;
    bool GetButton(const std::string& axisName) override;
    void ShowBattleControls(bool visible, bool animate) override;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override; // watches for the first finger and for screens shown over the battle
    void OnGameBegin(ControlsScript* player1, ControlsScript* player2, StageOptions* stage);

    // Makes the bridge known to the hub's add-on probe.
    static void Register();

    static void Describe(Reflect::Fields<TouchKitBridge>& f);

    // Whether a finger has touched the screen since the program started (tests set it).
    static inline bool touchSeen = false;

private:
    Platform::TouchKit* Kit() const;
    void ApplyVisibility();

    bool battleControlsShown = false; // what the battle asks for, whether or not a finger has been seen
};

} // namespace Ovak3D
