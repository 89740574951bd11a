// The rollback driver: the network step, input reading and trimming, rollback, and the exchange of inputs and
// checksums with the peer.
#include "Core/Network/Netcode/FluxCapacitor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/format.h>

#include "Core/FPLibrary/FPMath.h"
#include "Core/Input/OvakController.h"
#include "Core/Manager/GameManager.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Connectors/ConnectionHandler.h"
#include "Core/Network/Connectors/MultiplayerAPI.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Core/Network/Netcode/RecordVar.h"
#include "Core/Network/Netcode/ReplayMode.h"
#include "Platform/Log/Log.h"
#include "Platform/Services/Application.h"

namespace Ovak3D {

using FPLibrary::Fix64;

namespace {

const NetworkOptions& Options()
{
    return Ovak::config->networkOptions;
}

bool RollbackLog()
{
    return Ovak::config->debugOptions.rollbackLog;
}

// The smallest frame of a checksum list, -1 when it is empty.
int64_t FirstFrameOf(const std::vector<FluxSyncState>& list)
{
    int64_t first = -1;
    for (const FluxSyncState& s : list)
        if (first < 0 || s.frame < first)
            first = s.frame;
    return first;
}

const FluxSyncState* FindFrame(const std::vector<FluxSyncState>& list, int64_t frame)
{
    for (const FluxSyncState& s : list)
        if (s.frame == frame)
            return &s;
    return nullptr;
}

bool FrequencyAllows(NetworkInputMessageFrequency frequency, int64_t sinceLast)
{
    switch (frequency) {
    case NetworkInputMessageFrequency::EveryFrame:
        return true;
    case NetworkInputMessageFrequency::Every2Frames:
        return sinceLast > 1;
    case NetworkInputMessageFrequency::Every3Frames:
        return sinceLast > 2;
    case NetworkInputMessageFrequency::Every4Frames:
        return sinceLast > 3;
    case NetworkInputMessageFrequency::Every5Frames:
        break;
    }
    return sinceLast >= 5;
}

void Send(const std::vector<uint8_t>& bytes)
{
    if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
        api->SendNetworkMessage(bytes);
}

} // namespace

FluxCapacitor::FluxCapacitor(int64_t startingFrame)
{
    Initialize(startingFrame);
}

void FluxCapacitor::Initialize(int64_t startingFrame)
{
    const int32_t capacity = Ovak::config ? Options().maxBufferSize : -1;
    savedState.reset();
    _localSynchronizationStates.clear();
    _remoteSynchronizationStates.clear();
    _history.Initialize(startingFrame, capacity);
    _remotePlayerNextExpectedFrame = startingFrame;
    _rollbackBalancingApplied = false;
    _timeToNetworkMessage = 0;
    _lastSyncFrameSent = 0;
    _playerManager.Initialize(startingFrame, capacity);
    Ovak::currentFrame = startingFrame;
}

bool FluxCapacitor::AllowRollbacks() const
{
    return Ovak::config->rollbackEnabled && Ovak::gameRunning && Ovak::IsConnected();
}

int32_t FluxCapacitor::NetworkFrameDelay()
{
    return Options().frameDelayType == NetworkFrameDelay::Auto ? GetOptimalFrameDelay()
                                                               : Ovak::config->networkInputDelay;
}

int32_t FluxCapacitor::GetOptimalFrameDelay()
{
    const MultiplayerAPI* api = Ovak::MultiplayerAPI();
    return GetOptimalFrameDelay(api ? api->GetLastPing() : 0);
}

int32_t FluxCapacitor::GetOptimalFrameDelay(int32_t ping)
{
    const Fix64 frameTime = Fix64(1) / Fix64(Ovak::fps());
    const Fix64 halfTrip = Fix64::FromRaw(0x20C49B) * Fix64(ping); // 0.0005 × ping: half the round trip, seconds
    const int32_t d = int32_t(int64_t(Fix64::Ceiling(halfTrip / frameTime))) + 1;
    if (d < Options().minFrameDelay)
        return Options().minFrameDelay;
    if (d >= Options().maxFrameDelay)
        return Options().maxFrameDelay;
    return d;
}

void FluxCapacitor::RequestOptionSelection(int32_t player, std::optional<int8_t> option)
{
    if (player == 1 || player == 2)
        _selectedOptions[player - 1] = option;
}

// ---- the network step -------------------------------------------------------------------------------------------

void FluxCapacitor::DoFixedUpdate()
{
    const bool allow = AllowRollbacks();
    const int64_t cf = Ovak::currentFrame;
    const int32_t delay = NetworkFrameDelay();
    const int64_t rollbackFrame = _playerManager.GetFirstFrameWhereRollbackIsRequired();
    const bool rollbackDue = rollbackFrame >= 0 && rollbackFrame < cf;
    const int64_t lastConfirmed = _playerManager.GetLastFrameWithConfirmedInput();
    const int64_t remoteNext = _remotePlayerNextExpectedFrame;

    if (Ovak::ConnectionHandler)
        Ovak::ConnectionHandler->ProcessReceivedNetworkMessages();

    if (Options().rollbackBalancing != NetworkRollbackBalancing::Disabled && HoldForBalancing(cf, remoteNext, delay)) {
        if (RollbackLog())
            Log::Info("{}", "Game paused for one frame (Rollback Balancing Algorithm)");
        _rollbackBalancingApplied = true;
        CheckOutgoingNetworkMessages(cf);
        return;
    }

    ReadInputs(delay, allow);
    CheckOutgoingNetworkMessages(cf);
    ClearBuffer(cf);

    if (rollbackDue) {
        if (allow || MayMendAfterTheEnd(rollbackFrame)) {
            Rollback(cf, rollbackFrame, lastConfirmed);
        } else if (!TakeAfterTheBattle(rollbackFrame, lastConfirmed)) {
            Log::Error("{}", "Game Desynchronized because a rollback was required, but not allowed.");
            if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
                api->LeaveMatch();
        }
    }

    const int64_t frame = Ovak::currentFrame;
    bool ready = false;
    if (!_playerManager.TryCheckIfInputIsReady(frame, ready) || !ready)
        return; // the frame waits for its inputs
    if (Ovak::GameManager)
        Ovak::GameManager->UpdateGameState(frame);
    _rollbackBalancingApplied = false;
    SendChecksum();
}

// Only a predicted input can be mispredicted, and the peer's inputs are predicted only while rollbacks are allowed.
// The game may have ended since: the match ends inside a simulated frame, after the frames read ahead of it were
// predicted. Their confirmations arrive after the end, and such a frame is still rolled back, so long as the
// battle it was stored in stands; refusing it would leave a match that both sides played the same.
bool FluxCapacitor::MayMendAfterTheEnd(int64_t frame) const
{
    if (!Ovak::config->rollbackEnabled || !Ovak::IsConnected() || !Ovak::MatchManager)
        return false;
    const FluxStates* state = _history.FindState(frame);
    return state && state->global.p1ControlsScript && state->global.p2ControlsScript;
}

// The frames predicted while the game ran reach past its end; their confirmations may come after the battle was
// torn down (an agreement on the after-battle screen removes it). Those frames were played in a battle that no
// longer exists, or on screens, where of the peer's input only its choices count: sticks and buttons that differ
// from their prediction change nothing that is still played. A choice that the prediction missed (a prediction never
// holds one) is a real divergence and stays one.
bool FluxCapacitor::TakeAfterTheBattle(int64_t frame, int64_t lastConfirmed)
{
    if (Ovak::gameRunning || Ovak::MatchManager)
        return false;
    for (int64_t f = frame; f <= lastConfirmed; ++f)
        for (const FluxPlayer* player : {&_playerManager.player1, &_playerManager.player2}) {
            const FluxPlayerInput* entry = player->inputBuffer.Find(f);
            if (entry && entry->ConfirmedInput && !entry->ArePredictedAndConfirmedInputsEqual() &&
                entry->ConfirmedInput->selectedOption != FrameInput::NullSelectedOption)
                return false;
        }
    for (int64_t f = frame; f <= lastConfirmed; ++f) {
        _playerManager.TryOverridePredictionWithConfirmedInput(1, f);
        _playerManager.TryOverridePredictionWithConfirmedInput(2, f);
    }
    if (RollbackLog())
        Log::Info("Received inputs from frame {} to frame {} taken as they are: the battle they belong to is gone",
                  frame, lastConfirmed);
    return true;
}

bool FluxCapacitor::HoldForBalancing(int64_t cf, int64_t remoteNext, int32_t delay)
{
    const int64_t fps = Ovak::fps();
    const int64_t maxDelay = std::max(delay, GetOptimalFrameDelay());
    const int64_t base = remoteNext + delay - 1;
    if (cf > base + fps)
        return true;
    if (_rollbackBalancingApplied)
        return false;
    if (fps != 0 && cf % fps == 0 && cf > base + maxDelay / 2)
        return true;
    if (Options().rollbackBalancing != NetworkRollbackBalancing::Aggressive)
        return false;
    const int64_t quarter = fps / 4, half = fps / 2;
    return (quarter != 0 && cf % quarter == 0 && cf > base + 2 * maxDelay) ||
           (half != 0 && cf % half == 0 && cf > base + maxDelay);
}

void FluxCapacitor::SendChecksum()
{
    // The newest frame whose stored state is final: every input up to it is confirmed for both players (one
    // without any confirmed input holds it back) and it was simulated since the last rollback (one that stopped
    // short leaves stale frames stored beyond the current one). Inputs are confirmed ahead of the fight by the
    // input delay, often further than the link's latency: without the bound of the current frame, neither side
    // would summarise a frame while both keep up, and a desynchronization would go unseen.
    const int64_t rollbackFrame = _playerManager.GetFirstFrameWhereRollbackIsRequired();
    const int64_t confirmed = std::min(_playerManager.player1.inputBuffer.GetLastFrameWithConfirmedInput(),
                                       _playerManager.player2.inputBuffer.GetLastFrameWithConfirmedInput());
    const int64_t s = std::min({rollbackFrame >= 0 ? rollbackFrame - 1 : confirmed, confirmed, Ovak::currentFrame - 1});
    const MatchManager* match = Ovak::MatchManager.Get();
    if (!Ovak::gameRunning || !match || match->lockInputs ||
        Options().synchronizationAction == NetworkSynchronizationAction::Disabled || s <= _lastSyncFrameSent)
        return;
    const FluxStates* state = _history.FindState(s);
    if (!state || state->global.currentRound < 1)
        return;
    const FluxSyncState checksum(*state);
    AddSynchronizationState(_localSynchronizationStates, s, checksum);
    // The peer's checksum of this frame may have arrived first; a mismatch ends the exchange.
    if (const FluxSyncState* remote = FindFrame(_remoteSynchronizationStates, s))
        if (!SynchronizationCheck(checksum, FluxSyncState(*remote), s))
            return;
    if (!FrequencyAllows(Options().synchronizationMessageFrequency, s - _lastSyncFrameSent))
        return;
    Send(SynchronizationMessage(Ovak::GetLocalPlayer(), s, checksum).Serialize());
    _lastSyncFrameSent = s;
}

void FluxCapacitor::Rollback(int64_t cf, int64_t rollbackFrame, int64_t lastConfirmed)
{
    // The frame must still be stored with both players' inputs; its own first frame is (an input window that
    // starts at the frame still holds it, or a misprediction of the very first frame could never be mended).
    if (std::max(_playerManager.player1.inputBuffer.FirstFrame, _playerManager.player2.inputBuffer.FirstFrame) >
            rollbackFrame ||
        !_history.FindState(rollbackFrame)) {
        if (RollbackLog())
            Log::Info("{}", "Failed because the specified frame is no longer stored in the Game History.");
        return;
    }
    if (RollbackLog())
        Log::Info("Applying received inputs from frame {} to frame {}", rollbackFrame, lastConfirmed);
    for (int64_t f = rollbackFrame; f <= lastConfirmed; ++f) {
        _playerManager.TryOverridePredictionWithConfirmedInput(1, f);
        _playerManager.TryOverridePredictionWithConfirmedInput(2, f);
    }
    FluxStateTracker::LoadGameState(_history, rollbackFrame);
    Ovak::currentFrame = rollbackFrame;
    const int64_t limit = std::max<int64_t>(Options().maxFastForwards,
                                            (cf - std::min(rollbackFrame, _remotePlayerNextExpectedFrame - 1)) / 2);
    for (int64_t i = 0; i < limit && Ovak::currentFrame < cf; ++i) {
        Ovak::GameManager->UpdateGameState(Ovak::currentFrame);
        if (RollbackLog())
            Log::Info("Rollback applied from frame {} to frame {}", Ovak::currentFrame, cf);
    }
}

// ---- input windows ------------------------------------------------------------------------------------------------

void FluxCapacitor::ReadInputs(int32_t frameDelay, bool predictRemote)
{
    for (int64_t i = 0; i <= 2 * int64_t(frameDelay); ++i) {
        const int64_t frame = Ovak::currentFrame + i;
        for (int32_t player : {1, 2})
            if (_playerManager.ReadInputs(player, frame, _selectedOptions[player - 1], predictRemote))
                _selectedOptions[player - 1].reset();
    }
}

void FluxCapacitor::ClearBuffer(int64_t cf)
{
    const int64_t rollbackFrame = _playerManager.GetFirstFrameWhereRollbackIsRequired();
    const int64_t lastConfirmed =
        rollbackFrame >= 0 ? rollbackFrame - 1 : _playerManager.GetLastFrameWithConfirmedInput();
    const int64_t keep =
        std::min(FirstFrameOf(_localSynchronizationStates), FirstFrameOf(_remoteSynchronizationStates)) - 1;
    const int64_t limit = std::min(cf - 1, lastConfirmed - 1);
    const auto mayTrim = [&](int64_t first, int64_t count, int64_t capacity) {
        return first < limit && first < _remotePlayerNextExpectedFrame &&
               (first < keep || (capacity >= 1 && count > (3 * capacity) / 4));
    };
    for (FluxPlayer* player : {&_playerManager.player1, &_playerManager.player2}) {
        FluxPlayerInputBuffer& buffer = player->inputBuffer;
        while (!buffer.IsEmpty() && mayTrim(buffer.FirstFrame, buffer.Count(), buffer.MaxBufferSize))
            buffer.RemoveNextInput();
    }
    while (!_history.IsBufferEmpty() && mayTrim(_history.FirstStoredFrame, _history.Count(), _history.MaxBufferSize))
        _history.RemoveNextFrame();
    if (!Ovak::IsConnected())
        _remotePlayerNextExpectedFrame = lastConfirmed + 1; // offline the peer's progress is one's own
}

void FluxCapacitor::TakeNetworkFrame(int64_t frame, GameStepInputs& inputs)
{
    frameInputStore.assign(4, InputDictionary());
    FrameInput stored[4];
    std::optional<int32_t> options[2];
    for (int32_t player : {1, 2}) {
        OvakController* controller = Ovak::GetController(player);
        const InputReferenceList empty;
        const InputReferenceList& references = controller ? controller->inputReferences() : empty;
        std::optional<int8_t> read[2];
        for (int k = 0; k < 2; ++k) {
            std::optional<FrameInput> input;
            _playerManager.TryGetInput(player, frame - 1 + k, input);
            FrameInput& slot = stored[(player - 1) * 2 + k];
            slot = input.value_or(FrameInput(NetworkButtonPress::None, FrameInput::NullSelectedOption));
            auto [events, option] = FluxExtensions::GetInputEvents(references, slot);
            frameInputStore[size_t(player - 1) * 2 + size_t(k)] = std::move(events);
            read[k] = option;
        }
        // An option counts once, in the first frame that carries it.
        if (read[1] && read[0] != read[1])
            options[player - 1] = *read[1];
    }
    inputs = GameStepInputs{&frameInputStore[0], &frameInputStore[1], options[0],
                            &frameInputStore[2], &frameInputStore[3], options[1]};
    _history.TrySetState(FluxStateTracker::SaveGameState(frame),
                         FluxFrameInput(stored[0], stored[1], stored[2], stored[3]));
}

// ---- messages ---------------------------------------------------------------------------------------------------

void FluxCapacitor::CheckOutgoingNetworkMessages(int64_t cf)
{
    if (Options().inputMessageFrequency == NetworkInputMessageFrequency::EveryFrame) {
        SendNetworkMessages();
        return;
    }
    std::optional<FrameInput> now, before;
    const int32_t local = Ovak::GetLocalPlayer();
    const bool changed = _playerManager.TryGetInput(local, cf, now) &&
                         _playerManager.TryGetInput(local, cf - 1, before) && now && before && *now != *before;
    if (_timeToNetworkMessage <= 0 || changed)
        SendNetworkMessages();
    --_timeToNetworkMessage;
}

void FluxCapacitor::SendNetworkMessages()
{
    const int32_t local = Ovak::GetLocalPlayer();
    const FluxPlayer* player = _playerManager.GetPlayer(local);
    if (!player)
        return;
    std::vector<std::pair<int64_t, FrameInput>> entries =
        player->inputBuffer.GetConfirmedInputBuffer(_remotePlayerNextExpectedFrame);
    if (Options().onlySendInputChanges && entries.size() >= 2) {
        std::vector<std::pair<int64_t, FrameInput>> changes{entries.front()};
        for (size_t i = 1; i + 1 < entries.size(); ++i)
            if (entries[i].second != changes.back().second)
                changes.push_back(entries[i]);
        changes.push_back(entries.back());
        entries = std::move(changes);
    }
    if (entries.empty())
        return;
    const InputBufferMessage message(
        local, player->inputBuffer.FirstFrame,
        InputBufferMessageContent{_playerManager.GetNextExpectedFrame(), std::move(entries)});
    Send(message.Serialize(InputEncoding::From(Ovak::config.get())));
    switch (Options().inputMessageFrequency) {
    case NetworkInputMessageFrequency::EveryFrame:
        _timeToNetworkMessage = 1;
        break;
    case NetworkInputMessageFrequency::Every2Frames:
        _timeToNetworkMessage = 2;
        break;
    default:
        _timeToNetworkMessage = NetworkFrameDelay() / 4;
        break;
    }
}

void FluxCapacitor::ProcessInputBufferMessage(const InputBufferMessage& message)
{
    const int32_t player = message.PlayerIndex;
    if (player < 1 || player > 2)
        throw std::out_of_range(fmt::format(PlayerIndexOutOfRangeMessage, player, 1, 2));
    if (player == Ovak::GetLocalPlayer()) {
        Log::Warning("An input message claims to come from the local player {}; it is ignored.", player);
        return;
    }
    _remotePlayerNextExpectedFrame = std::max(_remotePlayerNextExpectedFrame, message.Data.NextExpectedFrame);
    const auto& entries = message.Data.InputBuffer;
    if (!Options().onlySendInputChanges) {
        for (const auto& [frame, input] : entries)
            _playerManager.TrySetConfirmedInput(player, frame, input, false);
        return;
    }
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0)
            // The frames between two entries repeat the earlier one, as far as the window reaches.
            for (int64_t f = entries[i - 1].first + 1; f < entries[i].first; ++f)
                if (!_playerManager.TrySetConfirmedInput(player, f, entries[i - 1].second, false))
                    return;
        _playerManager.TrySetConfirmedInput(player, entries[i].first, entries[i].second, false);
    }
}

