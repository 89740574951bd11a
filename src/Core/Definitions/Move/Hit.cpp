/*
 * Works out the life damage of a hit and lists the fields of the hit records for reflection.
 * GetDamageOnHit() and GetDamageOnBlock() run the same sum over different adjustment lists, and
 * neither changes the hit. Each Describe() pairs name strings with pointers to members, and values
 * worked out during play carry the runTime flag, which sets them apart from authored settings. A
 * Hit holds its hurt boxes and pull-ins by value, and each of those types describes its own
 * fields.
 */
#include "Core/Definitions/Move/Hit.h"

#include "Core/Definitions/Move/MoveInfo.h"
#include "Platform/Scene/MathFields.h"

namespace Ovak3D {

namespace {
// Passed as the third argument for fields that change during play, such as a shape's centre this
// frame. A field listed without it looks like an ordinary setting, so a new per-frame value needs
// the flag.
constexpr uint32_t runTime = Reflect::Field::RunTime;

// An entry counts when it both targets the opponent and has the type Damage; others are skipped
// whole. For example, opponent damage of 30 and 12 plus a damage entry of 5 aimed elsewhere gives
// 42. Values are added with their sign, and an empty list or one without a match gives 0.
Fix64 LifeDamage(const std::vector<MeterAdjustment>& adjustments)
{
    Fix64 sum = 0;
    for (const MeterAdjustment& adjustment : adjustments)
        if (adjustment.targetCharacter == TargetCharacter::Opponent &&
            adjustment.lifeAdjustmentType == LifeAdjustmentType::Damage)
            sum = sum + adjustment.deltaAdjustment;
    return sum;
}
} // namespace

// The list is summed once and totalHits is not applied: with one opponent damage entry of 10 and a
// totalHits of 3, the result is 10.
Fix64 Hit::GetDamageOnHit() const
{
    return LifeDamage(meterAdjustmentsOnHit);
}

// Reads the block list alone, so a hit whose damage is set just for a clean hit returns 0 here.
// Parry and armoured-hit adjustments enter neither sum.
Fix64 Hit::GetDamageOnBlock() const
{
    return LifeDamage(meterAdjustmentsOnBlock);
}

// position and rendererBounds are flagged because they belong to the current frame, while _offSet,
// _radius and _rect are the authored shape. The strings keep the leading underscores of the
// members.
void HurtBox::Describe(Reflect::Fields<HurtBox>& f)
{
    using R = HurtBox;
    f("bodyPart", &R::bodyPart)("useRenderBounds", &R::useRenderBounds);
    f("hitBoxDefinitionIndex", &R::hitBoxDefinitionIndex)("_offSet", &R::_offSet);
    f("invertOffSetRightSide", &R::invertOffSetRightSide)("_radius", &R::_radius)("_rect", &R::_rect);
    f("shape", &R::shape)("type", &R::type)("position", &R::position, runTime);
    f("rendererBounds", &R::rendererBounds, runTime);
}

// Two rectangles are listed under names that differ by an underscore: rect is the editor's
// glm::vec4 and _rect is the FPRect, so take care not to swap them. position and prevPosition are
// flagged as a pair, one for this frame and one for the frame before.
void BlockArea::Describe(Reflect::Fields<BlockArea>& f)
{
    using R = BlockArea;
    f("blockableActiveFrames", &R::blockableActiveFrames)("blockableAreaType", &R::blockableAreaType);
    f("activeFramesBegin", &R::activeFramesBegin)("activeFramesEnds", &R::activeFramesEnds);
    f("frontDistance", &R::frontDistance)("backDistance", &R::backDistance)("bodyPart", &R::bodyPart);
    f("hitBoxDefinitionIndex", &R::hitBoxDefinitionIndex)("shape", &R::shape)("rect", &R::rect)("_rect", &R::_rect);
    f("followXBounds", &R::followXBounds)("followYBounds", &R::followYBounds)("_radius", &R::_radius);
    f("_offSet", &R::_offSet)("invertOffSetRightSide", &R::invertOffSetRightSide)("cuboidMin", &R::cuboidMin);
    f("cuboidMax", &R::cuboidMax)("position", &R::position, runTime)("prevPosition", &R::prevPosition, runTime);
}

// speed and position describe the pull itself; _targetDistance is state of a running pull and so
// carries the flag.
void PullIn::Describe(Reflect::Fields<PullIn>& f)
{
    using R = PullIn;
    f("speed", &R::speed)("position", &R::position)("_targetDistance", &R::_targetDistance, runTime);
}

// impactList has no entry here: it refers to characters struck in the current play of the move,
// which the hit does not own. Keep it out, and keep the flag on hitCounter, because a copied hit
// has to start with neither.
void Hit::Describe(Reflect::Fields<Hit>& f)
{
    using R = Hit;
    f("activeFramesBegin", &R::activeFramesBegin)("activeFramesEnds", &R::activeFramesEnds);
    f("hitConfirmType", &R::hitConfirmType)("hurtBoxes", &R::hurtBoxes)("opponentConditions", &R::opponentConditions);
    f("groundHit", &R::groundHit)("crouchingHit", &R::crouchingHit)("airHit", &R::airHit)("stunHit", &R::stunHit);
    f("downHit", &R::downHit)("projectileHit", &R::projectileHit)("throwMove", &R::throwMove);
    f("techMove", &R::techMove)("techable", &R::techable)("hitType", &R::hitType)("hitStrength", &R::hitStrength);
    f("staggerHit", &R::staggerHit)("resetHitAnimations", &R::resetHitAnimations)("armorBreaker", &R::armorBreaker);
    f("unblockable", &R::unblockable)("forceStand", &R::forceStand)("forceGrounded", &R::forceGrounded);
    f("fixRotation", &R::fixRotation)("allowMultiHit", &R::allowMultiHit)("continuousHit", &R::continuousHit);
    f("totalHits", &R::totalHits)("spaceBetweenHits", &R::spaceBetweenHits);
    f("meterAdjustmentsOnHit", &R::meterAdjustmentsOnHit)("meterAdjustmentsOnBlock", &R::meterAdjustmentsOnBlock);
    f("meterAdjustmentsOnParry", &R::meterAdjustmentsOnParry);
    f("meterAdjustmentsOnArmoredHit", &R::meterAdjustmentsOnArmoredHit)("hitStunType", &R::hitStunType);
    f("resetPreviousHitStun", &R::resetPreviousHitStun)("resetCrumples", &R::resetCrumples);
    f("customStunValues", &R::customStunValues)("hitStunOnHit", &R::hitStunOnHit);
    f("hitStunOnBlock", &R::hitStunOnBlock)("frameAdvantageOnHit", &R::frameAdvantageOnHit);
    f("frameAdvantageOnBlock", &R::frameAdvantageOnBlock);
    f("resetPreviousHorizontalPush", &R::resetPreviousHorizontalPush);
    f("resetPreviousVerticalPush", &R::resetPreviousVerticalPush);
    f("resetPreviousSidewaysPush", &R::resetPreviousSidewaysPush)("pushForce", &R::pushForce);
    f("applyDifferentAirForce", &R::applyDifferentAirForce)("pushForceAir", &R::pushForceAir);
    f("applyDifferentBlockForce", &R::applyDifferentBlockForce)("pushForceBlock", &R::pushForceBlock);
    f("resetPreviousHorizontal", &R::resetPreviousHorizontal)("resetPreviousVertical", &R::resetPreviousVertical);
    f("resetPreviousSideways", &R::resetPreviousSideways)("appliedForce", &R::appliedForce);
    f("applyDifferentSelfAirForce", &R::applyDifferentSelfAirForce)("appliedForceAir", &R::appliedForceAir);
    f("applyDifferentSelfBlockForce", &R::applyDifferentSelfBlockForce)("appliedForceBlock", &R::appliedForceBlock);
    f("cornerPush", &R::cornerPush)("groundBounce", &R::groundBounce);
    f("groundBounceAddHitStun", &R::groundBounceAddHitStun);
    f("overrideForcesOnGroundBounce", &R::overrideForcesOnGroundBounce);
    f("resetGroundBounceHorizontalPush", &R::resetGroundBounceHorizontalPush);
    f("resetGroundBounceVerticalPush", &R::resetGroundBounceVerticalPush);
    f("groundBouncePushForce", &R::groundBouncePushForce)("wallBounce", &R::wallBounce);
    f("wallBounceGroundedOnly", &R::wallBounceGroundedOnly)("wallBounceAddHitStun", &R::wallBounceAddHitStun);
    f("knockOutOnWallBounce", &R::knockOutOnWallBounce)("overrideForcesOnWallBounce", &R::overrideForcesOnWallBounce);
    f("resetWallBounceHorizontalPush", &R::resetWallBounceHorizontalPush);
    f("resetWallBounceVerticalPush", &R::resetWallBounceVerticalPush)("wallBouncePushForce", &R::wallBouncePushForce);
    f("bounceOnCameraEdge", &R::bounceOnCameraEdge)("cameraEdgeOffSet", &R::cameraEdgeOffSet);
    f("pullEnemyIn", &R::pullEnemyIn)("pullSelfIn", &R::pullSelfIn)("overrideHitEffects", &R::overrideHitEffects);
    f("hitEffects", &R::hitEffects)("overrideHitEffectsBlock", &R::overrideHitEffectsBlock);
    f("hitEffectsBlock", &R::hitEffectsBlock)("overrideHitAnimation", &R::overrideHitAnimation);
    f("newHitAnimation", &R::newHitAnimation)("onlyWhenGrounded", &R::onlyWhenGrounded);
    f("forceKnockdown", &R::forceKnockdown)("overrideEffectSpawnPoint", &R::overrideEffectSpawnPoint);
    f("spawnPoint", &R::spawnPoint)("overrideHitAnimationBlend", &R::overrideHitAnimationBlend);
    f("newHitBlendingIn", &R::newHitBlendingIn)("overrideJuggleWeight", &R::overrideJuggleWeight);
    f("newJuggleWeight", &R::newJuggleWeight)("overrideBlockCondition", &R::overrideBlockCondition);
    f("newBlockCondition", &R::newBlockCondition)("overrideAirRecoveryType", &R::overrideAirRecoveryType);
    f("newAirRecoveryType", &R::newAirRecoveryType)("instantAirRecovery", &R::instantAirRecovery);
    f("overrideCameraSpeed", &R::overrideCameraSpeed)("newMovementSpeed", &R::newMovementSpeed);
    f("newRotationSpeed", &R::newRotationSpeed)("cameraSpeedDuration", &R::cameraSpeedDuration);
    f("showTextAlert", &R::showTextAlert)("inhibitInCombos", &R::inhibitInCombos)("newTextAlert", &R::newTextAlert);
    f("hitCounter", &R::hitCounter, runTime);
}

} // namespace Ovak3D
