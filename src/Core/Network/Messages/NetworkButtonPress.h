#pragma once
// The buttons of one frame input as bit flags, the form in which inputs travel to the peer, and the conversions
// from and to the input layer's button roles.
#include <cstdint>
#include <span>
#include <vector>

#include "Core/Input/InputReferences.h"

namespace Ovak3D {

VELLMOR_FLAGS(NetworkButtonPress, uint32_t, None = 0, Forward = 1, Back = 2, Up = 4, Down = 8, Button1 = 16,
              Button2 = 32, Button3 = 64, Button4 = 128, Button5 = 256, Button6 = 512, Button7 = 1024, Button8 = 2048,
              Button9 = 4096, Button10 = 8192, Button11 = 16384, Button12 = 32768, Start = 65536)

constexpr NetworkButtonPress operator|(NetworkButtonPress a, NetworkButtonPress b)
{
    return NetworkButtonPress(uint32_t(a) | uint32_t(b));
}
constexpr NetworkButtonPress operator&(NetworkButtonPress a, NetworkButtonPress b)
{
    return NetworkButtonPress(uint32_t(a) & uint32_t(b));
}
constexpr NetworkButtonPress operator~(NetworkButtonPress a)
{
    return NetworkButtonPress(~uint32_t(a));
}
constexpr bool HasFlag(NetworkButtonPress flags, NetworkButtonPress flag)
{
    return (uint32_t(flags) & uint32_t(flag)) != 0;
}

struct NetworkButtonPressExtensions
{
    // The flag of one role; the diagonals and anything beyond Start have none.
    static NetworkButtonPress ToNetworkButtonPress(ButtonPress button);
    // The flags of several roles together.
    static NetworkButtonPress ToNetworkButtonPress(std::span<const ButtonPress> buttons);
    // The roles whose flags are set, in the order Up, Down, Back, Forward, Button1 … Button12, Start.
    static std::vector<ButtonPress> ToButtonPresses(NetworkButtonPress flags);
};

} // namespace Ovak3D
