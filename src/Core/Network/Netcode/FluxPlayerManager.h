#pragma once
// Both players' input windows of a network match, with the rules that tie them together: a confirmed input for
// a frame never predicted becomes its prediction too, a confirmation replaces the later predictions that were
// made from an older input, and the remote player's missing inputs are predicted by repeating its last one.
// Player numbers are 1 and 2; any other number gives false, -1 or null.
#include <cstdint>
#include <optional>

#include "Core/Network/Netcode/FluxPlayerInputBuffer.h"

namespace Ovak3D {

class OvakController;
class ControlsScript;

class FluxPlayer
{
public:
    explicit FluxPlayer(int32_t playerNumber) : PlayerNumber(playerNumber) {}

    FluxPlayerInputBuffer inputBuffer;
    const int32_t PlayerNumber;

    OvakController* inputController() const; // the hub's controller of this player
    ControlsScript* controlsScript() const;  // the hub's character of this player
    bool isRemotePlayer() const;             // the hub's remote player
    bool isLocalPlayer() const { return !isRemotePlayer(); }

    void Initialize() { inputBuffer.Initialize(); }
    void Initialize(int64_t frame) { inputBuffer.Initialize(frame); }
    void Initialize(int64_t frame, int32_t maxBufferSize) { inputBuffer.Initialize(frame, maxBufferSize); }
    bool RemoveNextInput() { return inputBuffer.RemoveNextInput(); }
};

class FluxPlayerManager
{
public:
    static constexpr int32_t NumberOfPlayers = 2;

    FluxPlayer player1{1};
    FluxPlayer player2{2};

    void Initialize();
    void Initialize(int64_t frame);
    void Initialize(int64_t frame, int32_t maxBufferSize);

    FluxPlayer* GetPlayer(int32_t player);
    const FluxPlayer* GetPlayer(int32_t player) const;
    bool IsLocalCharacter(int32_t player) const;
    bool IsRemoteCharacter(int32_t player) const;
    bool AreThereRemoteCharacters() const;

    bool TryGetInput(int32_t player, int64_t frame, std::optional<FrameInput>& input) const;
    bool TryCheckIfInputIsConfirmed(int32_t player, int64_t frame, bool& confirmed) const;
    bool TryCheckIfInputIsPredicted(int32_t player, int64_t frame, bool& predicted) const;
    bool TryCheckIfInputIsReady(int32_t player, int64_t frame, bool& ready) const;
    // Both players: true with the flag set only when both windows hold the frame with the flag set.
    bool TryCheckIfInputIsConfirmed(int64_t frame, bool& confirmed) const;
    bool TryCheckIfInputIsPredicted(int64_t frame, bool& predicted) const;
    bool TryCheckIfInputIsReady(int64_t frame, bool& ready) const;
    bool TryConfirmPredictedInput(int32_t player, int64_t frame);
    bool TryOverridePredictionWithConfirmedInput(int32_t player, int64_t frame);
    bool TrySetPredictedInput(int32_t player, int64_t frame, const FrameInput& input);
    // Stores a received input (see the file comment).
    bool TrySetConfirmedInput(int32_t player, int64_t frame, const FrameInput& input, bool overridePrediction = false);
    bool ArePredictedAndConfirmedInputsEqual(int32_t player, int64_t frame) const;

    // The smaller of the two players' values, ignoring negative ones; -1 when both are negative.
    int64_t GetFirstFrameWhereRollbackIsRequired() const;
    int64_t GetLastFrameWithConfirmedInput() const;
    int64_t GetLastFrameWithPredictedInput() const;
    int64_t GetLastFrameWithReadyInput() const;
    // That player's last confirmed frame + 1; for both, the smaller when both are non-negative, else the larger.
    int64_t GetNextExpectedFrame(int32_t player) const;
    int64_t GetNextExpectedFrame() const;

    // Stores the player's input of `frame` when it has none yet: the remote player's predicted from its last
    // input (only with `predictRemote`), the local player's read from its controller and confirmed at once.
    // True when an input was stored. A failure is logged and passed on.
    bool ReadInputs(int32_t player, int64_t frame, std::optional<int8_t> selectedOption, bool predictRemote);
};

} // namespace Ovak3D
