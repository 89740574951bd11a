/*
 * Compares the hub's battle and pause states with the two remembered flags, asks for at most one
 * show or hide per call, and stores both states afterwards.
 */
#include "Core/Input/TouchControlsVisibility.h"

#include "Core/Manager/Ovak.h"
#include "Core/UI/Base/OvakScreen.h"

namespace Ovak3D {

void FollowBattleControls(bool& prevBattleGUI, bool& prevGamePaused, const std::function<void(bool, bool)>& show)
{
    const bool battle = static_cast<bool>(Ovak::battleGUI);
    const bool paused = Ovak::IsPaused();
    // The battle change is tested first, so leaving a battle gives show(false, false) even when
    // the pause state changed too.
    if (battle != prevBattleGUI)
        show(battle && !paused, battle);
    else if (paused != prevGamePaused && battle)
        show(!paused, true);
    prevBattleGUI = battle;
    prevGamePaused = paused;
}

} // namespace Ovak3D
