/*
 * Turns designer data into the IF/THEN strings of a fuzzy inference system. Control runs
 * downwards: `AIRule::ToRules` takes one condition text, built from its events and their
 * `AICondition::ToString` results, and puts it in front of each conclusion gathered from
 * `AIReaction::ToStrings`. The two halves meet the inference system only through the name
 * constants, so a text in a rule has to match a declared variable character for character. The
 * enums and plain fields hold the editable state, and the strings are derived from them on
 * request.
 */
#pragma once
// Hand-written rules of the rule-based opponent, as the instruction asset stores them: a rule is a list of events
// (OR) of conditions (AND) about either character, and a list of reactions, each with a desirability. A rule
// becomes one rule text per conclusion; the texts name the opponent's fixed input variables (facts about both
// characters) and output variables (one per possible reaction), whose names are the statics below.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/Definitions/Move/MoveRecords.h"
#include "Core/Input/InputReferences.h"

namespace Ovak3D {

// A forward declaration is enough because this header only holds a `shared_ptr` to the type.
// Copying or destroying that pointer works with an incomplete type; code that creates or looks
// into a `MoveInfo` needs its full definition.
class MoveInfo;

// The desirabilities run from worst to best and become the right-hand side of a conclusion. In
// `AIBoolean`, TRUE is listed before FALSE, so compare with the enumerators instead of casting to
// bool. TRUE and FALSE must not be defined as macros where this header is read, or the enumerator
// names would be replaced.
VELLMOR_ENUM(AIDesirability, int32_t, TheWorstOption, VeryUndesirable, Undesirable, NotBad, Desirable, VeryDesirable,
             TheBestOption)
VELLMOR_ENUM(AIBoolean, int32_t, TRUE, FALSE)
VELLMOR_ENUM(AIConditionType, int32_t, Idle, HorizontalMovement, VerticalMovement, HealthStatus, GaugeStatus, Distance,
             Attacking, Blocking, Stunned, Down)
VELLMOR_ENUM(AIReactionType, int32_t, Idle, MoveForward, MoveBack, Crouch, JumpStraight, JumpForward, JumpBack,
             CrouchBlock, StandBlock, JumpBlock, PlayMove, ChangeBehavior)
VELLMOR_ENUM(AIHorizontalMovement, int32_t, MovingForward, Still, MovingBack)
VELLMOR_ENUM(AIVerticalMovement, int32_t, Crouching, Standing, Jumping)
VELLMOR_ENUM(AIMovementSpeed, int32_t, Any, VerySlow, Slow, Normal, Fast, VeryFast)
VELLMOR_ENUM(HealthStatus, int32_t, Healthy, Scratched, LightlyWounded, ModeratelyWounded, SeriouslyWounded,
             CriticallyWounded, AlmostDead, Dead)
VELLMOR_ENUM(AIBlocking, int32_t, Air, High, Low)
VELLMOR_ENUM(AIDamage, int32_t, Any, VeryWeak, Weak, Medium, Strong, VeryStrong)

// One fact about one character. Only the fields that its type names are read.
struct AICondition
{
    // A condition that is switched off stays in the asset but adds nothing to the rule's IF part.
    bool enabled = true;
    // Belongs to this one condition; `AIEvent::boolean` acts separately on the group around it.
    AIBoolean boolean = AIBoolean::TRUE;
    // Chooses between the two halves of each input pair below. For an Attacking condition, Self
    // goes with `Attacking_Self` and the other side with `Attacking_Opponent`.
    TargetCharacter targetCharacter = TargetCharacter::Self;
    // Decides which of the following fields matter; values left in the others have no effect on
    // the rule. Idle has no input variable named after it in the list below.
    AIConditionType conditionType = AIConditionType::Idle;
    AIHorizontalMovement horizontalMovement = AIHorizontalMovement::MovingForward;
    AIVerticalMovement verticalMovement = AIVerticalMovement::Crouching;
    // Speed has input variables of its own (032 and 033), apart from the direction in 030 and 031,
    // so a walking condition can concern two variables.
    AIMovementSpeed movementSpeed = AIMovementSpeed::Any;
    HealthStatus healthStatus = HealthStatus::Healthy;
    // The fill level of a character's gauge, inputs 026 and 027. It shares its enum with the gauge
    // use of a move, which has the separate inputs 006 and 007.
    GaugeUsage gaugeStatus = GaugeUsage::Any;
    // The distance between the characters, inputs 022 and 023. The distance an attack prefers is a
    // different fact, with inputs 018 and 019.
    CharacterDistance playerDistance = CharacterDistance::Any;
    // Refines a vertical movement through its own inputs 034 and 035, beside the Crouching,
    // Standing or Jumping state in 038 and 039.
    JumpArc jumping = JumpArc::Any;
    AIBlocking blocking = AIBlocking::Air;
    // Describes the attack in progress for an Attacking condition. Its aspects have separate
    // inputs between 002 and 019, so one condition can involve several variables at once.
    MoveClassification moveClassification;
    // Kept beside the classification, as is the damage below; the matching inputs are 016 and 017
    // for frame data, 004 and 005 for damage.
    CurrentFrameData moveFrameData = CurrentFrameData::Any;
    AIDamage moveDamage = AIDamage::Any;

