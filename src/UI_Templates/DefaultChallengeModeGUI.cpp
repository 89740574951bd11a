#include "UI_Templates/DefaultChallengeModeGUI.h"

#include <cmath>
#include <memory>
#include <utility>

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Platform/Ui/Canvas.h"
#include "Platform/Ui/Font.h"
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

// The step box reads like the interface's panels: the challenge's name in the display type over an ember rule,
// the steps below it in the body type, all inside the box (the steps' group is wider than the box, so the text
// is wrapped to the box's inner width).
constexpr glm::vec4 kInk{0.949f, 0.953f, 0.976f, 1};
constexpr glm::vec4 kEmber{0.976f, 0.498f, 0.157f, 1};
constexpr Platform::GuiRect kBox{20, 100, 250, 400};
constexpr Platform::GuiRect kStepsGroup{30, 130, 300, 400};
constexpr float kInset = 12; // between the box's edge and its text
constexpr float kRuleY = 150;
// The steps, in the group: below the name and its rule, to the box's inner edges.
constexpr Platform::GuiRect kSteps{0, 36, kBox.x + kBox.width - kInset - kStepsGroup.x,
                                   kBox.y + kBox.height - kInset - kStepsGroup.y - 36};

// One of the skin's styles in the interface's type, in ink.
Platform::GuiStyle Typed(Platform::GuiStyle style, std::shared_ptr<Platform::Font> font, int size,
                         Platform::TextAnchor alignment, float padding)
{
    style.font = std::move(font);
    style.fontSize = size;
    style.textColor = kInk;
    style.alignment = alignment;
    style.padding = padding;
    return style;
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
    Platform::Gui::skin.box =
        Typed(skin.box, Platform::Fonts::Display(), 30, Platform::TextAnchor::UpperCenter, kInset);
    Platform::GuiStyle steps = Typed(skin.label, Platform::Fonts::Text(), 19, Platform::TextAnchor::UpperLeft, 0);
    steps.wordWrap = true;
    for (Platform::GuiStyle* style : {&Platform::Gui::skin.box, &steps, &Platform::Gui::skin.button})
        ScaleStyle(*style, scale);

    const ChallengeModeOptions* challenge = CurrentOptions();
    Platform::Gui::Box(Scaled(kBox, scale), challenge ? challenge->challengeName : "");
    static const std::shared_ptr<Platform::CpuImage> rule = Platform::Gui::MakeTexture(kEmber);
    Platform::Gui::DrawTexture(Scaled({kBox.x + kBox.width / 2 - 24, kRuleY, 48, 3}, scale), rule);
    Platform::Gui::BeginGroup(Scaled(kStepsGroup, scale));
    Platform::Gui::Label(Scaled(kSteps, scale), StepsText(), steps);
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
