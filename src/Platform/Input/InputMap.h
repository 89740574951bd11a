#pragma once
// The input map: named axes and buttons and the keys and pad controls behind them (assets/input.json). Several
// entries may share a name; the name then reads the strongest of them, and a button of that name is held when any
// of them is.
#include <string>
#include <vector>

#include "Platform/Input/KeyCode.h"

namespace Platform {

VELLMOR_ENUM(InputAxisType, int32_t, KeyOrButton, PadAxis)

struct InputAxis
{
    std::string name;
    InputAxisType type = InputAxisType::KeyOrButton;
    // KeyOrButton: the keys (and mouse buttons) that push the value to +1 / -1; the positive ones make the button.
    KeyCode positiveButton = KeyCode::None;
    KeyCode negativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    // Pad buttons that act as the positive and negative keys.
    PadButton positivePadButton = PadButton::None;
    PadButton negativePadButton = PadButton::None;
    // PadAxis: the analogue control read.
    PadAxis axis = PadAxis::None;
    // Which pad: 0 any (the strongest value of all connected pads), else the pad in that slot (1, 2, ...).
    int32_t pad = 0;
    // Units per second by which a digital axis's smoothed value returns to 0 / moves towards its target.
    float gravity = 3.0f;
    float sensitivity = 3.0f;
    // Analogue values of smaller magnitude read 0; the rest is rescaled to start from 0 at the dead zone.
    float deadZone = 0.19f;
    // A digital axis jumps to 0 when its direction reverses.
    bool snap = false;
    bool invert = false;

    static void Describe(Reflect::Fields<InputAxis>& f)
    {
        f("name", &InputAxis::name)("type", &InputAxis::type)("positiveButton", &InputAxis::positiveButton)(
            "negativeButton", &InputAxis::negativeButton)("altPositiveButton", &InputAxis::altPositiveButton)(
            "altNegativeButton", &InputAxis::altNegativeButton)("positivePadButton", &InputAxis::positivePadButton)(
            "negativePadButton", &InputAxis::negativePadButton)("axis", &InputAxis::axis)("pad", &InputAxis::pad)(
            "gravity", &InputAxis::gravity)("sensitivity", &InputAxis::sensitivity)("deadZone", &InputAxis::deadZone)(
            "snap", &InputAxis::snap)("invert", &InputAxis::invert);
    }
};

struct InputMap
{
    std::vector<InputAxis> axes;

    static void Describe(Reflect::Fields<InputMap>& f) { f("axes", &InputMap::axes); }
};

} // namespace Platform