void FluxCapacitor::ProcessSynchronizationMessage(const SynchronizationMessage& message)
{
    if (!Ovak::gameRunning)
        return;
    const int64_t frame = message.CurrentFrame;
    AddSynchronizationState(_remoteSynchronizationStates, frame, message.Data);
    if (const FluxSyncState* local = FindFrame(_localSynchronizationStates, frame))
        SynchronizationCheck(*local, message.Data, frame);
}

void FluxCapacitor::AddSynchronizationState(std::vector<FluxSyncState>& list, int64_t frame, const FluxSyncState& state)
{
    if (int64_t(list.size()) > Options().recordingBuffer && !list.empty())
        list.erase(list.begin());
    for (FluxSyncState& s : list)
        if (s.frame == frame) {
            s = state;
            return;
        }
    list.push_back(state);
}

bool FluxCapacitor::SynchronizationCheck(const FluxSyncState& expected, const FluxSyncState& received, int64_t frame)
{
    const float t = Options().floatDesynchronizationThreshold;
    bool inSync = expected.frame == received.frame;
    for (size_t i = 0; i < 3; ++i)
        inSync = inSync && std::fabs(expected.syncInfo.data[i] - received.syncInfo.data[i]) <= t;
    if (inSync) {
        if (Options().logSyncMsg)
            Log::Info("Synchronization Check\nFrame: {0}\nExpected State: {1}\nReceived State: {2}", frame,
                      expected.ToString(), received.ToString());
        return true;
    }
    Send(SynchronizationMessage(Ovak::GetLocalPlayer(), frame, expected).Serialize());
    Log::Error("Synchronization Lost!\nFrame: {0}\nExpected State: {1}\nReceived State: {2}", frame,
               expected.ToString(), received.ToString());
    _localSynchronizationStates.clear();
    _remoteSynchronizationStates.clear();
    Desynchronized(frame);
    return false;
}