    // The condition's rule text, or empty when it names nothing of its kind.
    std::string ToString() const;

    // ---- the input variables: each fact for the opponent's own character and for its adversary ---------------
    static constexpr const char* Attacking_Self = "000_Attacking_Self";
    // Use the constants and don't build one name from its partner: this text is not
    // `000_Attacking_Self` with the suffix swapped. Even prefixes belong to the character itself,
    // odd ones to its adversary, from 000 to 039.
    static constexpr const char* Attacking_Opponent = "001_AttackingOpponent";
    static constexpr const char* Attacking_AttackType_Self = "002_Attacking_AttackType_Self";
    static constexpr const char* Attacking_AttackType_Opponent = "003_Attacking_AttackType_Opponent";
    static constexpr const char* Attacking_Damage_Self = "004_Attacking_AIDamage_Self";
    static constexpr const char* Attacking_Damage_Opponent = "005_Attacking_AIDamage_Opponent";
    static constexpr const char* Attacking_GaugeUsage_Self = "006_Attacking_GaugeUsage_Self";
    static constexpr const char* Attacking_GaugeUsage_Opponent = "007_Attacking_GaugeUsage_Opponent";
    static constexpr const char* Attacking_HitType_Self = "008_Attacking_HitType_Self";
    static constexpr const char* Attacking_HitType_Opponent = "009_Attacking_HitType_Opponent";
    static constexpr const char* Attacking_StartupSpeed_Self = "010_Attacking_StartupSpeed_Self";
    static constexpr const char* Attacking_StartupSpeed_Opponent = "011_Attacking_StartupSpeed_Opponent";
    static constexpr const char* Attacking_RecoverySpeed_Self = "012_Attacking_RecoverySpeed_Self";
    static constexpr const char* Attacking_RecoverySpeed_Opponent = "013_Attacking_RecoverySpeed_Opponent";
    static constexpr const char* Attacking_HitConfirmType_Self = "014_Attacking_HitConfirmType_Self";
    static constexpr const char* Attacking_HitConfirmType_Opponent = "015_Attacking_HitConfirmType_Opponent";
    static constexpr const char* Attacking_FrameData_Self = "016_Attacking_CurrentFrameData_Self";
    static constexpr const char* Attacking_FrameData_Opponent = "017_Attacking_CurrentFrameData_Opponent";
    static constexpr const char* Attacking_PreferableDistance_Self = "018_Attacking_CharacterDistance_Self";
    static constexpr const char* Attacking_PreferableDistance_Opponent = "019_Attacking_CharacterDistance_Opponent";
    static constexpr const char* Blocking_Self = "020_Blocking_Self";
    static constexpr const char* Blocking_Opponent = "021_Blocking_Opponent";
    static constexpr const char* Distance_Self = "022_Distance_Self";
    static constexpr const char* Distance_Opponent = "023_Distance_Opponent";
    static constexpr const char* Down_Self = "024_Down_Self";
    static constexpr const char* Down_Opponent = "025_Down_Opponent";
    static constexpr const char* Gauge_Self = "026_GaugeStatus_Self";
    static constexpr const char* Gauge_Opponent = "027_GaugeStatus_Opponent";
    static constexpr const char* Health_Self = "028_HealthStatus_Self";
    static constexpr const char* Health_Opponent = "029_HealthStatus_Opponent";
    static constexpr const char* HorizontalMovement_Self = "030_HorizontalMovement_Self";
    static constexpr const char* HorizontalMovement_Opponent = "031_HorizontalMovement_Opponent";
    static constexpr const char* HorizontalMovementSpeed_Self = "032_HorizontalMovementAIMovementSpeed_Self";
    static constexpr const char* HorizontalMovementSpeed_Opponent = "033_HorizontalMovementAIMovementSpeed_Opponent";
    static constexpr const char* JumpArc_Self = "034_VerticalMovementJumpArc_Self";
    static constexpr const char* JumpArc_Opponent = "035_VerticalMovementJumpArc_Opponent";
    static constexpr const char* Stunned_Self = "036_Stunned_Self";
    static constexpr const char* Stunned_Opponent = "037_Stunned_Opponent";
    static constexpr const char* VerticalMovement_Self = "038_VerticalMovement_Self";
    static constexpr const char* VerticalMovement_Opponent = "039_VerticalMovement_Opponent";

