#pragma once
// The basic moves of one combat stance: idle, walking, jumps, blocks, parries, hit reactions, falls, stand-ups,
// intro and victory, each a BasicMoveInfo slot bound to its BasicMoveReference.
#include <memory>
#include <utility>
#include <vector>

#include "Core/Definitions/Character/AnimationData.h"
#include "Core/Definitions/Move/MoveEvents.h"

namespace Ovak3D {

// One basic move: its clips (alternatives) and how they play.
struct BasicMoveInfo
{
    BasicMoveInfo();

    std::vector<SerializedAnimationData> animData; // nine slots to begin with
    Fix64 _animationSpeed = 1;
    WrapMode wrapMode = WrapMode::Default;
    std::shared_ptr<MoveInfo> moveInfo; // played instead of the clips when useMoveFile is set
    bool useMoveFile = false;
    bool autoSpeed = true;           // playback speed set automatically by the move set
    Fix64 _restingClipInterval = 6;  // seconds between the resting (idle) clips
    bool overrideBlendingIn = false; // use _blendingIn instead of the character's blending time
    bool overrideBlendingOut = false;
    Fix64 _blendingIn = 0;
    Fix64 _blendingOut = 0;
    bool invincible = false; // the character cannot be hit while this move plays
    bool disableHeadLook = false;
    bool applyRootMotion = false;
    bool lockXMotion = false;
    bool lockYMotion = false;
    bool lockZMotion = false;
    bool loopDownClip = false; // the fall-down clip loops
    std::vector<std::shared_ptr<Platform::AudioClip>> soundEffects;
    bool continuousSound = false; // the sound keeps playing while the move plays
    ParticleInfo particleEffect;
    BasicMoveReference reference = BasicMoveReference::Idle; // which slot this is; set by UpdateDictionary

    BasicMoveInfo Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<BasicMoveInfo>& f);
};

struct BasicMoves
{
    BasicMoves();
    // A copy is bound to its own slots: the look-up names slots by member, never by address.
    BasicMoves(const BasicMoves&) = default;
    BasicMoves& operator=(const BasicMoves&) = default;

    BasicMoveInfo idle, moveForward, moveBack, moveSideways, crouching, takeOff, jumpStraight, jumpBack, jumpForward,
        fallStraight, fallBack, fallForward, landing, blockingCrouchingPose, blockingCrouchingHit, blockingHighPose,
        blockingHighHit, blockingLowHit, blockingAirPose, blockingAirHit, parryCrouching, parryHigh, parryLow, parryAir,
        groundBounce, standingWallBounce, standingWallBounceKnockdown, airWallBounce, fallingFromGroundBounce,
        fallingFromAirHit, fallingFromStanding, fallDown, airRecovery, getHitCrouching, getHitHigh, getHitLow,
        getHitStandingRight, getHitStandingLeft, getHitHighKnockdown, getHitMidKnockdown, getHitAir, getHitCrumple,
        getHitKnockBack, getHitSweep, standUp, standUpFromAirHit, standUpFromKnockBack, standUpFromStandingHighHit,
        standUpFromStandingMidHit, standUpFromCrumple, standUpFromSweep, standUpFromStandingWallBounce,
        standUpFromAirWallBounce, standUpFromGroundBounce, standUpDizzy, intro, roundWon, timeOut, gameWon;
    bool moveEnabled = true;
    bool jumpEnabled = true;
    bool crouchEnabled = true;
    bool blockEnabled = true;
    bool parryEnabled = true;

    using Slot = BasicMoveInfo BasicMoves::*;
    // Slot to reference, in the order UpdateDictionary builds it.
    std::vector<std::pair<Slot, BasicMoveReference>> basicMoveDictionary;

    // Rebuilds basicMoveDictionary with the 59 slots and writes each slot's reference into it. Call it after
    // slots are replaced.
    void UpdateDictionary();
    // The first slot of the dictionary bound to `reference`; null when none is.
    BasicMoveInfo* GetBasicMoveInfo(BasicMoveReference reference);
    const BasicMoveInfo* GetBasicMoveInfo(BasicMoveReference reference) const;

    BasicMoves Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<BasicMoves>& f);
};

} // namespace Ovak3D
