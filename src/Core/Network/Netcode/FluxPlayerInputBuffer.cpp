/*
 * Maps frames to deque entries by position: entry i holds frame FirstFrame + i, so the window has
 * no gaps and no entry stores its own number. Readers look a frame up through Find, and the two
 * setters go through Grow, which may first append empty entries. Removal works at the front and
 * moves FirstFrame along. The scanning queries walk from the front and turn an index back into a
 * frame number.
 */
#include "Core/Network/Netcode/FluxPlayerInputBuffer.h"

#include <algorithm>

namespace Ovak3D {

void FluxPlayerInputBuffer::Initialize(int64_t frame, int32_t maxBufferSize)
{
    FirstFrame = frame;
    MaxBufferSize = maxBufferSize < 1 ? -1 : maxBufferSize;
    buffer.clear();
}

bool FluxPlayerInputBuffer::RemoveNextInput()
{
    if (buffer.empty())
        return false;
    buffer.pop_front();
    // Goes together with the pop: each remaining entry moves down one index, so raising FirstFrame
    // by one keeps it on its own frame.
    ++FirstFrame;
    return true;
}

bool FluxPlayerInputBuffer::RemoveInputsUntilFrame(int64_t frame)
{
    // Stays true when the window runs out early: with frames 10 to 12 held and `frame` 20, the
    // loop stops empty at FirstFrame 13.
    const bool reachable = FirstFrame <= frame;
    while (FirstFrame < frame && !buffer.empty())
        RemoveNextInput();
    return reachable;
}

const FluxPlayerInput* FluxPlayerInputBuffer::Find(int64_t frame) const
{
    // 64-bit arithmetic: a far frame never wraps onto an entry of the window.
    if (frame < FirstFrame || frame - FirstFrame >= Count())
        return nullptr;
    return &buffer[size_t(frame - FirstFrame)];
}

FluxPlayerInput* FluxPlayerInputBuffer::Entry(int64_t frame)
{
    // Dropping const is legal here because this method is not const, so the entries it reaches are
    // not const either.
    return const_cast<FluxPlayerInput*>(Find(frame));
}

FluxPlayerInput* FluxPlayerInputBuffer::Grow(int64_t frame)
{
    if (frame < FirstFrame)
        return nullptr;
    const int64_t index = frame - FirstFrame;
    if (index < Count())
        return &buffer[size_t(index)];
    // index - Count() is the number of empty entries needed before `frame`. With frames 10 to 12
    // held, frame 612 needs 599 and is accepted, frame 613 needs 600 and is refused.
    if ((MaxBufferSize >= 1 && index >= MaxBufferSize) || index - Count() >= MaxGrowth)
        return nullptr;
    // The skipped frames get entries with neither input, which keeps index and frame in step.
    buffer.resize(size_t(index) + 1);
    return &buffer.back();
}

bool FluxPlayerInputBuffer::TryCheckIfInputIsConfirmed(int64_t frame, bool& confirmed) const
{
    const FluxPlayerInput* e = Find(frame);
    confirmed = e && e->IsConfirmed();
    return e != nullptr;
}

bool FluxPlayerInputBuffer::TryCheckIfInputIsPredicted(int64_t frame, bool& predicted) const
{
    const FluxPlayerInput* e = Find(frame);
    predicted = e && e->IsPredicted();
    return e != nullptr;
}

bool FluxPlayerInputBuffer::TryCheckIfInputIsReady(int64_t frame, bool& ready) const
{
    const FluxPlayerInput* e = Find(frame);
    ready = e && e->IsReady();
    return e != nullptr;
}

bool FluxPlayerInputBuffer::TryGetInput(int64_t frame, std::optional<FrameInput>& input) const
{
    const FluxPlayerInput* e = Find(frame);
    // The input may be empty although the result is true: the result only says that the window
    // holds the frame.
    input = e ? e->Input() : std::nullopt;
    return e != nullptr;
}

bool FluxPlayerInputBuffer::TryConfirmPredictedInput(int64_t frame)
{
    FluxPlayerInput* e = Entry(frame);
    if (e && e->PredictedInput)
        e->ConfirmedInput = e->PredictedInput;
    return e != nullptr;
}

bool FluxPlayerInputBuffer::TryOverridePredictionWithConfirmedInput(int64_t frame)
{
    FluxPlayerInput* e = Entry(frame);
    if (e && e->ConfirmedInput)
        e->PredictedInput = e->ConfirmedInput;
    return e != nullptr;
}

bool FluxPlayerInputBuffer::TrySetPredictedInput(int64_t frame, const FrameInput& input)
{
    FluxPlayerInput* e = Grow(frame);
    if (e)
        e->PredictedInput = input;
    return e != nullptr;
}

bool FluxPlayerInputBuffer::TrySetConfirmedInput(int64_t frame, const FrameInput& input, bool overridePrediction)
{
    FluxPlayerInput* e = Grow(frame);
    if (!e)
        return false;
    e->ConfirmedInput = input;
    // Without this an older, different prediction stays beside the confirmed input, and
    // GetFirstFrameWhereRollbackIsRequired reports the frame.
    if (overridePrediction)
        e->PredictedInput = input;
    return true;
}

bool FluxPlayerInputBuffer::ArePredictedAndConfirmedInputsEqual(int64_t frame) const
{
    const FluxPlayerInput* e = Find(frame);
    return e && e->ArePredictedAndConfirmedInputsEqual();
}

int64_t FluxPlayerInputBuffer::GetFirstFrameWhereRollbackIsRequired() const
{
    // Entries that are only predicted are passed over. From frame 10 with predictions A, A, A and
    // confirmations A, B, none, the result is 11.
    for (size_t i = 0; i < buffer.size(); ++i)
        if (buffer[i].ConfirmedInput && !buffer[i].ArePredictedAndConfirmedInputsEqual())
            return FirstFrame + int64_t(i);
    return -1;
}

template <class Flag>
int64_t FluxPlayerInputBuffer::LastFrameWith(Flag flag) const
{
    // Stops at the first gap: from frame 10 with flags yes, yes, no, yes the result is 11. An
    // empty window gives FirstFrame - 1.
    for (size_t i = 0; i < buffer.size(); ++i)
        if (!flag(buffer[i]))
            return FirstFrame + int64_t(i) - 1;
    return LastFrame();
}

int64_t FluxPlayerInputBuffer::GetLastFrameWithConfirmedInput() const
{
    return LastFrameWith([](const FluxPlayerInput& e) { return e.IsConfirmed(); });
}

int64_t FluxPlayerInputBuffer::GetLastFrameWithPredictedInput() const
{
    return LastFrameWith([](const FluxPlayerInput& e) { return e.IsPredicted(); });
}

int64_t FluxPlayerInputBuffer::GetLastFrameWithReadyInput() const
{
    return LastFrameWith([](const FluxPlayerInput& e) { return e.IsReady(); });
}

std::vector<std::pair<int64_t, FrameInput>> FluxPlayerInputBuffer::GetConfirmedInputBuffer(int64_t fromFrame) const
{
    std::vector<std::pair<int64_t, FrameInput>> out;
    for (int64_t frame = std::max(fromFrame, FirstFrame); const FluxPlayerInput* e = Find(frame); ++frame) {
        if (!e->ConfirmedInput)
            break;
        out.emplace_back(frame, *e->ConfirmedInput);
    }
    return out;
}

std::vector<std::optional<FrameInput>> FluxPlayerInputBuffer::GetInputBuffer() const
{
    std::vector<std::optional<FrameInput>> out;
    for (const FluxPlayerInput& e : buffer)
        out.push_back(e.Input());
    return out;
}

std::vector<std::optional<FrameInput>> FluxPlayerInputBuffer::GetPredictedInputBuffer() const
{
    std::vector<std::optional<FrameInput>> out;
    for (const FluxPlayerInput& e : buffer)
        out.push_back(e.PredictedInput);
    return out;
}

std::vector<std::optional<FrameInput>> FluxPlayerInputBuffer::GetConfirmedInputBuffer() const
{
    std::vector<std::optional<FrameInput>> out;
    for (const FluxPlayerInput& e : buffer)
        out.push_back(e.ConfirmedInput);
    return out;
}

} // namespace Ovak3D
