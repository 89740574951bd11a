// Blocking and parrying: which stances can meet which hits, entering and leaving the block pose, the blockable area
// of the opponent's move, and the block and parry reactions.
#include "Core/Definitions/Global/LanguageOptions.h"
#include "Core/Physics/ControlsScriptDetail.h"
#include "Core/Physics/StunRules.h"

namespace Ovak3D {

using namespace ControlsDetail;

namespace {

// The stance table of blocking and parrying: whether the posture can meet a hit of that type, before the air rule.
enum class StanceAnswer
{
    Yes,
    No,
    AirRule
};

// `grounded` decides the mid family and `crouching` the highs and lows. `midSidesByAirRule` is
// true for parries and false for blocks, and sends MidRight and MidLeft straight to the air rule
// instead of the Mid row.
StanceAnswer StanceFor(HitType hitType, bool grounded, bool crouching, bool midSidesByAirRule)
{
    switch (hitType) {
    case HitType::MidRight:
    case HitType::MidLeft:
        if (midSidesByAirRule)
            return StanceAnswer::AirRule;
        [[fallthrough]];
    case HitType::Mid:
    case HitType::Launcher:
    case HitType::MidKnockdown:
        return grounded ? StanceAnswer::Yes : StanceAnswer::AirRule;
    case HitType::High:
    case HitType::HighKnockdown:
        // A crouching fighter is refused a high before any air option is read; other postures are
        // left to Answer.
        return crouching ? StanceAnswer::No : StanceAnswer::AirRule;
    case HitType::Low:
    case HitType::Sweep:
        // Being airborne is not enough to meet a low: unless the state is Crouch the answer is No,
        // and allowAirBlock or allowAirParry cannot change that.
        return crouching ? StanceAnswer::AirRule : StanceAnswer::No;
    case HitType::KnockBack:
        return StanceAnswer::AirRule;
    }
    return StanceAnswer::AirRule;
}

// A launcher against an airborne fighter gives AirRule, so the result equals `allowedInTheAir`;
// the same launcher against a grounded fighter gives Yes and the option is not read.
bool Answer(StanceAnswer answer, bool grounded, bool allowedInTheAir)
{
    switch (answer) {
    case StanceAnswer::Yes:
        return true;
    case StanceAnswer::No:
        return false;
    case StanceAnswer::AirRule:
        return allowedInTheAir || grounded;
    }
    return false;
}

// Strictly between two bounds given in either order.
bool StrictlyBetween(Fix64 x, Fix64 a, Fix64 b)
{
    // Ordering the bounds first lets a caller pass a mirrored span: for bounds 5 and 2, 3 is
    // inside, while 2 and 5 themselves are outside.
    return FPMath::Min(a, b) < x && x < FPMath::Max(a, b);
}

} // namespace

// BlockType::None refuses the hit before posture is looked at. Otherwise a standing, grounded
// fighter blocks a High but not a Low, and crouching on the ground reverses both.
bool ControlsScript::TestBlockStances(HitType hitType)
{
    const BlockOptions& options = Config().blockOptions;
    if (options.blockType == BlockType::None)
        return false;
    const bool grounded = IsGrounded();
    const bool crouching = currentState == PossibleStates::Crouch;
    return Answer(StanceFor(hitType, grounded, crouching, false), grounded, options.allowAirBlock);
}

// Takes the same path as blocking, but with its own switches: parryType and allowAirParry.
bool ControlsScript::TestParryStances(HitType hitType)
{
    const BlockOptions& options = Config().blockOptions;
    if (options.parryType == ParryType::None)
        return false;
    const bool grounded = IsGrounded();
    const bool crouching = currentState == PossibleStates::Crouch;
    return Answer(StanceFor(hitType, grounded, crouching, true), grounded, options.allowAirParry);
}

// This overload judges the stance a block condition asks for, not a hit. It reads neither
// blockType nor grounding, so an airborne fighter whose state is not Crouch counts as High.
bool ControlsScript::TestBlockStances(BlockStateCondition blockCondition)
{
    const bool crouching = currentState == PossibleStates::Crouch;
    switch (blockCondition) {
    case BlockStateCondition::Low:
        return crouching;
    case BlockStateCondition::High:
        return !crouching;
    case BlockStateCondition::Mid:
        return true;
    }
    return true;
}

// ---- the block pose -----------------------------------------------------------------------------------------------

void ControlsScript::CheckBlocking(bool isColliding)
{
    // While frozen or taking off the fighter neither enters nor drops the guard: isBlocking and
    // potentialBlock keep their values.
    if (IsFrozen() || Physics().isTakingOff)
        return;
    // Without contact the guard drops, unless block stun is running or the button is held.
    // GetHitBlocking and GetHitParry set blockStunned, so the end of the contact does not cut
    // their reaction short here.
    if (!isColliding) {
        if (!blockStunned && !isHoldingBlockButton)
            isBlocking = false;
        return;
    }
    if (!potentialBlock)
        return;
    // A move in progress wins over the guard, and the pending block is cleared rather than kept
    // until the move ends.
    if (currentMove) {
        potentialBlock = false;
        return;
    }
    // Entering only from the unguarded state keeps the pose from being restarted on every call
    // while the contact lasts.
    if (!isBlocking)
        EnterBlockPose();
}

// The air pose is considered only when the state is neither Stand nor Crouch, and needs both a
// fighter off the ground and allowAirBlock. If no pose fits, isBlocking is left unchanged.
void ControlsScript::EnterBlockPose()
{
    BasicMoveInfo* pose = nullptr;
    const char* missing = nullptr;
    BasicMoves& basicMoves = MoveSet().basicMoves;
    if (currentState == PossibleStates::Stand) {
        pose = &basicMoves.blockingHighPose;
        missing = "Blocking Standing Pose animation not found! Make sure you have it set on Character -> Basic Moves "
                  "-> Blocking Standing Pose";
    } else if (currentState == PossibleStates::Crouch) {
        pose = &basicMoves.blockingCrouchingPose;
        missing = "Blocking Crouching Pose animation not found! Make sure you have it set on Character -> Basic Moves "
                  "-> Blocking Crouching Pose";
    } else if (!IsGrounded() && Config().blockOptions.allowAirBlock) {
        pose = &basicMoves.blockingAirPose;
        missing = "Blocking Air Pose animation not found! Make sure you have it set on Character -> Basic Moves -> "
                  "Blocking Air Pose";
    } else {
        return;
    }
    // A missing clip is logged but does not stop the guard: isBlocking is set all the same.
    if (!MoveSetScript::HasClip(*pose, 0))
        Log::Error("{}", missing);
    MoveSet().PlayBasicMove(*pose);
    isBlocking = true;
}

bool ControlsScript::CheckBlockableAreaContact(const BlockArea* blockableArea, bool invertArea)
{
    if (!blockableArea)
        return false;
    // The distance type compares x alone, so height plays no part. With the area at 10, front 4
    // and back 1, the spans are 10 to 14 and 9 to 10; inverted, they are 6 to 10 and 10 to 11.
    if (blockableArea->blockableAreaType == BlockableAreaType::Distance) {
        const Fix64 side = invertArea ? -1 : 1;
        const Fix64 x = Position().x;
        const Fix64 at = blockableArea->position.x;
        return StrictlyBetween(x, at, at + side * blockableArea->frontDistance) ||
               StrictlyBetween(x, at - side * blockableArea->backDistance, at);
    }
    return !CollisionManager::TestCollision(HitBoxes().hitBoxes, blockableArea, mirror > 0, invertArea).empty();
}

// ---- block and parry reactions ------------------------------------------------------------------------------------

void ControlsScript::GetHitBlocking(const std::shared_ptr<Hit>& hit, int32_t remainingFrames,
                                    const std::vector<FPVector>& location, bool ignoreDirection,
                                    ControlsScript& attacker, const std::vector<MeterSettings>& gaugeData,
                                    Fix64 damageMultiplier, Fix64 hitStunMultiplier, const HitBox* hitBox)
{
    // Chip damage never takes the last life point through a guard: such a block is a hit.
    if (hit->GetDamageOnBlock() >= GetLifePoints()) {
        // The handover comes before any block state is set, so a fighter who takes the hit is not
        // left with blockStunned or the Blocking sub state from here. Damage equal to the
        // remaining life already counts: 20 against 20 is a hit.
        GetHit(hit, remainingFrames, location, ignoreDirection, attacker, gaugeData, damageMultiplier,
               hitStunMultiplier, hitBox);
        return;
    }
    blockStunned = true;
    currentSubState = SubStates::Blocking;
    HitBoxes().isHit = true;
    const HitBox* struck = StruckBox(hitBox);
    // The stun must be known before the reaction clip is played, because the playback speed below
    // is derived from it.
    stunTime = StunRules::OnBlock(*hit, remainingFrames, Fps()) * hitStunMultiplier;
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the hub's events take the box as the platform gives it
    Ovak::FireBlock(const_cast<HitBox*>(struck), attacker.currentMove.get(), hit.get(), this);

    const HitTypeOptions& effects =
        hit->overrideHitEffectsBlock ? hit->hitEffectsBlock : Config().blockOptions.blockHitEffects;
    // The same flag selects the effects and the freezing time, so a hit that overrides its block
    // effects also supplies its own _freezingTime, and the default for its strength is not
    // consulted.
    const Fix64 freezingTime =
        hit->overrideHitEffectsBlock ? hit->hitEffectsBlock._freezingTime : GetHitFreezingTime(hit->hitStrength);
    PlayHitEffects(effects, hit->overrideEffectSpawnPoint ? hit->spawnPoint : effects.spawnPoint, location,
                   effects.sticky ? &gameObject() : nullptr);
    // Passing false for `isHit` makes DamageOf skip combo scaling and the minimum damage.
    UpdateMeters(hit->meterAdjustmentsOnBlock, attacker, damageMultiplier, false);

    const BasicMoveReference clip = BlockClip(struck);
    currentHitAnimation = PlayReactionClip(clip, GetClipNumber(hit->hitStrength));
    // Fits the clip into the stun: a 0.6 s clip with 0.3 s of stun gives speed 2. Zero stun gives
    // speed 0 instead of a division by zero, and the auto speed below is then skipped.
    hitAnimationSpeed = stunTime > 0 ? MoveSet().GetAnimationLength(currentHitAnimation) / stunTime : Fix64(0);
    const BasicMoveInfo* basicMove = MoveSet().basicMoves.GetBasicMoveInfo(clip);
    if (basicMove && basicMove->autoSpeed && hitAnimationSpeed > 0)
        MoveSet().SetAnimationSpeed(currentHitAnimation, hitAnimationSpeed);

    HitPauseFor(hit->hitStrength, freezingTime);
    ScheduleHitReset(effects, hit->spaceBetweenHits, true);
    // Old momentum is reset before the push is added; in the other order the reset could wipe out
    // the new push. It happens even when the option below suppresses the push.
    Physics().ResetForces(hit->resetPreviousHorizontalPush, hit->resetPreviousVerticalPush,
                          hit->resetPreviousSidewaysPush);
    if (!Config().blockOptions.ignoreAppliedForceBlock)
        Physics().AddForce(hit->applyDifferentBlockForce ? hit->pushForceBlock : hit->pushForce,
                           PushDirection(attacker, ignoreDirection));
}

// The unnamed parameters, gauge data and both multipliers, have no influence here: meters are
// updated with multiplier 1 and the stun comes from StunRules::OnParry. A parry sets the same
// blockStunned and SubStates::Blocking as a block, so those two alone do not tell them apart.
void ControlsScript::GetHitParry(const std::shared_ptr<Hit>& hit, int32_t remainingFrames,
                                 const std::vector<FPVector>& location, bool ignoreDirection, ControlsScript& attacker,
                                 const std::vector<MeterSettings>&, Fix64, Fix64, const HitBox* hitBox)
{
    const BlockOptions& options = Config().blockOptions;
    Ovak::FireAlert(Texts().parry, this);
    blockStunned = true;
    currentSubState = SubStates::Blocking;
    HitBoxes().isHit = true;
    const HitBox* struck = StruckBox(hitBox);
    ApplyParryGauges(hit->meterAdjustmentsOnParry, attacker);
    // A parry uses up potentialParry; easyParry leaves its value standing.
    if (!options.easyParry)
        potentialParry = 0;
    if (options.resetButtonSequence)
        MoveSet().ClearLastButtonSequence();
    stunTime = StunRules::OnParry(*hit, remainingFrames, options, Fps());
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-const-cast): the hub's events take the box as the platform gives it
    Ovak::FireParry(const_cast<HitBox*>(struck), attacker.currentMove.get(), hit.get(), this);

