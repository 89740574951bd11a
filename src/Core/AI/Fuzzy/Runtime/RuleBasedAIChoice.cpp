// The rule-based opponent weighs every valid reaction and draws the next movement.
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>

#include "Core/AI/Fuzzy/Runtime/RuleBasedAI.h"
#include "Core/Definitions/Character/CharacterInfo.h"
#include "Core/Definitions/Global/GlobalInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Definitions/MoveSet/MoveSetInfo.h"
#include "Core/Manager/Ovak.h"
#include "Core/Physics/ControlsScript.h"
#include "Core/Physics/MoveSetScript.h"
#include "Platform/Services/Random.h"
#include "Platform/Ui/Graphic.h"

namespace Ovak3D {

namespace {

using R = AIReaction;

// The tolerance is a millionth of the larger magnitude, so 0.5 and 0.5000001 count as equal.
// Against 0 only values within a few of the smallest denormal steps pass, so even a faint axis
// reading differs from 0.
bool ApproximatelyEqual(float a, float b)
{
    return std::fabs(a - b) <
           std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8);
}

// JumpBlock is left out, so a block in the air never gets the neutral frames that ChooseMovement
// puts before a jump.
bool IsJump(AIReactionType type)
{
    return type == AIReactionType::JumpBack || type == AIReactionType::JumpForward ||
           type == AIReactionType::JumpStraight;
}

} // namespace

// A name absent from the latest result, or no result at all, reads as the engine's default, and as
// 0 without an engine. Callers for whom absence matters must test aiOutput themselves, as
// ChooseMovement does.
float RuleBasedAI::Output(const char* name) const
{
    if (aiOutput)
        if (const auto found = aiOutput->find(name); found != aiOutput->end())
            return found->second;
    return inferenceEngine ? inferenceEngine->DefaultValue() : 0.0f;
}

// Names absent from the result enter the mean with the default value. The list must not be empty,
// since the sum is divided by its size.
float RuleBasedAI::MeanOutput(std::initializer_list<const char*> names) const
{
    float sum = 0;
    for (const char* name : names)
        sum += Output(name);
    return sum / float(names.size());
}

// Answers null for PlayMove and ChangeBehavior, which have no fixed frames, and for the others
// until OnGameBegin has built them. ChooseMovement skips a null sequence. The sequence is shared,
// not copied, so it must not be altered.
std::shared_ptr<const RuleBasedAI::FrameSequence> RuleBasedAI::BasicSequence(AIReactionType type) const
{
    switch (type) {
    case AIReactionType::Idle:
        return idleSimulatedInput;
    case AIReactionType::MoveForward:
        return moveForwardSimulatedInput;
    case AIReactionType::MoveBack:
        return moveBackwardSimulatedInput;
    case AIReactionType::Crouch:
        return crouchSimulatedInput;
    case AIReactionType::JumpStraight:
        return jumpStraightSimulatedInput;
    case AIReactionType::JumpForward:
        return jumpForwardSimulatedInput;
    case AIReactionType::JumpBack:
        return jumpBackwardSimulatedInput;
    case AIReactionType::CrouchBlock:
        return crouchBlockSimulatedInput;
    case AIReactionType::StandBlock:
        return standBlockSimulatedInput;
    case AIReactionType::JumpBlock:
        return jumpBlockSimulatedInput;
    case AIReactionType::PlayMove:
    case AIReactionType::ChangeBehavior:
        break;
    }
    return nullptr;
}

