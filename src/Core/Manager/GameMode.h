#pragma once
// The game mode in play and the network back end in use: hub state that screens, the game layer and the
// configuration's lobbies read.
#include <cstdint>

#include "Platform/Reflect/Reflect.h"

namespace Ovak3D {

VELLMOR_ENUM(GameMode, int32_t, None, StoryMode, VersusMode, TrainingMode, NetworkGame, ChallengeMode)
VELLMOR_ENUM(MultiplayerMode, int32_t, Lan, Online, Bluetooth)

} // namespace Ovak3D
