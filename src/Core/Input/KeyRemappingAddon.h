#pragma once
// The key-remapping add-on as the key/joystick source uses it: the static operations of its class, each one
// present only when the add-on offers it. The add-on is optional and found by its class name; none ships with this
// program, so only a test registers one.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Ovak3D {

struct KeyRemappingAddon
{
    static constexpr const char* ClassName = "cInput";

    std::function<float(const std::string&)> GetAxis;
    std::function<float(const std::string&)> GetAxisRaw;
    std::function<bool(const std::string&)> GetButton;
    // SetAxis(axis name, negative key name, positive key name)
    std::function<void(const std::string&, const std::string&, const std::string&)> SetAxis;
    // SetKey(key name, default key, alternative key)
    std::function<void(const std::string&, const std::string&, const std::string&)> SetKey;
    std::function<bool(const std::string&)> IsAxisDefined;
    std::function<bool(const std::string&)> IsKeyDefined;
    // The property "allowDuplicates" and the fields "gravity", "sensitivity", "deadzone".
    std::function<void(bool)> SetAllowDuplicates;
    std::function<void(float)> SetGravity;
    std::function<void(float)> SetSensitivity;
    std::function<void(float)> SetDeadZone;

    // The class of that name, or null when the add-on is absent.
    static std::shared_ptr<KeyRemappingAddon> Find(std::string_view className);
    // Registers (or, with null, removes) the add-on's class. Registrations describe the program, not a run.
    static void Register(std::shared_ptr<KeyRemappingAddon> addon);
};

} // namespace Ovak3D
