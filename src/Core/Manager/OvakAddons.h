#pragma once
// The optional add-ons the hub probes for by class name (the rule-based opponent, other input sources, network
// back ends). An add-on registers its class name with a way to add its component to an object; the probe finds it
// by exactly that name. Registrations outlive Ovak::ResetStatics (they describe the program, not a run).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Core/Manager/Ovak.h"

struct Ovak::AddonClass
{
    std::string name;
    // Adds the add-on's component to `owner` and returns it.
    std::function<Platform::Component&(Platform::SceneObject& owner)> addTo;
    // Sets a static field of the class by name (the custom-input add-on's skin); may be empty.
    std::function<void(std::string_view field, const std::shared_ptr<void>& value)> setStatic;
};

namespace Ovak3D {

class OvakAddons
{
public:
    // Registers (or replaces) the class `name`.
    static void Register(std::string name, std::function<Platform::Component&(Platform::SceneObject&)> addTo,
                         std::function<void(std::string_view, const std::shared_ptr<void>&)> setStatic = {});
    static void Unregister(std::string_view name);
    static const Ovak::AddonClass* Find(std::string_view name);

    // The probe names.
    static constexpr const char* CInput = "cInput";
    static constexpr const char* RuleBasedAI = "RuleBasedAI";
    static constexpr const char* Photon = "PhotonMultiplayerAPI";
    static constexpr const char* Mirror = "MirrorMultiplayerAPI";
    static constexpr const char* Bluetooth = "BluetoothMultiplayerAPI";
    static constexpr const char* LegacyTouchKit = "TouchController";
    static constexpr const char* TouchKitBridge = "InputTouchControllerBridge";
    static constexpr const char* Rewired = "Rewired.Integration.Tessarine.RewiredOvakInputManager";
    static constexpr const char* CGui = "cGUI";
};

} // namespace Ovak3D
