#pragma once
// The game step: once per fixed step it advances the game by exactly one frame, or hands the step to the rollback
// driver in a started network match. The order of UpdateGameState is the contract that rollback, replay and the
// state capture re-run: everything that changes the game state happens inside it, and the frame counter changes
// only at its end.
#include <cstdint>
#include <map>
#include <optional>

#include "Core/Input/InputReferences.h"

namespace Ovak3D {

class GameManager
{
public:
    // One fixed step: the rollback driver's step in a started network match, else one frame (with the offline
    // input buffers filled before and trimmed after when an offline input delay applies).
    void DoFixedUpdate();

    // Frames of input delay for an offline game: 0 unless a network add-on is present and the network options
    // apply a delay offline.
    static int32_t GetInputDelay();

    // Simulates exactly one frame, numbered `currentFrame`, and sets the hub's frame counter to the next one.
    void UpdateGameState(int64_t currentFrame);
};

} // namespace Ovak3D
