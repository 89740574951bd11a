#pragma once
// The one show/hide rule of on-screen battle controls, shared by the touch-kit bridge and the external
// input-manager source: controls appear with the battle overlay (not while paused) and follow pause changes
// during a battle; nothing is asked while neither changes.
#include <functional>

namespace Ovak3D {

// `show(visible, animate)` is called on a change; both remembered flags are updated.
void FollowBattleControls(bool& prevBattleGUI, bool& prevGamePaused, const std::function<void(bool, bool)>& show);

} // namespace Ovak3D