// Gathers candidates into `movements`, sorts them, perhaps drops the weaker ones, and lets Draw
// pick. Answers nothing when no evaluation has delivered yet or nothing is valid, so the caller
// must handle an empty result.
std::optional<RuleBasedAI::MovementInfo> RuleBasedAI::ChooseMovement(ControlsScript& self, ControlsScript& opponent,
                                                                     float deltaTime)
{
    if (!aiOutput)
        return std::nullopt;
    const float compliance = RuleCompliance();
    // One number serves the whole choice: it decides both whether attacks keep their full weight
    // in AddValidMoves and whether weaker candidates are dropped below. Drawing it twice would let
    // the two disagree.
    const float r = NextUniform();
    movements.clear();

    float a = Aggressiveness();
    // While an own move runs against a stunned opponent, combo efficiency replaces aggressiveness
    // in the weight of movements. An efficiency of 1 gives a = 0.5, so movements keep half their
    // desirability, and an efficiency of 0 leaves them whole.
    if (self.currentMove && opponent.currentSubState == SubStates::Stunned)
        a = 0.5f * ComboEfficiency();
    // Length of the neutral wait that Draw falls back on. 0.11 s at 60 steps a second is 6.6
    // steps, floored to 6 and raised to 7, so the wait is never shorter than the decision time.
    // deltaTime must not be 0.
    const auto decisionFrames = static_cast<int32_t>(std::floor(TimeBetweenDecisions() / deltaTime)) + 1;
    const double executionTiming = self.myInfo ? static_cast<double>(self.myInfo->_executionTiming) : 0.3;
    // The pause before a jump outlasts both the execution timing and the plinking delay by at
    // least part of a frame. With 0.25 s, 50 steps a second and a delay of 3, the two lengths are
    // 13 and 4, so 13 neutral frames are used.
    const int32_t jumpPad =
        std::max(static_cast<int32_t>(std::floor(executionTiming / deltaTime)) + 1, Ovak::config->plinkingDelay + 1);

    // Movements weigh what attacks leave over.
    using T = AIReactionType;
    // Looks at the last queued frame, not the current one, because the chosen movement is to
    // follow that frame. Without a buffer or a horizontal axis the stick counts as centred.
    const bool moving =
        !inputBuffer.empty() && horizontalAxis &&
        !ApproximatelyEqual(static_cast<float>(inputBuffer.back().GetOrDefault(horizontalAxis.get()).axisRaw), 0);
    for (const T type : {T::Crouch, T::Idle, T::JumpBack, T::JumpForward, T::JumpStraight, T::MoveBack, T::MoveForward,
                         T::CrouchBlock, T::JumpBlock, T::StandBlock}) {
        const char* name = R::BasicOutput(type);
        std::shared_ptr<const FrameSequence> sequence = BasicSequence(type);
        // The reaction must have been evaluated and must also be valid now: the characters may
        // have changed state since the facts were measured, for instance by starting a move.
        if (!sequence || !aiOutput->contains(name) || !ValidateReaction(type, &self, &opponent))
            continue;
        if (IsJump(type) && moving) {
            // The stick first comes back to the middle, so that the jump is read as a jump of its own.
            auto padded = std::make_shared<FrameSequence>(size_t(jumpPad), noButtonsPressed);
            // The padding goes into a new sequence because the basic one is shared by later
            // choices and must stay as built.
            padded->insert(padded->end(), sequence->begin(), sequence->end());
            sequence = std::move(padded);
        }
        // With a desirability of 0.8 and a = 0.25 the movement weighs 0.6. At a = 1 every movement
        // weighs 0 and only attacks and behaviour changes can be drawn.
        movements.emplace_back(name, std::move(sequence), Output(name) * (1 - a));
    }
    // Behaviour changes are not scaled by aggressiveness. Their null sequence is the mark by which
    // the pruning below and Draw tell them from something playable.
    for (const char* name :
         {R::ChangeBehaviour_Aggressive, R::ChangeBehaviour_Any, R::ChangeBehaviour_Balanced,
          R::ChangeBehaviour_Defensive, R::ChangeBehaviour_VeryAggressive, R::ChangeBehaviour_VeryDefensive})
        if (aiOutput->contains(name))
            movements.emplace_back(name, nullptr, Output(name));
    // RequestedOutputs asks for this name together with all the attack grades, so its presence
    // shows that attacks were valid when the facts were measured. The second test repeats the
    // check for the present moment.
    if (aiOutput->contains(R::PlayMove_RandomAttack) && ValidateReaction(T::PlayMove, &self, &opponent))
        AddValidMoves(self, opponent, inferenceEngine ? inferenceEngine->DefaultValue() : 0.0f, r < compliance,
                      deltaTime);
    if (movements.empty())
        return std::nullopt;
    // Pruning relies on this descending order to find the best playable candidate first. The sort
    // is stable, so equal weights stay in the order they were added: movements, behaviour changes,
    // attacks.
    std::stable_sort(movements.begin(), movements.end(),
                     [](const MovementInfo& x, const MovementInfo& y) { return x.weight > y.weight; });
    WriteDebugText(self);

    // The bar is the heaviest candidate that has frames, so a heavier behaviour change cannot push
    // out every playable one. From change 0.9, attack 0.7, crouch 0.7 and idle 0.4 only idle goes.
    // The first entry needs no test, as nothing outweighs it, and near-equal weights stay so that
    // rounding does not break a tie.
    if (r < compliance) {
        const auto framed = std::find_if(movements.begin(), movements.end(),
                                         [](const MovementInfo& m) { return m.simulatedInput != nullptr; });
        if (framed != movements.end()) {
            const float best = framed->weight;
            movements.erase(std::remove_if(movements.begin() + 1, movements.end(),
                                           [best](const MovementInfo& m) {
                                               return m.weight < best && !ApproximatelyEqual(m.weight, best);
                                           }),
                            movements.end());
        }
    }
    return Draw(self, decisionFrames);
}

