#pragma once
// The human source for keys and game pads: it reads each reference's axis or button by name from the platform's
// input manager (or from the key-remapping add-on when that is present and configured). Axes are read raw; a
// press and release inside one rendered frame is latched by the platform until a later fixed step, so a tap
// always reaches one merged frame.
#include <functional>
#include <string>

#include "Core/Input/AbstractInputController.h"

namespace Ovak3D {

struct KeyRemappingAddon;

class InputController : public AbstractInputController
{
    VELLMOR_COMPONENT(InputController)
public:
    using AxisFunction = std::function<float(const std::string&)>;
    using ButtonFunction = std::function<bool(const std::string&)>;

    // The empty key name handed to the key-remapping add-on.
    std::string None = "None";
    // Queries by name; empty until SelectInputType binds them. Reading through an unbound one is a caller error.
    AxisFunction getAxis;
    AxisFunction getAxisRaw;
    ButtonFunction getButton;
    // Also add the joystick axes of a reference to its axis value.
    bool inputManager = false;

    // The base steps, then SelectInputType.
    void Initialize(const InputReferenceList& references) override;
    // Axes: the raw axis of `inputButtonName` (when named) plus, with `inputManager`, both joystick axes (when
    // named), unclamped, as a Fix64 (a non-zero axis also counts as pressed). Buttons: the button of that name.
    InputEvents ReadInput(const InputReferences* reference) override;

    // Binds the queries once: the key-remapping add-on when the hub found it and it is configured, else the
    // platform's input manager.
    virtual void SelectInputType();
    // Binds every still unbound query to the platform's input manager.
    virtual void InitializeInput();
    // Binds the queries to the key-remapping add-on and defines its keys and axes for every reference.
    virtual void InitializeCInput();

    static void Describe(Reflect::Fields<InputController>& f);

private:
    void DefineCInputButton(KeyRemappingAddon& addon, const InputReferences& reference);
    void DefineCInputAxis(KeyRemappingAddon& addon, const InputReferences& reference);
};

} // namespace Ovak3D
