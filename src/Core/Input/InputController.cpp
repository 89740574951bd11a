/*
 * Reads axes and buttons by name through three bindable query functions, so the same ReadInput
 * serves both the platform's input manager and the key-remapping add-on. Initialize builds the
 * reference lists first and binds the queries second, because the add-on path walks those lists to
 * define its keys and axes. ReadInput calls the queries without testing them, so binding has to
 * come before the first DoUpdate.
 */
#include "Core/Input/InputController.h"

#include "Core/Input/KeyRemappingAddon.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Input/Input.h"

namespace Ovak3D {

void InputController::Initialize(const InputReferenceList& references)
{
    InitializeBase(references);
    SelectInputType();
}

void InputController::SelectInputType()
{
    // A bound getAxis marks the choice as made: a repeated Initialize rebuilds the lists but keeps
    // the queries, including one assigned from outside beforehand.
    if (getAxis)
        return;
    if (Ovak::IsCInputInstalled && Ovak::config &&
        Ovak::config->inputOptions.inputManagerType == InputManagerType::cInput)
        InitializeCInput();
    else
        InitializeInput();
}

void InputController::InitializeInput()
{
    // Each query is tested on its own, so one that was bound earlier survives and only the gaps
    // are filled.
    if (!getAxis)
        getAxis = [](const std::string& name) { return Platform::Input::GetAxis(name); };
    if (!getAxisRaw)
        getAxisRaw = [](const std::string& name) { return Platform::Input::GetAxisRaw(name); };
    if (!getButton)
        getButton = [](const std::string& name) { return Platform::Input::GetButton(name); };
    inputManager = true;
}

InputEvents InputController::ReadInput(const InputReferences* reference)
{
    if (!reference)
        return InputEvents::Default;
    // The bool result picks the InputEvents constructor that leaves axisRaw at 0.
    if (!IsAxis(reference->inputType))
        return InputEvents(getButton(reference->inputButtonName));
    float value = 0;
    if (!reference->inputButtonName.empty())
        value = getAxisRaw(reference->inputButtonName);
    if (inputManager) {
        if (!reference->joystickAxisName.empty())
            value += getAxisRaw(reference->joystickAxisName);
        if (!reference->joystickAxisNameAlt.empty())
            value += getAxisRaw(reference->joystickAxisNameAlt);
    }
    // The contributions simply add up: a key axis at 1 and a stick at 0.5 give 1.5, while a key
    // axis at -1 and a stick at 1 cancel to 0, which then also counts as not pressed.
    return InputEvents(Fix64(value));
}

// Does not touch inputManager, which is false by default; while it is false, ReadInput takes an
// axis from inputButtonName alone and ignores the joystick names.
void InputController::InitializeCInput()
{
    std::shared_ptr<KeyRemappingAddon> addon = KeyRemappingAddon::Find(KeyRemappingAddon::ClassName);
    if (!addon)
        return;
    if (addon->GetAxis)
        getAxis = addon->GetAxis;
    if (addon->GetAxisRaw)
        getAxisRaw = addon->GetAxisRaw;
    if (addon->GetButton)
        getButton = addon->GetButton;
    // Dereferenced unchecked: SelectInputType has tested the configuration before it calls this,
    // and any other caller must do so too.
    const InputOptions& options = Ovak::config->inputOptions;
    if (addon->SetAllowDuplicates)
        addon->SetAllowDuplicates(options.cInputAllowDuplicates);
    if (addon->SetGravity)
        addon->SetGravity(options.cInputGravity);
    if (addon->SetSensitivity)
        addon->SetSensitivity(options.cInputSensitivity);
    if (addon->SetDeadZone)
        addon->SetDeadZone(options.cInputDeadZone);
    for (const std::shared_ptr<InputReferences>& reference : inputReferences()) {
        if (IsAxis(reference->inputType))
            DefineCInputAxis(*addon, *reference);
        else
            DefineCInputButton(*addon, *reference);
    }
}

namespace {
// An operation the add-on lacks is left out: an unknown definition test answers "not defined", a missing setter
// does nothing.
bool Defined(const std::function<bool(const std::string&)>& test, const std::string& name)
{
    return test && test(name);
}

void Define(const std::function<void(const std::string&, const std::string&, const std::string&)>& set,
            const std::string& a, const std::string& b, const std::string& c)
{
    if (set)
        set(a, b, c);
}
} // namespace

void InputController::DefineCInputButton(KeyRemappingAddon& addon, const InputReferences& reference)
{
    // A key the add-on already knows keeps its present binding; the configured defaults apply only
    // to a new one.
    if (Defined(addon.IsKeyDefined, reference.inputButtonName))
        return;
    const auto orNone = [this](const std::string& key) { return key.empty() ? None : key; };
    Define(addon.SetKey, reference.inputButtonName, orNone(reference.cInputPositiveDefaultKey),
           orNone(reference.cInputPositiveAlternativeKey));
}

void InputController::DefineCInputAxis(KeyRemappingAddon& addon, const InputReferences& reference)
{
    const bool vertical = reference.inputType == InputType::VerticalAxis;
    const auto orElse = [](const std::string& value, const std::string& fallback) {
        return value.empty() ? fallback : value;
    };
    // Empty fields fall back by direction. A horizontal reference named "Move" with nothing else
    // set gets the keys "Move_Left" on LeftArrow and "Move_Right" on RightArrow, both with None as
    // the alternative; a vertical one gets "Move_Down" and "Move_Up" on DownArrow and UpArrow.
    const std::string& name = reference.inputButtonName;
    const std::string negativeName = orElse(reference.cInputNegativeKeyName, name + (vertical ? "_Down" : "_Left"));
    const std::string positiveName = orElse(reference.cInputPositiveKeyName, name + (vertical ? "_Up" : "_Right"));
    const std::string negativeKey = orElse(reference.cInputNegativeDefaultKey, vertical ? "DownArrow" : "LeftArrow");
    const std::string positiveKey = orElse(reference.cInputPositiveDefaultKey, vertical ? "UpArrow" : "RightArrow");
    const std::string negativeAlternative = orElse(reference.cInputNegativeAlternativeKey, None);
    const std::string positiveAlternative = orElse(reference.cInputPositiveAlternativeKey, None);
    if (Defined(addon.IsAxisDefined, name))
        return;
    // The two halves are tested separately, so an existing key is reused while its missing partner
    // is still created. Both come before SetAxis, which refers to them by name.
    if (!Defined(addon.IsKeyDefined, negativeName))
        Define(addon.SetKey, negativeName, negativeKey, negativeAlternative);
    if (!Defined(addon.IsKeyDefined, positiveName))
        Define(addon.SetKey, positiveName, positiveKey, positiveAlternative);
    Define(addon.SetAxis, name, negativeName, positiveName);
}

void InputController::Describe(Reflect::Fields<InputController>& f)
{
    f.Base<AbstractInputController>();
    f("None", &InputController::None)("inputManager", &InputController::inputManager, Reflect::Field::RunTime);
}

} // namespace Ovak3D
