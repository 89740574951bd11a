/*
 * Registers each field of a challenge step by name for reflection; `completed` alone carries the
 * RunTime mark, being the one field that ChallengeMode writes while a challenge is played.
 */
#include "Core/Manager/ActionSequence.h"

#include "Core/Definitions/Move/MoveInfo.h"

namespace Ovak3D {

void ActionSequence::Describe(Reflect::Fields<ActionSequence>& f)
{
    using R = ActionSequence;
    f("actionType", &R::actionType)("player", &R::player)("specialMove", &R::specialMove)("basicMove", &R::basicMove);
    f("button", &R::button)("mustHit", &R::mustHit)("isCombo", &R::isCombo)("gaugeId", &R::gaugeId);
    f("requirementCondition", &R::requirementCondition)("requirementValue", &R::requirementValue);
    f("limitExecutionWindow", &R::limitExecutionWindow)("actionWindowBegins", &R::actionWindowBegins);
    f("actionWindowEnds", &R::actionWindowEnds)("completed", &R::completed, Reflect::Field::RunTime);
}

} // namespace Ovak3D