    AICondition Clone() const;
    static void Describe(Reflect::Fields<AICondition>& f);
};

// A group of conditions that must all hold; FALSE negates the whole group.
struct AIEvent
{
    bool enabled = true;
    // FALSE applies after the conditions have been joined. With conditions x and y the group then
    // means NOT (x AND y), which also holds when just one of them fails; that differs from
    // negating x and y one by one.
    AIBoolean boolean = AIBoolean::TRUE;
    // Joined with AND, so adding a condition narrows the event. Conditions that are disabled or
    // give an empty text contribute nothing.
    std::vector<AICondition> conditions;
    bool conditionsToggle = false; // editor only

    AIEvent Clone() const;
    static void Describe(Reflect::Fields<AIEvent>& f);
};

// One possible reaction and how desirable it is when the rule holds.
struct AIReaction
{
    // The ten basic types, Idle to JumpBlock, have one output each through `BasicOutput`. PlayMove
    // and ChangeBehavior get null there and take their outputs from the fields below.
    AIReactionType reactionType = AIReactionType::Idle;
    // For PlayMove, the aspects of the wanted move. Aspects are separate outputs: a fast startup
    // with strong damage concerns both `041_PlayMove_StartupSpeed_Fast` and
    // `023_PlayMove_AIDamage_Strong`, which is why `ToStrings` returns a list.
    MoveClassification moveClassification;
    AIDamage moveDamage = AIDamage::Any;
    // Shared ownership: a plain copy of the reaction points to the same `MoveInfo`, so a change
    // made through one copy shows in the other.
    std::shared_ptr<MoveInfo> specificMove; // kept for the editor; rules don't read it
    // No output variable below stands for a button.
    ButtonPress buttonPress = ButtonPress::Forward;
    // Goes with ChangeBehavior. Unlike the Any of damage, Any has an output name here,
    // `ChangeBehaviour_Any`.
    AIBehavior behavior = AIBehavior::Any;
    // Shared by all conclusions of this reaction; aspects that need different desirabilities have
    // to be split into several reactions. The default is the lowest value, so a new reaction
    // starts out least wanted.
    AIDesirability desirability = AIDesirability::TheWorstOption;

    // The conclusions of this reaction, each "output IS desirability".
    std::vector<std::string> ToStrings() const;

