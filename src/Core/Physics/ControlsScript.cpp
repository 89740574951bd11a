#include "Core/Physics/ControlsScript.h"

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"

namespace Ovak3D {

void ControlsScript::Describe(Reflect::Fields<ControlsScript>& f)
{
    using R = ControlsScript;
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    f.template Base<Platform::Component>();
    f("afkTimer", &R::afkTimer, runTime)("airJuggleHits", &R::airJuggleHits, runTime);
    f("airRecoveryType", &R::airRecoveryType, runTime)("applyRootMotion", &R::applyRootMotion, runTime);
    f("blockStunned", &R::blockStunned, runTime)("comboDamage", &R::comboDamage, runTime);
    f("comboHitDamage", &R::comboHitDamage, runTime)("comboHits", &R::comboHits, runTime);
    f("consecutiveCrumple", &R::consecutiveCrumple, runTime);
    f("currentBasicMoveReference", &R::currentBasicMoveReference, runTime);
    f("currentHitAnimation", &R::currentHitAnimation, runTime)("currentState", &R::currentState, runTime);
    f("currentSubState", &R::currentSubState, runTime)("enterMove", &R::enterMove)("exitMove", &R::exitMove);
    f("firstHit", &R::firstHit, runTime)("gaugeInfos", &R::gaugeInfos)("hitDetected", &R::hitDetected, runTime);
    f("hitAnimationSpeed", &R::hitAnimationSpeed, runTime)("isAirRecovering", &R::isAirRecovering, runTime);
    f("isAssist", &R::isAssist)("isBlocking", &R::isBlocking, runTime)("isCrouching", &R::isCrouching, runTime);
    f("isDead", &R::isDead, runTime)("isHoldingBlockButton", &R::isHoldingBlockButton, runTime);
    f("isDelayStanding", &R::isDelayStanding, runTime)("isQuickStanding", &R::isQuickStanding, runTime);
    f("ignoreCollisionMass", &R::ignoreCollisionMass, runTime)("lifeInfo", &R::lifeInfo)("lit", &R::lit, runTime);
    f("lockXMotion", &R::lockXMotion, runTime)("lockYMotion", &R::lockYMotion, runTime);
    f("lockZMotion", &R::lockZMotion, runTime)("myInfo", &R::myInfo)("mirror", &R::mirror, runTime);
    f("normalizedDistance", &R::normalizedDistance, runTime)("normalizedJumpArc", &R::normalizedJumpArc, runTime);
    f("outroPlayed", &R::outroPlayed, runTime)("potentialBlock", &R::potentialBlock, runTime);
    f("potentialParry", &R::potentialParry, runTime)("roundMsgCasted", &R::roundMsgCasted, runTime);
    f("roundsWon", &R::roundsWon, runTime)("shakeCamera", &R::shakeCamera, runTime);
    f("shakeCharacter", &R::shakeCharacter, runTime)("shakeDensity", &R::shakeDensity, runTime);
    f("shakeCameraDensity", &R::shakeCameraDensity, runTime)("staggered", &R::staggered, runTime);
    f("standUpOverride", &R::standUpOverride, runTime)("standardYRotation", &R::standardYRotation, runTime);
    f("storedMoveTime", &R::storedMoveTime, runTime)("stunTime", &R::stunTime, runTime);
    f("dizzyTime", &R::dizzyTime, runTime)("currentMove", &R::currentMove, runTime);
    f("storedMove", &R::storedMove, runTime)("initialRoundPosition", &R::initialRoundPosition);
    f("aiDebugger", &R::aiDebugger, runTime)("debugInfo", &R::debugInfo)("playerNum", &R::playerNum);
    f("isAlt", &R::isAlt)("selectedCostume", &R::selectedCostume)("opInfo", &R::opInfo);
}

} // namespace Ovak3D
