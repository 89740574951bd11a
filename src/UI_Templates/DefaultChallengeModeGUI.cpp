#include "UI_Templates/DefaultChallengeModeGUI.h"

#include <cmath>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Gui.h"

namespace Ovak3D {

std::string DefaultChallengeModeGUI::StepsText() const
{
    const ChallengeModeOptions* challenge = CurrentOptions();
    if (!challenge)
        return "";
    if (challenge->description != "%list%")
        return challenge->description;
    std::string text;
    for (size_t i = 0; i < sequentialActions.size(); ++i) {
        const ActionSequence* step = sequentialActions[i];
        text += step->specialMove ? step->specialMove->moveName : std::string();
        if (int32_t(i) < currentAction)
            text += " (DONE)";
        text += "\n";
    }
    return text;
}

void DefaultChallengeModeGUI::Skip()
{
    currentAction = int32_t(sequentialActions.size());
    TestChallenge();
}

namespace {

// The overlay is laid out in units of the interface's design area: on a screen bigger than the design area the
// canvas scale grows the box, its text and the skip button with the battle overlay, so they keep their places
// beside it. At the design size (and without a canvas) a unit is a pixel.
float DesignScale()
{
    return Ovak::canvas ? Ovak::canvas->scaleFactor() : 1.0f;
}

Platform::GuiRect Scaled(Platform::GuiRect r, float scale)
{
    return {r.x * scale, r.y * scale, r.width * scale, r.height * scale};
}

void ScaleStyle(Platform::GuiStyle& style, float scale)
{
    style.fontSize = int(std::lround(float(style.fontSize) * scale));
    style.padding *= scale;
    style.cornerRadius *= scale;
}

} // namespace

void DefaultChallengeModeGUI::OnGUI()
{
    if (complete)
        return;
    if (Ovak::MatchManager && (Ovak::MatchManager->lockInputs || Ovak::MatchManager->lockMovements))
        return;
    // The pause menu and its pages take the screen: the box would lie over them, and a skip pressed there would
    // finish the challenge behind the menu.
    if (Ovak::gameRunning && Ovak::IsPaused())
        return;
    const float scale = DesignScale();
    const Platform::GuiSkin skin = Platform::Gui::skin;
    for (Platform::GuiStyle* style :
         {&Platform::Gui::skin.box, &Platform::Gui::skin.label, &Platform::Gui::skin.button})
        ScaleStyle(*style, scale);

    const ChallengeModeOptions* challenge = CurrentOptions();
    Platform::Gui::Box(Scaled({20, 100, 250, 400}, scale), challenge ? challenge->challengeName : "");
    Platform::Gui::BeginGroup(Scaled({30, 130, 300, 400}, scale));
    Platform::Gui::Label(Scaled({0, 0, 300, 400}, scale), StepsText());
    Platform::Gui::EndGroup();
    const float width = Platform::UiFrameInput::current.screenSize.x;
    const bool skip = Platform::Gui::Button({width - 120 * scale, 50 * scale, 70 * scale, 30 * scale}, "Skip");

    Platform::Gui::skin = skin;
    if (skip)
        Skip();
}

void DefaultChallengeModeGUI::Describe(Reflect::Fields<DefaultChallengeModeGUI>& f)
{
    f.Base<ChallengeMode>();
    f.Op("Skip", &DefaultChallengeModeGUI::Skip);
}

} // namespace Ovak3D
