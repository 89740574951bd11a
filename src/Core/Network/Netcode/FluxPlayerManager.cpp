/*
 * Passes calls for one player on to that player's input window and joins the two windows' answers
 * into one for the match. ReadInputs fills a frame: a local input is stored as predicted and
 * confirmed, a remote one as a prediction only. TrySetConfirmedInput later puts the real input
 * beside that prediction and refreshes the guesses after it. Where the two differ,
 * GetFirstFrameWhereRollbackIsRequired reports the frame until
 * TryOverridePredictionWithConfirmedInput makes them equal.
 */
#include "Core/Network/Netcode/FluxPlayerManager.h"

#include <algorithm>

#include "Core/Input/OvakController.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Controller/DummyInputController.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

namespace {

// A peer's input predicted from an earlier one: the sticks and buttons it held, without the menu option it chose.
// A choice is made once; predicting it again would make every following frame a misprediction, and so a
// rollback, also after the battle it could be rolled back into is gone.
FrameInput Repeated(const FrameInput& input)
{
    FrameInput repeated = input;
    repeated.selectedOption = FrameInput::NullSelectedOption;
    return repeated;
}

// A negative value stands for "no such frame" and must not win as the minimum: (12, 40) gives 12,
// (-1, 40) gives 40 and (-1, -1) gives -1.
int64_t SmallerNonNegative(int64_t a, int64_t b)
{
    if (a < 0)
        return b < 0 ? -1 : b;
    return b < 0 ? a : std::min(a, b);
}

} // namespace

OvakController* FluxPlayer::inputController() const
{
    // Looked up on each call, so the player keeps no pointer of its own that could go stale when
    // the hub's controller changes.
    return Ovak::GetController(PlayerNumber);
}

ControlsScript* FluxPlayer::controlsScript() const
{
    return Ovak::GetControlsScript(PlayerNumber);
}

bool FluxPlayer::isRemotePlayer() const
{
    return PlayerNumber == Ovak::GetRemotePlayer();
}

void FluxPlayerManager::Initialize()
{
    player1.Initialize();
    player2.Initialize();
}

void FluxPlayerManager::Initialize(int64_t frame)
{
    player1.Initialize(frame);
    player2.Initialize(frame);
}

void FluxPlayerManager::Initialize(int64_t frame, int32_t maxBufferSize)
{
    player1.Initialize(frame, maxBufferSize);
    player2.Initialize(frame, maxBufferSize);
}

FluxPlayer* FluxPlayerManager::GetPlayer(int32_t player)
{
    return player == 1 ? &player1 : player == 2 ? &player2 : nullptr;
}

const FluxPlayer* FluxPlayerManager::GetPlayer(int32_t player) const
{
    return player == 1 ? &player1 : player == 2 ? &player2 : nullptr;
}

bool FluxPlayerManager::IsLocalCharacter(int32_t player) const
{
    const FluxPlayer* p = GetPlayer(player);
    // Not the negation of IsRemoteCharacter: for player 3 both are false.
    return p && p->isLocalPlayer();
}

bool FluxPlayerManager::IsRemoteCharacter(int32_t player) const
{
    const FluxPlayer* p = GetPlayer(player);
    return p && p->isRemotePlayer();
}

bool FluxPlayerManager::AreThereRemoteCharacters() const
{
    return player1.isRemotePlayer() || player2.isRemotePlayer();
}

bool FluxPlayerManager::TryGetInput(int32_t player, int64_t frame, std::optional<FrameInput>& input) const
{
    const FluxPlayer* p = GetPlayer(player);
    // Cleared first because an unknown player number never reaches the window, which would
    // otherwise write the output. The flag queries below do the same.
    input.reset();
    return p && p->inputBuffer.TryGetInput(frame, input);
}

bool FluxPlayerManager::TryCheckIfInputIsConfirmed(int32_t player, int64_t frame, bool& confirmed) const
{
    const FluxPlayer* p = GetPlayer(player);
    confirmed = false;
    return p && p->inputBuffer.TryCheckIfInputIsConfirmed(frame, confirmed);
}

bool FluxPlayerManager::TryCheckIfInputIsPredicted(int32_t player, int64_t frame, bool& predicted) const
{
    const FluxPlayer* p = GetPlayer(player);
    predicted = false;
    return p && p->inputBuffer.TryCheckIfInputIsPredicted(frame, predicted);
}

