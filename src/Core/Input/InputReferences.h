#pragma once
// One configured input of a player: an axis or a button as the platform's input manager (or an add-on) names it,
// and the role it plays in the fight. The configuration holds each player's list; input dictionaries are keyed by
// the record itself (its identity), so readers keep pointers into that list and never compare by value.
#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Reflect/Reflect.h"
#include "Platform/Render/Texture.h"

namespace Ovak3D {

// The role of one input. Forward and Back are relative to the character's facing.
VELLMOR_ENUM(ButtonPress, int32_t, Forward, Back, Up, Down, Button1, Button2, Button3, Button4, Button5, Button6,
             Button7, Button8, Button9, Button10, Button11, Button12, DownBack, DownForward, UpForward, UpBack, Start)

// Sources treat any value below Button as an axis.
VELLMOR_ENUM(InputType, int32_t, HorizontalAxis, VerticalAxis, Button)

struct InputReferences
{
    InputType inputType = InputType::HorizontalAxis;
    std::string inputButtonName;
    ButtonPress engineRelatedButton = ButtonPress::Forward;
    // Extra axes added to an axis value by the key/joystick source; the first is also the external add-on's name.
    std::string joystickAxisName;
    std::string joystickAxisNameAlt;
    // Key definitions handed to the key-remapping add-on.
    std::string cInputPositiveKeyName;
    std::string cInputPositiveDefaultKey;
    std::string cInputPositiveAlternativeKey;
    std::string cInputNegativeKeyName;
    std::string cInputNegativeDefaultKey;
    std::string cInputNegativeAlternativeKey;
    // Icons of the battle overlay's input viewer.
    std::shared_ptr<Platform::Texture> inputViewerIcon1;
    std::shared_ptr<Platform::Texture> inputViewerIcon2;
    std::shared_ptr<Platform::Texture> inputViewerIcon3;
    std::shared_ptr<Platform::Texture> inputViewerIcon4;
    std::shared_ptr<Platform::Texture> inputViewerIcon5;
    std::shared_ptr<Platform::Texture> inputViewerIcon6;
    // The icon currently shown (run-time).
    std::shared_ptr<Platform::Texture> activeIcon;

    // The deep copy of the definition records.
    InputReferences Clone() const;

    static void Describe(Reflect::Fields<InputReferences>& f);
};

} // namespace Ovak3D
