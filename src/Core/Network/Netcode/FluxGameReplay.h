#pragma once
// A replay as the match plays one back: the state it starts from and both players' input windows.
#include "Core/Network/Netcode/FluxPlayerInputBuffer.h"
#include "Core/Network/States/FluxStates.h"

namespace Ovak3D {

struct FluxGameReplay
{
    FluxStates InitialState;
    FluxPlayerInputBuffer Player1InputBuffer;
    FluxPlayerInputBuffer Player2InputBuffer;
};

} // namespace Ovak3D
