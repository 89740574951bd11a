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

    // Once per rendered frame, while a game runs.
    virtual void OvakUpdate() {}
    // Once per fixed step, after the game step.
    virtual void OvakFixedUpdate() {}

    static void Describe(Reflect::Fields<ReplayMode>& f);
};

} // namespace Ovak3D
