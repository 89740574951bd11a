/*
 * Chooses where the axes and buttons come from and drops weak axis values of the legacy kit. A
 * touch source takes over by replacing the inherited functions getAxis, getAxisRaw and getButton
 * with lambdas that ask the component found in the scene. SelectInputType must therefore run
 * before ReadInput can see that component's values.
 */
#include "Core/Input/InputTouchController.h"

#include "Core/FPLibrary/FPMath.h"
#include "Core/Input/InputTouchControllerBridge.h"
#include "Core/Input/TouchController.h"
#include "Core/Manager/Ovak.h"

namespace Ovak3D {

InputEvents InputTouchController::ReadInput(const InputReferences* reference)
{
    InputEvents value = InputController::ReadInput(reference);
    // Only the legacy path sets useTouchKit, so bridge, key and pad axes pass unfiltered. With a
    // dead zone of 0.25, a raw -0.125 has size 0.125 and reads 0, while -0.25 passes.
    if (useTouchKit && reference && IsAxis(reference->inputType) &&
        FPLibrary::FPMath::Abs(value.axisRaw) < Fix64(deadZone))
        return InputEvents(Fix64(0));
    return value;
}

void InputTouchController::SelectInputType()
{
    if (InputTouchControllerBridge* bridge = Platform::FindObjectOfType<InputTouchControllerBridge>()) {
        InitializeTouchControllerBridge(bridge);
        return;
    }
    if (Ovak::IsLegacyTouchKitInstalled) { // the hub's class search for the legacy kit
        if (TouchController* touchController = Platform::FindObjectOfType<TouchController>()) {
            InitializeTouchKitTouchController(touchController);
            return;
        }
    }
    InputController::SelectInputType();
}

void InputTouchController::InitializeTouchControllerBridge(InputTouchControllerBridge* bridge)
{
    touchControllerBridge = Platform::Ref<InputTouchControllerBridge>(bridge);
    bridge->Init();
    bridge->ShowBattleControls(false, false);
    // The lambdas capture this copy of the reference, not `this`, so assigning
    // touchControllerBridge later does not redirect them.
    const Platform::Ref<InputTouchControllerBridge> kept = touchControllerBridge;
    getAxis = [kept](const std::string& name) { return kept->GetAxis(name); };
    getAxisRaw = [kept](const std::string& name) { return kept->GetAxisRaw(name); };
    getButton = [kept](const std::string& name) { return kept->GetButton(name); };
}

void InputTouchController::InitializeTouchKitTouchController(TouchController* touchController)
{
    // Returning before useTouchKit is set leaves the current readers and the unfiltered axes in
    // place.
    if (!touchController)
        return;
    useTouchKit = true;
    // Without a config the dead zone keeps its value; at the default 0 nothing is filtered, as no
    // size is below 0.
    if (Ovak::config)
        deadZone = Ovak::config->inputOptions.touchKitDeadZone;
    const Platform::Ref<TouchController> kit(touchController);
    getAxis = [kit](const std::string& name) { return kit->GetAxis(name); };
    getAxisRaw = [kit](const std::string& name) { return kit->GetAxisRaw(name); };
    getButton = [kit](const std::string& name) { return kit->GetButton(name); };
}

void InputTouchController::Describe(Reflect::Fields<InputTouchController>& f)
{
    f.Base<InputController>();
    f("deadZone", &InputTouchController::deadZone, Reflect::Field::RunTime);
    f("useTouchKit", &InputTouchController::useTouchKit, Reflect::Field::RunTime);
    f("touchControllerBridge", &InputTouchController::touchControllerBridge, Reflect::Field::RunTime);
}

} // namespace Ovak3D
