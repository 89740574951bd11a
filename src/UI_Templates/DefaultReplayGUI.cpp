#include "UI_Templates/DefaultReplayGUI.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

#include "Ads/AdvertisingFacade.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Network/Netcode/FluxCapacitor.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Gui.h"
#include "Platform/Ui/RectLayout.h"
#include "UI_Templates/DefaultBattleGUI.h"
#include "UI_Templates/ScreenHelpers.h"

namespace Ovak3D {

namespace {

using Platform::Gui;

// The interface kit's panel, raised, ember and ink colours on the immediate-mode controls.
Platform::GuiSkin KitSkin()
{
    Platform::GuiSkin skin = Platform::GuiSkin::Default();
    const glm::vec4 panel{0.094f, 0.102f, 0.149f, 0.95f}, raised{0.176f, 0.188f, 0.259f, 1};
    const glm::vec4 ember{0.976f, 0.498f, 0.157f, 1}, ink{0.949f, 0.953f, 0.976f, 1}, edge{1, 1, 1, 0.08f};
    for (Platform::GuiStyle* style : {&skin.box, &skin.textField}) {
        style->normal = style->hover = style->active = panel;
        style->border = edge;
        style->textColor = ink;
        style->cornerRadius = 4;
    }
    // The labelled boxes are 80 pixels wide: "Buffer Size" fits them at this size with a little room.
    skin.box.fontSize = 13;
    skin.box.padding = 5;
    skin.button.normal = raised;
    skin.button.hover = raised * 1.25f;
    skin.button.active = ember;
    skin.button.textColor = ink;
    skin.button.cornerRadius = 4;
    // The narrowest buttons are 50 pixels wide: "Replay" and "Pause" fit them at this size.
    skin.button.fontSize = 15;
    skin.button.padding = 2;
    skin.label.textColor = ink;
    skin.horizontalSlider.normal = raised;
    skin.horizontalSliderThumb.normal = skin.horizontalSliderThumb.hover = skin.horizontalSliderThumb.active = ember;
    return skin;
}

// The lowest edge, in pixels from the screen's top, of the shown widgets of player 1's side of the battle overlay
// (life bar, gauges, name, portrait, round marks) that reach into the pixel columns from `left` to `right`; 0 when
// none does.
float BattleOverlayBottom(float left, float right, float screenHeight)
{
    const auto* overlay = dynamic_cast<const DefaultBattleGUI*>(Ovak::battleGUI.Get());
    if (!overlay || !overlay->gameObject().activeInHierarchy())
        return 0;
    float lowest = 0;
    const auto reach = [&](const Platform::Component* widget) {
        if (!widget || !widget->gameObject().activeInHierarchy())
            return;
        const Platform::RectTransform* rect = widget->gameObject().rectTransform();
        if (!rect)
            return;
        // World rectangles count from the bottom left.
        const Platform::UiRect area = Platform::RectLayout::WorldRect(*rect);
        if (area.x < right && area.x + area.width > left)
            lowest = std::max(lowest, screenHeight - area.y);
    };
    const DefaultBattleGUI::PlayerGUI& player = overlay->player1GUI;
    reach(player.lifeBar.Get());
    reach(player.name.Get());
    reach(player.portrait.Get());
    for (const DefaultBattleGUI::GaugeGUI& gauge : player.gauges)
        reach(gauge.gauge.Get());
    for (const Platform::Ref<Platform::Image>& mark : player.wonRoundsImages)
        reach(mark.Get());
    return lowest;
}

} // namespace

void DefaultReplayGUI::TypeBufferSize(const std::string& text)
{
    std::string digits;
    for (const char c : text)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (!digits.empty() && error == std::errc() && end == digits.data() + digits.size())
        maxBuffer = value;
}

void DefaultReplayGUI::OnGUI()
{
    // The pause menu and its pages take the screen: the rows would lie over its buttons. It hides and shows the
    // touch pad itself.
    if (Ovak::IsPaused())
        return;
    StandPadAsideDuringPlayback(enableControls && Ovak::gameRunning && isPlayback);
    if (!enableControls || !Ovak::gameRunning)
        return;
    // Laid out in units of the interface's design area, as the battle overlay beside it is: on a bigger screen the
    // canvas scale grows the controls and their type, so they keep their places beside the life bars. At the design
    // size (and without a canvas) a unit is a pixel.
    unit = Ovak::canvas ? Ovak::canvas->scaleFactor() : 1.0f;
    static const Platform::GuiSkin kit = KitSkin();
    const Platform::GuiSkin previous = Gui::skin;
    Gui::skin = kit;
    for (Platform::GuiStyle* style : {&Gui::skin.box, &Gui::skin.button, &Gui::skin.textField, &Gui::skin.label}) {
        style->fontSize = int(std::lround(float(style->fontSize) * unit));
        style->padding *= unit;
        style->cornerRadius *= unit;
    }
    const glm::vec2 screen = Platform::UiFrameInput::current.screenSize;
    // The frame slider's rectangle reaches 15 units below the rows: past the screen's edge that is harmless, over a
    // banner it would cover the banner and take its touches, so over a banner the rows stand 15 units higher.
    Ads::AdvertisingFacade* ads = Ads::AdvertisingFacade::Current();
    const float banner = ads ? ads->BottomBannerHeight() : 0;
    bottom = banner > 0 ? screen.y - banner - 15 * unit : screen.y;
    // The state buttons stand in the top left corner, under the battle overlay's life bar and name on that side.
    top = BattleOverlayBottom(10 * unit, 170 * unit, screen.y);
    if (enableStateTrackerControls) {
        if (Gui::Button(Top(10, 10, 160, 40), "Save State"))
            SaveState();
        if (Gui::Button(Top(10, 60, 160, 40), "Load State"))
            LoadState();
    }
    if (enableRecordingControls) {
        if (isPlayback)
            PlaybackRows(screen.x);
        else
            RecordingRows();
    }
    Gui::skin = previous;
}

void DefaultReplayGUI::OnDisable()
{
    StandPadAsideDuringPlayback(false);
    ReplayMode::OnDisable();
}

void DefaultReplayGUI::StandPadAsideDuringPlayback(bool aside)
{
    Platform::SceneObject* pad = ScreenHelpers::TouchPad();
    if (aside && pad && pad->activeSelf()) {
        pad->SetActive(false);
        padAside = true;
    } else if (!aside && padAside) {
        ScreenHelpers::SetShown(pad, true);
        padAside = false;
    }
}

Platform::GuiRect DefaultReplayGUI::Top(float x, float y, float w, float h) const
{
    return {x * unit, top + y * unit, w * unit, h * unit};
}

Platform::GuiRect DefaultReplayGUI::Bottom(float x, float above, float w, float h) const
{
    return {x * unit, bottom - above * unit, w * unit, h * unit};
}

void DefaultReplayGUI::RecordingRows()
{
    if (isRecording) {
        if (Gui::Button(Bottom(10, 50, 50, 40), "Stop"))
            StopRecording();
        return;
    }
    if (enableRecording) {
        Gui::Box(Bottom(10, 80, 80, 25), "Buffer Size");
        TypeBufferSize(Gui::TextField(Bottom(95, 80, 55, 25), std::to_string(maxBuffer), 6));
        if (Gui::Button(Bottom(10, 50, 50, 40), "Rec")) {
            StartRecording();
            return;
        }
    }
    if (enablePlayback && !(recordedFrames->empty() && track1->empty()) &&
        Gui::Button(Bottom(70, 50, 50, 40), "Replay"))
        Play(true);
}

void DefaultReplayGUI::PlaybackRows(float width)
{
    const NetworkOptions& network = Ovak::config->networkOptions;
    if (network.synchronizationAction == NetworkSynchronizationAction::PlaybackTool && network.generateVariableLog &&
        Ovak::FluxCapacitor && Gui::Button(Bottom(10, 130, 140, 25), "Generate Log"))
        Ovak::FluxCapacitor->CreateLogFile(Ovak::currentFrame);
    if (!track2->empty()) {
        if (Gui::Button(Bottom(10, 110, 60, 25), "Rec 1"))
            SetTrack(1);
        if (Gui::Button(Bottom(80, 110, 60, 25), "Rec 2"))
            SetTrack(2);
    }
    Gui::Box(Bottom(10, 80, 80, 25), "Frame:");
    Gui::Box(Bottom(100, 80, 70, 25), std::to_string(currentStartingFrame + currentRecFrame));
    if (enablePlayerControl && Gui::Button(Bottom(10, 50, 50, 40), "Back")) {
        Stop();
        return;
    }
    if (isPlaying) {
        if (Gui::Button(Bottom(70, 50, 50, 40), "Pause"))
            Pause();
    } else {
        if (Gui::Button(Bottom(70, 50, 50, 40), "Play"))
            Play(false);
        if (Gui::Button(Bottom(130, 50, 50, 40), "<<"))
            MoveBack();
        if (Gui::Button(Bottom(190, 50, 50, 40), ">>"))
            MoveForward();
    }
    const bool wasEnabled = Gui::enabled;
    Gui::enabled = wasEnabled && !isPlaying;
    const float last = float(std::max<size_t>(recordedFrames->size(), 1) - 1);
    // The slider runs to 30 units short of the screen's right edge.
    Platform::GuiRect slider = Bottom(250, 25, 0, 40);
    slider.width = width - 280 * unit;
    const float value = Gui::HorizontalSlider(slider, float(currentRecFrame), 0, last);
    Gui::enabled = wasEnabled;
    if (!isPlaying && int32_t(value) != currentRecFrame)
        SetFrame(int32_t(value));
}

} // namespace Ovak3D
