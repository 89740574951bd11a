/*
 * Keeps a gapless window of frames in which position is frame number minus FirstStoredFrame.
 * Writes go in by that subtraction, most reads use it too, and trimming moves the deque's front
 * and FirstStoredFrame together. Initialize sets the frame that the first append must carry.
 */
#include "Core/Network/Netcode/FluxGameHistory.h"

#include <stdexcept>
#include <string>

namespace Ovak3D {

void FluxGameHistory::Initialize(int64_t frame, int64_t maxBufferSize)
{
    FirstStoredFrame = frame;
    MaxBufferSize = maxBufferSize;
    history.clear();
}

bool FluxGameHistory::TrySetState(const FluxStates& state, const FluxFrameInput& input)
{
    const int64_t index = state.NetworkFrame - FirstStoredFrame;
    // With FirstStoredFrame 10 and three entries, frame 13 is appended, 10 to 12 are replaced and
    // 14 is refused, since it would leave a gap. A full buffer refuses only the append.
    if (index == Count() && !IsBufferFull()) {
        history.emplace_back(state, input);
        return true;
    }
    if (index >= 0 && index < Count()) {
        history[size_t(index)] = Entry(state, input);
        return true;
    }
    return false;
}

const FluxStates* FluxGameHistory::FindState(int64_t frame) const
{
    const int64_t index = frame - FirstStoredFrame;
    // The pointer refers into the deque: replacing that frame changes what it shows, and removing
    // the frame leaves it dangling.
    return index >= 0 && index < Count() ? &history[size_t(index)].first : nullptr;
}

bool FluxGameHistory::TryGetState(int64_t frame, FluxStates& state) const
{
    const FluxStates* found = FindState(frame);
    state = found ? *found : FluxStates{};
    return found != nullptr;
}

bool FluxGameHistory::TryGetStateAndInput(int64_t frame, Entry& entry) const
{
    const int64_t index = frame - FirstStoredFrame;
    const bool found = index >= 0 && index < Count();
    entry = found ? history[size_t(index)] : Entry{};
    return found;
}

bool FluxGameHistory::TryGetInput(int64_t frame, FluxFrameInput& input) const
{
    const int64_t index = frame - FirstStoredFrame;
    const bool found = index >= 0 && index < Count();
    input = found ? history[size_t(index)].second : FluxFrameInput{};
    return found;
}

int64_t FluxGameHistory::GetFrameIndex(int64_t frame) const
{
    // Searches the stored frame numbers instead of subtracting, so its cost grows with the window.
    for (size_t i = 0; i < history.size(); ++i)
        if (history[i].first.NetworkFrame == frame)
            return int64_t(i);
    return -1;
}

const FluxGameHistory::Entry& FluxGameHistory::Get(int64_t frame) const
{
    const int64_t index = GetFrameIndex(frame);
    if (index < 0)
        throw std::out_of_range("Frame " + std::to_string(frame) + " is not in the game history.");
    return history[size_t(index)];
}

bool FluxGameHistory::RemoveNextFrame()
{
    if (history.empty())
        return false;
    history.pop_front();
    ++FirstStoredFrame;
    return true;
}

bool FluxGameHistory::TryGoToFrame(int64_t frame)
{
    const bool reachable = FirstStoredFrame <= frame;
    // Going to 20 with frames 10 to 12 stored empties the history, stops at FirstStoredFrame 13
    // and still returns true.
    while (FirstStoredFrame < frame && !history.empty())
        RemoveNextFrame();
    return reachable;
}

} // namespace Ovak3D