void FluxCapacitor::Desynchronized(int64_t frame)
{
    switch (Options().synchronizationAction) {
    case NetworkSynchronizationAction::Disconnect:
        if (MultiplayerAPI* api = Ovak::MultiplayerAPI())
            api->Disconnect();
        // A back end that reported the disconnection has already ended the game through the connection handler;
        // otherwise the handler ends it now. Either way the connection-lost screen opens once.
        if (Ovak::ConnectionHandler)
            Ovak::ConnectionHandler->OnDisconnection();
        else
            Ovak::StartConnectionLostScreen();
        return;
    case NetworkSynchronizationAction::PlaybackTool:
        if (ReplayMode* replay = Ovak::ReplayMode.Get())
            OpenPlaybackTool(*replay, frame);
        return;
    case NetworkSynchronizationAction::Disabled:
        return;
    }
}

// The replay tool takes over paused in playback, with the network history as its second track, so that the
// frames around the desynchronization can be stepped through.
void FluxCapacitor::OpenPlaybackTool(ReplayMode& replay, int64_t frame)
{
    if (Options().postRollbackRecording) {
        auto states = std::make_shared<ReplayTrack>();
        for (int64_t f = _history.FirstStoredFrame; f <= _history.LastStoredFrame(); ++f)
            if (const FluxStates* state = _history.FindState(f))
                states->push_back(*state);
        replay.OverrideTrack(states, 2);
        replay.SetStartingFrame(_history.LastStoredFrame() - replay.GetBufferSize(2), 2);
    }
    if (Options().generateVariableLog)
        CreateLogFile(frame);
    replay.SetStartingFrame(Ovak::currentFrame - replay.GetBufferSize(1), 1);
    replay.enableControls = true;
    replay.enablePlayerControl = true;
    replay.enableRecording = false;
    replay.StopRecording();
    replay.Play(false);
    if (replay.isPlayback) // an empty recording does not play
        replay.Pause();
}

void FluxCapacitor::CreateLogFile(int64_t frame)
{
    const FluxStates* state = _history.FindState(frame);
    if (!state)
        return;
    const std::filesystem::path path = Platform::Application::persistentDataPath() / Options().textFilePath;
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    std::string text;
    OvakNetcode::Tracker tracker;
    OvakNetcode::RecordVar::SaveStateTrackers(const_cast<FluxStates*>(state), Reflect::TypeOf<FluxStates>(), tracker,
                                              false, &text);
    std::ofstream(path) << text;
    Log::Info("File Created: {}", path.string());
}

} // namespace Ovak3D
