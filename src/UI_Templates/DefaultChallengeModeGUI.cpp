#include "UI_Templates/DefaultChallengeModeGUI.h"

#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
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

void DefaultChallengeModeGUI::OnGUI()
{
    if (complete)
        return;
    if (Ovak::MatchManager && (Ovak::MatchManager->lockInputs || Ovak::MatchManager->lockMovements))
        return;
    const ChallengeModeOptions* challenge = CurrentOptions();
    Platform::Gui::Box({20, 100, 250, 400}, challenge ? challenge->challengeName : "");
    Platform::Gui::BeginGroup({30, 130, 300, 400});
    Platform::Gui::Label({0, 0, 300, 400}, StepsText());
    Platform::Gui::EndGroup();
    const float width = Platform::UiFrameInput::current.screenSize.x;
    if (Platform::Gui::Button({width - 120, 50, 70, 30}, "Skip"))
        Skip();
}

void DefaultChallengeModeGUI::Describe(Reflect::Fields<DefaultChallengeModeGUI>& f)
{
    f.Base<ChallengeMode>();
    f.Op("Skip", &DefaultChallengeModeGUI::Skip);
}

} // namespace Ovak3D