// Draws until something with frames comes up. A behaviour change that is drawn takes effect at
// once, leaves the list, and the rest is drawn again, so one choice may change the behaviour and
// still yield a movement. Each further pass has one candidate fewer, which ends the loop.
std::optional<RuleBasedAI::MovementInfo> RuleBasedAI::Draw(ControlsScript& self, int32_t decisionFrames)
{
    for (;;) {
        float total = 0;
        for (const MovementInfo& m : movements)
            total += m.weight;
        // Also catches a list emptied by behaviour changes, so the size arithmetic below never
        // meets an empty list. The answer is then a neutral wait of one decision's length.
        if (total <= 0)
            return MovementInfo(R::Idle,
                                std::make_shared<const FrameSequence>(Repeat(noButtonsPressed, decisionFrames)), 1);
        // Picks in proportion to weight by walking the running sum. With weights 0.6, 0.3 and 0.1
        // and r2 = 0.7, the sum is 0.6 after the first and 0.9 after the second, so the second is
        // chosen.
        const float r2 = NextUniform() * total;
        // The last candidate is preset and left out of the walk, so a sum that rounding keeps from
        // passing r2 still ends on a valid index.
        size_t chosen = movements.size() - 1;
        float sum = 0;
        for (size_t i = 0; i + 1 < movements.size(); ++i) {
            if (movements[i].weight > 0)
                sum += movements[i].weight;
            if (sum > r2) {
                chosen = i;
                break;
            }
        }
        if (movements[chosen].simulatedInput)
            return movements[chosen];
        // The name is copied before the erase, which would destroy or overwrite the string it
        // comes from.
        const std::string name = movements[chosen].name;
        movements.erase(movements.begin() + std::ptrdiff_t(chosen));
        ChangeBehaviour(name, self);
    }
}

// Answers whether an instruction set was put in use. Draw ignores the answer: a change that finds
// no set simply leaves the current behaviour and the draw goes on.
bool RuleBasedAI::ChangeBehaviour(const std::string& output, ControlsScript& self)
{
    if (!self.myInfo)
        return false;
    const std::vector<AIInstructionsSet>& sets = self.myInfo->aiInstructionsSet;
    if (output == R::ChangeBehaviour_Any) {
        // Picks evenly among the sets that hold an instruction asset: an index whose asset is
        // missing is struck off and another is drawn. With three sets of which one is empty, at
        // most two draws are needed. The set already in use may come up again.
        std::vector<size_t> left(sets.size());
        for (size_t i = 0; i < left.size(); ++i)
            left[i] = i;
        while (!left.empty()) {
            const auto pick = size_t(Platform::Random::Range(0, int32_t(left.size())));
            if (const std::shared_ptr<AIInfo>& info = sets[left[pick]].aiInfo) {
                SetAIInformation(info);
                return true;
            }
            left.erase(left.begin() + std::ptrdiff_t(pick));
        }
        return false;
    }
    for (const AIBehavior behaviour : {AIBehavior::Aggressive, AIBehavior::Balanced, AIBehavior::Defensive,
                                       AIBehavior::VeryAggressive, AIBehavior::VeryDefensive}) {
        if (output != R::BehaviourOutput(behaviour))
            continue;
        // The first set listed for the behaviour decides. If its asset is missing the change
        // fails, even when a later entry has the same behaviour.
        for (const AIInstructionsSet& set : sets)
            if (set.behavior == behaviour) {
                if (!set.aiInfo)
                    return false;
                SetAIInformation(set.aiInfo);
                return true;
            }
    }
    return false;
}

// The old text is cleared first, so switching debugging off leaves none behind. ChooseMovement
// calls this after sorting but before pruning, so the list shows candidates that are then dropped.
// Attacks appear under their guid.
void RuleBasedAI::WriteDebugText(ControlsScript& self) const
{
    self.aiDebugger.clear();
    if (!self.debugger || !Ovak::config->debugOptions.debugMode || !ai || !ai->debugMode || !ai->debug_ReactionWeight)
        return;
    self.aiDebugger = "-----AI Reaction Weights-----\nInstruction Set: " + ai->instructionsName + "\n";
    for (const MovementInfo& m : movements)
        self.aiDebugger += m.name + " = " + std::to_string(m.weight) + "\n";
}

