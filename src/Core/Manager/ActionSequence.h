#pragma once
// One step of a challenge, as the configuration's challenges hold it (editor data shared by every run).
#include <memory>

#include "Core/Definitions/Character/CharacterEnums.h"
#include "Core/Definitions/Global/GlobalEnums.h"
#include "Core/FPLibrary/Fix64.h"
#include "Core/Input/InputReferences.h"

namespace Ovak3D {

class MoveInfo;

VELLMOR_ENUM(ActionType, int32_t, ButtonPress, SpecialMove, BasicMove, ComboDamage, ComboHits, HealthPercentage,
             GaugePercentage, TimeElapsed, Victory)

struct ActionSequence
{
    ActionType actionType = ActionType::ButtonPress;
    PlayerController player = PlayerController::Player1; // whose action counts
    std::shared_ptr<MoveInfo> specialMove;               // compared by its guid
    BasicMoveReference basicMove = BasicMoveReference::Idle;
    ButtonPress button = ButtonPress::Forward;
    bool mustHit = false; // a SpecialMove step counts when the move hits, not when it starts
    bool isCombo = false; // with mustHit: the hit must continue the challenge's combo
    GaugeId gaugeId = GaugeId::Gauge1;
    RequirementCondition requirementCondition = RequirementCondition::GreaterOrEqualTo;
    FPLibrary::Fix64 requirementValue;
    bool limitExecutionWindow = false;   // the step counts only inside its window of challenge time
    FPLibrary::Fix64 actionWindowBegins; // seconds of the challenge clock, both ends included
    FPLibrary::Fix64 actionWindowEnds;
    bool completed = false; // run-time flag of an unordered step, cleared at each run

    static void Describe(Reflect::Fields<ActionSequence>& f);
};

} // namespace Ovak3D
