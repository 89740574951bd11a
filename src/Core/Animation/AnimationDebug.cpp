// The debug overlays of the two animation players: what plays, with which weight, and the counters of the
// current clip.
#include <string>

#include "Core/Animation/AnimatorControl.h"
#include "Core/Animation/LegacyControl.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/ClipPlayer.h"
#include "Platform/Ui/Gui.h"
#include "Platform/Ui/UiInput.h"

namespace Ovak3D {

namespace {

constexpr float boxWidth = 340;
constexpr float boxHeight = 440;
// Below the 24 units kept for the title, the box has room for 23 lines of this height.
constexpr float lineHeight = 18;

// Lines written one under the other inside the overlay's box.
class Lines
{
public:
    explicit Lines(const char* title)
    {
        // The box is placed from the right edge of the screen: at a width of 1920 it starts at x =
        // 1580.
        const float width = Platform::UiFrameInput::current.screenSize.x;
        box = {width - boxWidth, 40, boxWidth, boxHeight};
        Platform::Gui::Box(box, title);
        y = box.y + 24;
    }
    // Each call moves the write position down, so the order of calls is the order on screen.
    void Add(const std::string& text)
    {
        Platform::Gui::Label({box.x + 8, y, box.width - 16, lineHeight}, text);
        y += lineHeight;
    }

private:
    Platform::GuiRect box;
    float y = 0;
};

// Fixed-point values print through their own conversion, while the platform's float values below
// go through std::to_string.
std::string Text(FPLibrary::Fix64 value)
{
    return value.ToString();
}

} // namespace

void AnimatorControl::OnGUI()
{
    if (!debugMode)
        return;
    Lines lines("Animation Data");
    // Without an animator the clip list is skipped, but the player's own counters are still shown.
    if (const Platform::Animator* view = Animator()) {
        // Only clips of layer 0 are listed; during a blend there can be several, each with its own
        // weight.
        for (const Platform::AnimatorClipInfo& info : view->GetCurrentClips(0)) {
            if (!info.clip)
                continue;
            lines.Add(info.clip->name);
            lines.Add("-Wrap Mode: " + std::string(Reflect::EnumName(info.clip->wrapMode)));
            // The clip is matched to the player's own record; if none is found, the test below
            // short-circuits and the line shows False.
            const Data data = GetAnimationData(info.clip);
            lines.Add("-Is Playing: " + std::string(data && IsPlaying(data, 0.0f) ? "True" : "False"));
            lines.Add("-Blend Weight: " + std::to_string(info.weight));
            lines.Add("-Normalized Time: " + std::to_string(info.normalizedTime));
            lines.Add("-True Length: " + std::to_string(info.clip->length));
            lines.Add("----");
        }
    }
    lines.Add("Global Speed: " + Text(currentSpeed));
    // Everything after this point dereferences the current record, so only the global speed is
    // shown while nothing is current.
    if (!currentAnimationData)
        return;
    // These are the player's own fixed-point counters, whereas the clip lines above come from the
    // animator, so the two normalized times can be compared.
    const MecanimAnimationData& current = *currentAnimationData;
    lines.Add("--Current Animation Data--");
    lines.Add("-Clip Name: " + current.clipName);
    lines.Add("-Animation Speed: " + Text(current.speed));
    lines.Add("-Normalized Speed: " + Text(current.normalizedSpeed));
    lines.Add("-Times Played: " + std::to_string(current.timesPlayed));
    lines.Add("-Seconds Played: " + Text(current.secondsPlayed));
    lines.Add("-Emulated Length: " + Text(current.length));
    lines.Add("-Frames Played (" + std::to_string(Ovak::fps()) + " FPS): " + Text(current.framesPlayed));
    lines.Add("-Normalized Time: " + Text(current.normalizedTime));
}

void LegacyControl::OnGUI()
{
    if (!debugMode)
        return;
    Lines lines("Animation Data");
    lines.Add("Global Speed: " + Text(globalSpeed));
    if (!currentAnimationData)
        return;
    const LegacyAnimationData& current = *currentAnimationData;
    // The record can exist without a playback state. The wrap mode is then blank, and the return
    // further down leaves out the lines that read the state.
    const Platform::ClipState* state = StateOf(current);
    lines.Add("Current Animation Data");
    lines.Add("-Clip Name: " + current.clipName);
    lines.Add("-Wrap Mode: " + std::string(state ? Reflect::EnumName(state->wrapMode) : ""));
    lines.Add("-Speed: " + Text(current.speed));
    lines.Add("-Normalized Speed: " + Text(current.normalizedSpeed));
    if (!state)
        return;
    lines.Add("Animation State");
    lines.Add("-Time: " + std::to_string(state->time));
    lines.Add("-Normalized Time: " + std::to_string(state->normalizedTime()));
    lines.Add("-Seconds Played: " + Text(current.secondsPlayed) + " / " + Text(current.length));
    // This is the speed held by the playback state; the earlier speed line shows the one in the
    // player's record.
    lines.Add("-Speed: " + std::to_string(state->speed));
    lines.Add("-Times Played: " + std::to_string(current.timesPlayed));
}

} // namespace Ovak3D
