#include "Core/Input/TouchControlsVisibility.h"

#include "Core/Manager/Ovak.h"

namespace Ovak3D {

void FollowBattleControls(bool& prevBattleGUI, bool& prevGamePaused, const std::function<void(bool, bool)>& show)
{
    // Only whether the overlay is alive matters here, whatever its screen class.
    const bool battle = Platform::Detail::Resolve(Ovak::battleGUI.Handle()) != nullptr;
    const bool paused = Ovak::IsPaused();
    if (battle != prevBattleGUI)
        show(battle && !paused, battle);
    else if (paused != prevGamePaused && battle)
        show(!paused, true);
    prevBattleGUI = battle;
    prevGamePaused = paused;
}

} // namespace Ovak3D