    const HitTypeOptions& effects = options.parryHitEffects;
    PlayHitEffects(effects, effects.spawnPoint, location, Ovak::GameEngine.Get());
    UpdateMeters(hit->meterAdjustmentsOnParry, attacker, 1, false);

    const BasicMoveReference clip = ParryClip(struck);
    currentHitAnimation = PlayReactionClip(clip, GetClipNumber(hit->hitStrength));
    const BasicMoveInfo* basicMove = MoveSet().basicMoves.GetBasicMoveInfo(clip);
    // stunTime is the divisor, so without stun the clip keeps the speed it was started with.
    if (basicMove && basicMove->autoSpeed && stunTime > 0)
        MoveSet().SetAnimationSpeed(currentHitAnimation, MoveSet().GetAnimationLength(currentHitAnimation) / stunTime);
    if (options.highlightWhenParry) {
        HighlightOn(character, true);
        Ovak::DelaySynchronizedAction(Ovak::Action(this, &ControlsScript::HighlightOff),
                                      Fix64::FromRaw(0x33333333)); // 0.2 s
    }

    HitPauseFor(hit->hitStrength, GetHitFreezingTime(hit->hitStrength));
    ScheduleHitReset(effects, hit->spaceBetweenHits, true);
    Physics().ResetForces(hit->resetPreviousHorizontalPush, hit->resetPreviousVerticalPush,
                          hit->resetPreviousSidewaysPush);
    if (!options.ignoreAppliedForceParry)
        Physics().AddForce(hit->applyDifferentBlockForce ? hit->pushForceBlock : hit->pushForce,
                           PushDirection(attacker, ignoreDirection));
}

