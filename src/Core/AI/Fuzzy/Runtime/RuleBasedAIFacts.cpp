// The rule-based opponent measures the situation and asks for the desirability of every valid reaction.
#include <cmath>
#include <limits>

#include "Core/AI/Fuzzy/Runtime/RuleBasedAI.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Manager/MatchManager.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/PhysicsScript.h"

namespace Ovak3D {

namespace {

using C = AICondition;
using R = AIReaction;

// What the move facts read without a move: below every label.
constexpr float kNoValue = -std::numeric_limits<float>::max();
// The blocking fact of a character that does not block: no label lies there.
constexpr float kNotBlocking = -1;

// The relative part can never exceed the value itself, so only 0 and a few of the smallest
// denormals pass. Any measurable drift therefore counts as movement.
bool ApproximatelyZero(float v)
{
    return std::fabs(v) < std::max(1e-6f * std::fabs(v), std::numeric_limits<float>::denorm_min() * 8);
}

// A state test only: a character that is taking off but not yet in one of the three jump states
// still counts as grounded here.
bool Airborne(PossibleStates state)
{
    return state == PossibleStates::NeutralJump || state == PossibleStates::ForwardJump ||
           state == PossibleStates::BackJump;
}

// Answers 0 for a whole of 0, so a character without a gauge or without character data reads as
// empty instead of dividing by zero.
float Ratio(Fix64 value, Fix64 whole)
{
    return whole == 0 ? 0.0f : static_cast<float>(value) / static_cast<float>(whole);
}

} // namespace

// Measures first and evaluates second, since the engine works on the inputs set just before. Does
// nothing without both characters and an engine, and aiOutput then keeps its earlier value.
void RuleBasedAI::RequestAIUpdate(ControlsScript* self, ControlsScript* opponent, float deltaTime)
{
    if (!self || !opponent || !inferenceEngine)
        return;
    SetFacts(*self, *opponent, deltaTime);
    // The list is settled here, before any worker starts, so that validity is judged on the same
    // state of the characters as the facts.
    InferenceSystemThread::OutputNames requested = RequestedOutputs(*self, *opponent);
    // On the worker path aiOutput is not touched here and still holds the previous result when
    // this returns. On the direct path the new result is in place at once.
    if (Ovak::config->aiOptions.multiCoreSupport && InferenceSystemThread::threadsAvailable) {
        inferenceEngine->AsyncCalculateOutputs(std::move(requested));
    } else {
        inferenceEngine->SyncCalculateOutputs(std::move(requested));
        aiOutput = inferenceEngine->Output();
    }
}

void RuleBasedAI::SetFacts(ControlsScript& self, ControlsScript& opponent, float deltaTime)
{
    const glm::vec3 selfPosition = self.transform().position();
    const glm::vec3 opponentPosition = opponent.transform().position();
    // On the first measurement there is no earlier position, so the present one stands in and the
    // speed comes out as 0 instead of a jump from the origin.
    if (!previousPositionSelf)
        previousPositionSelf = selfPosition;
    if (!previousPositionOpponent)
        previousPositionOpponent = opponentPosition;
    // Only the x axis counts. The speed is right only if deltaTime covers the time since the
    // previous measurement, and it must not be 0.
    float vSelf = (selfPosition.x - previousPositionSelf->x) / deltaTime;
    float vOpponent = (opponentPosition.x - previousPositionOpponent->x) / deltaTime;
    // Both along the axis from the own character toward the adversary.
    if (opponentPosition.x < selfPosition.x) {
        // Example: the own character moves from x = 6 to 5 in 0.5 s with the opponent at 2. The
        // raw speed is -2 and becomes 2, an advance.
        vSelf = -vSelf;
        vOpponent = -vOpponent;
    }
    // Stored only after both speeds are computed; any earlier and each difference would be 0.
    previousPositionSelf = selfPosition;
    previousPositionOpponent = opponentPosition;
    SetCharacterFacts(self, opponent, vSelf, true);
    SetCharacterFacts(opponent, self, vOpponent, false);
}

// Runs once for each character, with `self` choosing which of the two fact names is written. Every
// fact is set on every call, so no value from an earlier decision lingers. Yes-or-no facts read 0
// for yes and 1 for no.
void RuleBasedAI::SetCharacterFacts(const ControlsScript& f, const ControlsScript& other, float v, bool self)
{
    InferenceSystemThread& engine = *inferenceEngine;
    auto set = [&](const char* selfName, const char* opponentName, float value) {
        engine.SetInput(self ? selfName : opponentName, value);
    };
    const MoveInfo* move = f.currentMove.get();
    set(C::Attacking_Self, C::Attacking_Opponent, move ? 0.0f : 1.0f);
    // These defaults stay when no move is running, so rules about the kind of attack find no match
    // instead of matching the label at 0.
    float attackType = kNoValue, hitType = kNoValue, hitConfirm = kNoValue, startup = kNoValue, recovery = kNoValue,
          frameData = kNoValue, preferable = kNoValue, damage = kNoValue, gaugeUsage = kNoValue;
    if (move) {
        const MoveClassification& m = move->moveClassification;
        attackType = float(static_cast<int32_t>(m.attackType));
        hitType = float(static_cast<int32_t>(m.hitType));
        hitConfirm = float(static_cast<int32_t>(m.hitConfirmType));
        // Speeds are shifted down by one, so enum value 1 lands at 0. The attack, hit and
        // confirmation types above go in unshifted, so the labels of each variable must follow its
        // own numbering.
        startup = float(static_cast<int32_t>(m.startupSpeed) - 1);
        recovery = float(static_cast<int32_t>(m.recoverySpeed) - 1);
        frameData = float(static_cast<int32_t>(move->currentFrameData));
        // The break point of the label of the move's own preferable distance, so that label holds fully.
        const DistanceDefinitions& d = ai->aiDefinitions.distance;
        const float points[] = {d.veryClose, d.close, d.mid, d.far, d.veryFar};
        const auto band = static_cast<int32_t>(m.preferableDistance);
        // The range test guards the array: band 3 reads the mid point, while a value outside 1 to
        // 5 names no single distance and keeps kNoValue.
        if (band >= 1 && band <= 5)
            preferable = points[band - 1];
        Fix64 total;
        for (const Hit& hit : move->hits)
            total += hit.GetDamageOnHit();
        // Measured against the full life of the character being attacked, hence `other` and not
        // `f`. Missing character data gives 0.
        damage = Ratio(total, other.myInfo ? Fix64(other.myInfo->lifePoints) : Fix64(0));
        // A running move that spends nothing reads 0, which differs from the kNoValue of no move
        // at all. A cost of 50 from a maximum of 200 reads 0.25.
        gaugeUsage = 0;
        if (!move->meterSettings.empty() && move->meterSettings[0].meterAdjustment.deltaAdjustment < 0)
            gaugeUsage =
                Ratio(-move->meterSettings[0].meterAdjustment.deltaAdjustment, f.GetGaugeValue(GaugeId::Gauge1, true));
    }
    set(C::Attacking_AttackType_Self, C::Attacking_AttackType_Opponent, attackType);
    set(C::Attacking_HitType_Self, C::Attacking_HitType_Opponent, hitType);
    set(C::Attacking_HitConfirmType_Self, C::Attacking_HitConfirmType_Opponent, hitConfirm);
    set(C::Attacking_StartupSpeed_Self, C::Attacking_StartupSpeed_Opponent, startup);
    set(C::Attacking_RecoverySpeed_Self, C::Attacking_RecoverySpeed_Opponent, recovery);
    set(C::Attacking_FrameData_Self, C::Attacking_FrameData_Opponent, frameData);
    set(C::Attacking_PreferableDistance_Self, C::Attacking_PreferableDistance_Opponent, preferable);
    set(C::Attacking_Damage_Self, C::Attacking_Damage_Opponent, damage);
    set(C::Attacking_GaugeUsage_Self, C::Attacking_GaugeUsage_Opponent, gaugeUsage);

    // Blocking in the air, standing and crouching are told apart by the posture.
    float blocking = kNotBlocking;
    // 0 is a block in the air, 1 standing and 2 crouching. The air is tested first, and any
    // posture other than a jump or crouch counts as standing.
    if (f.isBlocking)
        blocking = Airborne(f.currentState) ? 0.0f : f.currentState == PossibleStates::Crouch ? 2.0f : 1.0f;
    set(C::Blocking_Self, C::Blocking_Opponent, blocking);
    set(C::Distance_Self, C::Distance_Opponent, static_cast<float>(f.normalizedDistance));
    set(C::Down_Self, C::Down_Opponent, f.currentState == PossibleStates::Down ? 0.0f : 1.0f);
    set(C::Gauge_Self, C::Gauge_Opponent,
        Ratio(f.GetGaugeValue(GaugeId::Gauge1, false), f.GetGaugeValue(GaugeId::Gauge1, true)));
    set(C::Health_Self, C::Health_Opponent,
        Ratio(f.lifeInfo.currentValue, f.myInfo ? Fix64(f.myInfo->lifePoints) : Fix64(0)));
    // 0 stands for a positive speed, 1 for standing still and 2 for a negative one. The direction
    // is lost in the speed fact, which takes the absolute value, so rules need both.
    const float movement = ApproximatelyZero(v) ? 1.0f : v > 0 ? 0.0f : 2.0f;
    set(C::HorizontalMovement_Self, C::HorizontalMovement_Opponent, movement);
    set(C::HorizontalMovementSpeed_Self, C::HorizontalMovementSpeed_Opponent,
        ApproximatelyZero(v) ? 0.0f : std::fabs(v));
    set(C::JumpArc_Self, C::JumpArc_Opponent, static_cast<float>(f.normalizedJumpArc));
    set(C::Stunned_Self, C::Stunned_Opponent, f.currentSubState == SubStates::Stunned ? 0.0f : 1.0f);
    // 0 is crouching, 2 airborne and 1 everything else, which includes lying down; the Down fact
    // tells that case apart.
    const float vertical = f.currentState == PossibleStates::Crouch ? 0.0f : Airborne(f.currentState) ? 2.0f : 1.0f;
    set(C::VerticalMovement_Self, C::VerticalMovement_Opponent, vertical);
}

// Names only what is possible now, which spares the engine needless work. ChooseMovement takes a
// name's presence in the result as leave to consider the reaction, so one omitted here can be
// missing from the next choice.
InferenceSystemThread::OutputNames RuleBasedAI::RequestedOutputs(const ControlsScript& self,
                                                                 const ControlsScript& opponent) const
{
    InferenceSystemThread::OutputNames names;
    using T = AIReactionType;
    for (const T type : {T::Crouch, T::CrouchBlock, T::Idle, T::JumpBack, T::JumpBlock, T::JumpForward, T::JumpStraight,
                         T::MoveBack, T::MoveForward, T::StandBlock})
        if (ValidateReaction(type, &self, &opponent))
            names.insert(R::BasicOutput(type));
    if (ValidateReaction(T::PlayMove, &self, &opponent)) {
        names.insert(R::PlayMove_RandomAttack);
        // Relies on an instruction set being in use whenever there is an inference engine, as `ai`
        // is read without a test.
        const AIReactionParameters& p = ai->advancedOptions.reactionParameters;
        // Each switch must ask for every label that AttackDesirability reads under the same
        // switch, because a label not evaluated is silently graded with the default value there. A
        // new label has to be added in both places.
        auto add = [&](bool on, std::initializer_list<const char*> outputs) {
            if (on)
                names.insert(outputs.begin(), outputs.end());
        };
        add(p.enableAttackTypeFilter,
            {R::PlayMove_AttackType_AntiAir, R::PlayMove_AttackType_BackLauncher, R::PlayMove_AttackType_Dive,
             R::PlayMove_AttackType_ForwardLauncher, R::PlayMove_AttackType_Neutral,
             R::PlayMove_AttackType_NormalAttack, R::PlayMove_AttackType_Projectile});
        add(p.enableDamageFilter, {R::PlayMove_Damage_VeryWeak, R::PlayMove_Damage_Weak, R::PlayMove_Damage_Medium,
                                   R::PlayMove_Damage_Strong, R::PlayMove_Damage_VeryStrong});
        add(p.enableGaugeFilter, {R::PlayMove_GaugeUsage_All, R::PlayMove_GaugeUsage_Half, R::PlayMove_GaugeUsage_None,
                                  R::PlayMove_GaugeUsage_Quarter, R::PlayMove_GaugeUsage_ThreeQuarters});
        add(p.enableHitConfirmTypeFilter, {R::PlayMove_HitConfirmType_Hit, R::PlayMove_HitConfirmType_Throw});
        add(p.enableAttackSpeedFilter,
            {R::PlayMove_StartupSpeed_VeryFast, R::PlayMove_StartupSpeed_Fast, R::PlayMove_StartupSpeed_Normal,
             R::PlayMove_StartupSpeed_Slow, R::PlayMove_StartupSpeed_VerySlow, R::PlayMove_RecoverySpeed_VeryFast,
             R::PlayMove_RecoverySpeed_Fast, R::PlayMove_RecoverySpeed_Normal, R::PlayMove_RecoverySpeed_Slow,
             R::PlayMove_RecoverySpeed_VerySlow});
        add(p.enableHitTypeFilter,
            {R::PlayMove_HitType_HighKnockdown, R::PlayMove_HitType_HighLow, R::PlayMove_HitType_KnockBack,
             R::PlayMove_HitType_Launcher, R::PlayMove_HitType_Low, R::PlayMove_HitType_MidKnockdown,
             R::PlayMove_HitType_Overhead, R::PlayMove_HitType_Sweep});
        add(p.enableDistanceFilter, {R::PlayMove_PreferableDistance_VeryClose, R::PlayMove_PreferableDistance_Close,
                                     R::PlayMove_PreferableDistance_Mid, R::PlayMove_PreferableDistance_Far,
                                     R::PlayMove_PreferableDistance_VeryFar});
    }
    // Behaviour changes are asked for without validation, whatever state the characters are in.
    names.insert({R::ChangeBehaviour_Aggressive, R::ChangeBehaviour_Any, R::ChangeBehaviour_Balanced,
                  R::ChangeBehaviour_Defensive, R::ChangeBehaviour_VeryAggressive, R::ChangeBehaviour_VeryDefensive});
    return names;
}

// Used twice for each decision: when outputs are requested and again when the choice is made. It
// judges only the general situation; whether a particular attack can start is left to
// ValidateMoveExecution.
bool RuleBasedAI::ValidateReaction(AIReactionType type, const ControlsScript* self,
                                   const ControlsScript* opponent) const
{
    if (!self || !opponent)
        return false;
    // Tested before everything but the null check, so waiting remains possible even during
    // take-off, when all other reactions are refused.
    if (type == AIReactionType::Idle)
        return true;
    const PhysicsScript* physics = self->myPhysicsScript.Get();
    if (physics && physics->isTakingOff)
        return false;
    const GlobalInfo& config = *Ovak::config;
    // Without an instruction set the default parameters apply, so the function still answers.
    const AIReactionParameters p = ai ? ai->advancedOptions.reactionParameters : AIReactionParameters();
    const MatchManager* match = Ovak::MatchManager.Get();
    const bool blockedStart = match && match->lockInputs && !config.roundOptions.allowMovementStart;
    // A stored move counts as busy too, so that a movement is not queued in front of an attack
    // already waiting to start.
    const bool busy = self->currentMove || self->storedMove;
    const bool down = !p.inputWhenDown && self->currentState == PossibleStates::Down;
    const bool stunned = !p.inputWhenStunned && self->currentSubState == SubStates::Stunned;
    const bool blocking = !p.inputWhenBlocking && self->currentSubState == SubStates::Blocking;
    const bool airborne = Airborne(self->currentState);
    // With the option on, blocks are not offered against a stunned opponent, which leaves the time
    // to other reactions.
    const bool spare = !(p.stopBlockingWhenEnemyIsStunned && opponent->currentSubState == SubStates::Stunned);
    // PlayMove does not use this sum, because being busy does not rule it out: a further attack
    // may follow from the running one.
    const bool free = !blockedStart && !stunned && !down && !busy;

    switch (type) {
    case AIReactionType::MoveForward:
    case AIReactionType::MoveBack:
    case AIReactionType::Crouch:
        return !airborne && free;
    case AIReactionType::JumpStraight:
    case AIReactionType::JumpForward:
    case AIReactionType::JumpBack:
        // Being grounded is not required, only a jump left over. With multiJumps at 2, a count of
        // 0 or 1 allows another and 2 does not. Without a physics script no jump is valid.
        return free && physics && physics->currentAirJumps < physics->currentPhysicsData.multiJumps;
    case AIReactionType::CrouchBlock:
    case AIReactionType::StandBlock:
        return !airborne && free && spare;
    case AIReactionType::JumpBlock:
        // The only reaction that demands being in the air; standing and crouching blocks demand
        // the opposite, so the two kinds are never valid together.
        return airborne && config.blockOptions.allowAirBlock && free && spare;
    case AIReactionType::PlayMove:
        // Attacks have refusals of their own: locked movements, blocking, and an opponent who is
        // down or blocking, unless the parameters allow attacking then.
        return !(match && match->lockMovements) && !blockedStart && !stunned && !down && !blocking &&
               !(opponent->currentState == PossibleStates::Down && !p.attackWhenEnemyIsDown) &&
               (p.attackWhenEnemyIsBlocking || opponent->currentSubState != SubStates::Blocking);
    case AIReactionType::ChangeBehavior:
        return true;
    case AIReactionType::Idle:
        break;
    }
    return true;
}

} // namespace Ovak3D
