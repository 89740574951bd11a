/*
 * Translates button roles to network flags and back. The single-role conversion is the one
 * mapping; the other two call it for each role, so a changed flag needs changing only there.
 */
#include "Core/Network/Messages/NetworkButtonPress.h"

namespace Ovak3D {

NetworkButtonPress NetworkButtonPressExtensions::ToNetworkButtonPress(ButtonPress button)
{
    switch (button) {
    case ButtonPress::Forward:
        return NetworkButtonPress::Forward;
    case ButtonPress::Back:
        return NetworkButtonPress::Back;
    case ButtonPress::Up:
        return NetworkButtonPress::Up;
    case ButtonPress::Down:
        return NetworkButtonPress::Down;
    case ButtonPress::Start:
        return NetworkButtonPress::Start;
    default:
        break;
    }
    // Relies on the twelve button roles having consecutive values, as their flags have consecutive
    // bits. Button3 has index 2, and 16 << 2 = 64. The signed difference makes roles before
    // Button1 negative, so the range check rejects them before the shift.
    const int32_t index = int32_t(button) - int32_t(ButtonPress::Button1);
    if (index >= 0 && index < 12)
        return NetworkButtonPress(uint32_t(NetworkButtonPress::Button1) << index);
    return NetworkButtonPress::None;
}

NetworkButtonPress NetworkButtonPressExtensions::ToNetworkButtonPress(std::span<const ButtonPress> buttons)
{
    NetworkButtonPress flags = NetworkButtonPress::None;
    // Repeated roles collapse into one flag, and roles without a flag add nothing.
    for (ButtonPress b : buttons)
        flags = flags | ToNetworkButtonPress(b);
    return flags;
}

std::vector<ButtonPress> NetworkButtonPressExtensions::ToButtonPresses(NetworkButtonPress flags)
{
    std::vector<ButtonPress> roles;
    // The result follows this fixed order, not bit order: flags 69 (Forward, Up, Button3) give Up,
    // Forward, Button3.
    for (ButtonPress role : {ButtonPress::Up, ButtonPress::Down, ButtonPress::Back, ButtonPress::Forward})
        if (HasFlag(flags, ToNetworkButtonPress(role)))
            roles.push_back(role);
    for (int32_t i = 0; i < 12; ++i) {
        const auto role = ButtonPress(int32_t(ButtonPress::Button1) + i);
        if (HasFlag(flags, ToNetworkButtonPress(role)))
            roles.push_back(role);
    }
    if (HasFlag(flags, NetworkButtonPress::Start))
        roles.push_back(ButtonPress::Start);
    return roles;
}

} // namespace Ovak3D