    // ---- the output variables, one per possible reaction ------------------------------------------------------
    static constexpr const char* Crouch = "000_Crouch";
    // These texts stand on the left of IS in a conclusion, and `AllOutputs` lists the same names
    // for the inference system. A new output needs its constant, its entry in that list and a
    // mapping function that returns it.
    static constexpr const char* CrouchBlock = "001_CrouchBlock";
    static constexpr const char* Idle = "002_Idle";
    static constexpr const char* JumpBackward = "003_JumpBack";
    static constexpr const char* JumpBlock = "004_JumpBlock";
    static constexpr const char* JumpForward = "005_JumpForward";
    static constexpr const char* JumpStraight = "006_JumpStraight";
    static constexpr const char* MoveForward = "007_MoveForward";
    static constexpr const char* MoveBackward = "008_MoveBack";
    static constexpr const char* StandBlock = "009_StandBlock";
    static constexpr const char* PlayMove_AttackType_AntiAir = "010_PlayMove_AttackType_AntiAir";
    static constexpr const char* PlayMove_AttackType_BackLauncher = "011_PlayMove_AttackType_BackLauncher";
    static constexpr const char* PlayMove_AttackType_Dive = "012_PlayMove_AttackType_Dive";
    static constexpr const char* PlayMove_AttackType_ForwardLauncher = "013_PlayMove_AttackType_ForwardLauncher";
    static constexpr const char* PlayMove_AttackType_Neutral = "014_PlayMove_AttackType_Neutral";
    static constexpr const char* PlayMove_AttackType_NormalAttack = "015_PlayMove_AttackType_NormalAttack";
    static constexpr const char* PlayMove_AttackType_Projectile = "016_PlayMove_AttackType_Projectile";
    // The prefix is part of the name and not an index: each group starts at a fresh ten, so 017 to
    // 019 are unused and 59 names reach beyond 090.
    static constexpr const char* PlayMove_Damage_VeryWeak = "020_PlayMove_AIDamage_VeryWeak";
    static constexpr const char* PlayMove_Damage_Weak = "021_PlayMove_AIDamage_Weak";
    static constexpr const char* PlayMove_Damage_Medium = "022_PlayMove_AIDamage_Medium";
    static constexpr const char* PlayMove_Damage_Strong = "023_PlayMove_AIDamage_Strong";
    static constexpr const char* PlayMove_Damage_VeryStrong = "024_PlayMove_AIDamage_VeryStrong";
    static constexpr const char* PlayMove_HitType_HighKnockdown = "030_PlayMove_HitType_HighKnockdown";
    // The constant and its text differ here: HighLow is written as `HitType_Mid`, and Overhead
    // below as `HitType_High`. Search for both spellings when following a rule text back to the
    // code.
    static constexpr const char* PlayMove_HitType_HighLow = "031_PlayMove_HitType_Mid";
    static constexpr const char* PlayMove_HitType_KnockBack = "032_PlayMove_HitType_KnockBack";
    static constexpr const char* PlayMove_HitType_Launcher = "033_PlayMove_HitType_Launcher";
    static constexpr const char* PlayMove_HitType_Low = "034_PlayMove_HitType_Low";
    static constexpr const char* PlayMove_HitType_MidKnockdown = "035_PlayMove_HitType_MidKnockdown";
    static constexpr const char* PlayMove_HitType_Overhead = "036_PlayMove_HitType_High";
    static constexpr const char* PlayMove_HitType_Sweep = "037_PlayMove_HitType_Sweep";
    static constexpr const char* PlayMove_StartupSpeed_VeryFast = "040_PlayMove_StartupSpeed_VeryFast";
    static constexpr const char* PlayMove_StartupSpeed_Fast = "041_PlayMove_StartupSpeed_Fast";
    static constexpr const char* PlayMove_StartupSpeed_Normal = "042_PlayMove_StartupSpeed_Normal";
    static constexpr const char* PlayMove_StartupSpeed_Slow = "043_PlayMove_StartupSpeed_Slow";
    static constexpr const char* PlayMove_StartupSpeed_VerySlow = "044_PlayMove_StartupSpeed_VerySlow";
    static constexpr const char* PlayMove_RecoverySpeed_VeryFast = "050_PlayMove_RecoverySpeed_VeryFast";
    static constexpr const char* PlayMove_RecoverySpeed_Fast = "051_PlayMove_RecoverySpeed_Fast";
    static constexpr const char* PlayMove_RecoverySpeed_Normal = "052_PlayMove_RecoverySpeed_Normal";
    static constexpr const char* PlayMove_RecoverySpeed_Slow = "053_PlayMove_RecoverySpeed_Slow";
    static constexpr const char* PlayMove_RecoverySpeed_VerySlow = "054_PlayMove_RecoverySpeed_VerySlow";
    static constexpr const char* PlayMove_HitConfirmType_Hit = "060_PlayMove_HitConfirmType_Hit";
    static constexpr const char* PlayMove_HitConfirmType_Throw = "061_PlayMove_HitConfirmType_Throw";
    static constexpr const char* PlayMove_GaugeUsage_All = "070_PlayMove_GaugeUsage_All";
    static constexpr const char* PlayMove_GaugeUsage_Half = "071_PlayMove_GaugeUsage_Half";
    static constexpr const char* PlayMove_GaugeUsage_None = "072_PlayMove_GaugeUsage_None";
    static constexpr const char* PlayMove_GaugeUsage_Quarter = "073_PlayMove_GaugeUsage_Quarter";
    static constexpr const char* PlayMove_GaugeUsage_ThreeQuarters = "074_PlayMove_GaugeUsage_ThreeQuarters";
    static constexpr const char* PlayMove_PreferableDistance_VeryClose = "080_PlayMove_CharacterDistance_VeryClose";
    static constexpr const char* PlayMove_PreferableDistance_Close = "081_PlayMove_CharacterDistance_Close";
    static constexpr const char* PlayMove_PreferableDistance_Mid = "082_PlayMove_CharacterDistance_Mid";
    static constexpr const char* PlayMove_PreferableDistance_Far = "083_PlayMove_CharacterDistance_Far";
    static constexpr const char* PlayMove_PreferableDistance_VeryFar = "084_PlayMove_CharacterDistance_VeryFar";
    // Names no aspect of a move, unlike the other PlayMove outputs.
    static constexpr const char* PlayMove_RandomAttack = "090_PlayMove_Random";
    // The constants are spelled Behaviour but the texts Behavior; rule texts contain the second
    // form.
    static constexpr const char* ChangeBehaviour_Aggressive = "A00_ChangeBehavior_Aggressive";
    static constexpr const char* ChangeBehaviour_Any = "A01_ChangeBehavior_Any";
    static constexpr const char* ChangeBehaviour_Balanced = "A02_ChangeBehavior_Balanced";
    static constexpr const char* ChangeBehaviour_Defensive = "A03_ChangeBehavior_Defensive";
    static constexpr const char* ChangeBehaviour_VeryAggressive = "A04_ChangeBehavior_VeryAggressive";
    static constexpr const char* ChangeBehaviour_VeryDefensive = "A105_ChangeBehavior_VeryDefensive";

