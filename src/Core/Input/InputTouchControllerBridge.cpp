/*
 * Ties the bridge to the hub's events while it is enabled and keeps the kit's controls in step
 * with the battle. Visibility is worked out by polling in DoFixedUpdate, with two flags carried
 * from step to step; of the event handlers only OnGameEnds acts.
 */
#include "Core/Input/InputTouchControllerBridge.h"

#include "Core/Input/TouchControlsVisibility.h"
#include "Core/Manager/Ovak.h"

namespace Ovak3D {

void InputTouchControllerBridge::OnEnable()
{
    Ovak::OnGameEnds.Subscribe(this, &InputTouchControllerBridge::OnGameEnds);
    Ovak::OnRoundBegins.Subscribe(this, &InputTouchControllerBridge::OnRoundBegins);
    Ovak::OnRoundEnds.Subscribe(this, &InputTouchControllerBridge::OnRoundEnds);
    Ovak::OnGamePaused.Subscribe(this, &InputTouchControllerBridge::OnGamePaused);
    Ovak::OnScreenChanged.Subscribe(this, &InputTouchControllerBridge::OnScreenChanged);
    // Both flags are cleared so that a bridge enabled again does not start from the state of an
    // earlier battle.
    prevBattleGUI = false;
    prevGamePaused = false;
    // The touch source calls Init too when it adopts the bridge, so a concrete Init must bear
    // being called more than once.
    Init();
}

void InputTouchControllerBridge::OnDisable()
{
    // Each entry names the same object and method as its subscription in OnEnable; a handler added
    // there needs its counterpart here.
    Ovak::OnGameEnds.Unsubscribe({this, &InputTouchControllerBridge::OnGameEnds});
    Ovak::OnRoundBegins.Unsubscribe({this, &InputTouchControllerBridge::OnRoundBegins});
    Ovak::OnRoundEnds.Unsubscribe({this, &InputTouchControllerBridge::OnRoundEnds});
    Ovak::OnGamePaused.Unsubscribe({this, &InputTouchControllerBridge::OnGamePaused});
    Ovak::OnScreenChanged.Unsubscribe({this, &InputTouchControllerBridge::OnScreenChanged});
}

void InputTouchControllerBridge::DoFixedUpdate()
{
    FollowBattleControls(prevBattleGUI, prevGamePaused,
                         [this](bool visible, bool animate) { ShowBattleControls(visible, animate); });
}

void InputTouchControllerBridge::OnGameEnds(ControlsScript*, ControlsScript*)
{
    // Hides the controls at once, without a fade and without waiting for the next DoFixedUpdate.
    ShowBattleControls(false, false);
}

void InputTouchControllerBridge::OnRoundEnds(ControlsScript*, ControlsScript*) {}

void InputTouchControllerBridge::OnRoundBegins(int32_t) {}

// Nothing to do here: DoFixedUpdate follows pause changes through prevGamePaused.
void InputTouchControllerBridge::OnGamePaused(bool) {}

void InputTouchControllerBridge::OnScreenChanged(OvakScreen*, Platform::Template*) {}

void InputTouchControllerBridge::Describe(Reflect::Fields<InputTouchControllerBridge>& f)
{
    f.Base<Platform::Component>();
    f("prevBattleGUI", &InputTouchControllerBridge::prevBattleGUI, Reflect::Field::RunTime);
    f("prevGamePaused", &InputTouchControllerBridge::prevGamePaused, Reflect::Field::RunTime);
}

} // namespace Ovak3D
