// Capture and restore of a move's run-time fields and of meters with their timed flows.
#include "Core/Definitions/Character/MeterInfo.h"
#include "Core/Definitions/Move/MoveInfo.h"
#include "Core/Network/Netcode/FluxStateCopy.h"
#include "Core/Network/Netcode/FluxStateTracker.h"
#include "Platform/Log/Log.h"

namespace Ovak3D {

namespace {

// One flag per entry of `entries`, read by `flag`.
template <class E, class F>
SharedList<bool> Flags(const std::vector<E>& entries, F flag)
{
    // The list gets exactly one slot per entry, so flag i belongs to entry i, and an empty vector
    // gives an empty list.
    auto list = SharedList<bool>::Fresh(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        list[i] = flag(entries[i]);
    return list;
}

// Writes back every stored flag that has an entry.
template <class E, class F>
void SetFlags(std::vector<E>& entries, const SharedList<bool>& flags, F set)
{
    // Both sizes bound the loop because the live vector may have changed length since the capture.
    // With 3 stored flags and 2 entries, flags 0 and 1 are written and flag 2 is dropped; with
    // more entries than flags, the extra entries keep their current value.
    for (size_t i = 0; i < flags.size() && i < entries.size(); ++i)
        set(entries[i], flags[i]);
}

// Generic on purpose: this pair serves every entry type with a `casted` member, whatever the
// vector holds. Lists that track a differently named flag pass their own two lambdas to `copy`.
constexpr auto Casted = [](const auto& e) { return e.casted; };
constexpr auto SetCasted = [](auto& e, bool v) { e.casted = v; };

// Applies `copy(recordList, liveEntries, read, write)` to every flag list of a move, in record order.
template <class Move, class State, class Copy>
void FlagLists(Move& m, State& s, Copy copy)
{
    // This one table drives both directions. On capture the move is const and the record is
    // written, on restore it is the other way round, so `copy` gets both accessors and ignores the
    // one it does not need. A pair added here is therefore both saved and restored.
    copy(
        s.frameLinkStates, m.frameLinks, [](const FrameLink& l) { return l.cancelable; },
        [](FrameLink& l, bool v) { l.cancelable = v; });
    copy(s.castedBodyPartVisibilityChange, m.bodyPartVisibilityChanges, Casted, SetCasted);
    copy(s.castedProjectile, m.projectiles, Casted, SetCasted);
    copy(s.castedAppliedForce, m.appliedForces, Casted, SetCasted);
    copy(s.castedOpAppliedForce, m.opAppliedForces, Casted, SetCasted);
    copy(s.castedGauge, m.meterSettings, Casted, SetCasted);
    copy(s.castedCharacterAssist, m.characterAssist, Casted, SetCasted);
    copy(s.castedMoveParticleEffect, m.particleEffects, Casted, SetCasted);
    copy(s.castedSlowMoEffect, m.slowMoEffects, Casted, SetCasted);
    copy(s.castedSoundEffect, m.soundEffects, Casted, SetCasted);
    copy(s.castedInGameAlert, m.inGameAlert, Casted, SetCasted);
    copy(s.castedStanceChange, m.stanceChanges, Casted, SetCasted);
    copy(s.castedStateChange, m.stateOverride, Casted, SetCasted);
    copy(s.castedTeleport, m.teleports, Casted, SetCasted);
    copy(s.castedCameraMovement, m.cameraMovements, Casted, SetCasted);
    // The camera movements fill two lists, `casted` above and `over` here. Their `time` is no
    // flag, so both CopyMove directions handle it in a loop of their own.
    copy(
        s.cameraOver, m.cameraMovements, [](const CinematicCamera& c) { return c.over; },
        [](CinematicCamera& c, bool v) { c.over = v; });
    copy(s.castedOpponentOverride, m.opponentOverride, Casted, SetCasted);
    // A second flag of the same frame links, kept apart from the `cancelable` list at the top.
    copy(
        s.frameLinkLockToggles, m.frameLinks, [](const FrameLink& l) { return l.lockmovetoggle; },
        [](FrameLink& l, bool v) { l.lockmovetoggle = v; });
}

// The record is the first argument of each `copy` and the live move the second; StateCopy::Save or
// StateCopy::Load decides which one is written. Saving and loading thus cannot cover different
// fields.
template <class Record, class Live, class Copy>
void MoveFields(Record& s, Live& m, Copy copy)
{
    copy(s.kill, m.kill);
    // Only the hit count of the armor options is recorded; a restore leaves their other members as
    // they are.
    copy(s.armorHits, m.armorOptions.hitsTaken);
    copy(s.currentFrame, m.currentFrame);
    copy(s.overrideStartupFrame, m.overrideStartupFrame);
    copy(s.currentTick, m.currentTick);
    copy(s.hitConfirmOnBlock, m.hitConfirmOnBlock);
    copy(s.hitConfirmOnParry, m.hitConfirmOnParry);
    copy(s.hitConfirmOnStrike, m.hitConfirmOnStrike);
    copy(s.hitAnimationOverride, m.hitAnimationOverride);
    copy(s.standUpOptions, m.standUpOptions);
    copy(s.currentFrameData, m.currentFrameData);
    copy(s.cancelable, m.cancelable);
    copy(s.movelocked, m.Movelocked);
    // Of the blockable area, too, just the two positions are recorded.
    copy(s.blockableAreaPosition, m.blockableArea.position);
    copy(s.blockableAreaPrevPosition, m.blockableArea.prevPosition);
}

// The limits, the timer and the value of a meter (its statuses are lists of their own).
template <class Record, class Live, class Copy>
void MeterFields(Record& s, Live& meter, Copy copy)
{
    copy(s.maxValue, meter.maxValue);
    copy(s.maxPercentage, meter.maxPercentage);
    copy(s.minPercentage, meter.minPercentage);
    copy(s.meterState, meter.meterState);
    copy(s.actionDelay, meter.actionDelay);
    copy(s.flowSpeed, meter.flowSpeed);
    copy(s.secondsPlayed, meter.secondsPlayed);
    copy(s.currentValue, meter.currentValue);
}

// Runs only when the caller passes a gauge. Without one, a capture leaves these three record
// fields at their initial values and a restore does not read them.
template <class Record, class Live, class Copy>
void GaugeFields(Record& s, Live& gauge, Copy copy)
{
    copy(s.gaugeId, gauge.gaugeId);
    copy(s.description, gauge.description);
    copy(s.visible, gauge.visible);
}

// Every field of a status but its completion move.
template <class Record, class Live, class Copy>
void StatusFields(Record& s, Live& status, Copy copy)
{
    // The completion move is absent because it is a shared pointer with run-time state of its own.
    // Both callers pass it to CopyMove straight after this.
    copy(s.meterFlowDirection, status.meterFlowDirection);
    copy(s.actionDelay, status.actionDelay);
    copy(s.totalFlow, status.totalFlow);
    copy(s.flowDuration, status.flowDuration);
    copy(s.inhibitUpdate, status.inhibitUpdate);
    copy(s.stack, status.stack);
    copy(s.castStanceOnCompletion, status.castStanceOnCompletion);
    copy(s.newStanceOnCompletion, status.newStanceOnCompletion);
    copy(s.secondsPlayed, status.secondsPlayed);
    copy(s.flowTimer, status.flowTimer);
    copy(s.completed, status.completed);
}

} // namespace

// Convenience form: fills a new record through the overload below.
MoveState FluxStateTracker::CopyMove(const std::shared_ptr<MoveInfo>& move)
{
    MoveState s;
    CopyMove(s, move);
    return s;
}

// Captures into a record the caller owns, replacing its lists. For a null move only `s.move` is
// set and the rest of `s` keeps what it held; the restoring overload stops at the same null test,
// so it never reads those leftovers.
void FluxStateTracker::CopyMove(MoveState& s, const std::shared_ptr<MoveInfo>& move)
{
    // The pointer is kept, not a copy of the move. A restore therefore writes into this same
    // MoveInfo, and every other holder of the pointer sees the rewound values.
    s.move = move;
    if (!move)
        return;
    const MoveInfo& m = *move;
    MoveFields(s, m, StateCopy::Save);
    s.hitStates = SharedList<HitState>::Fresh(m.hits.size());
    for (size_t i = 0; i < m.hits.size(); ++i) {
        s.hitStates[i].impactList = SharedList<Platform::Ref<ControlsScript>>::Of(m.hits[i].impactList);
        s.hitStates[i].hitCounter = m.hits[i].hitCounter;
    }
    // Capture direction: each flag list is rebuilt through `read`, and the write accessor stays
    // unused.
    FlagLists(m, s, [](SharedList<bool>& list, const auto& entries, auto read, auto) { list = Flags(entries, read); });
    s.cameraTime = SharedList<Fix64>::Fresh(m.cameraMovements.size());
    for (size_t i = 0; i < m.cameraMovements.size(); ++i)
        s.cameraTime[i] = m.cameraMovements[i].time;
}

// Restores; the argument order tells it apart from the capturing overload. The caller's pointer is
// first switched to the recorded move, even if another one is running now, and only then are that
// move's fields rewound.
void FluxStateTracker::CopyMove(std::shared_ptr<MoveInfo>& move, const MoveState& s)
{
    move = s.move;
    if (!move)
        return;
    MoveInfo& m = *move;
    MoveFields(s, m, StateCopy::Load);
    // Hits are matched by index, bounded by both lengths as in SetFlags.
    for (size_t i = 0; i < s.hitStates.size() && i < m.hits.size(); ++i) {
        // The whole list is replaced, so a character added to it after the capture is gone again.
        m.hits[i].impactList.assign(s.hitStates[i].impactList.begin(), s.hitStates[i].impactList.end());
        m.hits[i].hitCounter = s.hitStates[i].hitCounter;
    }
    FlagLists(m, s,
              [](const SharedList<bool>& list, auto& entries, auto, auto write) { SetFlags(entries, list, write); });
    for (size_t i = 0; i < s.cameraTime.size() && i < m.cameraMovements.size(); ++i)
        m.cameraMovements[i].time = s.cameraTime[i];
}

MeterState FluxStateTracker::CopyMeterSettings(const MeterInfo& meter, const GaugeInfo* gauge)
{
    MeterState s;
    MeterFields(s, meter, StateCopy::Save);
    if (gauge)
        GaugeFields(s, *gauge, StateCopy::Save);
    // One record per status in list order, which is the order the restore rebuilds them in.
    s.meterStatusStates = SharedList<MeterStatusState>::Fresh(meter.meterStatuses.size());
    for (size_t i = 0; i < meter.meterStatuses.size(); ++i)
        s.meterStatusStates[i] = CopyMeterStatusModifier(meter.meterStatuses[i]);
    return s;
}

void FluxStateTracker::CopyMeterSettings(MeterInfo& meter, GaugeInfo* gauge, const MeterState& s)
{
    MeterFields(s, meter, StateCopy::Load);
    if (gauge)
        GaugeFields(s, *gauge, StateCopy::Load);
    // The statuses are rebuilt, not merged: one added since the capture disappears and one removed
    // since comes back. Pointers or iterators into the old vector do not survive this call.
    std::vector<MeterStatus> statuses;
    statuses.reserve(s.meterStatusStates.size());
    for (const MeterStatusState& status : s.meterStatusStates)
        statuses.push_back(CopyMeterStatusModifier(status));
    meter.meterStatuses = std::move(statuses);
}

MeterStatusState FluxStateTracker::CopyMeterStatusModifier(const MeterStatus& status)
{
    // The test avoids building four strings per status when info logging is off.
    if (Log::InfoEnabled())
        Log::Info("Meter status: flow {} of {} over {} s, {} s played", Reflect::EnumName(status.meterFlowDirection),
                  status.totalFlow.ToString(), status.flowDuration.ToString(), status.secondsPlayed.ToString());
    MeterStatusState s;
    StatusFields(s, status, StateCopy::Save);
    // Stores the completion move's run-time fields as well as its pointer.
    CopyMove(s.castMoveOnCompletion, status.castMoveOnCompletion);
    return s;
}

MeterStatus FluxStateTracker::CopyMeterStatusModifier(const MeterStatusState& s)
{
    // Starts from a default status, so a member of MeterStatus that neither StatusFields nor the
    // line for the completion move covers comes back with its default value. Extend StatusFields
    // when adding a member that must survive a restore.
    MeterStatus status;
    StatusFields(s, status, StateCopy::Load);
    // This also rewinds the shared MoveInfo itself, not just the pointer in the status.
    CopyMove(status.castMoveOnCompletion, s.castMoveOnCompletion);
    return status;
}

} // namespace Ovak3D
