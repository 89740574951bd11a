#pragma once
// The game's challenge overlay: the current challenge's name and its list of steps, drawn with the immediate-mode
// interface each frame while the challenge runs and the fighters are free, and a "Skip" button that counts every
// ordered step as done.
#include <string>

#include "Core/Manager/ChallengeMode.h"

namespace Ovak3D {

class DefaultChallengeModeGUI : public ChallengeMode
{
    VELLMOR_COMPONENT(DefaultChallengeModeGUI)
public:
    void OnGUI() override;

    // What the step box shows: the description, or with "%list%" each ordered step's move on its own line, the
    // finished ones marked " (DONE)".
    std::string StepsText() const;
    // The skip button's work: every ordered step counts as done, then the success check.
    void Skip();

    static void Describe(Reflect::Fields<DefaultChallengeModeGUI>& f);
};

} // namespace Ovak3D
