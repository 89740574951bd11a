/*
 * Records the fight as a list of full game states and replays that list by position, with one
 * separate save slot held by the rollback driver. The record and playback keys read in OvakUpdate
 * switch modes; OvakFixedUpdate then captures a state into track1 or advances currentRecFrame.
 * Playback, stepping and SetFrame all end in ShowFrame, which passes the list and position to the
 * match manager. recordedFrames may share its list with track1 or track2, so a change made in
 * place shows through both pointers.
 */
#include "Core/Network/Netcode/ReplayMode.h"

#include <algorithm>

#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

// A true result tells the caller to return at once. Chained with ||, the first check that returns
// true ends the chain, so one call logs at most one message.
bool ReplayMode::Misuse(bool wrong, const char* text) const
{
    if (!showConsoleMessages || !wrong)
        return false;
    Log::Error("{}", text);
    return true;
}

void ReplayMode::StartRecording()
{
    if (!enableRecording)
        return;
    if (Misuse(isPlayback, "Can't record while in playback mode.") ||
        Misuse(isRecording, "Already recording. Execute StopRecording first."))
        return;
    currentRecFrame = 0;
    // Emptied in place, not replaced: if recordedFrames shares this list, it loses the old frames
    // too and sees the new ones as they arrive.
    track1->clear();
    isRecording = true;
}

void ReplayMode::StopRecording()
{
    isRecording = false;
    // Only an empty selection falls back to the new recording; a chosen track that still holds
    // frames stays chosen.
    if (recordedFrames->empty())
        recordedFrames = track1;
}

void ReplayMode::Play(bool fromStart)
{
    if (!enablePlayback)
        return;
    if (Misuse(isRecording, "Can't play while in record mode."))
        return;
    if (recordedFrames->empty())
        recordedFrames = track1;
    // Track 1 may be empty as well. Leaving here also keeps the upper bound of the clamp below
    // from becoming -1, under its lower bound of 0.
    if (recordedFrames->empty()) {
        if (showConsoleMessages)
            Log::Warning("Nothing recorded.");
        return;
    }
    if (fromStart)
        currentRecFrame = 0;
    // Recording can leave the position one past the end: three captured states leave it at 3,
    // which becomes 2 here.
    currentRecFrame = std::clamp(currentRecFrame, 0, int32_t(recordedFrames->size()) - 1);
    isPlayback = true;
    isPlaying = true;
}

void ReplayMode::Pause()
{
    if (Misuse(!isPlayback, "Pause only works while in playback mode."))
        return;
    // isPlayback stays set, so stepping still works and Play(false) resumes from the same
    // position.
    isPlaying = false;
}

void ReplayMode::Stop()
{
    if (!enablePlayerControl)
        return;
    if (Misuse(!isPlayback, "Stop only works while in playback mode."))
        return;
    currentRecFrame = 0;
    isPlayback = false;
    isPlaying = false;
}

// Resets every mode whatever the enable switches say. The tracks keep their frames, and unlike
// StopRecording this does not select track 1.
void ReplayMode::StopAll()
{
    currentRecFrame = 0;
    isPlayback = false;
    isPlaying = false;
    isRecording = false;
}

void ReplayMode::SetFrame(int32_t index)
{
    if (Misuse(!isPlayback, "SetFrame only works while in playback mode."))
        return;
    if (index >= int32_t(recordedFrames->size()) || recordedFrames->empty()) {
        if (showConsoleMessages)
            Log::Warning("Frame not found.");
        return;
    }
    currentRecFrame = std::max(index, 0);
    ShowFrame();
}

void ReplayMode::SetMaxBuffer(int32_t size)
{
    maxBuffer = std::max(size, 0);
}

// Any track number other than 1 means track 2, here and in the other methods that take one.
int32_t ReplayMode::GetBufferSize(int32_t track) const
{
    return int32_t((track == 1 ? track1 : track2)->size());
}

void ReplayMode::SetStartingFrame(int64_t frame, int32_t track)
{
    const int64_t f = std::max<int64_t>(frame, 0);
    (track == 1 ? startingFrame1 : startingFrame2) = f;
    currentStartingFrame = f;
}

void ReplayMode::MoveForward()
{
    if (Misuse(!isPlayback, "MoveForward only works while in playback mode.") || recordedFrames->empty())
        return;
    const int32_t n = int32_t(recordedFrames->size());
    // With three frames, position 1 goes to 2 and position 2 wraps to 0.
    currentRecFrame = currentRecFrame + 1 >= n || currentRecFrame < 0 ? 0 : currentRecFrame + 1;
    ShowFrame();
}

void ReplayMode::MoveBack()
{
    if (Misuse(!isPlayback, "MoveBack only works while in playback mode.") || recordedFrames->empty())
        return;
    const int32_t n = int32_t(recordedFrames->size());
    // With three frames, position 0 wraps to 2; a position left far beyond a shortened track, such
    // as 7, also lands on 2.
    currentRecFrame = currentRecFrame - 1 < 0 || currentRecFrame > n ? n - 1 : currentRecFrame - 1;
    ShowFrame();
}

// Matches on the simulated frame number stored in each state, not on its position in the track.
void ReplayMode::OverrideReplayFrameData(const FluxStates& state, int64_t frame)
{
    for (FluxStates& stored : *recordedFrames)
        if (stored.NetworkFrame == frame) {
            stored = state;
            return;
        }
}

