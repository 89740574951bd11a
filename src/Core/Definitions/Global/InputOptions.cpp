/*
 * Registers the choice of input manager, the settings of the individual managers and the menu
 * buttons with the reflection layer.
 */
#include "Core/Definitions/Global/InputOptions.h"

namespace Ovak3D {

void InputOptions::Describe(Reflect::Fields<InputOptions>& f)
{
    using R = InputOptions;
    // Settings of every manager are listed, not just those of the selected type, so the field list
    // is the same whichever one is chosen.
    f("inputManagerType", &R::inputManagerType)("cInputAllowDuplicates", &R::cInputAllowDuplicates);
    f("cInputGravity", &R::cInputGravity)("cInputSensitivity", &R::cInputSensitivity);
    f("cInputDeadZone", &R::cInputDeadZone)("cInputSkin", &R::cInputSkin);
    f("legacyTouchKitPrefab", &R::legacyTouchKitPrefab)("touchKitPrefab", &R::touchKitPrefab);
    f("nativeTouchControls", &R::nativeTouchControls)("touchKitDeadZone", &R::touchKitDeadZone);
    f("forceDigitalInput", &R::forceDigitalInput)("confirmButton", &R::confirmButton);
    f("cancelButton", &R::cancelButton);
}

} // namespace Ovak3D
