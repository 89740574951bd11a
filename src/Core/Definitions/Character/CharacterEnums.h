/*
 * Declares the named choices that the character, move-set and hit-box records store, with a 32-bit
 * signed integer beneath each. Members without a written number count up from zero by position, so
 * a new one belongs at the end of its list: inserted earlier, it would shift the numbers behind
 * it. Some lists double as indexes: GaugeId picks a slot of a character's gaugeOptions, so Gauge1
 * is slot 0 and Gauge3 is slot 2. WrapMode writes its numbers out because they are not
 * consecutive.
 */
#pragma once
// The enumerations of the character, move-set and hit-box records. Data files name their members; the numbers are
// the stored integers and never change.
#include <cstdint>

#include "Platform/Reflect/Reflect.h"

namespace Ovak3D {

// A C++ identifier cannot begin with a digit, hence the leading underscore of these members. By
// position _2DFighter is 0, _3DFighter 1 and _3DArena 2, and a new CharacterInfo starts at
// _2DFighter. Since data files hold the names, a rename here needs the same rename there,
// underscore included. In a copy the value travels as a plain scalar: assigned directly, or
// written and read back as its bytes.
VELLMOR_ENUM(GameplayType, int32_t, _2DFighter, _3DFighter, _3DArena)
VELLMOR_ENUM(Gender, int32_t, Unknown, Male, Female)
VELLMOR_ENUM(PrefabStorageType, int32_t, PrefabReference, ResourcesFolder, SceneFile)
VELLMOR_ENUM(AnimationType, int32_t, Legacy, Mecanim3D, Mecanim2D)
VELLMOR_ENUM(AnimationFlow, int32_t, OvakEngine, HostEngine)
VELLMOR_ENUM(HitBoxShape, int32_t, circle, rectangle)
VELLMOR_ENUM(CollisionType, int32_t, bodyCollider, hitCollider, noCollider, throwCollider, projectileInvincibleCollider,
             physicalInvincibleCollider)
VELLMOR_ENUM(HitBoxType, int32_t, high, low)
VELLMOR_ENUM(BodyPart, int32_t, none, head, upperTorso, lowerTorso, leftUpperArm, rightUpperArm, leftForearm,
             rightForearm, leftHand, rightHand, leftThigh, rightThigh, leftCalf, rightCalf, leftFoot, rightFoot, root,
             custom1, custom2, custom3, custom4, custom5, custom6, custom7, custom8, custom9)
VELLMOR_ENUM(HitBoxDefinitionType, int32_t, AutoMap, Custom)
VELLMOR_ENUM(MeterStates, int32_t, Normal, Infinite, Refill, Drain, Fill)
VELLMOR_ENUM(MeterFlowDirection, int32_t, None, Drain, Fill)
VELLMOR_ENUM(MoveSetStorageType, int32_t, FileReference, ResourcesFolder)
VELLMOR_ENUM(CombatStances, int32_t, Stance1, Stance2, Stance3, Stance4, Stance5, Stance6, Stance7, Stance8, Stance9,
             Stance10, Stance11, Stance12, Stance13, Stance14, Stance15, Stance16, Stance17, Stance18, Stance19,
             Stance20, Stance21, Stance22, Stance23, Stance24, Stance25, Stance26, Stance27, Stance28, Stance29,
             Stance30)
VELLMOR_ENUM(GaugeId, int32_t, Gauge1, Gauge2, Gauge3, Gauge4, Gauge5, Gauge6, Gauge7, Gauge8, Gauge9, Gauge10, Gauge11,
             Gauge12, Gauge13, Gauge14, Gauge15, Gauge16, Gauge17, Gauge18, Gauge19, Gauge20, Gauge21, Gauge22, Gauge23,
             Gauge24, Gauge25, Gauge26, Gauge27, Gauge28, Gauge29, Gauge30, Gauge31, Gauge32)

// How a clip continues past its end; the numbers are the animation players' own (Default leaves the clip's).
VELLMOR_ENUM(WrapMode, int32_t, Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8)

// The 59 named basic moves that every move set provides per stance.
VELLMOR_ENUM(BasicMoveReference, int32_t, Idle, MoveForward, MoveBack, MoveSideways, Crouching, TakeOff, JumpStraight,
             JumpBack, JumpForward, FallStraight, FallBack, FallForward, Landing, BlockingHighPose, BlockingHighHit,
             BlockingLowHit, BlockingCrouchingPose, BlockingCrouchingHit, BlockingAirPose, BlockingAirHit, ParryHigh,
             ParryLow, ParryCrouching, ParryAir, HitStandingHigh, HitStandingLow, HitStandingRight, HitStandingLeft,
             HitCrouching, HitAirJuggle, HitKnockBack, HitStandingHighKnockdown, HitStandingMidKnockdown, HitSweep,
             HitCrumple, StageGroundBounce, StageStandingWallBounce, StageStandingWallBounceKnockdown,
             StageAirWallBounce, FallDownDefault, FallDownFromAirJuggle, FallDownFromGroundBounce, FallDownFromStanding,
             AirRecovery, StandUpDefault, StandUpFromAirJuggle, StandUpFromKnockBack, StandUpFromStandingHighHit,
             StandUpFromStandingMidHit, StandUpFromSweep, StandUpFromCrumple, StandUpFromStandingWallBounce,
             StandUpFromAirWallBounce, StandUpFromGroundBounce, Dizzy, Intro, RoundWon, TimeOut, GameWon)

} // namespace Ovak3D
