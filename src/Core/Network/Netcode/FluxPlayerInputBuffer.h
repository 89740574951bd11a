#pragma once
// One player's inputs in a window of consecutive frames: per frame the input predicted for the player and the one
// confirmed for it. Like the frame history it grows at its end and is trimmed from its front.
//
// Frames come from the peer, so growth is bounded: a frame before the window, beyond a full window's capacity, or
// more than MaxGrowth frames past the window's end is refused before anything is appended.
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

#include "Core/Network/Messages/FrameInput.h"

namespace Ovak3D {

struct FluxPlayerInput
{
    std::optional<FrameInput> PredictedInput;
    std::optional<FrameInput> ConfirmedInput;

    bool IsConfirmed() const { return ConfirmedInput.has_value(); }
    bool IsPredicted() const { return PredictedInput.has_value(); }
    bool IsReady() const { return IsConfirmed() || IsPredicted(); }
    // The confirmed input when there is one, else the predicted one.
    const std::optional<FrameInput>& Input() const { return ConfirmedInput ? ConfirmedInput : PredictedInput; }
    // Both absent, or both present and equal.
    bool ArePredictedAndConfirmedInputsEqual() const { return PredictedInput == ConfirmedInput; }
};

class FluxPlayerInputBuffer
{
public:
    // The furthest the window grows past its end in one call: ten seconds at 60 frames a second, far more than
    // any input delay asks for.
    static constexpr int64_t MaxGrowth = 600;

    int64_t FirstFrame = 0;
    int32_t MaxBufferSize = -1; // -1: unlimited

    virtual ~FluxPlayerInputBuffer() = default;
    virtual void Initialize() { Initialize(0); }
    virtual void Initialize(int64_t frame) { Initialize(frame, -1); }
    // Any capacity below 1 is stored as -1 (unlimited).
    virtual void Initialize(int64_t frame, int32_t maxBufferSize);

    int64_t Count() const { return int64_t(buffer.size()); }
    int64_t LastFrame() const { return FirstFrame + Count() - 1; }
    bool IsEmpty() const { return buffer.empty(); }
    bool IsFull() const { return MaxBufferSize >= 1 && Count() >= MaxBufferSize; }

    bool RemoveNextInput();
    // Removes entries from the front until `frame` is the first; false when it was already before the window.
    bool RemoveInputsUntilFrame(int64_t frame);

    // False for a frame outside the window; else true with the entry's flag or input.
    bool TryCheckIfInputIsConfirmed(int64_t frame, bool& confirmed) const;
    bool TryCheckIfInputIsPredicted(int64_t frame, bool& predicted) const;
    bool TryCheckIfInputIsReady(int64_t frame, bool& ready) const;
    bool TryGetInput(int64_t frame, std::optional<FrameInput>& input) const;
    const FluxPlayerInput* Find(int64_t frame) const;
    bool TryConfirmPredictedInput(int64_t frame);
    bool TryOverridePredictionWithConfirmedInput(int64_t frame);
    // Grows the window with empty entries up to `frame` when needed (see the file comment for the bounds).
    bool TrySetPredictedInput(int64_t frame, const FrameInput& input);
    bool TrySetConfirmedInput(int64_t frame, const FrameInput& input, bool overridePrediction = false);
    bool ArePredictedAndConfirmedInputsEqual(int64_t frame) const;

    // The first frame confirmed with an input other than its prediction (or without one); -1 when none.
    int64_t GetFirstFrameWhereRollbackIsRequired() const;
    // The frame before the first entry without such an input (FirstFrame - 1 when entry 0 has none).
    int64_t GetLastFrameWithConfirmedInput() const;
    int64_t GetLastFrameWithPredictedInput() const;
    int64_t GetLastFrameWithReadyInput() const;

    // (frame, confirmed input) from `fromFrame` on, up to the first entry without a confirmed input.
    std::vector<std::pair<int64_t, FrameInput>> GetConfirmedInputBuffer(int64_t fromFrame) const;
    std::vector<std::optional<FrameInput>> GetInputBuffer() const;
    std::vector<std::optional<FrameInput>> GetPredictedInputBuffer() const;
    std::vector<std::optional<FrameInput>> GetConfirmedInputBuffer() const;

private:
    FluxPlayerInput* Grow(int64_t frame);
    FluxPlayerInput* Entry(int64_t frame);
    template <class Flag>
    int64_t LastFrameWith(Flag flag) const;
    std::deque<FluxPlayerInput> buffer;
};

} // namespace Ovak3D
