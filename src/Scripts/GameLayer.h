#pragma once
// The game layer as a whole: making its component types known to scene files, and returning its statics (the
// live wallet, companion and music player) to their defaults for a fresh start.
namespace GameLayer {

void RegisterComponents();
void ResetStatics();

} // namespace GameLayer
