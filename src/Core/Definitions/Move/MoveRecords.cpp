/*
 * Lists, for reflection, the fields of the records that decide when a move may start, what it can
 * lead into and how it changes the meters. MoveInfo holds inputs, conditions, classification,
 * frame links and meter settings, and several of these contain further records described here.
 * MoveInfo.h includes the header of these records, so the full MoveInfo type is brought in by this
 * source file instead.
 */
#include "Core/Definitions/Move/MoveRecords.h"

#include "Core/Definitions/Move/MoveInfo.h"

namespace Ovak3D {

namespace {
// Used below for the state of frame links and meter settings; the other records consist of
// settings alone.
constexpr uint32_t runTime = Reflect::Field::RunTime;
}

// MoveInfo holds this record twice, as defaultInputs and altInputs, so an entry added here applies
// to both.
void MoveInputs::Describe(Reflect::Fields<MoveInputs>& f)
{
    using R = MoveInputs;
    // The leading underscore of _chargeTiming is part of its name and has to appear in the string
    // as well.
    f("chargeMove", &R::chargeMove)("_chargeTiming", &R::_chargeTiming)("allowInputLeniency", &R::allowInputLeniency);
    f("allowNegativeEdge", &R::allowNegativeEdge)("forceAxisPrecision", &R::forceAxisPrecision);
    f("leniencyBuffer", &R::leniencyBuffer)("onReleaseExecution", &R::onReleaseExecution);
    f("requireButtonPress", &R::requireButtonPress)("onPressExecution", &R::onPressExecution);
    f("buttonSequence", &R::buttonSequence)("buttonExecution", &R::buttonExecution);
}

void ButtonSequenceRecord::Describe(Reflect::Fields<ButtonSequenceRecord>& f)
{
    // This chargeTime belongs to one record of presses and is separate from the _chargeTiming of
    // MoveInputs.
    f("buttonPresses", &ButtonSequenceRecord::buttonPresses)("chargeTime", &ButtonSequenceRecord::chargeTime);
}

void PlayerStateCondition::Describe(Reflect::Fields<PlayerStateCondition>& f)
{
    using R = PlayerStateCondition;
    // The jump arc and the opponent distance are both stored in two forms, a named band and a
    // begin and end pair, so an edit to one form does not update the other here.
    f("possibleState", &R::possibleState)("jumpArc", &R::jumpArc)("jumpArcBegins", &R::jumpArcBegins);
    f("jumpArcEnds", &R::jumpArcEnds)("opponentDistance", &R::opponentDistance);
    f("proximityRangeBegins", &R::proximityRangeBegins)("proximityRangeEnds", &R::proximityRangeEnds);
    f("movingForward", &R::movingForward)("movingBack", &R::movingBack)("standBy", &R::standBy);
    f("blocking", &R::blocking)("blockStunned", &R::blockStunned)("stunned", &R::stunned)("dizzy", &R::dizzy);
    f("resetStunValue", &R::resetStunValue);
}

void PlayerMeterCondition::Describe(Reflect::Fields<PlayerMeterCondition>& f)
{
    using R = PlayerMeterCondition;
    // The entries read together as one comparison: GaugePoints, GreaterOrEqualTo, Percentage and
    // 50 ask for a gauge of at least 50 percent. With Points, the same 50 is an absolute amount.
    f("targetValueType", &R::targetValueType)("requirementCondition", &R::requirementCondition);
    f("deltaValueType", &R::deltaValueType)("targetGauge", &R::targetGauge)("valueRequired", &R::valueRequired);
}

void PlayerConditions::Describe(Reflect::Fields<PlayerConditions>& f)
{
    using R = PlayerConditions;
    // Nothing in the record says whose conditions these are; that follows from the MoveInfo field
    // holding it, opponentConditions or selfConditions.
    f("basicMoveLimitation", &R::basicMoveLimitation)("possibleMoveStates", &R::possibleMoveStates);
    f("meterRequirements", &R::meterRequirements);
}

void MoveClassification::Describe(Reflect::Fields<MoveClassification>& f)
{
    using R = MoveClassification;
    f("attackType", &R::attackType)("hitType", &R::hitType)("startupSpeed", &R::startupSpeed);
    f("recoverySpeed", &R::recoverySpeed)("hitConfirmType", &R::hitConfirmType);
    // The enumerations for speed, distance and gauge usage have an Any member of their own. Those
    // for attack type, hit type and hit confirm type do not, which is why these three need a
    // separate any flag.
    f("preferableDistance", &R::preferableDistance)("gaugeUsage", &R::gaugeUsage)("anyAttackType", &R::anyAttackType);
    f("anyHitType", &R::anyHitType)("anyHitConfirmType", &R::anyHitConfirmType);
}

void CharacterSpecificMoves::Describe(Reflect::Fields<CharacterSpecificMoves>& f)
{
    // The character is given by name, unlike in CharacterAssist, which points to a CharacterInfo.
    f("move", &CharacterSpecificMoves::move)("characterName", &CharacterSpecificMoves::characterName);
}

void FrameLink::Describe(Reflect::Fields<FrameLink>& f)
{
    using R = FrameLink;
    // The window is spelled activeFramesBegins here, but activeFramesBegin in the event records;
    // the two names are not interchangeable.
    f("linkType", &R::linkType)("allowBuffer", &R::allowBuffer)("onStrike", &R::onStrike)("onBlock", &R::onBlock);
    f("onParry", &R::onParry)("activeFramesBegins", &R::activeFramesBegins)("activeFramesEnds", &R::activeFramesEnds);
    f("counterMoveType", &R::counterMoveType)("counterMoveFilter", &R::counterMoveFilter);
    f("disableHitImpact", &R::disableHitImpact)("anyHitStrength", &R::anyHitStrength)("hitStrength", &R::hitStrength);
    f("anyStrokeHitBox", &R::anyStrokeHitBox)("hitBoxType", &R::hitBoxType)("anyHitType", &R::anyHitType);
    f("hitType", &R::hitType)("ignoreInputs", &R::ignoreInputs)("ignorePlayerConditions", &R::ignorePlayerConditions);
    // MoveInfo takes its overrideStartupFrame from nextMoveStartupFrame: a value of 5 makes the
    // linked move start from its frame 5, skipping what comes before.
    f("ignoreGauge", &R::ignoreGauge)("nextMoveStartupFrame", &R::nextMoveStartupFrame);
    f("linkableMoves", &R::linkableMoves)("characterSpecificMoves", &R::characterSpecificMoves);
    f("cancelable", &R::cancelable, runTime)("lockmovetoggle", &R::lockmovetoggle, runTime);
    // Although it follows the run-time entries, this one has no flag and is a setting.
    f("useCharacterMoves", &R::useCharacterMoves);
}

void MeterAdjustment::Describe(Reflect::Fields<MeterAdjustment>& f)
{
    using R = MeterAdjustment;
    f("targetCharacter", &R::targetCharacter)("targetMeter", &R::targetMeter)("targetGauge", &R::targetGauge);
    f("lifeAdjustmentType", &R::lifeAdjustmentType)("meterStatus", &R::meterStatus);
    // deltaValueType gives deltaAdjustment its unit: 10 is ten percent or ten points.
    f("clearPreviousStatuses", &R::clearPreviousStatuses)("deltaValueType", &R::deltaValueType);
    f("deltaAdjustment", &R::deltaAdjustment)("doesntKill", &R::doesntKill)("damageScaling", &R::damageScaling);
    f("minDamage", &R::minDamage);
}

void MeterSettings::Describe(Reflect::Fields<MeterSettings>& f)
{
    // The casting frame and fired flag sit on this outer record, since MeterAdjustment has
    // neither.
    f("castingFrame", &MeterSettings::castingFrame)("meterAdjustment", &MeterSettings::meterAdjustment);
    f("casted", &MeterSettings::casted, runTime);
}

} // namespace Ovak3D
