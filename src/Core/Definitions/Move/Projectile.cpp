/*
 * Lists the data members of a projectile by name and pointer to member, so that code walking
 * Reflect::Fields can reach them without knowing the struct. Entries follow the order of
 * declaration in the header, and the three members filled while the game runs come last.
 */
#include "Core/Definitions/Move/Projectile.h"

#include "Core/Definitions/Move/MoveInfo.h"

namespace Ovak3D {

namespace {
constexpr uint32_t runTime = Reflect::Field::RunTime;
}

// A member added to the struct stays out of reflection until it gets an entry here. The compiler
// checks the pointer but not the string, so the two must be matched by hand.
void Projectile::Describe(Reflect::Fields<Projectile>& f)
{
    using R = Projectile;
    f("castingFrame", &R::castingFrame)("projectilePrefab", &R::projectilePrefab)("impactPrefab", &R::impactPrefab);
    f("impactPrefabDuration", &R::impactPrefabDuration)("bodyPart", &R::bodyPart);
    f("hitBoxDefinitionIndex", &R::hitBoxDefinitionIndex)("castingOffSet", &R::castingOffSet);
    f("mirrorOn2PSide", &R::mirrorOn2PSide)("fixedZAxis", &R::fixedZAxis)("limitMultiCasting", &R::limitMultiCasting);
    f("onScreenLimit", &R::onScreenLimit)("limitOnlyThis", &R::limitOnlyThis)("movementType", &R::movementType);
    f("speed", &R::speed)("directionAngle", &R::directionAngle)("duration", &R::duration);
    f("forceApplied", &R::forceApplied)("weight", &R::weight)("followCaster", &R::followCaster);
    f("invertSpinOnP2Side", &R::invertSpinOnP2Side)("spinRadiusX", &R::spinRadiusX)("spinRadiusY", &R::spinRadiusY);
    f("spinRadiusZ", &R::spinRadiusZ)("spinSpeed", &R::spinSpeed)("obeyDirectionalHit", &R::obeyDirectionalHit);
    f("hitEffectsOnHit", &R::hitEffectsOnHit)("destroyWhenOffCameraBounds", &R::destroyWhenOffCameraBounds);
    f("cameraBoundsOffSet", &R::cameraBoundsOffSet)("hitInfo", &R::hitInfo)("blockableArea", &R::blockableArea);
    f("moveLinkOnHit", &R::moveLinkOnHit)("moveLinkOnBlock", &R::moveLinkOnBlock);
    // The flag as third argument tells launch state apart from the authored definition.
    f("moveLinkOnParry", &R::moveLinkOnParry)("gaugeData", &R::gaugeData, runTime)("casted", &R::casted, runTime);
    f("uniqueId", &R::uniqueId, runTime);
}

} // namespace Ovak3D
