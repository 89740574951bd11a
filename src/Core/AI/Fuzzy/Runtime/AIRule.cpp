/*
 * Turns rule data into the text rules the inference system reads. AICondition::ToString gives the
 * clauses, ConditionToString joins them into events and the events into a condition part,
 * AIReaction::ToStrings gives the conclusions, and ToRules combines the two sides. An empty text
 * or a nullptr means that a part asks for nothing, and the callers drop it so that no loose AND or
 * OR remains. Variable names come from constants of AICondition and AIReaction, and labels from
 * enumerator names or literals, which must agree with the sets defined in AIInfo.cpp.
 */
#include "Core/AI/Fuzzy/Runtime/AIRule.h"

#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Move/MoveInfo.h"

namespace Ovak3D {

namespace {

// The name becomes a label in the rule text, so it has to match a set of the variable it is tested
// against: AIDamage::Strong relies on the set "Strong" in DefineDamageVariable. Renaming an
// enumerator therefore changes the rules.
std::string Name(auto value)
{
    return Reflect::EnumName(value);
}

// The self or opponent text of a fact.
const char* Of(TargetCharacter target, const char* self, const char* opponent)
{
    return target == TargetCharacter::Opponent ? opponent : self;
}

// The NOT goes between IS and the label and negates this one clause; joined clauses are negated
// through Wrapped.
std::string Clause(const char* variable, const std::string& label, bool negated = false)
{
    return std::string(variable) + AIRule::Rule_IS + (negated ? AIRule::Rule_NOT : "") + label;
}

// Negates a whole conjunction. A NOT on the first clause alone would turn "not (attacking and
// strong)" into "not attacking, and strong", so the parentheses are needed. For anything but FALSE
// the text comes back unchanged, without parentheses.
std::string Wrapped(std::string text, AIBoolean boolean)
{
    if (boolean != AIBoolean::FALSE)
        return text;
    return std::string(AIRule::Rule_NOT) + AIRule::Rule_Open_Parenthesis + text + AIRule::Rule_Close_Parenthesis;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    if (from == to)
        return;
    // The search goes on behind the inserted text, so replacing "a" by "aa" still comes to an end.
    // `from` must not be empty, since find would then match at each position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Starts with the attacking clause and adds one for each aspect the condition pins down. With
// attack type Dive, damage Strong and the rest left open, there are three clauses: attacking is
// TRUE, attack type is Dive, damage is Strong. On FALSE the whole is negated, so it also holds for
// a character that isn't attacking.
std::string AttackingText(const AICondition& c)
{
    using C = AICondition;
    const TargetCharacter t = c.targetCharacter;
    const MoveClassification& m = c.moveClassification;
    std::string text = Clause(Of(t, C::Attacking_Self, C::Attacking_Opponent), "TRUE");
    auto add = [&](const char* self, const char* opponent, const std::string& label) {
        text += AIRule::Rule_AND + Clause(Of(t, self, opponent), label);
    };
    if (c.moveFrameData != CurrentFrameData::Any)
        add(C::Attacking_FrameData_Self, C::Attacking_FrameData_Opponent, Name(c.moveFrameData));
    // Attack type, hit confirm type and hit type are left open by a separate flag, the other
    // aspects by a value Any. The value behind a set flag is ignored.
    if (!m.anyAttackType)
        add(C::Attacking_AttackType_Self, C::Attacking_AttackType_Opponent, Name(m.attackType));
    if (!m.anyHitConfirmType)
        add(C::Attacking_HitConfirmType_Self, C::Attacking_HitConfirmType_Opponent, Name(m.hitConfirmType));
    if (m.startupSpeed != FrameSpeed::Any)
        add(C::Attacking_StartupSpeed_Self, C::Attacking_StartupSpeed_Opponent, Name(m.startupSpeed));
    if (m.recoverySpeed != FrameSpeed::Any)
        add(C::Attacking_RecoverySpeed_Self, C::Attacking_RecoverySpeed_Opponent, Name(m.recoverySpeed));
    if (!m.anyHitType)
        add(C::Attacking_HitType_Self, C::Attacking_HitType_Opponent, Name(m.hitType));
    if (c.moveDamage != AIDamage::Any)
        add(C::Attacking_Damage_Self, C::Attacking_Damage_Opponent, Name(c.moveDamage));
    if (m.gaugeUsage != GaugeUsage::Any)
        add(C::Attacking_GaugeUsage_Self, C::Attacking_GaugeUsage_Opponent, Name(m.gaugeUsage));
    // Other is dropped along with Any, as DefineDistanceVariable has no set for either and the
    // clause would make the rule unusable.
    if (m.preferableDistance != CharacterDistance::Any && m.preferableDistance != CharacterDistance::Other)
        add(C::Attacking_PreferableDistance_Self, C::Attacking_PreferableDistance_Opponent, Name(m.preferableDistance));
    return Wrapped(std::move(text), c.boolean);
}

} // namespace

// Gives one clause or a conjunction, depending on the type. An empty result means no constraint,
// and ConditionToString passes over it.
std::string AICondition::ToString() const
{
    using C = AICondition;
    const TargetCharacter t = targetCharacter;
    const bool negated = boolean == AIBoolean::FALSE;
    const char* vertical = Of(t, C::VerticalMovement_Self, C::VerticalMovement_Opponent);
    const char* horizontal = Of(t, C::HorizontalMovement_Self, C::HorizontalMovement_Opponent);
    switch (conditionType) {
    case AIConditionType::Idle:
        return Wrapped(Clause(vertical, "Standing") + AIRule::Rule_AND + Clause(horizontal, "Still"), boolean);
    case AIConditionType::HorizontalMovement: {
        std::string text = Clause(horizontal, Name(horizontalMovement));
        // Without movement there is no speed to compare, so Still with Fast gives one clause,
        // while a movement with Fast gives two.
        if (horizontalMovement != AIHorizontalMovement::Still && movementSpeed != AIMovementSpeed::Any)
            text +=
                AIRule::Rule_AND + Clause(Of(t, C::HorizontalMovementSpeed_Self, C::HorizontalMovementSpeed_Opponent),
                                          Name(movementSpeed));
        return Wrapped(std::move(text), boolean);
    }
    case AIConditionType::VerticalMovement: {
        std::string text = Clause(vertical, Name(verticalMovement));
        // The jump phase counts only together with Jumping; for another vertical movement the
        // stored value has no effect.
        if (verticalMovement == AIVerticalMovement::Jumping && jumping != JumpArc::Any && jumping != JumpArc::Other)
            text += AIRule::Rule_AND + Clause(Of(t, C::JumpArc_Self, C::JumpArc_Opponent), Name(jumping));
        return Wrapped(std::move(text), boolean);
    }
    case AIConditionType::HealthStatus:
        return Clause(Of(t, C::Health_Self, C::Health_Opponent), Name(healthStatus), negated);
    case AIConditionType::GaugeStatus:
        return Clause(Of(t, C::Gauge_Self, C::Gauge_Opponent), Name(gaugeStatus), negated);
    case AIConditionType::Distance:
        // An open distance gives empty text whatever `boolean` says, so FALSE doesn't turn it into
        // a condition that can't be met.
        if (playerDistance == CharacterDistance::Any || playerDistance == CharacterDistance::Other)
            return {};
        return Clause(Of(t, C::Distance_Self, C::Distance_Opponent), Name(playerDistance), negated);
    case AIConditionType::Attacking:
        return AttackingText(*this);
    case AIConditionType::Blocking:
        return Clause(Of(t, C::Blocking_Self, C::Blocking_Opponent), Name(blocking), negated);
    case AIConditionType::Stunned:
        // The yes-or-no facts have a set for both answers, so FALSE is written as the label itself
        // and not as NOT TRUE. The same goes for Down.
        return Clause(Of(t, C::Stunned_Self, C::Stunned_Opponent), Name(boolean));
    case AIConditionType::Down:
        return Clause(Of(t, C::Down_Self, C::Down_Opponent), Name(boolean));
    }
    return {};
}

// ---- reactions ----------------------------------------------------------------------------------------------------

const char* AIReaction::AttackTypeOutput(AttackType value)
{
    // As in the lookups below, nullptr stands for no output, and ToStrings then leaves that
    // conclusion out.
    switch (value) {
    case AttackType::Neutral:
        return PlayMove_AttackType_Neutral;
    case AttackType::NormalAttack:
        return PlayMove_AttackType_NormalAttack;
    case AttackType::ForwardLauncher:
        return PlayMove_AttackType_ForwardLauncher;
    case AttackType::BackLauncher:
        return PlayMove_AttackType_BackLauncher;
    case AttackType::Dive:
        return PlayMove_AttackType_Dive;
    case AttackType::AntiAir:
        return PlayMove_AttackType_AntiAir;
    case AttackType::Projectile:
        return PlayMove_AttackType_Projectile;
    }
    return nullptr;
}

const char* AIReaction::HitTypeOutput(HitType value)
{
    switch (value) {
    case HitType::Mid:
        // Two outputs aren't named after their hit type: Mid goes to HighLow and High to Overhead.
        // Conditions, in contrast, use the enumerator names Mid and High as labels.
        return PlayMove_HitType_HighLow;
    case HitType::Low:
        return PlayMove_HitType_Low;
    case HitType::High:
        return PlayMove_HitType_Overhead;
    case HitType::Launcher:
        return PlayMove_HitType_Launcher;
    case HitType::HighKnockdown:
        return PlayMove_HitType_HighKnockdown;
    case HitType::MidKnockdown:
        return PlayMove_HitType_MidKnockdown;
    case HitType::KnockBack:
        return PlayMove_HitType_KnockBack;
    case HitType::Sweep:
        return PlayMove_HitType_Sweep;
    // With no output for these two, a reaction that asks for nothing else falls back to the random
    // attack in ToStrings.
    case HitType::MidRight:
    case HitType::MidLeft:
        return nullptr;
    }
    return nullptr;
}

const char* AIReaction::StartupSpeedOutput(FrameSpeed value)
{
    switch (value) {
    case FrameSpeed::VeryFast:
        return PlayMove_StartupSpeed_VeryFast;
    case FrameSpeed::Fast:
        return PlayMove_StartupSpeed_Fast;
    case FrameSpeed::Normal:
        return PlayMove_StartupSpeed_Normal;
    case FrameSpeed::Slow:
        return PlayMove_StartupSpeed_Slow;
    case FrameSpeed::VerySlow:
        return PlayMove_StartupSpeed_VerySlow;
    // Since Any gives nullptr here, ToStrings needs no flag to leave a speed open, as it does for
    // the attack type.
    case FrameSpeed::Any:
        return nullptr;
    }
    return nullptr;
}

const char* AIReaction::RecoverySpeedOutput(FrameSpeed value)
{
    switch (value) {
    case FrameSpeed::VeryFast:
        return PlayMove_RecoverySpeed_VeryFast;
    case FrameSpeed::Fast:
        return PlayMove_RecoverySpeed_Fast;
    case FrameSpeed::Normal:
        return PlayMove_RecoverySpeed_Normal;
    case FrameSpeed::Slow:
        return PlayMove_RecoverySpeed_Slow;
    case FrameSpeed::VerySlow:
        return PlayMove_RecoverySpeed_VerySlow;
    case FrameSpeed::Any:
        return nullptr;
    }
    return nullptr;
}

const char* AIReaction::HitConfirmOutput(HitConfirmType value)
{
    switch (value) {
    case HitConfirmType::Hit:
        return PlayMove_HitConfirmType_Hit;
    case HitConfirmType::Throw:
        return PlayMove_HitConfirmType_Throw;
    }
    return nullptr;
}

const char* AIReaction::GaugeUsageOutput(GaugeUsage value)
{
    switch (value) {
    case GaugeUsage::None:
        return PlayMove_GaugeUsage_None;
    case GaugeUsage::Quarter:
        return PlayMove_GaugeUsage_Quarter;
    case GaugeUsage::Half:
        return PlayMove_GaugeUsage_Half;
    case GaugeUsage::ThreeQuarters:
        return PlayMove_GaugeUsage_ThreeQuarters;
    case GaugeUsage::All:
        return PlayMove_GaugeUsage_All;
    case GaugeUsage::Any:
        return nullptr;
    }
    return nullptr;
}

const char* AIReaction::DistanceOutput(CharacterDistance value)
{
    switch (value) {
    case CharacterDistance::VeryClose:
        return PlayMove_PreferableDistance_VeryClose;
    case CharacterDistance::Close:
        return PlayMove_PreferableDistance_Close;
    case CharacterDistance::Mid:
        return PlayMove_PreferableDistance_Mid;
    case CharacterDistance::Far:
        return PlayMove_PreferableDistance_Far;
    case CharacterDistance::VeryFar:
        return PlayMove_PreferableDistance_VeryFar;
    case CharacterDistance::Any:
    case CharacterDistance::Other:
        return nullptr;
    }
    return nullptr;
}

const char* AIReaction::DamageOutput(AIDamage value)
{
    switch (value) {
    case AIDamage::VeryWeak:
        return PlayMove_Damage_VeryWeak;
    case AIDamage::Weak:
        return PlayMove_Damage_Weak;
    case AIDamage::Medium:
        return PlayMove_Damage_Medium;
    case AIDamage::Strong:
        return PlayMove_Damage_Strong;
    case AIDamage::VeryStrong:
        return PlayMove_Damage_VeryStrong;
    case AIDamage::Any:
        return nullptr;
    }
    return nullptr;
}

const char* AIReaction::BehaviourOutput(AIBehavior value)
{
    switch (value) {
    // Any is a real output here and not an open choice, so changing behaviour to Any still gives a
    // conclusion.
    case AIBehavior::Any:
        return ChangeBehaviour_Any;
    case AIBehavior::VeryDefensive:
        return ChangeBehaviour_VeryDefensive;
    case AIBehavior::Defensive:
        return ChangeBehaviour_Defensive;
    case AIBehavior::Balanced:
        return ChangeBehaviour_Balanced;
    case AIBehavior::Aggressive:
        return ChangeBehaviour_Aggressive;
    case AIBehavior::VeryAggressive:
        return ChangeBehaviour_VeryAggressive;
    }
    return nullptr;
}

const char* AIReaction::BasicOutput(AIReactionType value)
{
    switch (value) {
    case AIReactionType::Idle:
        return Idle;
    case AIReactionType::MoveForward:
        return MoveForward;
    case AIReactionType::MoveBack:
        return MoveBackward;
    case AIReactionType::Crouch:
        return Crouch;
    case AIReactionType::JumpStraight:
        return JumpStraight;
    case AIReactionType::JumpForward:
        return JumpForward;
    case AIReactionType::JumpBack:
        return JumpBackward;
    case AIReactionType::CrouchBlock:
        return CrouchBlock;
    case AIReactionType::StandBlock:
        return StandBlock;
    case AIReactionType::JumpBlock:
        return JumpBlock;
    // ToStrings handles these two before it reaches BasicOutput.
    case AIReactionType::PlayMove:
    case AIReactionType::ChangeBehavior:
        return nullptr;
    }
    return nullptr;
}

std::span<const char* const> AIReaction::AllOutputs()
{
    // The array is static because the returned span only points at it, so it has to outlive the
    // call. GenerateInferenceSystem creates one variable per entry; an output returned by a lookup
    // above but absent here would have no variable to conclude on.
    static constexpr const char* outputs[] = {
        Crouch,
        CrouchBlock,
        Idle,
        JumpBackward,
        JumpBlock,
        JumpForward,
        JumpStraight,
        MoveForward,
        MoveBackward,
        StandBlock,
        PlayMove_AttackType_AntiAir,
        PlayMove_AttackType_BackLauncher,
        PlayMove_AttackType_Dive,
        PlayMove_AttackType_ForwardLauncher,
        PlayMove_AttackType_Neutral,
        PlayMove_AttackType_NormalAttack,
        PlayMove_AttackType_Projectile,
        PlayMove_Damage_VeryWeak,
        PlayMove_Damage_Weak,
        PlayMove_Damage_Medium,
        PlayMove_Damage_Strong,
        PlayMove_Damage_VeryStrong,
        PlayMove_HitType_HighKnockdown,
        PlayMove_HitType_HighLow,
        PlayMove_HitType_KnockBack,
        PlayMove_HitType_Launcher,
        PlayMove_HitType_Low,
        PlayMove_HitType_MidKnockdown,
        PlayMove_HitType_Overhead,
        PlayMove_HitType_Sweep,
        PlayMove_StartupSpeed_VeryFast,
        PlayMove_StartupSpeed_Fast,
        PlayMove_StartupSpeed_Normal,
        PlayMove_StartupSpeed_Slow,
        PlayMove_StartupSpeed_VerySlow,
        PlayMove_RecoverySpeed_VeryFast,
        PlayMove_RecoverySpeed_Fast,
        PlayMove_RecoverySpeed_Normal,
        PlayMove_RecoverySpeed_Slow,
        PlayMove_RecoverySpeed_VerySlow,
        PlayMove_HitConfirmType_Hit,
        PlayMove_HitConfirmType_Throw,
        PlayMove_GaugeUsage_All,
        PlayMove_GaugeUsage_Half,
        PlayMove_GaugeUsage_None,
        PlayMove_GaugeUsage_Quarter,
        PlayMove_GaugeUsage_ThreeQuarters,
        PlayMove_PreferableDistance_VeryClose,
        PlayMove_PreferableDistance_Close,
        PlayMove_PreferableDistance_Mid,
        PlayMove_PreferableDistance_Far,
        PlayMove_PreferableDistance_VeryFar,
        PlayMove_RandomAttack,
        ChangeBehaviour_Aggressive,
        ChangeBehaviour_Any,
        ChangeBehaviour_Balanced,
        ChangeBehaviour_Defensive,
        ChangeBehaviour_VeryAggressive,
        ChangeBehaviour_VeryDefensive,
    };
    // Stops the build when an entry is added or lost by accident; a new output means raising the
    // number too.
    static_assert(std::size(outputs) == 59);
    return outputs;
}

// Gives one conclusion per named aspect, all with the same desirability. A PlayMove with damage
// Strong and distance Close, graded Desirable, gives two: damage Strong is Desirable, and distance
// Close is Desirable. The aspects are thus graded separately, not as a combination.
std::vector<std::string> AIReaction::ToStrings() const
{
    const std::string suffix = std::string(AIRule::Rule_IS) + Name(desirability);
    std::vector<std::string> conclusions;
    if (reactionType == AIReactionType::ChangeBehavior) {
        if (const char* output = BehaviourOutput(behavior))
            conclusions.push_back(output + suffix);
        return conclusions;
    }
    if (reactionType != AIReactionType::PlayMove) {
        if (const char* output = BasicOutput(reactionType))
            conclusions.push_back(output + suffix);
        return conclusions;
    }
    const MoveClassification& m = moveClassification;
    // This order is also the order of the conclusions, and so of the numbered suffixes
    // GenerateInferenceSystem gives a rule's texts.
    const char* aspects[] = {
        m.anyAttackType ? nullptr : AttackTypeOutput(m.attackType),
        m.anyHitConfirmType ? nullptr : HitConfirmOutput(m.hitConfirmType),
        StartupSpeedOutput(m.startupSpeed),
        RecoverySpeedOutput(m.recoverySpeed),
        m.anyHitType ? nullptr : HitTypeOutput(m.hitType),
        DamageOutput(moveDamage),
        GaugeUsageOutput(m.gaugeUsage),
        DistanceOutput(m.preferableDistance),
    };
    for (const char* output : aspects)
        if (output)
            conclusions.push_back(output + suffix);
    // With no aspect named, the reaction concludes on the random attack; otherwise it would drop
    // out of the rules.
    if (conclusions.empty())
        conclusions.push_back(PlayMove_RandomAttack + suffix);
    return conclusions;
}

// ---- rules --------------------------------------------------------------------------------------------------------

std::string AIRule::ConditionToString() const
{
    // Two events, the second negated, give IF (A AND B) OR NOT (C) THEN: AND joins the conditions
    // of an event, OR the events. Whether `rule` is still empty decides between IF and OR, so a
    // skipped first event leaves no OR at the start.
    std::string rule;
    for (const AIEvent& event : events) {
        if (!event.enabled || event.conditions.empty())
            continue;
        std::string eventText;
        for (const AICondition& condition : event.conditions) {
            if (!condition.enabled)
                continue;
            const std::string text = condition.ToString();
            if (text.empty())
                continue;
            // The parenthesis opens with the first condition that gives text, not with the first
            // in the list, so a disabled or open one in front leaves no stray AND.
            eventText += (eventText.empty() ? Rule_Open_Parenthesis : Rule_AND) + text;
        }
        // An event whose conditions all dropped out would otherwise add a lone closing
        // parenthesis.
        if (eventText.empty())
            continue;
        rule += rule.empty() ? Rule_IF : Rule_OR;
        // eventText already starts with the opening parenthesis, so this NOT covers the whole
        // event.
        if (event.boolean == AIBoolean::FALSE)
            rule += Rule_NOT;
        rule += eventText + Rule_Close_Parenthesis;
    }
    // No usable event means no rule at all, not a rule that holds at all times; ToRules tests for
    // the empty text.
    if (rule.empty())
        return {};
    return rule + Rule_THEN;
}

std::vector<std::string> AIRule::ReactionToStrings() const
{
    std::vector<std::string> conclusions;
    // The vector ToStrings returns lives until the inner loop ends, so its strings can be moved
    // out.
    for (const AIReaction& reaction : reactions)
        for (std::string& text : reaction.ToStrings())
            conclusions.push_back(std::move(text));
    return conclusions;
}

// Repeats the full condition for each conclusion: two reactions with one and three conclusions
// give four rules, in that order. If either side is empty, there are none.
std::vector<std::string> AIRule::ToRules() const
{
    std::vector<std::string> rules;
    const std::vector<std::string> conclusions = ReactionToStrings();
    if (conclusions.empty())
        return rules;
    const std::string condition = ConditionToString();
    if (condition.empty())
        return rules;
    for (const std::string& conclusion : conclusions)
        rules.push_back(condition + conclusion);
    return rules;
}

// Swaps the rule words for their debug forms in a copy of the text. Each pass works on the result
// of the ones before, so a debug word that contains a rule word handled later would be changed a
// second time. This matters when the constants or the order are edited.
std::string AIRule::ToDebugText(std::string text)
{
    ReplaceAll(text, Rule_AND, Debug_AND);
    ReplaceAll(text, Rule_Close_Parenthesis, Debug_Close_Parenthesis);
    ReplaceAll(text, Rule_IF, Debug_IF);
    ReplaceAll(text, Rule_IS, Debug_IS);
    ReplaceAll(text, Rule_NOT, Debug_NOT);
    ReplaceAll(text, Rule_Open_Parenthesis, Debug_Open_Parenthesis);
    ReplaceAll(text, Rule_OR, Debug_OR);
    ReplaceAll(text, Rule_THEN, Debug_THEN);
    return text;
}

// One line per text from ToRules, so a condition with several conclusions appears repeated; empty
// when the rule gives none.
std::string AIRule::ToDebugInformation() const
{
    std::string text;
    for (const std::string& rule : ToRules())
        text += ToDebugText(rule) + "\n";
    return text;
}

// ---- field tables and copies --------------------------------------------------------------------------------------

void AICondition::Describe(Reflect::Fields<AICondition>& f)
{
    using R = AICondition;
    f("enabled", &R::enabled)("boolean", &R::boolean)("targetCharacter", &R::targetCharacter);
    f("conditionType", &R::conditionType)("horizontalMovement", &R::horizontalMovement);
    f("verticalMovement", &R::verticalMovement)("movementSpeed", &R::movementSpeed)("healthStatus", &R::healthStatus);
    f("gaugeStatus", &R::gaugeStatus)("playerDistance", &R::playerDistance)("jumping", &R::jumping);
    f("blocking", &R::blocking)("moveClassification", &R::moveClassification)("moveFrameData", &R::moveFrameData);
    f("moveDamage", &R::moveDamage);
}

void AIEvent::Describe(Reflect::Fields<AIEvent>& f)
{
    f("enabled", &AIEvent::enabled)("boolean", &AIEvent::boolean)("conditions", &AIEvent::conditions);
    // The toggles here and in AIRule are marked EditorOnly; building the rule text doesn't read
    // them.
    f("conditionsToggle", &AIEvent::conditionsToggle, Reflect::Field::EditorOnly);
}

void AIReaction::Describe(Reflect::Fields<AIReaction>& f)
{
    using R = AIReaction;
    f("reactionType", &R::reactionType)("moveClassification", &R::moveClassification)("moveDamage", &R::moveDamage);
    f("specificMove", &R::specificMove)("buttonPress", &R::buttonPress)("behavior", &R::behavior);
    f("desirability", &R::desirability);
}

void AIRule::Describe(Reflect::Fields<AIRule>& f)
{
    using R = AIRule;
    f("ruleName", &R::ruleName)("events", &R::events)("reactions", &R::reactions);
    f("debugToggle", &R::debugToggle, Reflect::Field::EditorOnly);
    f("eventsToggle", &R::eventsToggle, Reflect::Field::EditorOnly);
    f("reactionsToggle", &R::reactionsToggle, Reflect::Field::EditorOnly);
}

// Like the three below, leaves the copying to CloneObject::Clone, so how nested parts are copied
// is decided there.
AICondition AICondition::Clone() const
{
    return CloneObject::Clone(*this);
}
AIEvent AIEvent::Clone() const
{
    return CloneObject::Clone(*this);
}
AIReaction AIReaction::Clone() const
{
    return CloneObject::Clone(*this);
}
AIRule AIRule::Clone() const
{
    return CloneObject::Clone(*this);
}

} // namespace Ovak3D
