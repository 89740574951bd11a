#pragma once
// The enumerations of the move, hit, blockable-area and projectile records (and the few that the global options
// share with them). Data files name their members; the numbers are the stored integers and never change.
#include <cstdint>

#include "Platform/Reflect/Reflect.h"

namespace Ovak3D {

// A character's posture.
VELLMOR_ENUM(PossibleStates, int32_t, Stand, Crouch, NeutralJump, ForwardJump, BackJump, Down)

VELLMOR_ENUM(AttackType, int32_t, Neutral, NormalAttack, ForwardLauncher, BackLauncher, Dive, AntiAir, Projectile)
VELLMOR_ENUM(CharacterDistance, int32_t, Any, VeryClose, Close, Mid, Far, VeryFar, Other)
VELLMOR_ENUM(CinematicType, int32_t, LegacyCameraEditor, AnimationFile, Prefab, CameraEditor)
VELLMOR_ENUM(CounterMoveType, int32_t, MoveFilter, SpecificMove)
VELLMOR_ENUM(CurrentFrameData, int32_t, Any, StartupFrames, ActiveFrames, RecoveryFrames)
VELLMOR_ENUM(DeltaValueType, int32_t, Percentage, Points)
VELLMOR_ENUM(FrameSpeed, int32_t, Any, VerySlow, Slow, Normal, Fast, VeryFast)
VELLMOR_ENUM(GaugeUsage, int32_t, Any, None, Quarter, Half, ThreeQuarters, All)
VELLMOR_ENUM(HitConfirmType, int32_t, Hit, Throw)
VELLMOR_ENUM(JumpArc, int32_t, Any, TakeOff, Jumping, Top, Falling, Landing, Other)
VELLMOR_ENUM(LifeAdjustmentType, int32_t, Heal, Damage)
VELLMOR_ENUM(LinkType, int32_t, HitConfirm, CounterMove, NoConditions, moveLockState)
VELLMOR_ENUM(RequirementCondition, int32_t, GreaterOrEqualTo, GreaterThan, LessOrEqualTo, LessThan, EqualTo, NotEqualTo)
VELLMOR_ENUM(StandUpOptions, int32_t, None, DefaultClip, HighKnockdownClip, LowKnockdownClip, SweepClip, AirJuggleClip,
             KnockBackClip, CrumpleClip, StandingWallBounceClip, AirWallBounceClip, GroundBounceClip)
VELLMOR_ENUM(TargetCharacter, int32_t, Self, Opponent)
VELLMOR_ENUM(TargetMeter, int32_t, Life, Gauge)
VELLMOR_ENUM(TargetPlayerMeterCondition, int32_t, LifePoints, GaugePoints, ComboHits, ComboDamage)
VELLMOR_ENUM(TeleportLocationReference, int32_t, Self, Opponent, Stage)
VELLMOR_ENUM(CharacterSwitchType, int32_t, Character1, Character2, Character3, Character4, Character5, Character6,
             Character7, Character8, Character9, Character10, Character11, Character12, NextCharacter, NearestCharacter)
VELLMOR_ENUM(TargetSwitchType, int32_t, CurrentTarget, NextTarget, NearestTarget, NoTarget)

VELLMOR_ENUM(HitType, int32_t, Mid, Low, High, Launcher, HighKnockdown, MidKnockdown, KnockBack, Sweep, MidRight,
             MidLeft)
VELLMOR_ENUM(HitStrengh, int32_t, Weak, Medium, Heavy, Crumple, Custom1, Custom2, Custom3, Custom4, Custom5, Custom6)
VELLMOR_ENUM(Sizes, int32_t, None, VerySmall, Small, Medium, High, VeryHigh)
VELLMOR_ENUM(HitStunType, int32_t, FrameAdvantage, Frames, Seconds)
VELLMOR_ENUM(HitEffectSpawnPoint, int32_t, StrikingHurtBox, StrokeHitBox, InBetween)
VELLMOR_ENUM(BlockStateCondition, int32_t, Mid, Low, High)
VELLMOR_ENUM(AirRecoveryType, int32_t, AllowMoves, CantMove, DontRecover)
VELLMOR_ENUM(BlockableActiveFrames, int32_t, Custom, BetweenActiveFrames, EntireMove, Disabled)
VELLMOR_ENUM(BlockableAreaType, int32_t, Custom, Distance)
VELLMOR_ENUM(HurtBoxType, int32_t, physical, projectile)
VELLMOR_ENUM(ProjectileMovementType, int32_t, Linear, Circular, Gravity)

} // namespace Ovak3D
