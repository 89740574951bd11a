#include "Core/Network/Netcode/ReplayMode.h"

void Ovak3D::ReplayMode::Describe(Reflect::Fields<ReplayMode>& f)
{
    f.Base<OvakScreen>();
    f("isPlayback", &ReplayMode::isPlayback)("isRecording", &ReplayMode::isRecording);
    f("isPlaying", &ReplayMode::isPlaying)("enableControls", &ReplayMode::enableControls);
    f("enableStateTrackerControls", &ReplayMode::enableStateTrackerControls);
    f("enableRecordingControls", &ReplayMode::enableRecordingControls)("maxBuffer", &ReplayMode::maxBuffer);
}
