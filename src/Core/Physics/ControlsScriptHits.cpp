// Hit detection on the attacker: the hurt boxes of the current frame, the conditions under which a hit may land,
// throws and techs, and what a connecting hit does to the attacker itself (pull-in, pushes, hit-stop).
#include "Core/Definitions/Global/StageOptions.h"
#include "Core/Physics/ControlsScriptDetail.h"

namespace Ovak3D {

using namespace ControlsDetail;

// Tests the move's hits active on this frame against one opponent. Boxes are placed first, then
// the cheap conditions are checked, and only then the collision; a contact goes to ResolveContact.
void ControlsScript::CheckHits(const std::shared_ptr<MoveInfo>& moveInstance, ControlsScript& opponent)
{
    if (!moveInstance || !GetActive() || !opponent.GetActive())
        return;
    // A trade may end this move while its hits are tested: keep the instance alive for the whole frame.
    const std::shared_ptr<MoveInfo> move = moveInstance; // NOLINT(performance-unnecessary-copy-initialization)
    std::vector<HurtBox> activeHurtBoxes;
    for (Hit& hitDefinition : move->hits) {
        // Both ends of the window count: a hit active from 5 to 7 is tested on frames 5, 6 and 7.
        if (move->currentFrame < hitDefinition.activeFramesBegin ||
            move->currentFrame > hitDefinition.activeFramesEnds || hitDefinition.hurtBoxes.empty())
            continue;
        // This pointer addresses the hit inside the move but shares ownership of the whole move,
        // so a defender that stores it as its current hit keeps the move's memory alive.
        const std::shared_ptr<Hit> hit(move, &hitDefinition);
        std::vector<HurtBox> hurtBoxes = PlaceHurtBoxes(*move, *hit);
        // Collected before the conditions below, so boxes that may not land now are still
        // published at the end.
        activeHurtBoxes.insert(activeHurtBoxes.end(), hurtBoxes.begin(), hurtBoxes.end());
        HitBoxes().hitConfirmType = hit->hitConfirmType;
        if (!MayLandAgain(*hit, opponent) || !opponent.ValidateHit(*hit))
            continue;
        const std::vector<FPVector> locations = CollisionManager::TestCollision(
            opponent.HitBoxes().hitBoxes, hurtBoxes, hit->hitConfirmType, opponent.mirror > 0, mirror > 0);
        if (locations.empty())
            continue;
        // Only a throw returns true; it starts another move, so the remaining hits of this one are
        // no longer tested.
        if (ResolveContact(move, hit, opponent, locations))
            break;
    }
    HitBoxes().activeHurtBoxes = std::move(activeHurtBoxes);
}

// Each hurt box cloned and placed for this frame: on the clip's hand-made box, or on its body part.
std::vector<HurtBox> ControlsScript::PlaceHurtBoxes(const MoveInfo& move, const Hit& hit) const
{
    const bool custom = move.animData.hitBoxDefinitionType == HitBoxDefinitionType::Custom &&
                        move.animData.customHitBoxDefinition != nullptr;
    std::vector<HurtBox> placed;
    placed.reserve(hit.hurtBoxes.size());
    for (const HurtBox& definition : hit.hurtBoxes) {
        // Works on a copy, because the definition in the move must stay unplaced for the next
        // frame.
        HurtBox hurtBox = definition;
        if (custom) {
            if (!PlaceOnCustomBox(move, hurtBox))
                continue;
        } else {
            hurtBox.position = HitBoxes().GetPosition(hurtBox.bodyPart);
            if (Gameplay() == GameplayType::_2DFighter && hurtBox.shape == HitBoxShape::circle) {
                FPVector offset = hurtBox._offSet;
                // With this flag the offset follows the facing: an x of 0.5 becomes -0.5 at mirror
                // 1 and stays 0.5 at mirror -1.
                if (hurtBox.invertOffSetRightSide)
                    offset.x *= Fix64(-mirror);
                hurtBox.position += offset;
            }
        }
        if (hurtBox.useRenderBounds)
            hurtBox.rendererBounds = HitBoxes().GetBounds();
        placed.push_back(hurtBox);
    }
    return placed;
}

// False when the clip has no hand-made box at that index, or the box has no frames: such a shape strikes nothing.
bool ControlsScript::PlaceOnCustomBox(const MoveInfo& move, HurtBox& hurtBox) const
{
    const auto [box, definition] =
        CustomBoxAt(move.animData.customHitBoxDefinition.get(), hurtBox.hitBoxDefinitionIndex, move.currentFrame);
    if (!box)
        return false;
    // Shape and size come from the clip's box for this frame and replace those of the hurt box.
    hurtBox.shape = box->shape;
    hurtBox._radius = definition->radius;
    hurtBox._rect = FPRect(0, 0, definition->cubeWidth, definition->cubeHeight);
    FPVector position = definition->position;
    // Custom boxes are laid out for mirror -1, so the other side negates x before the fighter's
    // position is added.
    if (mirror == 1)
        position.x = -position.x;
    hurtBox.position = position + Position();
    return true;
}

bool ControlsScript::MayLandAgain(const Hit& hit, ControlsScript& opponent) const
{
    // The mark sits on the struck fighter, so it also holds back hits that came from someone else
    // until ResetHit clears it.
    const bool marked = opponent.HitBoxes().isHit;
    if (!hit.allowMultiHit && marked)
        return false;
    // A continuous hit may strike the same fighter repeatedly, once per cleared mark. With
    // totalHits 3 it lands while the counter is 0, 1 or 2; GetHit raises that counter.
    if (hit.continuousHit)
        return hit.hitCounter < hit.totalHits && !marked;
    // Other hits strike a given fighter once; ResolveContact adds it to this list after the
    // reaction.
    for (const Platform::Ref<ControlsScript>& struck : hit.impactList)
        if (struck.Get() == &opponent)
            return false;
    return true;
}

// Decides what a contact becomes, in order of priority: throw, parry, block, then a plain hit.
// Returns true when the caller should stop testing further hits.
bool ControlsScript::ResolveContact(const std::shared_ptr<MoveInfo>& move, const std::shared_ptr<Hit>& hit,
                                    ControlsScript& opponent, const std::vector<FPVector>& locations)
{
    const Fix64 animationSpeed = GetHitAnimationSpeed(hit->hitStrength);
    const Fix64 freezingTime = GetHitFreezingTime(hit->hitStrength);
    const bool blockable = hit->overrideBlockCondition ? opponent.TestBlockStances(hit->newBlockCondition)
                                                       : opponent.TestBlockStances(hit->hitType);
    if (hit->hitConfirmType == HitConfirmType::Throw) {
        ResolveThrow(*hit, opponent);
        return true;
    }

    // Frames the attacker still has to play, handed on for the stun calculation: 40 in total at
    // frame 12 leaves 28.
    const int32_t remainingFrames = move->totalFrames - move->currentFrame;
    bool blocked = false;
    if (opponent.potentialParry > 0 && !opponent.currentMove && opponent.TestParryStances(hit->hitType)) {
        opponent.GetHitParry(hit, remainingFrames, locations, false, *this, move->meterSettings,
                             MoveDamageMultiplier(*move, true), MoveStunMultiplier(*move, true));
        move->hitConfirmOnParry = true;
        // A parry counts as blocked too, so PushSelf may choose the block force.
        blocked = true;
    } else if (opponent.currentSubState != SubStates::Stunned && !opponent.currentMove && opponent.isBlocking &&
               blockable && !hit->unblockable) {
        opponent.GetHitBlocking(hit, remainingFrames, locations, false, *this, move->meterSettings,
                                MoveDamageMultiplier(*move, true), MoveStunMultiplier(*move, true));
        move->hitConfirmOnBlock = true;
        blocked = true;
    } else {
        opponent.GetHit(hit, remainingFrames, locations, false, *this, move->meterSettings,
                        MoveDamageMultiplier(*move, false), MoveStunMultiplier(*move, false));
        move->hitConfirmOnStrike = true;
        // Only a hit that was neither parried nor blocked pulls the attacker in.
        PullSelfIn(*hit, opponent);
    }

    PushSelf(*hit, blocked);
    PushBackFromCorner(*hit, opponent);
    // Checked after the reaction: the attacker joins the hit-stop only if the opponent really
    // froze, and is released after the freezing time of the hit's strength.
    if (opponent.IsFrozen()) {
        HitPause(animationSpeed * Fix64::FromRaw(0x28F5C28)); // 0.01: the speed is a percentage
        Ovak::DelaySynchronizedAction(Ovak::Action(this, &ControlsScript::HitUnpause), freezingTime);
    }
    hit->impactList.emplace_back(&opponent);
    return false;
}

// A techable throw against a fighter who is throwing too is teched by both; any other throw connects.
void ControlsScript::ResolveThrow(const Hit& hit, ControlsScript& opponent)
{
    if (hit.techable && opponent.currentMove && opponent.currentMove->IsThrow(true)) {
        // Fetched before the casts, since casting on the opponent replaces the move it is read
        // from.
        const std::shared_ptr<MoveInfo> opponentTech = opponent.currentMove->GetTechMove();
        CastMove(hit.techMove, true, false, false);
        opponent.CastMove(opponentTech, true, false, false);
        return;
    }
    CastMove(hit.throwMove, true, false, false);
}

namespace {

bool Listed(const std::vector<std::shared_ptr<MoveInfo>>& exceptions, const MoveInfo& move)
{
    // Compared by guid, not by address: the move being played is a private copy of the listed
    // definition. Empty entries are skipped.
    for (const std::shared_ptr<MoveInfo>& exception : exceptions)
        if (exception && exception->guid == move.guid)
            return true;
    return false;
}

} // namespace

// The fighter's physics data scales the damage and stun of its moves, as it does for its projectiles.
Fix64 ControlsScript::MoveDamageMultiplier(const MoveInfo& move, bool onBlock) const
{
    const PhysicsData& physics = Physics().currentPhysicsData;
    // A factor of 1 leaves the damage unchanged. With a multiplier of 1.2 and applyOnBlockDamage
    // off, a hit is scaled by 1.2 and a blocked one by 1.
    if (Listed(physics.moveDamageExceptions, move) || (onBlock && !physics.applyOnBlockDamage))
        return 1;
    return physics._moveDamageMultiplier;
}

Fix64 ControlsScript::MoveStunMultiplier(const MoveInfo& move, bool onBlock) const
{
    const PhysicsData& physics = Physics().currentPhysicsData;
    // Stun has its own exception list and block switch, so a move can be exempt here and still
    // have its damage scaled.
    if (Listed(physics.moveStunExceptions, move) || (onBlock && !physics.applyOnBlockStun))
        return 1;
    return physics._moveStunMultiplier;
}

void ControlsScript::PullSelfIn(const Hit& hit, ControlsScript& opponent)
{
    // A zero offset stands for "no pull", so a pull exactly onto the opponent's position cannot be
    // set up.
    if (hit.pullSelfIn.position == FPVector{})
        return;
    // The attacker passes -mirror and the defender its own mirror. When the two face each other
    // both signs agree, and a positive x points the way the attacker faces.
    activePullIn = MakePullIn(hit.pullSelfIn, opponent.Position(), -mirror);
}

// A pull towards `anchor` plus the source's offset, whose x is multiplied by `xSign`. The pull is a copy: the move's
// own definition keeps its relative offset for the next hit.
std::shared_ptr<PullIn> ControlsScript::MakePullIn(const PullIn& source, const FPVector& anchor, int32_t xSign) const
{
    auto pull = std::make_shared<PullIn>(source);
    FPVector offset = source.position;
    // With an anchor at x 5 and an offset of 2, sign -1 puts the goal at x 3.
    offset.x *= Fix64(xSign);
    pull->position = anchor + offset;
    // Measured from where this fighter stands now, so the pull must be made before it is moved.
    pull->_targetDistance = FPVector::Distance(Position(), pull->position);
    return pull;
}

void ControlsScript::PushSelf(const Hit& hit, bool blocked)
{
    PhysicsScript& physics = Physics();
    // Old forces are cleared before the new one is added; the other way round the new force would
    // be lost.
    physics.ResetForces(hit.resetPreviousHorizontal, hit.resetPreviousVertical, hit.resetPreviousSideways);
    FPVector force = hit.appliedForce;
    // The block force goes before the air force when both would apply.
    if (blocked && hit.applyDifferentSelfBlockForce)
        force = hit.appliedForceBlock;
    else if (!IsGrounded() && hit.applyDifferentSelfAirForce)
        force = hit.appliedForceAir;
    physics.AddForce(force, GetDirection(), true);
}

// In a corner the defender cannot be pushed further, so the attacker takes the horizontal push itself, backwards.
void ControlsScript::PushBackFromCorner(const Hit& hit, ControlsScript& opponent)
{
    if (Gameplay() != GameplayType::_2DFighter || !hit.cornerPush || Config().comboOptions.neverCornerPush ||
        !IsGrounded())
        return;
    const std::shared_ptr<StageOptions> stage = Ovak::GetStage();
    if (!stage)
        return;
    const Fix64 x = opponent.Position().x;
    // Strictly between the boundaries is not a corner. With the stage at 0 and a right boundary of
    // 10, x 9.9 ends here while x 10 gets the push.
    if (x < stage->position.x + stage->rightBoundary && x > stage->position.x + stage->leftBoundary)
        return;
    Physics().ResetForces(hit.resetPreviousHorizontalPush, false, false);
    Physics().AddForce(FPVector(hit.pushForce.x, 0, 0), -GetDirection(), true);
}

// Asked of the defender: tells whether its present state and the hit's conditions let this hit
// land.
bool ControlsScript::ValidateHit(const Hit& hit)
{
    // The combo is counted on the leader, so the limit covers the hits counted there and not just
    // those on this fighter.
    if (leader().comboHits >= Config().comboOptions.maxCombo)
        return false;
    const bool grounded = IsGrounded();
    // Each state the fighter is in must be allowed by the hit: a stunned, crouching fighter needs
    // groundHit, crouchingHit and stunHit together. The air test relies on the jump states coming
    // last in the order of PossibleStates, from NeutralJump on.
    if ((!hit.groundHit && grounded) || (!hit.crouchingHit && currentState == PossibleStates::Crouch) ||
        (!hit.airHit && currentState >= PossibleStates::NeutralJump && !grounded) ||
        (!hit.stunHit && currentSubState == SubStates::Stunned) ||
        (!hit.downHit && currentState == PossibleStates::Down))
        return false;
    // Without a move set there is nothing to check the opponent conditions against, so the hit is
    // accepted.
    if (!myMoveSetScript)
        return true;
    const MoveSetScript& moveSet = MoveSet();
    const PlayerConditions& conditions = hit.opponentConditions;
    return moveSet.ValidadeBasicMove(conditions, *this) && moveSet.ValidateMoveStances(conditions, *this, false) &&
           moveSet.CheckMeterRequirements(conditions.meterRequirements, *this);
}

void ControlsScript::TestRotationOnHit(ControlsScript& attacker, const Hit& hit, bool overrideConditions)
{
    const CharacterRotationOptions& rotation = Config().characterRotationOptions;
    if (Gameplay() != GameplayType::_2DFighter) {
        // Looks at the attacker once without keeping it as the target.
        if (overrideConditions || rotation.fixRotationWhenStunned || rotation.fixRotationOnHit || hit.fixRotation)
            LookAtTarget(Platform::Ref<ControlsScript>(&attacker), false);
        return;
    }
    // In the 2D game fixRotationWhenStunned is not consulted here; MayTurn covers it for the
    // regular turn.
    if (overrideConditions || rotation.fixRotationOnHit || hit.fixRotation)
        TestCharacterRotation();
}

void ControlsScript::ApplyKnockdownForces(const SubKnockdownOptions& knockdownOptions, ControlsScript& attacker)
{
    // Horizontal and vertical forces give way to the predefined push; sideways force is kept.
    Physics().ResetForces(true, true, false);
    Physics().AddForce(knockdownOptions._predefinedPushForce, attacker.GetDirection());
}

} // namespace Ovak3D
