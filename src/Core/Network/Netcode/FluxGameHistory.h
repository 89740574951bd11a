#pragma once
// The frame history of a network match: a window of consecutive frames, each with its captured state and the
// inputs it was simulated with. It starts at a known frame, grows at its end one frame at a time and is trimmed
// from its front; a stored frame is replaced in place when a rollback re-simulates it. Not a ring buffer.
#include <cstdint>
#include <deque>
#include <utility>
#include <vector>

#include "Core/Network/Messages/FrameInput.h"
#include "Core/Network/States/FluxStates.h"

namespace Ovak3D {

class FluxGameHistory
{
public:
    using Entry = std::pair<FluxStates, FluxFrameInput>;

    int64_t FirstStoredFrame = 0;
    int64_t MaxBufferSize = -1; // below 1: unlimited

    FluxGameHistory() = default;
    virtual ~FluxGameHistory() = default;

    virtual void Initialize() { Initialize(0); }
    virtual void Initialize(int64_t frame) { Initialize(frame, -1); }
    // Sets the first frame and the capacity and empties the history.
    virtual void Initialize(int64_t frame, int64_t maxBufferSize);

    int64_t Count() const { return int64_t(history.size()); }
    int64_t LastStoredFrame() const { return FirstStoredFrame + Count() - 1; }
    bool IsBufferEmpty() const { return history.empty(); }
    bool IsBufferFull() const { return MaxBufferSize >= 1 && Count() >= MaxBufferSize; }

    // Appends the frame after the last one (unless full) or replaces a stored frame; false for any other frame.
    bool TrySetState(const FluxStates& state, const FluxFrameInput& input);
    // The stored entry of `frame`; false (and zero values) for a frame outside the window.
    bool TryGetState(int64_t frame, FluxStates& state) const;
    bool TryGetStateAndInput(int64_t frame, Entry& entry) const;
    bool TryGetInput(int64_t frame, FluxFrameInput& input) const;
    // The stored state of `frame` without a copy, or null.
    const FluxStates* FindState(int64_t frame) const;

    // Position of the first entry whose state belongs to `frame`, or -1.
    int64_t GetFrameIndex(int64_t frame) const;
    bool IsValidFrame(int64_t frame) const { return GetFrameIndex(frame) >= 0; }
    bool IsValidIndex(int64_t index) const { return index >= 0 && index < Count(); }
    int64_t GetIndex(int64_t frame) const { return frame - FirstStoredFrame; }
    int64_t GetFrame(int64_t index) const { return FirstStoredFrame + index; }
    // By GetFrameIndex; an absent frame raises std::out_of_range.
    const FluxStates& GetState(int64_t frame) const { return Get(frame).first; }
    const FluxFrameInput& GetInput(int64_t frame) const { return Get(frame).second; }
    const Entry& GetStateAndInput(int64_t frame) const { return Get(frame); }

    // Removes the oldest entry; false when there was none.
    bool RemoveNextFrame();
    // Removes entries from the front until `frame` is the first (or the history is empty); false when `frame` was
    // already before the first stored frame.
    bool TryGoToFrame(int64_t frame);

private:
    const Entry& Get(int64_t frame) const;
    std::deque<Entry> history; // entry i holds frame FirstStoredFrame + i
};

} // namespace Ovak3D
