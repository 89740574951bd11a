/*
 * Answers two questions about a meter's timed flows, whether one blocks the meter's own refill and
 * how to restart the waiting times, and lists the meter records' fields for reflection. A meter
 * owns its statuses by value, and both methods walk that vector directly. The meter and each
 * status keep separate secondsPlayed clocks.
 */
#include "Core/Definitions/Character/MeterInfo.h"

#include <algorithm>

#include "Core/Definitions/Move/MoveInfo.h"

namespace Ovak3D {

bool MeterInfo::InhibitUpdate() const
{
    // With no statuses this is false. Only the flag counts: a status still in its delay, or one
    // marked completed, inhibits too while it stays in the vector.
    return std::any_of(meterStatuses.begin(), meterStatuses.end(),
                       [](const MeterStatus& status) { return status.inhibitUpdate; });
}

bool MeterInfo::ResetActionDelay()
{
    // Only the clocks restart. flowTimer, completed and currentValue keep their values, so a
    // half-run flow is not rewound.
    secondsPlayed = 0;
    for (MeterStatus& status : meterStatuses)
        status.secondsPlayed = 0;
    return false;
}

void MeterStatus::Describe(Reflect::Fields<MeterStatus>& f)
{
    using R = MeterStatus;
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    // With the defaults, 10 points move over 1 second once a delay of 3 seconds has passed.
    f("meterFlowDirection", &R::meterFlowDirection)("actionDelay", &R::actionDelay)("totalFlow", &R::totalFlow);
    f("flowDuration", &R::flowDuration)("inhibitUpdate", &R::inhibitUpdate)("stack", &R::stack);
    f("castMoveOnCompletion", &R::castMoveOnCompletion)("castStanceOnCompletion", &R::castStanceOnCompletion);
    f("newStanceOnCompletion", &R::newStanceOnCompletion);
    f("secondsPlayed", &R::secondsPlayed, runTime)("flowTimer", &R::flowTimer, runTime)("completed", &R::completed,
                                                                                        runTime);
}

void MeterInfo::Describe(Reflect::Fields<MeterInfo>& f)
{
    using R = MeterInfo;
    constexpr uint32_t runTime = Reflect::Field::RunTime;
    f("initialValue", &R::initialValue)("maxValue", &R::maxValue)("maxPercentage", &R::maxPercentage);
    f("minPercentage", &R::minPercentage)("meterState", &R::meterState)("actionDelay", &R::actionDelay);
    f("flowSpeed", &R::flowSpeed)("meterStatuses", &R::meterStatuses);
    f("secondsPlayed", &R::secondsPlayed, runTime)("currentValue", &R::currentValue, runTime);
}

void GaugeInfo::Describe(Reflect::Fields<GaugeInfo>& f)
{
    using R = GaugeInfo;
    // The base fields go in first, so a gauge carries the whole meter definition ahead of its own
    // settings.
    f.Base<MeterInfo>()("gaugeId", &R::gaugeId)("description", &R::description)("visible", &R::visible);
    f("resetEveryRound", &R::resetEveryRound)("resetOnlyIfActiveGOT", &R::resetOnlyIfActiveGOT);
}

} // namespace Ovak3D
