#pragma once
// The rollback driver, as far as start-up and the game step call it: it is created with the current frame, runs
// the fixed step of a started network match, fills and trims the input buffers around an offline step with input
// delay, and hands a network frame's inputs to the game step while storing that frame in its history. The frame
// history, rollback, balancing and the network exchange behind these calls are the rollback layer's; this build
// has no network add-on, so none of the four is reached here (each one fails loudly if it ever is).
#include <cstdint>
#include <optional>

namespace Ovak3D {

class InputDictionary;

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
    explicit FluxCapacitor(int64_t currentFrame) : createdAtFrame(currentFrame) {}
    virtual ~FluxCapacitor() = default;

    const int64_t createdAtFrame;

    // One fixed step of a started network match: may roll back, re-simulate several frames or hold the frame.
    virtual void DoFixedUpdate();
    // Fills both players' input buffers up to the current frame + 2 × frameDelay.
    virtual void ReadInputs(int32_t frameDelay, bool network);
    // Trims both players' input buffers before `currentFrame`.
    virtual void ClearBuffer(int64_t currentFrame);
    // In a network match: replaces `inputs` by the stored frame inputs of frame − 1 and `frame` (selected options
    // only where they changed), then captures the game state of `frame` into the frame history with them.
    virtual void TakeNetworkFrame(int64_t frame, GameStepInputs& inputs);
};

} // namespace Ovak3D
