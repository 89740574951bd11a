/*
 * Answers two questions about a move's throws and lists the move's fields for reflection. IsThrow
 * and GetTechMove both scan hits in order and change nothing, so they can be called at any time,
 * in any order. Describe names the base class first, then the settings, then the state of a
 * playing copy. The nested records describe themselves in their own Describe methods, so here they
 * appear as single entries.
 */
#include "Core/Definitions/Move/MoveInfo.h"

#include "Core/Definitions/Character/CharacterInfo.h"

namespace Ovak3D {

namespace {
// Separate from the constants of the same name in the other source files, since an unnamed
// namespace keeps it local to this one.
constexpr uint32_t runTime = Reflect::Field::RunTime;
}

bool MoveInfo::IsThrow(bool techable) const
{
    // Both tests must hold for the same hit. IsThrow(false) is therefore not the opposite of
    // IsThrow(true): a move with one techable and one untechable throw gives true for both, and a
    // move without throws gives false for both.
    for (const Hit& hit : hits)
        if (hit.hitConfirmType == HitConfirmType::Throw && hit.techable == techable)
            return true;
    // Also reached when hits is empty.
    return false;
}

std::shared_ptr<MoveInfo> MoveInfo::GetTechMove() const
{
    // The search ends at the first techable throw even if its techMove is null; later hits are not
    // tried. A null result thus does not prove that the move has no techable throw, whereas
    // IsThrow(true) settles that.
    for (const Hit& hit : hits)
        if (hit.hitConfirmType == HitConfirmType::Throw && hit.techable)
            return hit.techMove;
    return nullptr;
}

void MoveInfo::Describe(Reflect::Fields<MoveInfo>& f)
{
    using R = MoveInfo;
    // The inherited fields come in through Base; the entries below cover just the members MoveInfo
    // declares itself.
    f.Base<OvakDataFile>()("gameplayType", &R::gameplayType)("animData", &R::animData);
    f("_animationSpeed", &R::_animationSpeed)("wrapMode", &R::wrapMode);
    f("characterPrefabStorage", &R::characterPrefabStorage)("characterPrefab", &R::characterPrefab);
    f("prefabResourcePath", &R::prefabResourcePath)("moveName", &R::moveName)("description", &R::description);
    // fps sets the scale for the frame counts below: at 60, a move of 15 totalFrames lasts a
    // quarter of a second at normal speed.
    f("fps", &R::fps)("ignoreGravity", &R::ignoreGravity)("ignoreFriction", &R::ignoreFriction);
    f("cancelMoveWhenLanding", &R::cancelMoveWhenLanding)("landingMoveLink", &R::landingMoveLink);
    f("forceMirrorLeft", &R::forceMirrorLeft)("forceMirrorRight", &R::forceMirrorRight);
    f("invertRotationLeft", &R::invertRotationLeft)("invertRotationRight", &R::invertRotationRight);
    f("autoCorrectRotation", &R::autoCorrectRotation)("allowSideSwitch", &R::allowSideSwitch);
    f("frameWindowRotation", &R::frameWindowRotation)("cooldown", &R::cooldown)("cooldownFrames", &R::cooldownFrames);
    f("disableHeadLook", &R::disableHeadLook)("fixedSpeed", &R::fixedSpeed);
    // totalFrames is stored in its own right, not summed from the phases: the defaults are 15
    // against 0 + 1 + 2.
    f("animSpeedKeyFrame", &R::animSpeedKeyFrame)("totalFrames", &R::totalFrames)("startUpFrames", &R::startUpFrames);
    f("activeFrames", &R::activeFrames)("recoveryFrames", &R::recoveryFrames)("applyRootMotion", &R::applyRootMotion);
    f("lockXMotion", &R::lockXMotion)("lockYMotion", &R::lockYMotion)("lockZMotion", &R::lockZMotion);
    f("forceGrounded", &R::forceGrounded)("rootMotionNode", &R::rootMotionNode);
    f("overrideBlendingIn", &R::overrideBlendingIn)("overrideBlendingOut", &R::overrideBlendingOut);
    f("_blendingIn", &R::_blendingIn)("_blendingOut", &R::_blendingOut)("defaultInputs", &R::defaultInputs);
    f("altInputs", &R::altInputs)("previousMoves", &R::previousMoves)("opponentConditions", &R::opponentConditions);
    f("selfConditions", &R::selfConditions)("moveClassification", &R::moveClassification);
    // simulatedInputs is a list of lists: the outer index is the frame, the inner list holds the
    // buttons of that frame. Two inner lists of one and two buttons span two frames.
    f("simulatedInputs", &R::simulatedInputs)("frameLinks", &R::frameLinks)("meterSettings", &R::meterSettings);
    f("sortOrder", &R::sortOrder)("particleEffects", &R::particleEffects)("appliedForces", &R::appliedForces);
    f("opAppliedForces", &R::opAppliedForces)("slowMoEffects", &R::slowMoEffects);
    f("bodyPartVisibilityChanges", &R::bodyPartVisibilityChanges)("opponentOverride", &R::opponentOverride);
    f("characterAssist", &R::characterAssist)("soundEffects", &R::soundEffects)("inGameAlert", &R::inGameAlert);
    f("stanceChanges", &R::stanceChanges)("teleports", &R::teleports)("cameraMovements", &R::cameraMovements);
    f("hits", &R::hits)("blockableArea", &R::blockableArea)("lockOnTargets", &R::lockOnTargets);
    f("switchCharacterOptions", &R::switchCharacterOptions)("invincibleBodyParts", &R::invincibleBodyParts);
    f("stateOverride", &R::stateOverride)("armorOptions", &R::armorOptions)("projectiles", &R::projectiles);
    // From here on the entries are state of a playing copy, so they all carry the run-time flag.
    f("cancelable", &R::cancelable, runTime)("kill", &R::kill, runTime)("currentFrame", &R::currentFrame, runTime);
    f("overrideStartupFrame", &R::overrideStartupFrame, runTime)("currentTick", &R::currentTick, runTime);
    f("hitConfirmOnBlock", &R::hitConfirmOnBlock, runTime)("hitConfirmOnParry", &R::hitConfirmOnParry, runTime);
    f("hitConfirmOnStrike", &R::hitConfirmOnStrike, runTime)("Movelocked", &R::Movelocked, runTime);
    f("hitAnimationOverride", &R::hitAnimationOverride, runTime)("standUpOptions", &R::standUpOptions, runTime);
    f("currentFrameData", &R::currentFrameData, runTime);
}

} // namespace Ovak3D
