/*
 * Stateless helpers for the animation players; hub values are read on every call.
 */
#include "Core/Animation/ClipRecords.h"

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"

namespace Ovak3D::AnimationPlayers {

using Fix64 = FPLibrary::Fix64;

Fix64 SafeDivide(Fix64 x, Fix64 y)
{
    return y == Fix64(0) ? x : x / y;
}

bool NetworkGame()
{
    // Without a config, only a live connection counts as a network game.
    return Ovak::IsConnected() || (Ovak::config && Ovak::config->debugOptions.emulateNetwork);
}

Fix64 FramesPerSecond()
{
    return Fix64(Ovak::fps());
}

} // namespace Ovak3D::AnimationPlayers