// Null becomes an empty list because the other methods dereference the tracks unchecked.
// recordedFrames keeps its old list until SetTrack selects the new one.
void ReplayMode::OverrideTrack(std::shared_ptr<ReplayTrack> states, int32_t track)
{
    if (!states)
        states = std::make_shared<ReplayTrack>();
    (track == 1 ? track1 : track2) = std::move(states);
}

void ReplayMode::SetTrack(int32_t track)
{
    currentStartingFrame = track == 1 ? startingFrame1 : startingFrame2;
    recordedFrames = track == 1 ? track1 : track2;
    // An empty track leaves the position at 0, never below.
    currentRecFrame = std::clamp(currentRecFrame, 0, std::max(int32_t(recordedFrames->size()) - 1, 0));
}

void ReplayMode::SaveState()
{
    if (!enableControls || !Ovak::FluxCapacitor)
        return;
    if (showConsoleMessages)
        Log::Info("State saved (frame {})", Ovak::currentFrame);
    Ovak::FluxCapacitor->savedState = FluxStateTracker::SaveGameState(Ovak::currentFrame);
}

void ReplayMode::LoadState()
{
    if (!enableControls || !Ovak::FluxCapacitor)
        return;
    const std::optional<FluxStates>& saved = Ovak::FluxCapacitor->savedState;
    if (!saved) {
        Log::Error("Nothing to load");
        return;
    }
    if (showConsoleMessages)
        Log::Info("State loaded (frame {})", saved->NetworkFrame);
    // The fight is restored first, then the input windows restart at its frame. The slot is not
    // cleared, so the same state can be loaded again.
    FluxStateTracker::LoadGameState(*saved);
    Ovak::FluxCapacitor->PlayerManager().Initialize(saved->NetworkFrame);
}

// Does not check the position, so callers must bring it into range first.
void ReplayMode::ShowFrame()
{
    if (Ovak::MatchManager && !recordedFrames->empty())
        Ovak::MatchManager->LoadReplayBuffer(*recordedFrames, currentRecFrame);
}

void ReplayMode::OvakUpdate()
{
    if (!enableControls || !Ovak::FluxCapacitor || !Ovak::gameRunning || !enableRecordingControls)
        return;
    using Platform::Input;
    if (!isRecording) {
        if (Input::GetKeyDown(recordKey) && enableRecording && !isPlayback)
            StartRecording();
        if (!recordedFrames->empty() && Input::GetKeyDown(playbackKey)) {
            // Play(false) keeps the current position, so this reset makes the key start from the
            // beginning.
            currentRecFrame = 0;
            if (enablePlayback && !isPlayback)
                Play(false);
            else
                Stop();
        }
    } else if (Input::GetKeyDown(recordKey)) {
        StopRecording();
    }
    if (Input::GetKeyDown(saveState))
        SaveState();
    if (Ovak::FluxCapacitor->savedState && Input::GetKeyDown(loadState))
        LoadState();
}

void ReplayMode::OvakFixedUpdate()
{
    if (isRecording && !isPlayback) {
        track1->push_back(FluxStateTracker::SaveGameState(Ovak::currentFrame));
        ++currentRecFrame;
        // With maxBuffer at 360, the 361st capture drops the oldest state and the position becomes
        // 359, the newest one. With 0, each capture is removed at once and the position stays 0.
        if (int32_t(track1->size()) > maxBuffer) {
            track1->erase(track1->begin());
            currentRecFrame = std::max(maxBuffer - 1, 0);
        }
        return;
    }
    if (!isPlaying || recordedFrames->empty())
        return;
    // The position moves before the frame is shown, and playback loops: in a three-frame track, 1
    // leads to 2 and then to 0.
    ++currentRecFrame;
    if (currentRecFrame >= int32_t(recordedFrames->size()) || currentRecFrame < 0)
        currentRecFrame = 0;
    ShowFrame();
}

// The three tracks are left out of the field table, so a snapshot taken through it, as RecordVar
// does, does not include the recorded states.
void ReplayMode::Describe(Reflect::Fields<ReplayMode>& f)
{
    f.Base<OvakScreen>();
    f("isPlayback", &ReplayMode::isPlayback)("isRecording", &ReplayMode::isRecording);
    f("isPlaying", &ReplayMode::isPlaying)("enableControls", &ReplayMode::enableControls);
    f("enableStateTrackerControls", &ReplayMode::enableStateTrackerControls);
    f("enableRecordingControls", &ReplayMode::enableRecordingControls);
    f("enableRecording", &ReplayMode::enableRecording)("enablePlayback", &ReplayMode::enablePlayback);
    f("enablePlayerControl", &ReplayMode::enablePlayerControl)("currentRecFrame", &ReplayMode::currentRecFrame);
    f("currentStartingFrame", &ReplayMode::currentStartingFrame)("startingFrame1", &ReplayMode::startingFrame1);
    f("startingFrame2", &ReplayMode::startingFrame2)("maxBuffer", &ReplayMode::maxBuffer);
    f("saveState", &ReplayMode::saveState)("loadState", &ReplayMode::loadState);
    f("recordKey", &ReplayMode::recordKey)("playbackKey", &ReplayMode::playbackKey);
    f("showConsoleMessages", &ReplayMode::showConsoleMessages);
    f.Op("SaveState", &ReplayMode::SaveState).Op("LoadState", &ReplayMode::LoadState);
    f.Op("StartRecording", &ReplayMode::StartRecording).Op("StopRecording", &ReplayMode::StopRecording);
    f.Op("Pause", &ReplayMode::Pause).Op("Stop", &ReplayMode::Stop);
    f.Op("MoveForward", &ReplayMode::MoveForward).Op("MoveBack", &ReplayMode::MoveBack);
}

} // namespace Ovak3D
