#pragma once
// The rollback driver: runs a networked fight frame by frame. It reads the local inputs ahead of time (input
// delay), sends them to the peer, takes in the peer's inputs, predicts those that have not arrived, rolls the
// fight back to the first mispredicted frame and re-simulates it with the corrected inputs, holds a frame when it
// runs too far ahead of the peer, trims its windows, and exchanges checksums of stored frames to detect a
// desynchronization. Offline it fills and trims the input windows around a step with input delay.
//
// Inputs from the peer are checked before they are applied: a message of a player other than 1 or 2 raises an
// index failure, one that claims to come from the local player is refused, and frames outside the windows are
// never stored, so a gap between two received entries is filled only as far as the windows reach.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/Messages/NetworkMessage.h"
#include "Core/Network/Netcode/FluxGameHistory.h"
#include "Core/Network/Netcode/FluxPlayerManager.h"

namespace Ovak3D {

class InputDictionary;
class ReplayMode;

// Both players' inputs of one frame as the game step uses them.
struct GameStepInputs
{
    InputDictionary* player1Previous = nullptr;
    InputDictionary* player1Current = nullptr;
    std::optional<int32_t> player1SelectedOption;
    InputDictionary* player2Previous = nullptr;
    InputDictionary* player2Current = nullptr;
    std::optional<int32_t> player2SelectedOption;
};

class FluxCapacitor
{
public:
    static constexpr const char* PlayerIndexOutOfRangeMessage =
        "The Player Index is {0}, but it should be in the [{1}, {2}] range.";

    explicit FluxCapacitor(int64_t startingFrame);
    virtual ~FluxCapacitor() = default;

    std::optional<FluxStates> savedState; // the replay tool's saved state
    bool initializing = false;            // no operation reads it

    // Empties the checksums and restarts the history and both input windows at `startingFrame`; the hub's
    // current frame becomes it.
    virtual void Initialize(int64_t startingFrame);
    // Automatic input delay: half the round trip in frames plus one, within the configured limits.
    virtual int32_t GetOptimalFrameDelay();
    virtual int32_t GetOptimalFrameDelay(int32_t ping);
    // Stores a menu option chosen by player 1 or 2 for its next read input; other players are ignored.
    virtual void RequestOptionSelection(int32_t player, std::optional<int8_t> option);

    bool AllowRollbacks() const;
    int32_t NetworkFrameDelay();

    // One network step: may roll back, re-simulate several frames or hold the frame.
    virtual void DoFixedUpdate();
    // Fills both players' input windows up to the current frame + 2 × frameDelay.
    virtual void ReadInputs(int32_t frameDelay, bool predictRemote);
    // Trims both windows and the history up to what may still be rolled back to.
    virtual void ClearBuffer(int64_t currentFrame);
    // In a network match: replaces `inputs` by the stored frame inputs of frame − 1 and `frame` (selected options
    // only where they changed), then captures the game state of `frame` into the history with them.
    virtual void TakeNetworkFrame(int64_t frame, GameStepInputs& inputs);

    void CheckOutgoingNetworkMessages(int64_t currentFrame);
    void SendNetworkMessages();
    void ProcessInputBufferMessage(const InputBufferMessage& message);
    void ProcessSynchronizationMessage(const SynchronizationMessage& message);
    // True when both checksums agree within the configured float threshold; a mismatch runs the configured
    // synchronization action.
    bool SynchronizationCheck(const FluxSyncState& expected, const FluxSyncState& received, int64_t frame);
    // Writes stored frame `frame` as one line per recorded member to the state dump file.
    void CreateLogFile(int64_t frame);

    FluxGameHistory& History() { return _history; }
    FluxPlayerManager& PlayerManager() { return _playerManager; }
    const std::vector<FluxSyncState>& LocalSynchronizationStates() const { return _localSynchronizationStates; }
    const std::vector<FluxSyncState>& RemoteSynchronizationStates() const { return _remoteSynchronizationStates; }
    int64_t RemotePlayerNextExpectedFrame() const { return _remotePlayerNextExpectedFrame; }

private:
    // Whether a misprediction found after the game ended may still be rolled back to `frame`.
    bool MayMendAfterTheEnd(int64_t frame) const;
    // Once the battle is gone nothing is left to roll back into: takes the peer's confirmed inputs of the frames
    // from `frame` to `lastConfirmed` as they are, unless one of them brings a choice that its prediction missed.
    // Whether they were taken.
    bool TakeAfterTheBattle(int64_t frame, int64_t lastConfirmed);
    bool HoldForBalancing(int64_t currentFrame, int64_t remoteNext, int32_t delay);
    void Rollback(int64_t currentFrame, int64_t rollbackFrame, int64_t lastConfirmed);
    void SendChecksum();
    void AddSynchronizationState(std::vector<FluxSyncState>& list, int64_t frame, const FluxSyncState& state);
    void Desynchronized(int64_t frame);
    void OpenPlaybackTool(ReplayMode& replay, int64_t frame);

    FluxGameHistory _history;
    FluxPlayerManager _playerManager;
    std::optional<int8_t> _selectedOptions[2];
    std::vector<FluxSyncState> _localSynchronizationStates;
    std::vector<FluxSyncState> _remoteSynchronizationStates;
    int64_t _remotePlayerNextExpectedFrame = 0;
    bool _rollbackBalancingApplied = false;
    int64_t _timeToNetworkMessage = 0;
    int64_t _lastSyncFrameSent = 0;
    // The input maps handed to the game step for the frame it simulates (player 1 previous and current, then
    // player 2's).
    std::vector<InputDictionary> frameInputStore;
};

} // namespace Ovak3D
