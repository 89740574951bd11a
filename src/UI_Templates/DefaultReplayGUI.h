#pragma once
// The game's replay overlay: save and load of the whole fight state, recording, and playback with frame stepping
// and a frame slider, drawn with the immediate-mode interface in the interface kit's colours while a game runs
// and the replay tool's controls are on, and not over the pause menu. It only draws and calls the replay tool's
// operations. The state buttons at the top stand under the battle overlay's life bar, the rows at the bottom on the
// bottom banner when one is shown, never under either. In playback the record drives both fighters and the frame
// slider runs across the screen, over a banner through the touch pad's buttons, so the pad stands aside until
// playback ends.
#include "Core/Network/Netcode/ReplayMode.h"
#include "Platform/Ui/Gui.h"

namespace Ovak3D {

class DefaultReplayGUI : public ReplayMode
{
    VELLMOR_COMPONENT(DefaultReplayGUI)
public:
    void OnGUI() override;
    // Brings the touch pad back if playback had put it aside.
    void OnDisable() override;

    // What the buffer field's text sets: its digits as a number; nothing when it has none.
    void TypeBufferSize(const std::string& text);

    static void Describe(Reflect::Fields<DefaultReplayGUI>& f) { f.Base<ReplayMode>(); }

private:
    // Hides the touch pad while `aside` and it is shown; shows it again once `aside` ends, if it was hidden here.
    void StandPadAsideDuringPlayback(bool aside);
    void RecordingRows();
    void PlaybackRows(float width);
    // A rectangle in design units from the top left of the free space, and one `above` units over the rows' baseline.
    Platform::GuiRect Top(float x, float y, float w, float h) const;
    Platform::GuiRect Bottom(float x, float above, float w, float h) const;

    float unit = 1; // screen pixels per design unit, for this pass
    // The rows' baseline in pixels: the lowest row that nothing covers, the screen's height less a shown bottom
    // banner.
    float bottom = 0;
    // The top of the free space in pixels: the lowest edge of the battle overlay's widgets above the state buttons.
    float top = 0;
    bool padAside = false; // the touch pad was hidden by playback
};

} // namespace Ovak3D