// Each adjustment of a parry moves a gauge at once: the attacker's own, or the parrying fighter's.
void ControlsScript::ApplyParryGauges(const std::vector<MeterAdjustment>& adjustments, ControlsScript& attacker)
{
    for (const MeterAdjustment& adjustment : adjustments) {
        // Self is the attacker, since the adjustments belong to the attacker's hit. Other targets
        // mean this fighter directly, not the attacker's opControlsScript as in UpdateMeters.
        ControlsScript& target = adjustment.targetCharacter == TargetCharacter::Self ? attacker : *this;
        target.UpdateGauge(adjustment.deltaAdjustment, adjustment.targetGauge);
    }
}

// The order decides: crouch, then air, then the struck box. A low box therefore matters only for a
// grounded fighter who is not crouching, and only if the low clip exists; otherwise, or with a
// null box, the high clip is used.
BasicMoveReference ControlsScript::BlockClip(const HitBox* struck) const
{
    if (currentState == PossibleStates::Crouch)
        return BasicMoveReference::BlockingCrouchingHit;
    if (!IsGrounded())
        return BasicMoveReference::BlockingAirHit;
    if (struck && struck->type == HitBoxType::low && HasClip(BasicMoveReference::BlockingLowHit))
        return BasicMoveReference::BlockingLowHit;
    return BasicMoveReference::BlockingHighHit;
}

