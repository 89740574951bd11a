// The match's replay operations: a recorded replay started from its first state, or one stored frame shown.
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Manager/UIManager.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/Network/Netcode/FluxGameReplay.h"
#include "Core/Network/Netcode/FluxStateTracker.h"

namespace Ovak3D {

// Both operations put a recorded state into the fight through FluxStateTracker: StartReplay then
// gives the players their recorded inputs, while LoadReplayBuffer shows a single stored frame and
// refreshes the interface.
void MatchManager::StartReplay(const FluxGameReplay* replay)
{
    if (!replay)
        return;
    FluxStateTracker::LoadGameState(replay->InitialState);
    // Without a FluxCapacitor the first state stays loaded, but no recorded inputs are handed
    // over.
    if (!Ovak::FluxCapacitor)
        return;
    FluxPlayerManager& players = Ovak::FluxCapacitor->PlayerManager();
    players.player1.inputBuffer = replay->Player1InputBuffer;
    players.player2.inputBuffer = replay->Player2InputBuffer;
}

// `frame` is a position in replayData; the clock takes the entry's own NetworkFrame instead.
void MatchManager::LoadReplayBuffer(const std::vector<FluxStates>& replayData, int32_t frame)
{
    // With 3 stored frames only 0 to 2 pass; an empty list rejects every number and leaves the
    // fight as it was.
    if (frame < 0 || size_t(frame) >= replayData.size())
        return;
    const FluxStates& state = replayData[size_t(frame)];
    Ovak::currentFrame = state.NetworkFrame;
    FluxStateTracker::LoadGameState(state);
    if (Ovak::config->debugOptions.playbackPhysics && Ovak::GameManager) {
        Ovak::GameManager->UpdateGameState(Ovak::currentFrame);
        if (Ovak::FluxCapacitor)
            Ovak::FluxCapacitor->PlayerManager().Initialize(state.NetworkFrame);
    }
    if (Ovak::UIManager)
        Ovak::UIManager->UpdateUIState();
}

} // namespace Ovak3D
