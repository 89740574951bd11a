#pragma once
// The replay tool: a screen that the battle builder places in every battle and that the hub drives. Once per
// rendered frame it reads its keys; once per fixed step, after the game step, it records the whole fight state
// into a bounded track or plays a track back frame by frame through the match's replay operations. It steps
// forward and back, keeps a second track (filled from the network history after a desynchronization), and saves
// and restores one state on request. While it plays back, the hub's own input reads and game step stand still.
//
// A track is never indexed past its end: playing, stepping or showing a frame of an empty track does nothing,
// whatever the order of the operations before. Misuse (playing while recording, stepping outside playback) is
// logged as an error while showConsoleMessages is on and changes nothing.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Network/States/FluxStates.h"
#include "Core/UI/Base/OvakScreen.h"
#include "Platform/Input/KeyCode.h"

namespace Ovak3D {

using ReplayTrack = std::vector<FluxStates>;

class ReplayMode : public OvakScreen
{
    VELLMOR_COMPONENT(ReplayMode)
public:
    bool isPlayback = false; // in playback mode: the replay tool drives the fight
    bool isRecording = false;
    bool isPlaying = false;                 // playback advancing (false: paused)
    bool enableControls = true;             // master switch: keys, save and load state
    bool enableStateTrackerControls = true; // the overlay's save and load buttons
    bool enableRecordingControls = true;    // record and playback keys and controls
    bool enableRecording = true;
    bool enablePlayback = true;
    bool enablePlayerControl = true; // Stop works
    int32_t currentRecFrame = 0;     // position in the current track (an index, not a frame number)
    int64_t currentStartingFrame = 0;
    int64_t startingFrame1 = 0;
    int64_t startingFrame2 = 0;
    int32_t maxBuffer = 360; // states track 1 keeps while recording
    Platform::KeyCode saveState = Platform::KeyCode::F2;
    Platform::KeyCode loadState = Platform::KeyCode::F3;
    Platform::KeyCode recordKey = Platform::KeyCode::F12;
    Platform::KeyCode playbackKey = Platform::KeyCode::F11;
    bool showConsoleMessages = true; // log confirmations and misuse

    // The track being played (one of the two below, or a list of its own until one is chosen), the recording,
    // and a track supplied from outside.
    std::shared_ptr<ReplayTrack> recordedFrames = std::make_shared<ReplayTrack>();
    std::shared_ptr<ReplayTrack> track1 = std::make_shared<ReplayTrack>();
    std::shared_ptr<ReplayTrack> track2 = std::make_shared<ReplayTrack>();

    virtual void StartRecording();
    virtual void StopRecording();
    // Starts playback of the current track (track 1 when none was chosen), from its first frame with fromStart.
    virtual void Play(bool fromStart);
    virtual void Pause();
    virtual void Stop();
    virtual void StopAll();
    // Shows frame `index` of the current track; an index past its end is refused.
    virtual void SetFrame(int32_t index);
    virtual void SetMaxBuffer(int32_t size); // negative sizes store 0
    virtual int32_t GetBufferSize(int32_t track) const;
    virtual void SetStartingFrame(int64_t frame, int32_t track);
    // One frame on or back, wrapping round the ends of the current track.
    virtual void MoveForward();
    virtual void MoveBack();
    // Replaces the first recorded state of frame number `frame`; nothing when there is none.
    virtual void OverrideReplayFrameData(const FluxStates& state, int64_t frame);
    virtual void OverrideTrack(std::shared_ptr<ReplayTrack> states, int32_t track);
    // Makes track 1 or 2 the current one; the position stays inside it.
    virtual void SetTrack(int32_t track);
    // The whole fight into the rollback driver's saved state, and back (both players' input windows restart at
    // the saved frame).
    virtual void SaveState();
    virtual void LoadState();

    // Once per rendered frame, while a game runs: the keys.
    virtual void OvakUpdate();
    // Once per fixed step, after the game step: records or plays back one frame.
    virtual void OvakFixedUpdate();

    static void Describe(Reflect::Fields<ReplayMode>& f);

private:
    void ShowFrame();
    bool Misuse(bool wrong, const char* text) const;
};

} // namespace Ovak3D
