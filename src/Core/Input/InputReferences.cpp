/*
 * Copies an input record and lists its fields by name for reflection, with the currently shown
 * icon marked as run-time state, apart from the configured fields.
 */
#include "Core/Input/InputReferences.h"

#include "Core/Definitions/Character/CloneObject.h"

namespace Ovak3D {

InputReferences InputReferences::Clone() const
{
    // The result is a separate object with its own address. Since dictionaries are keyed by
    // address, a lookup with the copy does not find the values stored under the original, even
    // though the fields match.
    return CloneObject::Clone(*this);
}

void InputReferences::Describe(Reflect::Fields<InputReferences>& f)
{
    using R = InputReferences;
    f("inputType", &R::inputType)("inputButtonName", &R::inputButtonName)("engineRelatedButton",
                                                                          &R::engineRelatedButton);
    f("joystickAxisName", &R::joystickAxisName)("joystickAxisNameAlt", &R::joystickAxisNameAlt);
    f("cInputPositiveKeyName", &R::cInputPositiveKeyName)("cInputPositiveDefaultKey", &R::cInputPositiveDefaultKey);
    f("cInputPositiveAlternativeKey", &R::cInputPositiveAlternativeKey);
    f("cInputNegativeKeyName", &R::cInputNegativeKeyName)("cInputNegativeDefaultKey", &R::cInputNegativeDefaultKey);
    f("cInputNegativeAlternativeKey", &R::cInputNegativeAlternativeKey);
    f("inputViewerIcon1", &R::inputViewerIcon1)("inputViewerIcon2", &R::inputViewerIcon2);
    f("inputViewerIcon3", &R::inputViewerIcon3)("inputViewerIcon4", &R::inputViewerIcon4);
    f("inputViewerIcon5", &R::inputViewerIcon5)("inputViewerIcon6", &R::inputViewerIcon6);
    f("activeIcon", &R::activeIcon, Reflect::Field::RunTime);
}

} // namespace Ovak3D
