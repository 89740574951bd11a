// Life, gauges and the timed flows that drain or fill them.
#include <algorithm>

#include "Core/Physics/ControlsScriptDetail.h"

namespace Ovak3D {

using namespace ControlsDetail;

Fix64 ControlsScript::GetLifePoints() const
{
    return lifeInfo.currentValue;
}

Fix64 ControlsScript::GetGaugeValue(GaugeId gaugeId, bool max) const
{
    for (const GaugeInfo& gauge : gaugeInfos)
        if (gauge.gaugeId == gaugeId)
            return max ? gauge.maxValue : gauge.currentValue;
    return 0;
}

GaugeInfo* ControlsScript::GetGaugeInfo(GaugeId gaugeId)
{
    for (GaugeInfo& gauge : gaugeInfos)
        if (gauge.gaugeId == gaugeId)
            return &gauge;
    return nullptr;
}

void ControlsScript::ResetAllGaugeStatus()
{
    for (GaugeInfo& gauge : gaugeInfos) {
        if (gauge.resetEveryRound && (!gauge.resetOnlyIfActiveGOT || !gauge.meterStatuses.empty()))
            gauge.currentValue = ClampToMeter(gauge, gauge.initialValue);
        ResetMeterStatus(gauge, MeterFlowDirection::None);
    }
}

void ControlsScript::UpdateMeterInfo(MeterInfo& meterInfo, const GaugeInfo* gauge)
{
    RunMeterState(meterInfo);
    RunMeterStatuses(meterInfo, gauge);
    std::erase_if(meterInfo.meterStatuses, [](const MeterStatus& status) { return status.completed; });
    meterInfo.currentValue = ClampToMeter(meterInfo, meterInfo.currentValue);
}

void ControlsScript::RunMeterState(MeterInfo& meterInfo)
{
    if (meterInfo.meterState == MeterStates::Normal || meterInfo.InhibitUpdate())
        return;
    meterInfo.secondsPlayed += Step();
    if (meterInfo.secondsPlayed < meterInfo.actionDelay)
        return;
    switch (meterInfo.meterState) {
    case MeterStates::Infinite:
        meterInfo.currentValue = meterInfo.maxValue;
        break;
    case MeterStates::Refill:
        meterInfo.secondsPlayed = 0;
        meterInfo.currentValue = meterInfo.maxValue;
        break;
    case MeterStates::Drain:
        meterInfo.currentValue -= meterInfo.flowSpeed * Step();
        break;
    case MeterStates::Fill:
        meterInfo.currentValue += meterInfo.flowSpeed * Step();
        break;
    case MeterStates::Normal:
        break;
    }
}

void ControlsScript::RunMeterStatuses(MeterInfo& meterInfo, const GaugeInfo* gauge)
{
    // Completing a status may cast a move, which never touches this array; index anyway, to stay safe.
    for (size_t i = 0; i < meterInfo.meterStatuses.size(); ++i) {
        MeterStatus& status = meterInfo.meterStatuses[i];
        if (status.completed)
            continue;
        status.secondsPlayed += Step();
        if (status.secondsPlayed < status.actionDelay)
            continue;
        status.flowTimer += Step();
        if (status.flowTimer < status.flowDuration) {
            const Fix64 flow = status.totalFlow / status.flowDuration * Step();
            meterInfo.currentValue += status.meterFlowDirection == MeterFlowDirection::Drain ? -flow : flow;
            continue;
        }
        CompleteMeterStatus(meterInfo.meterStatuses[i], gauge);
    }
}

void ControlsScript::CompleteMeterStatus(MeterStatus& status, const GaugeInfo* gauge)
{
    status.flowTimer = status.flowDuration;
    status.completed = true;
    const MeterStatus done = status; // casting below may not reach this array, but keep a copy regardless
    if (done.castMoveOnCompletion)
        CastMove(done.castMoveOnCompletion, false, false, false);
    if (done.castStanceOnCompletion)
        MoveSet().ChangeMoveStances(done.newStanceOnCompletion, false);
    if (!gauge)
        return;
    if (done.meterFlowDirection == MeterFlowDirection::Drain)
        Ovak::FireGaugeDrained(gauge->gaugeId, this);
    else if (done.meterFlowDirection == MeterFlowDirection::Fill)
        Ovak::FireFilledDrained(gauge->gaugeId, this);
}

void ControlsScript::UpdateGauge(Fix64 adjustment, GaugeId targetGauge)
{
    GaugeInfo* gauge = GetGaugeInfo(targetGauge);
    if (!gauge || gauge->InhibitUpdate())
        return;
    const bool fighting = Ovak::MatchManager && Ovak::MatchManager->matchState == MatchState::Fight;
    if (Config().roundOptions.inhibitGaugeGain && !fighting)
        return;
    if (myPhysicsScript)
        for (const GaugeModifier& modifier : Physics().currentPhysicsData.gaugeModifiers)
            if (modifier.gaugeId == targetGauge) {
                adjustment *=
                    (adjustment > 0 ? modifier._moveGaugeGainMultiplier : modifier._moveGaugeLossMultiplier) / 100;
                break;
            }
    gauge->currentValue = ClampToMeter(*gauge, gauge->currentValue + adjustment);
    gauge->ResetActionDelay();
    Ovak::FireGaugeChange(targetGauge, gauge->currentValue, this);
}

void ControlsScript::HealMe(Fix64 healValue)
{
    if (Config().roundOptions.hasTimer && Ovak::timer <= 0)
        return;
    if (lifeInfo.InhibitUpdate())
        return;
    lifeInfo.currentValue = ClampToMeter(lifeInfo, lifeInfo.currentValue + healValue);
    lifeInfo.ResetActionDelay();
    Ovak::FireLifePoints(lifeInfo.currentValue, this);
}

std::vector<MeterStatus> ControlsScript::AddMeterStatus(const MeterStatus& meterStatus,
                                                        std::vector<MeterStatus> meterStatuses)
{
    if (meterStatus.stack)
        for (MeterStatus& existing : meterStatuses)
            if (existing.meterFlowDirection == meterStatus.meterFlowDirection) {
                existing.flowDuration += meterStatus.flowDuration;
                existing.totalFlow += meterStatus.totalFlow;
                return meterStatuses;
            }
    meterStatuses.push_back(meterStatus);
    return meterStatuses;
}

void ControlsScript::ResetMeterStatus(MeterInfo& meterInfo, MeterFlowDirection meterFlowDirection)
{
    meterInfo.secondsPlayed = 0;
    if (meterFlowDirection == MeterFlowDirection::None) {
        meterInfo.meterStatuses.clear();
        return;
    }
    std::erase_if(meterInfo.meterStatuses, [meterFlowDirection](const MeterStatus& status) {
        return status.meterFlowDirection == meterFlowDirection;
    });
}

} // namespace Ovak3D