BasicMoveReference ControlsScript::ParryClip(const HitBox* struck) const
{
    if (currentState == PossibleStates::Crouch)
        return BasicMoveReference::ParryCrouching;
    if (!IsGrounded())
        return BasicMoveReference::ParryAir;
    if (struck && struck->type == HitBoxType::low && HasClip(BasicMoveReference::ParryLow))
        return BasicMoveReference::ParryLow;
    return BasicMoveReference::ParryHigh;
}

// Returns the animation's name, which the callers need to look up its length and set its speed.
std::string ControlsScript::PlayReactionClip(BasicMoveReference clip, int32_t clipNumber)
{
    const char* missing = nullptr;
    switch (clip) {
    case BasicMoveReference::BlockingCrouchingHit:
        missing = "Blocking Crouching Hit animation not found! Make sure you have it set on Character -> Basic Moves "
                  "-> Blocking Animations";
        break;
    case BasicMoveReference::BlockingHighHit:
        missing = "Blocking High Hit animation not found! Make sure you have it set on Character -> Basic Moves -> "
                  "Blocking Animations";
        break;
    case BasicMoveReference::BlockingAirHit:
        missing = "Blocking Air Hit animation not found! Make sure you have it set on Character -> Basic Moves -> "
                  "Blocking Animations";
        break;
    case BasicMoveReference::ParryHigh:
        missing = "Parry High animation not found! Make sure you have it set on Character -> Basic Moves -> Parry "
                  "Animations -> Standing";
        break;
    case BasicMoveReference::ParryCrouching:
        missing = "Parry Crouching animation not found! Make sure you have it set on Character -> Basic Moves -> "
                  "Parry Animations -> Crouching";
        break;
    case BasicMoveReference::ParryAir:
        missing = "Parry Air animation not found! Make sure you have it set on Character -> Basic Moves -> Parry "
                  "Animations -> Air";
        break;
    // BlockingLowHit and ParryLow end here without a message, because BlockClip and ParryClip
    // choose them only after HasClip has confirmed them.
    default:
        break;
    }
    if (missing && !HasClip(clip))
        Log::Error("{}", missing);
    MoveSet().PlayBasicMove(clip, clipNumber, true);
    return MoveSet().GetAnimationString(clip, clipNumber);
}

} // namespace Ovak3D
