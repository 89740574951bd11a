#pragma once
// Meters and gauges: the definition of a life or gauge meter with its run-time value, and the timed flows that
// drain or fill it.
#include <string>
#include <vector>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/Definitions/Character/CloneObject.h"
#include "Core/FPLibrary/Fix64.h"

namespace Ovak3D {

using FPLibrary::Fix64;

class MoveInfo;

// A timed flow on a meter.
struct MeterStatus
{
    MeterFlowDirection meterFlowDirection = MeterFlowDirection::None;
    Fix64 actionDelay = 3;      // seconds before the flow starts
    Fix64 totalFlow = 10;       // points moved in total
    Fix64 flowDuration = 1;     // seconds over which totalFlow moves
    bool inhibitUpdate = false; // while present, the meter's own refill or drain stops
    bool stack = false;         // may be added beside an equal status
    std::shared_ptr<MoveInfo> castMoveOnCompletion;
    bool castStanceOnCompletion = false;
    CombatStances newStanceOnCompletion = CombatStances::Stance1;
    // Run-time.
    Fix64 secondsPlayed;
    Fix64 flowTimer;
    bool completed = false;

    MeterStatus Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<MeterStatus>& f);
};

// A meter's definition and its run-time value.
struct MeterInfo
{
    Fix64 initialValue = 0;    // value at the start of a fight or round
    Fix64 maxValue = 100;      // full value
    Fix64 maxPercentage = 100; // upper clamp in percent of maxValue
    Fix64 minPercentage = 0;   // lower clamp in percent of maxValue
    MeterStates meterState = MeterStates::Normal;
    Fix64 actionDelay = 3; // seconds before a refill or drain starts after a change
    Fix64 flowSpeed = 10;  // points per second of refill or drain
    std::vector<MeterStatus> meterStatuses;
    // Run-time.
    Fix64 secondsPlayed; // seconds since the last action
    Fix64 currentValue;

    // True when any status has inhibitUpdate set.
    bool InhibitUpdate() const;
    // Sets secondsPlayed to 0 in the meter and in every status; returns false.
    bool ResetActionDelay();

    MeterInfo Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<MeterInfo>& f);
};

// One of a character's gauges.
struct GaugeInfo : MeterInfo
{
    GaugeId gaugeId = GaugeId::Gauge1;
    std::string description;
    bool visible = true;
    bool resetEveryRound = false;
    bool resetOnlyIfActiveGOT = false;

    GaugeInfo Clone() const { return CloneObject::Clone(*this); }
    static void Describe(Reflect::Fields<GaugeInfo>& f);
};

} // namespace Ovak3D
