/*
 * Names the twelve fields of a stage record for reflection; a member added to the struct needs an
 * entry here as well to be listed.
 */
#include "Core/Definitions/Global/StageOptions.h"

namespace Ovak3D {

void StageOptions::Describe(Reflect::Fields<StageOptions>& f)
{
    using R = StageOptions;
    f("stageName", &R::stageName)("stageLoadingMethod", &R::stageLoadingMethod)("stagePath", &R::stagePath);
    f("screenshot", &R::screenshot)("prefab", &R::prefab)("music", &R::music)("groundFriction", &R::groundFriction);
    f("leftBoundary", &R::leftBoundary)("rightBoundary", &R::rightBoundary)("position", &R::position);
    f("rotation", &R::rotation)("scale", &R::scale);
}

} // namespace Ovak3D
