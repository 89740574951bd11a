#pragma once
// Compares two stored game states field by field through their field tables and names the first field that
// differs ("allCharacterStates[1].physics.activeForces.x"). Numbers compare bit for bit, scene references by the
// object they name, move instances by the move they copy and other definitions by their content. Used to prove that a
// restored and re-simulated frame is the frame it was the first time.
#include <optional>
#include <string>

#include "Core/Network/States/FluxStates.h"

namespace Ovak3D {

struct FluxStateDiff
{
    // The path of the first differing field, or none when the states are identical.
    static std::optional<std::string> FirstDifference(const FluxStates& a, const FluxStates& b);
    // The same for any two values of one described type.
    static std::optional<std::string> FirstDifference(const void* a, const void* b, const Reflect::TypeInfo& type,
                                                      const std::string& path);
};

} // namespace Ovak3D
