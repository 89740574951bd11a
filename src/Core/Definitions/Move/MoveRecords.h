#pragma once
// The records of a move that say when it may run: its inputs, the conditions on both fighters, its
// classification for the computer opponents, its cancel windows (frame links) and its meter changes.
#include <memory>
#include <string>
#include <vector>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/Definitions/Character/CloneObject.h"
#include "Core/Definitions/Character/MeterInfo.h"
#include "Core/Definitions/Move/MoveEnums.h"
#include "Core/Input/InputReferences.h"

namespace Ovak3D {

class MoveInfo;

// The inputs that execute a move.
struct MoveInputs
{
    bool chargeMove = false;         // the first input must be held for _chargeTiming
    Fix64 _chargeTiming = 0.7;       // seconds of charge
    bool allowInputLeniency = false; // tolerate extra inputs within leniencyBuffer
    bool allowNegativeEdge = false;  // the move also executes on button release
    bool forceAxisPrecision = false; // diagonal and straight directions must match exactly
    int32_t leniencyBuffer = 3;
    bool onReleaseExecution = false;
    bool requireButtonPress = false;
    bool onPressExecution = false;
    std::vector<ButtonPress> buttonSequence;  // directional sequence
    std::vector<ButtonPress> buttonExecution; // buttons pressed together at the end

    MoveInputs Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<MoveInputs>& f);
};

// One remembered input of the button buffer.
struct ButtonSequenceRecord
{
    std::vector<ButtonPress> buttonPresses;
    Fix64 chargeTime;

    ButtonSequenceRecord() = default;
    ButtonSequenceRecord(std::vector<ButtonPress> buttonPresses, Fix64 chargeTime)
        : buttonPresses(std::move(buttonPresses)), chargeTime(chargeTime)
    {}

    static void Describe(Reflect::Fields<ButtonSequenceRecord>& f);
};

// A state a fighter must be in. Jump-arc and proximity ranges are percentages (0 to 100).
struct PlayerStateCondition
{
    PossibleStates possibleState = PossibleStates::Stand;
    JumpArc jumpArc = JumpArc::Any;
    int32_t jumpArcBegins = 0;
    int32_t jumpArcEnds = 100;
    CharacterDistance opponentDistance = CharacterDistance::Any;
    int32_t proximityRangeBegins = 0;
    int32_t proximityRangeEnds = 100;
    bool movingForward = true;
    bool movingBack = true;
    bool standBy = true;
    bool blocking = false;
    bool blockStunned = false;
    bool stunned = false;
    bool dizzy = false;
    bool resetStunValue = false;

    PlayerStateCondition Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<PlayerStateCondition>& f);
};

struct PlayerMeterCondition
{
    TargetPlayerMeterCondition targetValueType = TargetPlayerMeterCondition::LifePoints;
    RequirementCondition requirementCondition = RequirementCondition::GreaterOrEqualTo;
    DeltaValueType deltaValueType = DeltaValueType::Points;
    GaugeId targetGauge = GaugeId::Gauge1;
    Fix64 valueRequired;

    PlayerMeterCondition Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<PlayerMeterCondition>& f);
};

struct PlayerConditions
{
    std::vector<BasicMoveReference> basicMoveLimitation; // the player must be in one of these basic moves
    std::vector<PlayerStateCondition> possibleMoveStates;
    std::vector<PlayerMeterCondition> meterRequirements;

    PlayerConditions Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<PlayerConditions>& f);
};

// How the computer opponents see a move.
struct MoveClassification
{
    AttackType attackType = AttackType::Neutral;
    HitType hitType = HitType::Mid;
    FrameSpeed startupSpeed = FrameSpeed::Any;
    FrameSpeed recoverySpeed = FrameSpeed::Any;
    HitConfirmType hitConfirmType = HitConfirmType::Hit;
    CharacterDistance preferableDistance = CharacterDistance::Any;
    GaugeUsage gaugeUsage = GaugeUsage::Any;
    bool anyAttackType = true;
    bool anyHitType = true;
    bool anyHitConfirmType = true;

    MoveClassification Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<MoveClassification>& f);
};

// A move offered to one opponent character only, by its name.
struct CharacterSpecificMoves
{
    std::shared_ptr<MoveInfo> move;
    std::string characterName;

    CharacterSpecificMoves Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<CharacterSpecificMoves>& f);
};

// A window in which the move may be cancelled into other moves.
struct FrameLink
{
    LinkType linkType = LinkType::NoConditions;
    bool allowBuffer = true; // inputs buffered before the window count
    bool onStrike = true;    // (hit confirm) after a landed hit
    bool onBlock = true;     // (hit confirm) after a blocked hit
    bool onParry = true;     // (hit confirm) after a parried hit
    int32_t activeFramesBegins = 0;
    int32_t activeFramesEnds = 0;
    CounterMoveType counterMoveType = CounterMoveType::MoveFilter;
    std::shared_ptr<MoveInfo> counterMoveFilter; // the opponent's move that a specific counter answers
    bool disableHitImpact = true;
    bool anyHitStrength = true;
    HitStrengh hitStrength = HitStrengh::Weak;
    bool anyStrokeHitBox = true;
    HitBoxType hitBoxType = HitBoxType::high;
    bool anyHitType = true;
    HitType hitType = HitType::Mid;
    bool ignoreInputs = false; // the linked move starts without its inputs
    bool ignorePlayerConditions = false;
    bool ignoreGauge = false;
    int32_t nextMoveStartupFrame = 1; // frame at which the linked move starts
    std::vector<std::shared_ptr<MoveInfo>> linkableMoves;
    std::vector<CharacterSpecificMoves> characterSpecificMoves;
    bool cancelable = false;        // run-time: the window is open now
    bool lockmovetoggle = false;    // run-time: set when the first linkable move is not unlocked in the shop
    bool useCharacterMoves = false; // take the linkable moves from characterSpecificMoves by this fighter's name

    FrameLink Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<FrameLink>& f);
};

// A change of a life or gauge value (also used by hits).
struct MeterAdjustment
{
    TargetCharacter targetCharacter = TargetCharacter::Self;
    TargetMeter targetMeter = TargetMeter::Gauge;
    GaugeId targetGauge = GaugeId::Gauge1;
    LifeAdjustmentType lifeAdjustmentType = LifeAdjustmentType::Damage; // life only
    MeterStatus meterStatus;                                            // timed flow added to the meter
    bool clearPreviousStatuses = false;
    DeltaValueType deltaValueType = DeltaValueType::Points;
    Fix64 deltaAdjustment = 0;
    bool doesntKill = false;   // damage never takes the last life point
    bool damageScaling = true; // combo damage scaling applies
    Fix64 minDamage = 1;       // damage floor after scaling

    MeterAdjustment Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<MeterAdjustment>& f);
};

struct MeterSettings
{
    int32_t castingFrame = 0;
    MeterAdjustment meterAdjustment;
    bool casted = false; // run-time: already applied in this play of the move

    MeterSettings Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<MeterSettings>& f);
};

} // namespace Ovak3D