    // The output of one aspect of a move, or null when the value has none (`MidRight`, `Any`, `Other` ...).
    static const char* AttackTypeOutput(AttackType value);
    // As with the other mapping functions, test the result for null before appending it to a
    // `std::string`, since building a string from a null pointer is undefined behaviour.
    static const char* HitTypeOutput(HitType value);
    // Startup and recovery share the `FrameSpeed` type, so the compiler can't catch a mix-up: Fast
    // belongs to 041 here and to 051 in `RecoverySpeedOutput`.
    static const char* StartupSpeedOutput(FrameSpeed value);
    static const char* RecoverySpeedOutput(FrameSpeed value);
    static const char* HitConfirmOutput(HitConfirmType value);
    static const char* GaugeUsageOutput(GaugeUsage value);
    static const char* DistanceOutput(CharacterDistance value);
    // The five strengths from VeryWeak to VeryStrong correspond to 020 to 024; Any has no output,
    // so it adds no conclusion about damage.
    static const char* DamageOutput(AIDamage value);
    static const char* BehaviourOutput(AIBehavior value);
    // Every output name, in the order the inference system declares them (59).
    static std::span<const char* const> AllOutputs();
    // The output of a basic reaction (`Idle` … `JumpBlock`), or null for `PlayMove` and `ChangeBehavior`.
    static const char* BasicOutput(AIReactionType value);

