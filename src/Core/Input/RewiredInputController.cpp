/*
 * Reads input through one replaceable source shared by all controllers of this type, with
 * rewiredPlayerId telling the players apart. ReadInput asks that source by name, while DoUpdate
 * also keeps the shared on-screen controls in step with the battle.
 */
#include "Core/Input/RewiredInputController.h"

#include "Core/Input/TouchControlsVisibility.h"
#include "Platform/Input/Input.h"

namespace Ovak3D {

bool RewiredInputController::HostInputSource::GetButton(int32_t, const std::string& name)
{
    return Platform::Input::GetButton(name);
}

float RewiredInputController::HostInputSource::GetAxis(int32_t, const std::string& name)
{
    return Platform::Input::GetAxis(name);
}

float RewiredInputController::HostInputSource::GetAxisRaw(int32_t, const std::string& name)
{
    return Platform::Input::GetAxisRaw(name);
}

std::shared_ptr<RewiredInputController::IInputSource> RewiredInputController::inputSource()
{
    // Created on first use, so reading works without setup. Passing null to SetInputSource brings
    // the platform source back at the next read.
    if (!source)
        source = std::make_shared<HostInputSource>();
    return source;
}

void RewiredInputController::SetInputSource(std::shared_ptr<IInputSource> value)
{
    source = std::move(value);
}

InputEvents RewiredInputController::ReadInput(const InputReferences* reference)
{
    if (!reference)
        return InputEvents::Default;
    if (IsAxis(reference->inputType))
        return InputEvents(Fix64(inputSource()->GetAxisRaw(rewiredPlayerId, reference->joystickAxisName)));
    // Any type that is not an axis is read as a button.
    return InputEvents(inputSource()->GetButton(rewiredPlayerId, reference->inputButtonName));
}

void RewiredInputController::DoUpdate()
{
    AbstractInputController::DoUpdate();
    if (!touchInputUI)
        return;
    // The local copy keeps the controls alive during the call, even if the static pointer is
    // replaced meanwhile.
    const std::shared_ptr<ITouchInputUI> ui = touchInputUI;
    // The second argument, the wish to fade, is dropped because the interface can only switch the
    // controls on or off.
    FollowBattleControls(prevBattleGUI, prevGamePaused,
                         [&ui](bool visible, bool) { ui->SetShowTouchControls(visible); });
}

void RewiredInputController::Describe(Reflect::Fields<RewiredInputController>& f)
{
    f.Base<AbstractInputController>();
    f("rewiredPlayerId", &RewiredInputController::rewiredPlayerId);
    f("prevBattleGUI", &RewiredInputController::prevBattleGUI, Reflect::Field::RunTime);
    f("prevGamePaused", &RewiredInputController::prevGamePaused, Reflect::Field::RunTime);
}

} // namespace Ovak3D
