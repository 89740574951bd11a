/*
 * Tells the reflection layer which members the event records of a move have, under what names, and
 * which of them are play state. A Describe method receives a Fields object and chains calls on it,
 * passing a name, a member pointer and, for play state, the run-time flag. MoveInfo holds these
 * records, directly or nested in one another, and its own Describe lists the fields that contain
 * them. A member added to a record needs an entry in that record's Describe too, or the reflection
 * layer does not learn of it.
 */
#include "Core/Definitions/Move/MoveEvents.h"

#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Platform/Scene/MathFields.h"

namespace Ovak3D {

namespace {
// Sets apart state that changes while a move plays, such as casted, from the settings filled in
// beforehand. An entry without this flag counts as a setting.
constexpr uint32_t runTime = Reflect::Field::RunTime;
}

// None of these entries is run-time: whether the effect has fired is kept by the enclosing
// MoveParticleEffect.
void ParticleInfo::Describe(Reflect::Fields<ParticleInfo>& f)
{
    using R = ParticleInfo;
    f("prefab", &R::prefab)("duration", &R::duration)("stick", &R::stick)("destroyOnMoveOver", &R::destroyOnMoveOver);
    f("followRotation", &R::followRotation)("lockLocalPosition", &R::lockLocalPosition);
    f("mirrorOn2PSide", &R::mirrorOn2PSide)("overrideRotation", &R::overrideRotation);
    // The strings repeat the members' spelling exactly, odd capitals included. The compiler checks
    // the member pointer but not the string, so a rename must change both by hand.
    f("initialRotation", &R::initialRotation)("positionOffSet", &R::positionOffSet)("bodyPart", &R::bodyPart);
    f("hitBoxDefinitionIndex", &R::hitBoxDefinitionIndex);
}

void AnimSpeedKeyFrame::Describe(Reflect::Fields<AnimSpeedKeyFrame>& f)
{
    // The default _speed is 1, whereas CinematicCamera gives its character animation speeds in
    // percent, starting from 100. Numbers cannot be carried from one to the other.
    f("castingFrame", &AnimSpeedKeyFrame::castingFrame)("_speed", &AnimSpeedKeyFrame::_speed);
}

void MoveSortOrder::Describe(Reflect::Fields<MoveSortOrder>& f)
{
    f("castingFrame", &MoveSortOrder::castingFrame)("value", &MoveSortOrder::value);
}

void MoveParticleEffect::Describe(Reflect::Fields<MoveParticleEffect>& f)
{
    using R = MoveParticleEffect;
    // The particle settings go in as one nested record with its own Describe; the fired flag stays
    // out here, beside the frame that triggers it.
    f("castingFrame", &R::castingFrame)("particleEffect", &R::particleEffect)("casted", &R::casted, runTime);
}

void AppliedForce::Describe(Reflect::Fields<AppliedForce>& f)
{
    using R = AppliedForce;
    // MoveInfo keeps two lists of this record, appliedForces and opAppliedForces, so a change to
    // these entries reaches both.
    f("castingFrame", &R::castingFrame)("resetPreviousVertical", &R::resetPreviousVertical);
    f("resetPreviousHorizontal", &R::resetPreviousHorizontal)("affectAssists", &R::affectAssists);
    f("affectCharacter", &R::affectCharacter)("_force", &R::_force)("casted", &R::casted, runTime);
}

void SlowMoEffect::Describe(Reflect::Fields<SlowMoEffect>& f)
{
    using R = SlowMoEffect;
    // _percentage is the resulting game speed, not the reduction: 25 means a quarter of normal
    // speed, and 100 means no slowing.
    f("castingFrame", &R::castingFrame)("_duration", &R::_duration)("_percentage", &R::_percentage);
    f("casted", &R::casted, runTime);
}

void BodyPartVisibilityChange::Describe(Reflect::Fields<BodyPartVisibilityChange>& f)
{
    using R = BodyPartVisibilityChange;
    // left and right are independent and both start as false, so a record that sets neither
    // applies on neither side. visible also starts as false, which makes hiding the default.
    f("castingFrame", &R::castingFrame)("bodyPart", &R::bodyPart)("visible", &R::visible)("left", &R::left);
    f("right", &R::right)("casted", &R::casted, runTime);
}

void OpponentOverride::Describe(Reflect::Fields<OpponentOverride>& f)
{
    using R = OpponentOverride;
    f("moveToPosition", &R::moveToPosition)("_position", &R::_position)("forceGrounded", &R::forceGrounded);
    f("castingFrame", &R::castingFrame)("stun", &R::stun)("_stunTime", &R::_stunTime);
    f("overrideHitAnimations", &R::overrideHitAnimations)("resetAppliedForces", &R::resetAppliedForces);
    // move is a shared pointer because MoveInfo itself holds a list of these overrides.
    // standUpOptions is a setting here, while the MoveInfo field of the same name is run-time.
    f("standUpOptions", &R::standUpOptions)("characterSpecific", &R::characterSpecific)("move", &R::move);
    f("characterSpecificMoves", &R::characterSpecificMoves)("casted", &R::casted, runTime);
}

void CharacterAssist::Describe(Reflect::Fields<CharacterAssist>& f)
{
    using R = CharacterAssist;
    // The header merely declares CharacterInfo; its full definition comes from the include at the
    // top.
    f("_spawnPosition", &R::_spawnPosition)("castingFrame", &R::castingFrame)("characterInfo", &R::characterInfo);
    f("enterMove", &R::enterMove)("exitMove", &R::exitMove)("casted", &R::casted, runTime);
}

void SoundEffect::Describe(Reflect::Fields<SoundEffect>& f)
{
    // One flag covers the whole list of sounds, so the record fires as a unit.
    f("castingFrame", &SoundEffect::castingFrame)("sounds", &SoundEffect::sounds)("casted", &SoundEffect::casted,
                                                                                  runTime);
}

void InGameAlert::Describe(Reflect::Fields<InGameAlert>& f)
{
    f("castingFrame", &InGameAlert::castingFrame)("alert", &InGameAlert::alert)("casted", &InGameAlert::casted,
                                                                                runTime);
}

void StanceChange::Describe(Reflect::Fields<StanceChange>& f)
{
    f("castingFrame", &StanceChange::castingFrame)("newStance", &StanceChange::newStance);
    f("casted", &StanceChange::casted, runTime);
}

void StateOverride::Describe(Reflect::Fields<StateOverride>& f)
{
    // A record left at its defaults names frame 0 and Stand, so it is a real state change at the
    // start of the move and not an empty entry.
    f("castingFrame", &StateOverride::castingFrame)("newState", &StateOverride::newState);
    f("casted", &StateOverride::casted, runTime);
}

void SwitchCharacterOptions::Describe(Reflect::Fields<SwitchCharacterOptions>& f)
{
    // This record has no casted member, unlike most of its neighbours, so there is no run-time
    // entry to list.
    f("castingFrame", &SwitchCharacterOptions::castingFrame);
    f("characterSwitchType", &SwitchCharacterOptions::characterSwitchType);
}

void Teleport::Describe(Reflect::Fields<Teleport>& f)
{
    using R = Teleport;
    f("castingFrame", &R::castingFrame)("locationReference", &R::locationReference)("offSet", &R::offSet);
    f("forceGrounded", &R::forceGrounded)("ignoreXPos", &R::ignoreXPos)("ignoreYPos", &R::ignoreYPos);
    f("ignoreZPos", &R::ignoreZPos)("invertOffSetRightSide", &R::invertOffSetRightSide);
    f("casted", &R::casted, runTime);
}

void InvincibleBodyParts::Describe(Reflect::Fields<InvincibleBodyParts>& f)
{
    using R = InvincibleBodyParts;
    // The hitBoxes member is left out on purpose of this list: it holds plain pointers to boxes
    // owned elsewhere, and a copy has to start without them.
    f("bodyParts", &R::bodyParts)("completelyInvincible", &R::completelyInvincible);
    f("ignoreBodyColliders", &R::ignoreBodyColliders)("activeFramesBegin", &R::activeFramesBegin);
    f("activeFramesEnds", &R::activeFramesEnds);
}

void ArmorOptions::Describe(Reflect::Fields<ArmorOptions>& f)
{
    using R = ArmorOptions;
    f("activeFramesBegin", &R::activeFramesBegin)("activeFramesEnds", &R::activeFramesEnds);
    f("overrideHitEffects", &R::overrideHitEffects)("blockHits", &R::blockHits)("hitEffects", &R::hitEffects);
    // The two absorptions use different units. With hitAbsorption 2 and damageAbsorption 30, two
    // hits are absorbed and an armoured hit of 100 damage still deals 30; a damageAbsorption of 0
    // lets nothing through.
    f("hitAbsorption", &R::hitAbsorption)("damageAbsorption", &R::damageAbsorption);
    f("nonAffectedBodyParts", &R::nonAffectedBodyParts)("hitsTaken", &R::hitsTaken, runTime);
}

void CameraKeyFrame::Describe(Reflect::Fields<CameraKeyFrame>& f)
{
    // Key frames carry no progress of their own; the enclosing CinematicCamera tracks the seconds
    // played.
    f("position", &CameraKeyFrame::position)("rotation", &CameraKeyFrame::rotation);
    f("fieldOfView", &CameraKeyFrame::fieldOfView)("time", &CameraKeyFrame::time);
}

void CinematicCamera::Describe(Reflect::Fields<CinematicCamera>& f)
{
    using R = CinematicCamera;
    // All fields are listed whatever cinematicType says, although a take uses just some of them:
    // prefab belongs to Prefab takes and animationClip to AnimationFile takes.
    f("cinematicType", &R::cinematicType)("prefab", &R::prefab)("animationClip", &R::animationClip);
    f("camAnimationSpeed", &R::camAnimationSpeed)("animationState", &R::animationState)("blendSpeed", &R::blendSpeed);
    f("gameObjectPosition", &R::gameObjectPosition)("position", &R::position)("rotation", &R::rotation);
    f("fieldOfView", &R::fieldOfView)("camSpeed", &R::camSpeed)("_duration", &R::_duration);
    f("castingFrame", &R::castingFrame)("freezePhysics", &R::freezePhysics);
    f("_myAnimationSpeed", &R::_myAnimationSpeed)("_opAnimationSpeed", &R::_opAnimationSpeed);
    f("invertOnRightSide", &R::invertOnRightSide)("keyFrames", &R::keyFrames);
    // A take lasts for a while, so one flag is not enough: casted without over means it is still
    // running, and time holds how far it has got.
    f("casted", &R::casted, runTime)("over", &R::over, runTime)("time", &R::time, runTime);
}

void MoveLockOnOptions::Describe(Reflect::Fields<MoveLockOnOptions>& f)
{
    using R = MoveLockOnOptions;
    // This record is a window with a begin and an end instead of a single casting frame, and it
    // keeps no fired flag.
    f("activeFramesBegin", &R::activeFramesBegin)("activeFramesEnds", &R::activeFramesEnds);
    f("targetSwitchType", &R::targetSwitchType)("rotationSpeed", &R::rotationSpeed);
}

} // namespace Ovak3D
