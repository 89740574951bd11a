/*
 * Binds the 59 basic-move slots of a stance to their references and describes both structs for
 * reflection. A fixed table pairs each slot, held as a pointer to member, with one reference; the
 * constructor copies it into basicMoveDictionary and stamps the slots with their references.
 * Look-ups then scan the dictionary and resolve the pointer to member against the object they are
 * called on. Code that replaces a slot has to run UpdateDictionary again, or the slot's own
 * reference can disagree with the dictionary.
 */
#include "Core/Definitions/MoveSet/BasicMoves.h"

#include <array>

#include "Core/Definitions/Move/MoveInfo.h"

namespace Ovak3D {

namespace {

// Each slot and the basic move it plays, in the order of the look-up.
const std::array<std::pair<BasicMoves::Slot, BasicMoveReference>, 59>& SlotTable()
{
    // Built once, on the first call, and shared by all BasicMoves objects. The count is part of
    // the type: an entry too many does not compile, but an entry too few leaves a null pointer to
    // member at the end, which UpdateDictionary would dereference. A new basic move therefore
    // needs a member, an entry here, a new count and a line in Describe. The pairing cannot be
    // derived from the names, which often differ: fallDown goes with FallDownDefault, standUpDizzy
    // with Dizzy.
    static const std::array<std::pair<BasicMoves::Slot, BasicMoveReference>, 59> table{{
        {&BasicMoves::idle, BasicMoveReference::Idle},
        {&BasicMoves::moveForward, BasicMoveReference::MoveForward},
        {&BasicMoves::moveBack, BasicMoveReference::MoveBack},
        {&BasicMoves::moveSideways, BasicMoveReference::MoveSideways},
        {&BasicMoves::crouching, BasicMoveReference::Crouching},
        {&BasicMoves::takeOff, BasicMoveReference::TakeOff},
        {&BasicMoves::jumpStraight, BasicMoveReference::JumpStraight},
        {&BasicMoves::jumpBack, BasicMoveReference::JumpBack},
        {&BasicMoves::jumpForward, BasicMoveReference::JumpForward},
        {&BasicMoves::fallStraight, BasicMoveReference::FallStraight},
        {&BasicMoves::fallBack, BasicMoveReference::FallBack},
        {&BasicMoves::fallForward, BasicMoveReference::FallForward},
        {&BasicMoves::landing, BasicMoveReference::Landing},
        {&BasicMoves::blockingCrouchingPose, BasicMoveReference::BlockingCrouchingPose},
        {&BasicMoves::blockingCrouchingHit, BasicMoveReference::BlockingCrouchingHit},
        {&BasicMoves::blockingHighPose, BasicMoveReference::BlockingHighPose},
        {&BasicMoves::blockingHighHit, BasicMoveReference::BlockingHighHit},
        {&BasicMoves::blockingLowHit, BasicMoveReference::BlockingLowHit},
        {&BasicMoves::blockingAirPose, BasicMoveReference::BlockingAirPose},
        {&BasicMoves::blockingAirHit, BasicMoveReference::BlockingAirHit},
        {&BasicMoves::parryCrouching, BasicMoveReference::ParryCrouching},
        {&BasicMoves::parryHigh, BasicMoveReference::ParryHigh},
        {&BasicMoves::parryLow, BasicMoveReference::ParryLow},
        {&BasicMoves::parryAir, BasicMoveReference::ParryAir},
        {&BasicMoves::groundBounce, BasicMoveReference::StageGroundBounce},
        {&BasicMoves::standingWallBounce, BasicMoveReference::StageStandingWallBounce},
        {&BasicMoves::standingWallBounceKnockdown, BasicMoveReference::StageStandingWallBounceKnockdown},
        {&BasicMoves::airWallBounce, BasicMoveReference::StageAirWallBounce},
        {&BasicMoves::fallDown, BasicMoveReference::FallDownDefault},
        {&BasicMoves::fallingFromAirHit, BasicMoveReference::FallDownFromAirJuggle},
        {&BasicMoves::fallingFromGroundBounce, BasicMoveReference::FallDownFromGroundBounce},
        {&BasicMoves::fallingFromStanding, BasicMoveReference::FallDownFromStanding},
        {&BasicMoves::airRecovery, BasicMoveReference::AirRecovery},
        {&BasicMoves::getHitHigh, BasicMoveReference::HitStandingHigh},
        {&BasicMoves::getHitLow, BasicMoveReference::HitStandingLow},
        {&BasicMoves::getHitStandingRight, BasicMoveReference::HitStandingRight},
        {&BasicMoves::getHitStandingLeft, BasicMoveReference::HitStandingLeft},
        {&BasicMoves::getHitCrouching, BasicMoveReference::HitCrouching},
        {&BasicMoves::getHitAir, BasicMoveReference::HitAirJuggle},
        {&BasicMoves::getHitKnockBack, BasicMoveReference::HitKnockBack},
        {&BasicMoves::getHitHighKnockdown, BasicMoveReference::HitStandingHighKnockdown},
        {&BasicMoves::getHitMidKnockdown, BasicMoveReference::HitStandingMidKnockdown},
        {&BasicMoves::getHitSweep, BasicMoveReference::HitSweep},
        {&BasicMoves::getHitCrumple, BasicMoveReference::HitCrumple},
        {&BasicMoves::standUp, BasicMoveReference::StandUpDefault},
        {&BasicMoves::standUpFromAirHit, BasicMoveReference::StandUpFromAirJuggle},
        {&BasicMoves::standUpFromKnockBack, BasicMoveReference::StandUpFromKnockBack},
        {&BasicMoves::standUpFromStandingHighHit, BasicMoveReference::StandUpFromStandingHighHit},
        {&BasicMoves::standUpFromStandingMidHit, BasicMoveReference::StandUpFromStandingMidHit},
        {&BasicMoves::standUpFromSweep, BasicMoveReference::StandUpFromSweep},
        {&BasicMoves::standUpFromCrumple, BasicMoveReference::StandUpFromCrumple},
        {&BasicMoves::standUpFromStandingWallBounce, BasicMoveReference::StandUpFromStandingWallBounce},
        {&BasicMoves::standUpFromAirWallBounce, BasicMoveReference::StandUpFromAirWallBounce},
        {&BasicMoves::standUpFromGroundBounce, BasicMoveReference::StandUpFromGroundBounce},
        {&BasicMoves::standUpDizzy, BasicMoveReference::Dizzy},
        {&BasicMoves::intro, BasicMoveReference::Intro},
        {&BasicMoves::roundWon, BasicMoveReference::RoundWon},
        {&BasicMoves::timeOut, BasicMoveReference::TimeOut},
        {&BasicMoves::gameWon, BasicMoveReference::GameWon},
    }};
    return table;
}

} // namespace

// Parentheses ask for nine default-constructed entries, so indexes 0 to 8 exist before a clip is
// assigned. A fresh BasicMoves has 59 slots and so holds 59 * 9 = 531 of them.
BasicMoveInfo::BasicMoveInfo() : animData(9) {}

BasicMoves::BasicMoves()
{
    // The slots are already constructed here, each with the default reference Idle; this call is
    // what tells them apart. Copying does not come through here and need not, since the dictionary
    // and the references are copied along with the slots.
    UpdateDictionary();
}

void BasicMoves::UpdateDictionary()
{
    // assign replaces the old content, so repeated calls leave 59 entries instead of adding to
    // them. Bindings edited by hand in the public vector are lost.
    basicMoveDictionary.assign(SlotTable().begin(), SlotTable().end());
    // Assigning a whole slot also copies its reference. After moveBack = moveForward, the
    // dictionary still leads MoveBack to the moveBack slot, but that slot calls itself MoveForward
    // until this loop writes MoveBack into it again.
    for (const auto& [slot, reference] : basicMoveDictionary)
        (this->*slot).reference = reference;
}

// The result points into this object: writing through it changes the slot, and it dangles once the
// object is gone. The same call on a copy returns the copy's own slot.
BasicMoveInfo* BasicMoves::GetBasicMoveInfo(BasicMoveReference reference)
{
    // A linear scan over at most 59 pairs as built. The first match wins, which matters only if
    // the dictionary was edited, since the table names no reference twice.
    for (const auto& [slot, bound] : basicMoveDictionary)
        if (bound == reference)
            return &(this->*slot);
    // Reached for a reference that has no pair in the dictionary, or for all of them if it was
    // emptied.
    return nullptr;
}

const BasicMoveInfo* BasicMoves::GetBasicMoveInfo(BasicMoveReference reference) const
{
    // Reuses the search of the other overload, which modifies nothing, so casting const away has
    // no effect on the object. The return type puts const back on the slot.
    return const_cast<BasicMoves*>(this)->GetBasicMoveInfo(reference);
}

void BasicMoveInfo::Describe(Reflect::Fields<BasicMoveInfo>& f)
{
    using R = BasicMoveInfo;
    f("animData", &R::animData)("_animationSpeed", &R::_animationSpeed)("wrapMode", &R::wrapMode);
    f("moveInfo", &R::moveInfo)("useMoveFile", &R::useMoveFile)("autoSpeed", &R::autoSpeed);
    f("_restingClipInterval", &R::_restingClipInterval)("overrideBlendingIn", &R::overrideBlendingIn);
    f("overrideBlendingOut", &R::overrideBlendingOut)("_blendingIn", &R::_blendingIn)("_blendingOut", &R::_blendingOut);
    f("invincible", &R::invincible)("disableHeadLook", &R::disableHeadLook)("applyRootMotion", &R::applyRootMotion);
    f("lockXMotion", &R::lockXMotion)("lockYMotion", &R::lockYMotion)("lockZMotion", &R::lockZMotion);
    f("loopDownClip", &R::loopDownClip)("soundEffects", &R::soundEffects)("continuousSound", &R::continuousSound);
    // reference is listed like an authored field, so code that fills members through reflection
    // can overwrite it; UpdateDictionary brings back the value from the table.
    f("particleEffect", &R::particleEffect)("reference", &R::reference);
}

// Registers the slots in order of declaration, then the switches. basicMoveDictionary gets no
// entry because it is derived data that UpdateDictionary can rebuild from the table at any time.
void BasicMoves::Describe(Reflect::Fields<BasicMoves>& f)
{
    using R = BasicMoves;
    f("idle", &R::idle)("moveForward", &R::moveForward)("moveBack", &R::moveBack)("moveSideways", &R::moveSideways);
    f("crouching", &R::crouching)("takeOff", &R::takeOff)("jumpStraight", &R::jumpStraight)("jumpBack", &R::jumpBack);
    f("jumpForward", &R::jumpForward)("fallStraight", &R::fallStraight)("fallBack", &R::fallBack);
    f("fallForward", &R::fallForward)("landing", &R::landing)("blockingCrouchingPose", &R::blockingCrouchingPose);
    f("blockingCrouchingHit", &R::blockingCrouchingHit)("blockingHighPose", &R::blockingHighPose);
    f("blockingHighHit", &R::blockingHighHit)("blockingLowHit", &R::blockingLowHit);
    f("blockingAirPose", &R::blockingAirPose)("blockingAirHit", &R::blockingAirHit);
    f("parryCrouching", &R::parryCrouching)("parryHigh", &R::parryHigh)("parryLow", &R::parryLow);
    f("parryAir", &R::parryAir)("groundBounce", &R::groundBounce)("standingWallBounce", &R::standingWallBounce);
    f("standingWallBounceKnockdown", &R::standingWallBounceKnockdown)("airWallBounce", &R::airWallBounce);
    // From here the order departs from SlotTable, which puts fallDown ahead of the three falling
    // slots. The two lists need not agree, as look-ups compare references and not positions.
    f("fallingFromGroundBounce", &R::fallingFromGroundBounce)("fallingFromAirHit", &R::fallingFromAirHit);
    f("fallingFromStanding", &R::fallingFromStanding)("fallDown", &R::fallDown)("airRecovery", &R::airRecovery);
    f("getHitCrouching", &R::getHitCrouching)("getHitHigh", &R::getHitHigh)("getHitLow", &R::getHitLow);
    f("getHitStandingRight", &R::getHitStandingRight)("getHitStandingLeft", &R::getHitStandingLeft);
    f("getHitHighKnockdown", &R::getHitHighKnockdown)("getHitMidKnockdown", &R::getHitMidKnockdown);
    f("getHitAir", &R::getHitAir)("getHitCrumple", &R::getHitCrumple)("getHitKnockBack", &R::getHitKnockBack);
    f("getHitSweep", &R::getHitSweep)("standUp", &R::standUp)("standUpFromAirHit", &R::standUpFromAirHit);
    f("standUpFromKnockBack", &R::standUpFromKnockBack)("standUpFromStandingHighHit", &R::standUpFromStandingHighHit);
    f("standUpFromStandingMidHit", &R::standUpFromStandingMidHit)("standUpFromCrumple", &R::standUpFromCrumple);
    f("standUpFromSweep", &R::standUpFromSweep)("standUpFromStandingWallBounce", &R::standUpFromStandingWallBounce);
    f("standUpFromAirWallBounce", &R::standUpFromAirWallBounce);
    f("standUpFromGroundBounce", &R::standUpFromGroundBounce)("standUpDizzy", &R::standUpDizzy)("intro", &R::intro);
    // The five switches from moveEnabled on are booleans of the whole stance, not slots, so they
    // have no reference and GetBasicMoveInfo cannot find them.
    f("roundWon", &R::roundWon)("timeOut", &R::timeOut)("gameWon", &R::gameWon)("moveEnabled", &R::moveEnabled);
    f("jumpEnabled", &R::jumpEnabled)("crouchEnabled", &R::crouchEnabled)("blockEnabled", &R::blockEnabled);
    f("parryEnabled", &R::parryEnabled);
}

} // namespace Ovak3D