// ---- attacks
// ---------------------------------------------------------------------------------------------------------

float RuleBasedAI::AttackDesirability(const MoveInfo& move, const ControlsScript& opponent, float maxGauge,
                                      float defaultValue) const
{
    // Needs an instruction set in use; AddValidMoves returns early without one. Each filter that
    // is on turns one property of the move into a score, and the set's calculation merges the
    // scores into one desirability.
    const AIReactionParameters& p = ai->advancedOptions.reactionParameters;
    const MoveClassification& m = move.moveClassification;
    // The eight score slots: attack type, gauge, distance, damage, hit confirmation, startup, recovery, hit type.
    float slots[8] = {};
    // Kept apart from the scores so that a property graded 0 still counts in the average, while
    // one never graded does not.
    bool taken[8] = {};
    auto take = [&](int slot, float score) {
        slots[slot] = score;
        taken[slot] = true;
    };
    // Adds each label's desirability in the measure that x belongs to it. If x belongs half to
    // Weak and half to Medium, with desirabilities 0.2 and 0.8, the score is 0.5. Labels without a
    // fuzzy set are passed over.
    auto graded = [&](float x, std::initializer_list<std::pair<const Platform::Fuzzy::FuzzySet*, const char*>> sets) {
        float sum = 0;
        for (const auto& [set, output] : sets)
            if (set)
                sum += Output(output) * set->Membership(x);
        return sum;
    };

    if (p.enableAttackTypeFilter) {
        // A null name means the classification matches no single label, and the move then gets the
        // mean of all labels instead of being favoured or punished. The other classification
        // filters below do the same.
        const char* output = R::AttackTypeOutput(m.attackType);
        take(0, output ? Output(output)
                       : MeanOutput({R::PlayMove_AttackType_AntiAir, R::PlayMove_AttackType_BackLauncher,
                                     R::PlayMove_AttackType_Dive, R::PlayMove_AttackType_ForwardLauncher,
                                     R::PlayMove_AttackType_Neutral, R::PlayMove_AttackType_NormalAttack,
                                     R::PlayMove_AttackType_Projectile}));
    }
    // Only the first meter setting is read, and a negative adjustment is a cost. A cost of 25 from
    // a maximum of 100 is graded at x = 0.25.
    const bool spendsGauge = !move.meterSettings.empty() && move.meterSettings[0].meterAdjustment.deltaAdjustment < 0;
    if (p.enableGaugeFilter && spendsGauge) {
        const float x = maxGauge > 0
                            ? -static_cast<float>(move.meterSettings[0].meterAdjustment.deltaAdjustment) / maxGauge
                            : std::numeric_limits<float>::infinity();
        take(1, graded(x, {{gaugeNoneFuzzySet, R::PlayMove_GaugeUsage_None},
                           {gaugeQuarterFuzzySet, R::PlayMove_GaugeUsage_Quarter},
                           {gaugeHalfFuzzySet, R::PlayMove_GaugeUsage_Half},
                           {gaugeThreeQuartersFuzzySet, R::PlayMove_GaugeUsage_ThreeQuarters},
                           {gaugeAllFuzzySet, R::PlayMove_GaugeUsage_All}}));
    }
    if (p.enableDistanceFilter) {
        const char* output = R::DistanceOutput(m.preferableDistance);
        take(2, output ? Output(output)
                       : MeanOutput({R::PlayMove_PreferableDistance_VeryClose, R::PlayMove_PreferableDistance_Close,
                                     R::PlayMove_PreferableDistance_Mid, R::PlayMove_PreferableDistance_Far,
                                     R::PlayMove_PreferableDistance_VeryFar}));
    }
    if (p.enableDamageFilter) {
        // Damage is summed over all hits and set against the opponent's full lifePoints, not its
        // remaining life: 150 against 1000 is graded at 0.15 however hurt the opponent is.
        Fix64 total;
        for (const Hit& hit : move.hits)
            total += hit.GetDamageOnHit();
        const float life = opponent.myInfo ? float(opponent.myInfo->lifePoints) : 0.0f;
        const float x = life > 0 ? static_cast<float>(total) / life : 0.0f;
        take(3, graded(x, {{damageVeryWeakFuzzySet, R::PlayMove_Damage_VeryWeak},
                           {damageWeakFuzzySet, R::PlayMove_Damage_Weak},
                           {damageMediumFuzzySet, R::PlayMove_Damage_Medium},
                           {damageStrongFuzzySet, R::PlayMove_Damage_Strong},
                           {damageVeryStrongFuzzySet, R::PlayMove_Damage_VeryStrong}}));
    }
    if (p.enableHitConfirmTypeFilter) {
        const char* output = R::HitConfirmOutput(m.hitConfirmType);
        take(4,
             output ? Output(output) : MeanOutput({R::PlayMove_HitConfirmType_Hit, R::PlayMove_HitConfirmType_Throw}));
    }
    // This one switch fills two slots, so in the average speed has twice the say of any other
    // property.
    if (p.enableAttackSpeedFilter) {
        const char* startup = R::StartupSpeedOutput(m.startupSpeed);
        const char* recovery = R::RecoverySpeedOutput(m.recoverySpeed);
        take(5, startup ? Output(startup)
                        : MeanOutput({R::PlayMove_StartupSpeed_VeryFast, R::PlayMove_StartupSpeed_Fast,
                                      R::PlayMove_StartupSpeed_Normal, R::PlayMove_StartupSpeed_Slow,
                                      R::PlayMove_StartupSpeed_VerySlow}));
        take(6, recovery ? Output(recovery)
                         : MeanOutput({R::PlayMove_RecoverySpeed_VeryFast, R::PlayMove_RecoverySpeed_Fast,
                                       R::PlayMove_RecoverySpeed_Normal, R::PlayMove_RecoverySpeed_Slow,
                                       R::PlayMove_RecoverySpeed_VerySlow}));
    }
    if (p.enableHitTypeFilter) {
        const char* output = R::HitTypeOutput(m.hitType);
        take(7, output ? Output(output)
                       : MeanOutput({R::PlayMove_HitType_HighKnockdown, R::PlayMove_HitType_HighLow,
                                     R::PlayMove_HitType_KnockBack, R::PlayMove_HitType_Launcher,
                                     R::PlayMove_HitType_Low, R::PlayMove_HitType_MidKnockdown,
                                     R::PlayMove_HitType_Overhead, R::PlayMove_HitType_Sweep}));
    }

    int32_t count = 0;
    float sum = 0;
    for (int i = 0; i < 8; ++i)
        if (taken[i]) {
            ++count;
            sum += slots[i];
        }
    // A move that no filter grades weighs the default desirability.
    if (count == 0)
        return defaultValue;
    // With scores 0.9 and 0.6 and nothing else graded, Average gives 0.75, ClampedSum cuts 1.5 to
    // 1, and Max gives 0.9, the untouched slots being 0.
    switch (ai->advancedOptions.attackDesirabilityCalculation) {
    case AIAttackDesirabilityCalculation::Average:
        return sum / float(count);
    case AIAttackDesirabilityCalculation::ClampedSum:
        return std::clamp(sum, 0.0f, 1.0f);
    case AIAttackDesirabilityCalculation::Max:
        return *std::max_element(std::begin(slots), std::end(slots));
    case AIAttackDesirabilityCalculation::Min: {
        // Every filter that is on counts, a gauge filter on a move that spends nothing as 0.
        const bool on[8] = {p.enableAttackTypeFilter,  p.enableGaugeFilter,          p.enableDistanceFilter,
                            p.enableDamageFilter,      p.enableHitConfirmTypeFilter, p.enableAttackSpeedFilter,
                            p.enableAttackSpeedFilter, p.enableHitTypeFilter};
        float lowest = std::numeric_limits<float>::max();
        for (int i = 0; i < 8; ++i)
            if (on[i])
                lowest = std::min(lowest, slots[i]);
        return lowest;
    }
    }
    return sum / float(count);
}

