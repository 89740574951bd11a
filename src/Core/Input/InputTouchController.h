#pragma once
// The touch source of player 1: the key/joystick source reading through a touch-button kit. It prefers a kit's
// bridge found in the scene, then the legacy kit's TouchController, and otherwise reads keys and pads. With the
// legacy kit, axes below the configured dead zone read 0.
#include "Core/Input/InputController.h"
#include "Platform/Scene/Ref.h"

namespace Ovak3D {

class InputTouchControllerBridge;
class TouchController;

class InputTouchController : public InputController
{
    VELLMOR_COMPONENT(InputTouchController)
public:
    float deadZone = 0;
    bool useTouchKit = false;
    Platform::Ref<InputTouchControllerBridge> touchControllerBridge;

    // The key/joystick result; with the legacy kit an axis whose size is below `deadZone` reads 0 (equal passes).
    InputEvents ReadInput(const InputReferences* reference) override;
    // A bridge in the scene, else the legacy kit's component when the hub's class search finds its class, else
    // keys and pads.
    void SelectInputType() override;
    // Reads through the legacy kit's component (null: nothing).
    virtual void InitializeTouchKitTouchController(TouchController* touchController);
    // Keeps the bridge, starts it with its controls hidden and reads through it.
    void InitializeTouchControllerBridge(InputTouchControllerBridge* bridge);

    static void Describe(Reflect::Fields<InputTouchController>& f);
};

} // namespace Ovak3D
