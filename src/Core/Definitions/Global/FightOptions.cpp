/*
 * Lists the fight-tuning records' fields for a reflection visitor, one Describe per record. Each
 * passes names paired with member pointers, split over several statements only for length, since
 * every statement continues on the same visitor. Larger records pass smaller ones as single
 * fields: block and hit options contain hit effects, and knock-down options point to per-kind
 * records that contain button modifiers. None of the fields is flagged as run-time, so all of it
 * counts as configuration. A member added to a struct has to be added here as well, or the visitor
 * will not know of it.
 */
#include "Core/Definitions/Global/FightOptions.h"

#include "Platform/Scene/MathFields.h"

namespace Ovak3D {

void RoundOptions::Describe(Reflect::Fields<RoundOptions>& f)
{
    using R = RoundOptions;
    // With totalRounds at 3 the integer half is 1, so 2 wins take the match; with 4 the half is 2
    // and 3 wins are needed. _timerSpeed is a percentage, so 100 runs the clock at normal speed
    // and 200 would empty 99 seconds in 49.5.
    f("totalRounds", &R::totalRounds)("hasTimer", &R::hasTimer)("_timer", &R::_timer)("_timerSpeed", &R::_timerSpeed);
    // The default starts lie at -5 and 5 on the x axis, 10 units apart, with opposite turns of 90
    // degrees about y.
    f("_p1XPosition", &R::_p1XPosition)("_p2XPosition", &R::_p2XPosition)("_p1XRotation", &R::_p1XRotation);
    f("_p2XRotation", &R::_p2XRotation)("_endGameDelay", &R::_endGameDelay)("_showMenuDelay", &R::_showMenuDelay);
    f("_endRoundDelay", &R::_endRoundDelay)("_newRoundDelay", &R::_newRoundDelay);
    // _slowMoSpeed is a factor and not a percentage, unlike _timerSpeed: 0.2 means one fifth of
    // normal speed.
    f("_matchStartDelay", &R::_matchStartDelay)("_slowMoTimer", &R::_slowMoTimer)("_slowMoSpeed", &R::_slowMoSpeed);
    f("_playIntroDelay", &R::_playIntroDelay)("_dizzyTime", &R::_dizzyTime)("victoryMusic", &R::victoryMusic);
    f("resetLifePoints", &R::resetLifePoints)("resetPositions", &R::resetPositions);
    f("allowMovementStart", &R::allowMovementStart)("addMinJuggleForceOnLastHit", &R::addMinJuggleForceOnLastHit);
    f("allowMovementEnd", &R::allowMovementEnd)("playIntrosAtSameTime", &R::playIntrosAtSameTime);
    f("inhibitGaugeGain", &R::inhibitGaugeGain)("slowMotionKO", &R::slowMotionKO)("cameraZoomKO", &R::cameraZoomKO);
    f("allowFinishingMove", &R::allowFinishingMove)("freezeCamAfterOutro", &R::freezeCamAfterOutro);
}

void CameraOptions::Describe(Reflect::Fields<CameraOptions>& f)
{
    using R = CameraOptions;
    // The camera record mixes number types: positions, angles and zoom are floats or glm vectors,
    // and _maxDistance alone is Fix64.
    f("initialDistance", &R::initialDistance)("initialRotation", &R::initialRotation);
    f("enableLookAt", &R::enableLookAt)("dollyAngle", &R::dollyAngle)("distance3d", &R::distance3d);
    f("height3d", &R::height3d)("stabilizeDolly", &R::stabilizeDolly)("enableZoom", &R::enableZoom);
    f("followCharacters", &R::followCharacters)("initialFieldOfView", &R::initialFieldOfView);
    f("verticalPriority", &R::verticalPriority)("verticalThreshold", &R::verticalThreshold);
    f("movementSpeed", &R::movementSpeed)("minZoom", &R::minZoom)("maxZoom", &R::maxZoom);
    // The default boundaries of -33 and 33 span 66 units, three times the _maxDistance of 22.
    f("_maxDistance", &R::_maxDistance)("rotationSpeed", &R::rotationSpeed)("leftBoundary", &R::leftBoundary);
    f("rightBoundary", &R::rightBoundary)("rotationOffSet", &R::rotationOffSet)("motionSensor", &R::motionSensor);
    f("motionSensibility", &R::motionSensibility);
}

void GlobalLockOnOptions::Describe(Reflect::Fields<GlobalLockOnOptions>& f)
{
    using R = GlobalLockOnOptions;
    // All three buttons of this record default to Forward, so enabling lock-on and lock-out
    // without choosing buttons puts both on the same input.
    f("lockOnType", &R::lockOnType)("lockOnButtonEnabled", &R::lockOnButtonEnabled)("lockOnButton", &R::lockOnButton);
    f("lockOutEnabled", &R::lockOutEnabled)("lockOutButton", &R::lockOutButton);
    f("targetSwitchType", &R::targetSwitchType)("switchButton", &R::switchButton)("rotationSpeed", &R::rotationSpeed);
}

void CharacterRotationOptions::Describe(Reflect::Fields<CharacterRotationOptions>& f)
{
    using R = CharacterRotationOptions;
    // These switches are independent fields and nothing here rules out a combination, so the code
    // that reads them has to settle which one wins.
    f("alwaysFaceOpponent", &R::alwaysFaceOpponent)("autoMirror", &R::autoMirror);
    f("rotateWhileJumping", &R::rotateWhileJumping)("rotateOnMoveOnly", &R::rotateOnMoveOnly);
    f("allowAirBorneSideSwitch", &R::allowAirBorneSideSwitch)("fixRotationWhenStunned", &R::fixRotationWhenStunned);
    f("fixRotationWhenBlocking", &R::fixRotationWhenBlocking)("fixRotationOnHit", &R::fixRotationOnHit);
    f("allowCornerStealing", &R::allowCornerStealing)("smoothRotation", &R::smoothRotation);
    // Neither number has an initial value written in the struct, unlike the switches above, so a
    // usable speed is expected from configuration.
    f("_rotationSpeed", &R::_rotationSpeed)("_mirrorBlending", &R::_mirrorBlending);
}

void BounceOptions::Describe(Reflect::Fields<BounceOptions>& f)
{
    using R = BounceOptions;
    // bounceKillTime is a float because it times only the effect, while the force limit on the
    // next line is Fix64.
    f("bounceForce", &R::bounceForce)("bouncePrefab", &R::bouncePrefab)("bounceKillTime", &R::bounceKillTime);
    f("_minimumBounceForce", &R::_minimumBounceForce)("_maximumBounces", &R::_maximumBounces)("sticky", &R::sticky);
    f("bounceHitBoxes", &R::bounceHitBoxes)("shakeCamOnBounce", &R::shakeCamOnBounce);
    f("_shakeDensity", &R::_shakeDensity)("bounceSound", &R::bounceSound);
}

void CounterHitOptions::Describe(Reflect::Fields<CounterHitOptions>& f)
{
    using R = CounterHitOptions;
    // The three phases are separate flags, so any mix can count as a counter hit; by default only
    // the start-up frames do.
    f("startUpFrames", &R::startUpFrames)("activeFrames", &R::activeFrames)("recoveryFrames", &R::recoveryFrames);
    // Multipliers of 1 leave damage and hit stun unchanged, so a counter hit adds nothing to
    // either until these are raised.
    f("_damageMultiplier", &R::_damageMultiplier)("_hitStunMultiplier", &R::_hitStunMultiplier)("sound", &R::sound);
}

void ComboOptions::Describe(Reflect::Fields<ComboOptions>& f)
{
    using R = ComboOptions;
    // The three deteriorations are chosen as Sizes steps rather than numbers, and all start at
    // None.
    f("comboDisplayMode", &R::comboDisplayMode)("hitStunDeterioration", &R::hitStunDeterioration);
    f("damageDeterioration", &R::damageDeterioration)("airJuggleDeterioration", &R::airJuggleDeterioration);
    // _minHitStun is a whole number, whereas _minPushForce is a Fix64 force.
    f("_minHitStun", &R::_minHitStun)("_minPushForce", &R::_minPushForce);
    f("maxConsecutiveCrumple", &R::maxConsecutiveCrumple)("airJuggleDeteriorationType", &R::airJuggleDeteriorationType);
    f("neverAirRecover", &R::neverAirRecover)("airRecoveryType", &R::airRecoveryType);
    f("resetFallingForceOnHit", &R::resetFallingForceOnHit)("maxCombo", &R::maxCombo);
    f("_knockBackMinForce", &R::_knockBackMinForce)("neverCornerPush", &R::neverCornerPush);
    // _juggleWeight belongs with fixJuggleWeight, which starts on, so the weight matters from the
    // outset.
    f("fixJuggleWeight", &R::fixJuggleWeight)("_juggleWeight", &R::_juggleWeight);
}

void HitTypeOptions::Describe(Reflect::Fields<HitTypeOptions>& f)
{
    using R = HitTypeOptions;
    // This record is used by value for ordinary hits, blocks and parries, so a field added here
    // appears in all of them.
    f("hitParticle", &R::hitParticle)("killTime", &R::killTime)("hitSound", &R::hitSound)("spawnPoint", &R::spawnPoint);
    // _animationSpeed defaults to 0.1, which keeps the animation creeping at a tenth of its speed
    // through the pause instead of stopping it.
    f("_freezingTime", &R::_freezingTime)("_animationSpeed", &R::_animationSpeed)("autoHitStop", &R::autoHitStop);
    f("sticky", &R::sticky)("_hitStop", &R::_hitStop)("mirrorOn2PSide", &R::mirrorOn2PSide);
    f("shakeCharacterOnHit", &R::shakeCharacterOnHit)("shakeCameraOnHit", &R::shakeCameraOnHit);
    f("_shakeDensity", &R::_shakeDensity)("_shakeCameraDensity", &R::_shakeCameraDensity);
}

void BlockOptions::Describe(Reflect::Fields<BlockOptions>& f)
{
    using R = BlockOptions;
    f("blockType", &R::blockType)("allowAirBlock", &R::allowAirBlock);
    f("ignoreAppliedForceBlock", &R::ignoreAppliedForceBlock)("allowMoveCancel", &R::allowMoveCancel);
    // Blocking and parrying hold separate effect records, so tuning one does not alter the other.
    f("blockHitEffects", &R::blockHitEffects)("parryType", &R::parryType)("_parryTiming", &R::_parryTiming);
    // parryStunFrames counts frames, while _parryTiming is a Fix64. The default parryColor has
    // zero alpha as well as zero colour.
    f("parryStunType", &R::parryStunType)("parryStunFrames", &R::parryStunFrames)("parryColor", &R::parryColor);
    f("allowAirParry", &R::allowAirParry)("highlightWhenParry", &R::highlightWhenParry);
    f("resetButtonSequence", &R::resetButtonSequence)("easyParry", &R::easyParry);
    f("ignoreAppliedForceParry", &R::ignoreAppliedForceParry)("parryHitEffects", &R::parryHitEffects);
}

void KnockDownModifier::Describe(Reflect::Fields<KnockDownModifier>& f)
{
    using R = KnockDownModifier;
    // triggerButtons starts empty, so a new modifier names no button that could set it off.
    f("triggerButtons", &R::triggerButtons)("knockDownTimeModifier", &R::knockDownTimeModifier);
    f("stayDownOnButtonHeld", &R::stayDownOnButtonHeld);
}

void SubKnockdownOptions::Describe(Reflect::Fields<SubKnockdownOptions>& f)
{
    using R = SubKnockdownOptions;
    // With the defaults a character lies for 2 seconds and takes 0.6 to rise, 2.6 in all before
    // any modifier.
    f("_knockedOutTime", &R::_knockedOutTime)("_standUpTime", &R::_standUpTime);
    // hideHitBoxesOnFrame holds 10 even while hideHitBoxes is off, so the number alone does not
    // mean that the boxes get hidden.
    f("hideHitBoxesOnFrame", &R::hideHitBoxesOnFrame)("hideHitBoxes", &R::hideHitBoxes);
    f("_predefinedPushForce", &R::_predefinedPushForce)("allowQuickStand", &R::allowQuickStand);
    // Both modifiers exist whether or not their allow flag is set, so readers have to test the
    // flag and not the modifier.
    f("allowDelayedStand", &R::allowDelayedStand)("QuickStand", &R::QuickStand)("DelayedStand", &R::DelayedStand);
}

void KnockDownOptions::Describe(Reflect::Fields<KnockDownOptions>& f)
{
    using R = KnockDownOptions;
    // These six are shared pointers, unlike the effect records in HitOptions, so a visitor can
    // meet null for any of them.
    f("air", &R::air)("high", &R::high)("highLow", &R::highLow)("sweep", &R::sweep)("crumple", &R::crumple);
    f("wallbounce", &R::wallbounce);
}

void HitOptions::Describe(Reflect::Fields<HitOptions>& f)
{
    using R = HitOptions;
    // The strengths are separate named members and not an array, so a new one needs a member, a
    // pair here and a case wherever a strength is mapped to its record.
    f("resetAnimationOnHit", &R::resetAnimationOnHit)("weakHit", &R::weakHit)("mediumHit", &R::mediumHit);
    f("heavyHit", &R::heavyHit)("crumpleHit", &R::crumpleHit)("customHit1", &R::customHit1);
    f("customHit2", &R::customHit2)("customHit3", &R::customHit3)("customHit4", &R::customHit4);
    f("customHit5", &R::customHit5)("customHit6", &R::customHit6);
}

} // namespace Ovak3D