// Appends one candidate for each attack that can be performed now, named by its guid. It leaves
// earlier entries alone and must run before ChooseMovement sorts, since it takes everything from
// `start` on as its own.
void RuleBasedAI::AddValidMoves(ControlsScript& self, ControlsScript& opponent, float defaultValue,
                                bool useBestAvailableMove, float /*deltaTime*/)
{
    if (!ai || !self.myMoveSetScript)
        return;
    const float a = ai->advancedOptions.aggressiveness;
    const float maxGauge = static_cast<float>(self.GetGaugeValue(GaugeId::Gauge1, true));
    const size_t start = movements.size();
    const double fps = Ovak::fps();
    // Forward along the axis is toward the adversary, as the queued frames press it.
    const int32_t f = Ovak::config->gameplayType == GameplayType::_3DArena
                          ? (opponent.worldTransform._position.x - self.worldTransform._position.x > 0 ? 1 : -1)
                          : -self.mirror;
    const InputDictionary* previous = inputBuffer.empty() ? nullptr : &inputBuffer.front();
    // Tells whether the button was down in buffer entry 0, the previous frame. Back and forward
    // depend on where the opponent is: an axis of -1 with f = -1 is forward, and with f = 1 it is
    // back.
    auto pressedBefore = [&](ButtonPress button) {
        if (!previous)
            return false;
        for (const std::shared_ptr<InputReferences>& shared : inputReferences()) {
            const InputReferences* reference = shared.get();
            const float value = static_cast<float>(previous->GetOrDefault(reference).axisRaw);
            if (reference->inputType == InputType::HorizontalAxis) {
                if ((button == ButtonPress::Back && value * float(f) < 0) ||
                    (button == ButtonPress::Forward && value * float(f) > 0))
                    return true;
            } else if (reference->inputType == InputType::VerticalAxis) {
                if ((button == ButtonPress::Up && value > 0) || (button == ButtonPress::Down && value < 0))
                    return true;
            } else if (reference->engineRelatedButton == button && previous->GetOrDefault(reference).button) {
                return true;
            }
        }
        return false;
    };

    // A move that two loaded sets share is one move; a move without a button to press (a throw's outcome, a
    // counter's answer) is started by other moves only, and its frames would press nothing.
    std::set<std::string> offered;
    for (const std::shared_ptr<MoveSetInfo>& moveSet : self.myMoveSetScript->loadedMoveSets) {
        if (!moveSet)
            continue;
        for (const std::shared_ptr<MoveInfo>& move : moveSet->attackMoves) {
            if (!move || move->defaultInputs.buttonExecution.empty() || offered.contains(move->guid) ||
                !self.myMoveSetScript->ValidateMoveExecution(move))
                continue;
            // Recorded only after the move has passed every test, and looked up before the
            // costlier validation, so a move shared by two sets is weighed once and does not get a
            // double chance.
            offered.insert(move->guid);
            auto sequence = std::make_shared<FrameSequence>();
            const MoveInputs& inputs = move->defaultInputs;
            // A charge move first holds its button for the time still missing. With a charge of
            // 0.75 s, 0.25 s already held and 60 frames a second, 30 frames are put in front. Time
            // held counts only if the button was down in the previous frame, and a finished charge
            // adds none.
            if (inputs.chargeMove && !inputs.buttonSequence.empty()) {
                const ButtonPress c = inputs.buttonSequence.front();
                const double held = pressedBefore(c) ? static_cast<double>(self.inputHeldDown[c]) : 0.0;
                const auto chargeFrames =
                    static_cast<int32_t>(std::floor((static_cast<double>(inputs._chargeTiming) - held) * fps));
                sequence->insert(sequence->end(), size_t(std::max(chargeFrames, 0)), Frame{c});
            }
            sequence->insert(sequence->end(), move->simulatedInputs.begin(), move->simulatedInputs.end());
            movements.emplace_back(move->guid, std::move(sequence),
                                   a * AttackDesirability(*move, opponent, maxGauge, defaultValue));
        }
    }
    const size_t n = movements.size() - start;
    if (n == 0)
        return;
    // Sharing the weight keeps a large move list from crowding out movements: four attacks at 0.8
    // become 0.2 each, together as heavy as one. When the rules are followed the full weights
    // stay, so the best attack competes on its own merit.
    if (!useBestAvailableMove)
        for (size_t i = start; i < movements.size(); ++i)
            movements[i].weight /= float(n);
    if (ai->advancedOptions.playRandomMoves && aiOutput && aiOutput->contains(R::PlayMove_RandomAttack)) {
        // The pick is a copy because appending to `movements` may move its storage. It comes from
        // the n attacks just added, and since it is appended after the division above, its own
        // weight is not shared out.
        const MovementInfo pick = movements[start + size_t(Platform::Random::Range(0, int32_t(n)))];
        movements.emplace_back("Random: " + pick.name, pick.simulatedInput, a * Output(R::PlayMove_RandomAttack));
    }
}

} // namespace Ovak3D