    AIReaction Clone() const;
    static void Describe(Reflect::Fields<AIReaction>& f);
};

// One complete rule. Its condition is built once and repeated for each conclusion, so a basic
// reaction plus a PlayMove with two named aspects gives three rule texts with the same IF part.
struct AIRule
{
    std::string ruleName; // a rule without a name is ignored
    // Joined with OR, so adding an event widens the rule. When no event contributes, the condition
    // text is empty and the rule yields no texts at all, instead of one that would hold
    // unconditionally.
    std::vector<AIEvent> events;
    // Reactions have no enabled flag, unlike events and conditions; to silence one, it must be
    // taken out of the list.
    std::vector<AIReaction> reactions;
    bool debugToggle = false, eventsToggle = false, reactionsToggle = false; // editor only

    // One rule text per conclusion, each the condition followed by the conclusion; none without either.
    std::vector<std::string> ToRules() const;
    // "IF ... THEN " from the enabled events and conditions; empty when none contributes.
    std::string ConditionToString() const;
    // The conclusions of all reactions in one flat list, without the IF part that `ToRules` puts
    // in front.
    std::vector<std::string> ReactionToStrings() const;
    // The rule texts with the keywords spaced for reading.
    std::string ToDebugInformation() const;

    // The keywords carry their own spaces, so texts are joined without separators. IF has none in
    // front because it opens the text, and the space after THEN lets a conclusion follow directly.
    // Variable names use underscores and hold no spaces, which keeps keywords such as " IS " from
    // matching inside them.
    static constexpr const char* Rule_IF = "IF ";
    static constexpr const char* Rule_IS = " IS ";
    static constexpr const char* Rule_NOT = " NOT ";
    static constexpr const char* Rule_AND = " AND ";
    static constexpr const char* Rule_OR = " OR ";
    static constexpr const char* Rule_THEN = " THEN ";
    static constexpr const char* Rule_Open_Parenthesis = " (";
    static constexpr const char* Rule_Close_Parenthesis = ") ";
    // Display forms only; the inference system gets the Rule_ forms. IS, NOT, AND and the
    // parentheses are identical in both sets, so only IF, OR and THEN change the look of a text.
    static constexpr const char* Debug_IF = "IF\t\t";
    static constexpr const char* Debug_IS = " IS ";
    static constexpr const char* Debug_NOT = " NOT ";
    static constexpr const char* Debug_AND = " AND ";
    // The line break takes the place of the keyword's leading space and puts each alternative on
    // its own line: "IF x OR y THEN z" becomes three lines starting with IF, OR and THEN, each
    // followed by tabs.
    static constexpr const char* Debug_OR = "\nOR\t\t";
    static constexpr const char* Debug_THEN = "\nTHEN\t";
    static constexpr const char* Debug_Open_Parenthesis = " (";
    static constexpr const char* Debug_Close_Parenthesis = ") ";

    // Every rule keyword replaced by its spaced form, in the order AND, ), IF, IS, NOT, (, OR, THEN.
    static std::string ToDebugText(std::string text);

    // Returns a separate rule by value, with its own event and reaction lists.
    AIRule Clone() const;
    static void Describe(Reflect::Fields<AIRule>& f);
};

} // namespace Ovak3D