bool FluxPlayerManager::TryCheckIfInputIsReady(int32_t player, int64_t frame, bool& ready) const
{
    const FluxPlayer* p = GetPlayer(player);
    ready = false;
    return p && p->inputBuffer.TryCheckIfInputIsReady(frame, ready);
}

bool FluxPlayerManager::TryCheckIfInputIsConfirmed(int64_t frame, bool& confirmed) const
{
    bool a = false, b = false;
    // The result and the flag answer different questions. When both windows hold the frame but
    // only player 1's input is confirmed, the result is true and `confirmed` is false. Player 2 is
    // not asked when player 1's window lacks the frame.
    const bool found = TryCheckIfInputIsConfirmed(1, frame, a) && TryCheckIfInputIsConfirmed(2, frame, b);
    confirmed = found && a && b;
    return found;
}

bool FluxPlayerManager::TryCheckIfInputIsPredicted(int64_t frame, bool& predicted) const
{
    bool a = false, b = false;
    const bool found = TryCheckIfInputIsPredicted(1, frame, a) && TryCheckIfInputIsPredicted(2, frame, b);
    predicted = found && a && b;
    return found;
}

bool FluxPlayerManager::TryCheckIfInputIsReady(int64_t frame, bool& ready) const
{
    bool a = false, b = false;
    const bool found = TryCheckIfInputIsReady(1, frame, a) && TryCheckIfInputIsReady(2, frame, b);
    ready = found && a && b;
    return found;
}

bool FluxPlayerManager::TryConfirmPredictedInput(int32_t player, int64_t frame)
{
    FluxPlayer* p = GetPlayer(player);
    return p && p->inputBuffer.TryConfirmPredictedInput(frame);
}

bool FluxPlayerManager::TryOverridePredictionWithConfirmedInput(int32_t player, int64_t frame)
{
    FluxPlayer* p = GetPlayer(player);
    return p && p->inputBuffer.TryOverridePredictionWithConfirmedInput(frame);
}

bool FluxPlayerManager::TrySetPredictedInput(int32_t player, int64_t frame, const FrameInput& input)
{
    FluxPlayer* p = GetPlayer(player);
    return p && p->inputBuffer.TrySetPredictedInput(frame, input);
}

bool FluxPlayerManager::TrySetConfirmedInput(int32_t player, int64_t frame, const FrameInput& input,
                                             bool overridePrediction)
{
    FluxPlayer* p = GetPlayer(player);
    if (!p)
        return false;
    FluxPlayerInputBuffer& buffer = p->inputBuffer;
    bool predicted = false;
    buffer.TryCheckIfInputIsPredicted(frame, predicted);
    // `predicted` stays false for a frame outside the window too. Such an input becomes its own
    // prediction, so a frame nobody guessed does not count as a misprediction. An existing
    // prediction is kept unless the caller asks otherwise, which leaves a wrong guess visible to
    // the rollback query.
    const bool alsoPredict = overridePrediction || !predicted;
    // Only an input past the unbroken confirmed run is news. With frames up to 20 confirmed, a
    // repeated input for 18 leaves the later predictions alone, while one for 21 refreshes them.
    if (buffer.GetLastFrameWithConfirmedInput() < frame) {
        // Later predictions were made from an older input: this one is the better guess for them.
        const int64_t lastPredicted = GetLastFrameWithPredictedInput();
        for (int64_t later = std::max(frame + 1, buffer.FirstFrame); later <= lastPredicted; ++later) {
            const FluxPlayerInput* e = buffer.Find(later);
            if (!e)
                break;
            // Confirmed entries keep their prediction, since changing it would change whether
            // their frame needs a rollback. If 12 was confirmed early, an input for 11 rewrites
            // the guess for 13 but not for 12.
            if (e->PredictedInput && !e->ConfirmedInput)
                buffer.TrySetPredictedInput(later, Repeated(input));
        }
    }
    // Stored last: had it been stored before the run check, a next expected frame would already
    // belong to the confirmed run and the later predictions would not be refreshed.
    return buffer.TrySetConfirmedInput(frame, input, alsoPredict);
}

