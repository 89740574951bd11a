#pragma once
// Which human input source the hub creates, and the settings of each.
#include <memory>

#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/Input/InputReferences.h"
#include "Platform/Assets/Resource.h"
#include "Platform/Scene/Template.h"

namespace Ovak3D {

struct InputOptions
{
    InputManagerType inputManagerType = InputManagerType::LegacyInputManager;
    // The key-remapping add-on.
    bool cInputAllowDuplicates = false;
    float cInputGravity = 3.0f;
    float cInputSensitivity = 3.0f;
    float cInputDeadZone = 0.001f;
    std::shared_ptr<Platform::Resource> cInputSkin; // its configuration skin
    std::shared_ptr<Platform::Template> legacyTouchKitPrefab;
    std::shared_ptr<Platform::Template> touchKitPrefab; // the touch-button kit's bridge
    std::shared_ptr<Platform::Template> nativeTouchControls;
    float touchKitDeadZone = 0.5f;
    bool forceDigitalInput = true; // axes read as -1, 0 or 1
    ButtonPress confirmButton = ButtonPress::Forward;
    ButtonPress cancelButton = ButtonPress::Forward;

    static void Describe(Reflect::Fields<InputOptions>& f);
};

} // namespace Ovak3D
