#pragma once
// The replay tool, as far as the hub drives it: the screen that the battle builder places in a battle, read once
// per rendered frame and stepped once per fixed step after the game step; while it plays back, the hub's own input
// reads and game step stand still. Recording, playback, tracks and saved states belong to the replay tool itself
// and are added to this class there.
#include "Core/UI/Base/OvakScreen.h"

namespace Ovak3D {

class ReplayMode : public OvakScreen
{
    VELLMOR_COMPONENT(ReplayMode)
public:
    bool isPlayback = false; // in playback mode: the replay tool drives the fight
    bool isRecording = false;
    bool isPlaying = false;
    bool enableControls = true;
    bool enableStateTrackerControls = true;
    bool enableRecordingControls = true;
    int32_t maxBuffer = 0; // frames the recording keeps; 0 keeps all

    // The recording a network match with the playback tool makes from its first frame.
    virtual void SetMaxBuffer(int32_t frames) { maxBuffer = frames; }
    virtual void StartRecording() { isRecording = true; }
    virtual void StopRecording() { isRecording = false; }

    // Once per rendered frame, while a game runs.
    virtual void OvakUpdate() {}
    // Once per fixed step, after the game step.
    virtual void OvakFixedUpdate() {}

    static void Describe(Reflect::Fields<ReplayMode>& f);
};

} // namespace Ovak3D