bool FluxPlayerManager::ArePredictedAndConfirmedInputsEqual(int32_t player, int64_t frame) const
{
    const FluxPlayer* p = GetPlayer(player);
    return p && p->inputBuffer.ArePredictedAndConfirmedInputsEqual(frame);
}

int64_t FluxPlayerManager::GetFirstFrameWhereRollbackIsRequired() const
{
    return SmallerNonNegative(player1.inputBuffer.GetFirstFrameWhereRollbackIsRequired(),
                              player2.inputBuffer.GetFirstFrameWhereRollbackIsRequired());
}

int64_t FluxPlayerManager::GetLastFrameWithConfirmedInput() const
{
    // A window starting at frame 0 with nothing confirmed gives -1 and is ignored, while one
    // starting at 10 gives 9 and counts.
    return SmallerNonNegative(player1.inputBuffer.GetLastFrameWithConfirmedInput(),
                              player2.inputBuffer.GetLastFrameWithConfirmedInput());
}

int64_t FluxPlayerManager::GetLastFrameWithPredictedInput() const
{
    return SmallerNonNegative(player1.inputBuffer.GetLastFrameWithPredictedInput(),
                              player2.inputBuffer.GetLastFrameWithPredictedInput());
}

int64_t FluxPlayerManager::GetLastFrameWithReadyInput() const
{
    return SmallerNonNegative(player1.inputBuffer.GetLastFrameWithReadyInput(),
                              player2.inputBuffer.GetLastFrameWithReadyInput());
}

int64_t FluxPlayerManager::GetNextExpectedFrame(int32_t player) const
{
    const FluxPlayer* p = GetPlayer(player);
    // A window starting at frame 10 with nothing confirmed gives 9 + 1, so its first frame is the
    // one expected.
    return p ? p->inputBuffer.GetLastFrameWithConfirmedInput() + 1 : 0;
}

int64_t FluxPlayerManager::GetNextExpectedFrame() const
{
    const int64_t a = GetNextExpectedFrame(1);
    const int64_t b = GetNextExpectedFrame(2);
    return a >= 0 && b >= 0 ? std::min(a, b) : std::max(a, b);
}

bool FluxPlayerManager::ReadInputs(int32_t player, int64_t frame, std::optional<int8_t> selectedOption,
                                   bool predictRemote)
{
    try {
        FluxPlayer* p = GetPlayer(player);
        if (!p)
            return false;
        OvakController* controller = p->inputController();
        FluxPlayerInputBuffer& buffer = p->inputBuffer;
        std::optional<FrameInput> present;
        // An empty entry made by growth passes this test: the window holds the frame, but
        // `present` has no value. A full window refuses every frame, including those it already
        // holds.
        if (!controller || buffer.IsFull() || (buffer.TryGetInput(frame, present) && present))
            return false;
        FrameInput input;
        const FluxPlayerInput* previous = buffer.Find(frame - 1);
        // Repeating needs the entry directly before `frame`. Without it, as at the start of a
        // window, even a dummy controller's own inputs are read. An entry that holds no input
        // counts as no buttons and no option.
        if (dynamic_cast<DummyInputController*>(controller) && previous)
            input = Repeated(
                previous->Input().value_or(FrameInput(NetworkButtonPress::None, FrameInput::NullSelectedOption)));
        else
            input = FluxExtensions::ToFrameInput(controller->inputs(), selectedOption,
                                                 Ovak::config && Ovak::config->inputOptions.forceDigitalInput);
        // The controller's type decided how the input was made; this test decides how it is
        // stored. A remote input stays a prediction until TrySetConfirmedInput supplies the real
        // one.
        if (p->isRemotePlayer())
            return predictRemote && buffer.TrySetPredictedInput(frame, input);
        // Both slots get the same input, so the frame does not ask for a rollback. If the window
        // refuses the prediction, nothing is confirmed.
        return buffer.TrySetPredictedInput(frame, input) && buffer.TrySetConfirmedInput(frame, input, false);
    } catch (...) {
        Log::Error("Read Input: {} | {} | {}", player, frame,
                   selectedOption ? std::to_string(int32_t(*selectedOption)) : std::string());
        // Rethrows the same exception with its type intact, so the caller still sees the failure
        // after it was logged.
        throw;
    }
}

} // namespace Ovak3D
